#include "opponents/characters/CharacterPortrait.h"

#include <cstring>
#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/Memory.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/objects/AnimatedView.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SpeechQueue.h"

namespace characters {

namespace {

PokerGameManager* PokerManager() { return dynamic_cast<PokerGameManager*>(g_gameManager); }

// A queue without a caller on a view, speaking one random phrase of the group.
void SayOnView(AnimatedView* view, SoundEffect* effect, std::int32_t group) {
    auto* queue = new SpeechQueue(nullptr);
    if (!queue) return;
    view->SetCelAnimator(queue);
    queue->SetSoundEffect(effect);
    queue->SayRandomPhrase(group);
}

}  // namespace

std::int32_t CurrentAttitude() {
    PokerGameManager* manager = PokerManager();
    return manager ? manager->GetAttitude() : 0;
}

std::int32_t CurrentCardSpeed() {
    PokerGameManager* manager = PokerManager();
    return manager ? manager->GetCardSpeed() : 0;
}

CharacterPortrait::CharacterPortrait(std::int32_t seat, std::int32_t characterId)
    : ::TableCharacter(seat, characterId) {
    auto* body = new AnimatedView;
    auto* mouth = new AnimatedView;
    if (body) {
        body->SetPriority(kBodyPriority);
        body->SetOwnerSlot(&bodyObject_);
    }
    if (mouth) {
        mouth->SetPriority(kMouthPriority);
        mouth->SetOwnerSlot(&mouthObject_);
    }
    bodyObject_ = body;
    mouthObject_ = mouth;
}

AnimatedView* CharacterPortrait::GetBodyView() const { return static_cast<AnimatedView*>(bodyObject_); }
AnimatedView* CharacterPortrait::GetMouthView() const { return static_cast<AnimatedView*>(mouthObject_); }

bool CharacterPortrait::Views(AnimatedView** body, AnimatedView** mouth) const {
    *body = GetBodyView();
    *mouth = GetMouthView();
    return *body && *mouth;
}

CharacterPortrait::~CharacterPortrait() {
    // The queues go before the views delete the talk script they would cue.
    if (AnimatedView* mouth = GetMouthView()) EndQueue(mouth);
    if (AnimatedView* body = GetBodyView()) EndQueue(body);
    delete mouthObject_;
    delete bodyObject_;
    MemFree(name_);
    name_ = nullptr;
    SetLibrary(nullptr);
    delete effect_;
    effect_ = nullptr;
}

void CharacterPortrait::PlaceAtSeat(std::int32_t) {}

void CharacterPortrait::SetName(const char* name, std::int32_t length) {
    MemFree(name_);
    name_ = nullptr;
    if (length < 0) return;
    name_ = static_cast<char*>(MemAlloc(static_cast<std::uint32_t>(length) + 1));
    if (!name_) return;
    if (length > 0) std::memcpy(name_, name, static_cast<std::size_t>(length));
    name_[length] = '\0';
}

void CharacterPortrait::SetLibrary(ResourceLibrary* library) {
    if (library_ && library_ != DefaultResourceLibrary()) delete library_;
    library_ = library;
}

void CharacterPortrait::SetAnchor(std::int32_t seat, std::int32_t x, std::int32_t y) {
    if (seat < 0 || seat > 7) return;
    anchorX_[seat] = x;
    anchorY_[seat] = y;
}

POINT CharacterPortrait::GetSpot(std::int32_t seat) const {
    std::int32_t x = 0;
    std::int32_t y = 0;
    GetAnchor(seat, &x, &y);
    return POINT{x, y};
}

void CharacterPortrait::GetAnchor(std::int32_t seat, std::int32_t* x, std::int32_t* y) const {
    const bool inside = seat >= 0 && seat <= 7;
    if (x) *x = inside ? anchorX_[seat] : 0;
    if (y) *y = inside ? anchorY_[seat] : 0;
}

std::int32_t CharacterPortrait::RestingBodyView() const { return record_.bodyBase + (facing_ ? 0 : 1); }

void CharacterPortrait::RestoreFigure() {
    AnimatedView* body;
    AnimatedView* mouth;
    if (!Views(&body, &mouth)) return;
    if (record_.mouthBase != 0) mouth->Show();
    body->SetView(RestingBodyView());
}

void CharacterPortrait::EndQueue(AnimatedView* view) {
    if (auto* queue = dynamic_cast<SpeechQueue*>(view->GetCelAnimator())) queue->StopAll();
    if (view->GetCelAnimator()) view->SetCelAnimator(nullptr);
}

void CharacterPortrait::Show() {
    AnimatedView* body;
    AnimatedView* mouth;
    if (!Views(&body, &mouth)) return;
    PlaceAtSeat(seatNumber_);
    // A phrase still playing ends with its talk script (which cues its caller).
    EndQueue(mouth);
    EndQueue(body);
    if (record_.mouthBase != 0) mouth->Show();
    body->Show();
    body->SetScript(new PortraitIdleScript(this));
}

void CharacterPortrait::Hide() {
    AnimatedView* body;
    AnimatedView* mouth;
    if (!Views(&body, &mouth)) return;
    // The sound ends with the figure, and no queue outlives the talk script it would cue.
    EndQueue(mouth);
    EndQueue(body);
    mouth->Hide();
    body->Hide();
    mouth->SetScript(nullptr);
    body->SetScript(nullptr);
}

void CharacterPortrait::StopTalking() {
    for (AnimatedView* view : {GetMouthView(), GetBodyView()}) {
        if (!view) continue;
        if (auto* queue = dynamic_cast<SpeechQueue*>(view->GetCelAnimator())) queue->StopAll();
    }
}

void CharacterPortrait::Speak(Script* caller, std::int32_t n) {
    AnimatedView* body;
    AnimatedView* mouth;
    if (record_.speechBase == 0 || !Views(&body, &mouth)) {
        if (caller) caller->Advance();
        return;
    }
    Script* current = body->GetScript();
    if (dynamic_cast<PortraitTalkScript*>(current)) {
        // A new comment cuts the one still playing; deleting its talk script cues that caller,
        // before the new talk script takes this caller.
        EndQueue(mouth);
        body->SetScript(nullptr);
    } else if (current) {
        current->EnterState(PortraitIdleScript::kStopState);
    }
    const bool sound = g_soundSampleWidth != 0;
    auto* talk = new PortraitTalkScript(sound ? caller : nullptr, this);
    if (!talk) {
        if (caller) caller->Advance();
        return;
    }
    body->SetScript(talk);
    auto* queue = new SpeechQueue(talk);
    if (queue) {
        mouth->SetCelAnimator(queue);
        queue->SetSoundEffect(effect_);
        if (sound) queue->SayRandomPhrase(n * record_.speechStride + record_.speechBase);
    }
    // Its first check: it waits while its queue speaks (and restarts the idling without one).
    talk->CheckWake();
    // Without a sound device nothing is said and the caller goes on now; the empty queue ends
    // at the next frame and the talk script then only restarts the idling.
    if (!sound && caller) caller->Advance();
}

void PortraitIdleScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    CharacterPortrait* portrait = portrait_;
    AnimatedView* body;
    AnimatedView* mouth;
    if (!portrait->Views(&body, &mouth)) return;
    const PortraitRecord& record = portrait->GetRecord();
    if (state == kStopState) {
        CharacterPortrait::EndQueue(body);
        CharacterPortrait::EndQueue(mouth);
        portrait->RestoreFigure();
        return;
    }
    // Without a wake-up the script sleeps until the figure is shown again.
    if (CurrentNetworkSession() || HelpFileMissing() || CurrentAttitude() == 0) return;
    switch (state) {
        case 0: {
            bool fidgetNext = true;
            if (record.idleGroup != 0) {
                SayOnView(mouth, portrait->GetSoundEffect(), record.idleGroup);
                fidgetNext = Random(5) == 0;
            }
            // A machine short of memory never fidgets.
            if (g_lowMemory) fidgetNext = false;
            if (!fidgetNext) SetNextState(0);
            WaitSeconds(Random(5) + 5);
            break;
        }
        case 1:
            if (record.fidgetCount != 0) {
                const std::int32_t r = 2 * Random(record.fidgetCount);
                body->SetView(record.fidgetBase + r + (portrait->GetFacing() ? 0 : 1));
                mouth->Hide();
                // The fidget's lip-sync group times the body's cels.
                SayOnView(body, portrait->GetSoundEffect(), record.fidgetBase + r);
                WaitSeconds(Random(5) + 5);
            } else {
                AdvanceAfter(0);
            }
            break;
        case 2:
            CharacterPortrait::EndQueue(body);
            portrait->RestoreFigure();
            SetNextState(0);
            AdvanceAfter(0);
            break;
        default:
            break;
    }
}

void PortraitTalkScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    AnimatedView* body;
    AnimatedView* mouth;
    if (!portrait_->Views(&body, &mouth)) return;
    auto* queue = dynamic_cast<SpeechQueue*>(mouth->GetCelAnimator());
    if (queue && queue->GetCaller() == this) return;
    // Replacing this script deletes it, which cues the caller: nothing of it is touched after.
    body->SetScript(new PortraitIdleScript(portrait_));
}

}  // namespace characters
