/*
 * Plays one of five randomly drawn animations, fades it out and then cues the script that waits
 * for it. Start prepares the sprite and sets an EndAnimationScript, whose states call back into
 * RunState: 0 shows and animates, 1 holds or glides, 2 fades in repeated steps, and a later state
 * finishes. Timed waits, the forward cel animator and the main glide move the script on. The drawn
 * row in draw_ decides the picture, sound and path through these states.
 */
#include "client/game/EndAnimation.h"

#include "client/game/ClientGameManager.h"
#include "client/objects/ClientCelAnimators.h"
#include "client/objects/ClientGlides.h"
#include "client/objects/ClientTextLabel.h"
#include "engine/app/Application.h"
#include "engine/objects/CelAnimator.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"

namespace {

struct AnimationLook {
    std::int32_t picture, sound, x, y;
};

// Start draws the row with Random(5), so the draw's range and the number of rows must agree.
const AnimationLook kLooks[5] = {{2304, 3514, 120, 103},
                                 {EndAnimation::kTextPicture, 3517, 144, 40},
                                 {2331, 3517, 0, 107},
                                 {EndAnimation::kPiecesPicture, 3515, 136, 156},
                                 {2384, 3518, 165, 0}};

constexpr std::uint8_t kOpaque = 255;
// Fade tests for exactly this value as its end, so its steps must land on it.
constexpr std::uint8_t kFadedOut = 5;
constexpr std::uint8_t kFadeStep = 50;
constexpr std::int32_t kFadeTicks = 2;
constexpr std::int32_t kHoldTicks = 2;
constexpr std::int32_t kTextHoldTicks = 200;

void RestartSong() {
    ClientGameManager* manager = CurrentClientGameManager();
    SoundMixer* mixer = g_application ? g_application->Mixer() : nullptr;
    if (manager && mixer && manager->GetMusicOn()) mixer->PlaySong(manager->GetSong());
}

}  // namespace

EndAnimation::EndAnimation(SoundEffect* sound) : sound_(sound) {}

// Deleting the animation early does not cue the script given to Start.
EndAnimation::~EndAnimation() {
    DeletePieces();
    DeleteLabel();
}

std::int32_t EndAnimation::GetSound() const { return kLooks[draw_].sound; }

Sprite* EndAnimation::GetPiece(std::int32_t i) const {
    return i >= 0 && i < kPieceCount ? static_cast<Sprite*>(pieces_[i]) : nullptr;
}

ClientTextLabel* EndAnimation::GetLabel() const { return static_cast<ClientTextLabel*>(label_); }

void EndAnimation::Start(Script* whenDone, const char* text) {
    running_ = true;
    whenDone_ = whenDone;
    draw_ = Random(5);
    const AnimationLook& look = kLooks[draw_];
    SetView(look.picture);
    SetCel(0);
    SetPriority(kPriority);
    MoveTo(look.x, look.y);
    SetAlpha(kOpaque);
    SetTicksPerCel(4);
    Init();
    // The text picture is shown at once, but its label stays unshown until state 1, after the cels
    // have run.
    if (look.picture == kTextPicture) {
        Show();
        DeleteLabel();
        auto* label = new ClientTextLabel;
        if (label) {
            label->SetOwnerSlot(&label_);
            label_ = label;
            label->SetWidth(130);
            label->SetHeight(15);
            label->SetAlignment(2);
            label->SetPriority(kLabelPriority);
            label->SetLineHeight(48);
            label->MoveTo(258, 222);
            label->SetText(text ? text : "");
            label->Init();
        }
    }
    // Set last, so that the script's states find the drawn row, the label and the waiting script
    // in place.
    SetScript(new EndAnimationScript(this));
}

void EndAnimation::MakePieces() {
    DeletePieces();
    const std::int32_t startX = 230;
    for (std::int32_t i = 0; i < kPieceCount; ++i) {
        auto* piece = new Sprite;
        if (!piece) continue;
        piece->SetOwnerSlot(&pieces_[i]);
        pieces_[i] = piece;
        const std::int32_t side = Random(2);
        const std::int32_t offset = Random(20);
        const std::int32_t x = side ? startX + offset : startX - offset;
        // The spread grows with the index: piece 0 starts at 480, while piece 3 with a draw of 5
        // starts at 540.
        const std::int32_t y = 480 + 4 * i * Random(10);
        piece->SetView(kFirstPiecePicture + i);
        piece->SetPriority(kPiecePriority + Random(20));
        piece->SetCel(Random(7));
        piece->MoveTo(x, y);
        piece->Init();
        piece->Show();
        piece->SetCelAnimator(new PingPongCelAnimator);
    }
}

void EndAnimation::DeletePieces() {
    for (ScreenObject*& piece : pieces_) {
        ScreenObject* gone = piece;
        // The slot is cleared before the piece is hidden and deleted, so GetPiece gives null from
        // here on.
        piece = nullptr;
        if (gone) gone->Hide();
        delete gone;
    }
}

void EndAnimation::DeleteLabel() {
    ScreenObject* gone = label_;
    label_ = nullptr;
    if (gone) gone->Hide();
    delete gone;
}

// Each call takes one step and gives the sprite, label and pieces the same alpha. From 255 the
// values are 205, 155, 105, 55 and 5; the sixth call finds 5 and lets the script go on.
void EndAnimation::Fade(Script* driver) {
    if (GetAlpha() == kFadedOut) {
        driver->AdvanceAfter(0);
        return;
    }
    // At 50 or below the result is set to 5 directly, which keeps the unsigned value from wrapping
    // and meets the end test.
    const std::uint8_t alpha = static_cast<std::uint8_t>(GetAlpha() > kFadeStep ? GetAlpha() - kFadeStep : kFadedOut);
    SetAlpha(alpha);
    if (ClientTextLabel* label = GetLabel()) label->SetAlpha(alpha);
    for (std::int32_t i = 0; i < kPieceCount; ++i)
        if (Sprite* piece = GetPiece(i)) piece->SetAlpha(alpha);
    // Sends the script back into state 2 for the next step instead of onward to the finish.
    driver->SetNextState(2);
    driver->AdvanceAfter(kFadeTicks);
}

void EndAnimation::RunState(std::int32_t state, Script* driver) {
    const std::int32_t picture = kLooks[draw_].picture;
    switch (state) {
        case 0:
            // This look waits two ticks with its pieces in place; its sound and the main sprite's
            // animator start in state 1.
            if (picture == kPiecesPicture) {
                Show();
                MakePieces();
                driver->AdvanceAfter(kHoldTicks);
                return;
            }
            if (picture != kTextPicture) Show();
            // The last cel cues the script.
            SetCelAnimator(new ForwardCelAnimator(driver));
            if (sound_) sound_->Play(GetSound());
            return;
        case 1:
            if (picture == kPiecesPicture) {
                if (sound_) sound_->Play(GetSound());
                SetCelAnimator(new LoopCelAnimator);
                for (std::int32_t i = 0; i < kPieceCount; ++i)
                    if (Sprite* piece = GetPiece(i)) piece->SetController(new TargetGlideAnimation(nullptr, Random(640), -100));
                // Only the main sprite's glide gets the driver. The pieces glide with null, so
                // their arrivals do not advance the script.
                SetController(new TargetGlideAnimation(driver, Random(640), -100));
                return;
            }
            if (picture == kTextPicture) {
                if (ClientTextLabel* label = GetLabel()) label->Show();
                driver->AdvanceAfter(kTextHoldTicks);
                return;
            }
            driver->AdvanceAfter(kHoldTicks);
            return;
        case 2:
            Fade(driver);
            return;
        default:
            Finish();
            return;
    }
}

void EndAnimation::Finish() {
    // A repeated call does nothing, so the song is restarted and the waiting script cued once per
    // run.
    if (!running_) return;
    DeletePieces();
    DeleteLabel();
    Hide();
    SetCelAnimator(nullptr);
    SetController(nullptr);
    RestartSong();
    running_ = false;
    // Taken out and cleared before the cue, with running_ already false, so a new Start made in
    // response would not have its state overwritten here.
    Script* whenDone = whenDone_;
    whenDone_ = nullptr;
    if (whenDone) whenDone->AdvanceAfter(0);
}

void EndAnimationScript::EnterState(std::int32_t state) {
    ClientScript::EnterState(state);
    // Once Finish has run, further states of this script no longer reach the animation.
    if (animation_ && animation_->IsRunning()) animation_->RunState(state, this);
}
