/*
 * Supplies what the card rooms share while a game is played. The constructor fixes the season
 * first and then the backdrop that may depend on it; Init adds the dealer button, and Update
 * drives the timed work on each pass. Seated characters sit in two lists that do not own them, so
 * RemoveCharacter has to run before a character is deleted. The highlight, the speech stop and the
 * end animation's check on the number of humans all work from those lists. User choices are read
 * from the current ClientGameManager, which may be null.
 */
#include "client/game/CardGameRoom.h"

#include <initializer_list>

#include "client/characters/SeatedCharacter.h"
#include "client/game/ClientGameManager.h"
#include "client/game/ClientMenuDialog.h"
#include "client/game/EndAnimation.h"
#include "client/wexo/WEXO.h"
#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/game/NetworkSession.h"
#include "engine/objects/AnimatedView.h"
#include "engine/settings/Random.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"
#include "engine/window/MainWindow.h"

namespace {

CardGameRoom* g_cardRoom = nullptr;

// The backdrops drawn at random; index Random(27).
const std::int32_t kRandomBackdrops[CardGameRoom::kRandomBackdropCount] = {
    4006, 4002, 4004, 4010, 4008, 4013, 4001, 4009, 4015, 4011, 4003, 4019, 4005, 4021,
    4007, 4012, 4014, 4016, 4020, 4043, 4045, 4046, 4047, 4033, 4038, 4053, 4054};
const std::int32_t kSeasonBackdrops[4] = {4052, 4050, 4051, 4049};

constexpr UINT kMenuCommandA = 40054;
constexpr UINT kMenuCommandB = 40017;
constexpr std::int32_t kLitButtonOffset = 84;
constexpr std::int32_t kButtonOffset = 2;
constexpr std::int32_t kButtonDrop = 70;
constexpr std::uint32_t kButtonSideFlag = 4;

ClientGameManager* Manager() { return CurrentClientGameManager(); }

SoundMixer* Mixer() { return g_application ? g_application->Mixer() : nullptr; }

// Tests the number held by the game manager, not this object. EnterRoom stores the new number
// before it builds the room, so the constructor already sees the room being entered.
bool IsCurrentCardRoom() { return g_gameManager && IsClientCardRoom(g_gameManager->GetRoomNumber()); }

// Only a closed options dialog causes a full redraw, since its choices can change how the window
// looks.
void DeleteFinishedDialogs() {
    if (DeleteClientDialogIfClosed(ClientDialog::Options)) {
        if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    }
    DeleteClientDialogIfClosed(ClientDialog::Statistics);
    DeleteClientDialogIfClosed(ClientDialog::SignIn);
    DeleteClientDialogIfClosed(ClientDialog::Seasons);
}

// The slot is emptied before the delete, so code that runs during the destructor finds null
// instead of a half-destroyed object. An empty slot is harmless.
template <class T>
void DeleteSlot(T*& slot) {
    T* gone = slot;
    slot = nullptr;
    delete gone;
}

}  // namespace

CardGameRoom* CurrentCardGameRoom() { return g_cardRoom; }

CardGameRoom::CardGameRoom() {
    g_cardRoom = this;
    sound_ = new SoundEffect(nullptr);
    endSound_ = new SoundEffect(nullptr);
    characters_ = new PointerList;
    humans_ = new PointerList;
    // Must come before SetBackdrop, which picks the seasonal picture from season_.
    ComputeSeason();
    ClientGameManager* manager = Manager();
    SetBackdrop(manager ? manager->GetBackdrop() : kRandomBackdrop);
    if (IsCurrentCardRoom() && manager && manager->GetMusicOn())
        if (SoundMixer* mixer = Mixer()) mixer->PlaySong(manager->GetSong());
}

CardGameRoom::~CardGameRoom() {
    if (SoundMixer* mixer = Mixer()) mixer->StopSong();
    DeleteSlot(savedGameStore_);
    DeleteSlot(secondObject_);
    // The animation was constructed with endSound_, so it goes before that sound effect does.
    DeleteSlot(endAnimation_);
    DeleteSlot(sound_);
    DeleteSlot(endSound_);
    DeleteSlot(dealerButton_);
    DeleteFinishedDialogs();
    highlighted_ = nullptr;
    // Emptying the lists drops the pointers only; the characters belong to others.
    if (characters_) characters_->RemoveAll();
    if (humans_) humans_->RemoveAll();
    DeleteSlot(characters_);
    DeleteSlot(humans_);
    // Cleared only if still this room, so a room that has since registered itself stays current.
    if (g_cardRoom == this) g_cardRoom = nullptr;
}

void CardGameRoom::Init() {
    ClientRoom::Init();
    // The test of dealerButton_ keeps a second Init from making a second button.
    if (!g_application || !g_application->Window() || dealerButton_) return;
    auto* button = new AnimatedView;
    if (!button) return;
    // Registers the slot with the button, so that it becomes null if the room panel deletes the
    // button first; the destructor then has nothing left to delete.
    button->SetOwnerSlot(&dealerButton_);
    dealerButton_ = button;
    button->SetView(kDealerButtonPicture);
    button->SetCel(0);
    button->SetPriority(kDealerButtonPriority);
    button->Init();
    button->Hide();
}

std::int32_t CardGameRoom::HandleEvent(InputEvent& event) {
    // The press is still passed to the base room afterwards, so it can also act on whatever lies
    // under the pointer.
    if (event.IsPress() && EndAnimationRunning()) GetEndAnimation()->Finish();
    return ClientRoom::HandleEvent(event);
}

void CardGameRoom::Update() {
    DeleteFinishedDialogs();
    EndAnimation* animation = GetEndAnimation();
    // Waits until the animation has stopped, because a running one still needs its script to cue.
    if (animation && !animation->IsRunning() && animation->GetScript()) animation->SetScript(nullptr);
    BlinkHighlight();
    ClientRoom::Update();
}

void CardGameRoom::OnSeatChanged(client::SeatedCharacter*, std::int32_t) {}

void CardGameRoom::OnCharacterClicked(client::SeatedCharacter* character) {
    auto* session = static_cast<WEXO*>(CurrentNetworkSession());
    if (!session || !character || !character->IsBoardHuman()) return;
    char name[32];
    character->GetName(name, sizeof name);
    session->StartEjectVote(name);
}

std::int32_t CardGameRoom::RandomBackdrop(std::int32_t index) {
    return index >= 0 && index < kRandomBackdropCount ? kRandomBackdrops[index] : kRandomBackdrops[0];
}

std::int32_t CardGameRoom::SeasonBackdrop(std::int32_t season) {
    return season >= kWinter && season <= kFall ? kSeasonBackdrops[season] : kSeasonBackdrops[kWinter];
}

// The start room in the user record outranks the picture passed in. The random value is resolved
// last, so it applies only when neither start room replaced it. Outside the card rooms the picture
// goes through unchanged.
void CardGameRoom::SetBackdrop(std::int32_t picture) {
    if (IsCurrentCardRoom()) {
        const std::int32_t startRoom = Manager() ? Manager()->GetLastRoom() : 0;
        if (startRoom == kClientRoomStartStandard) picture = kStandardStartBackdrop;
        else if (startRoom == kClientRoomStartSeasonal) picture = SeasonBackdrop(season_);
        if (picture == kRandomBackdrop) picture = RandomBackdrop(Random(kRandomBackdropCount));
    }
    SetPicture(picture);
}

std::int32_t CardGameRoom::SeasonFor(std::int32_t setting, std::int32_t month, std::int32_t day, std::int32_t previous) {
    // Fixed settings map straight to a season: 2 gives winter (0) and 5 gives fall (3), whatever
    // the date.
    if (setting >= 2 && setting <= 5) return setting - 2;
    if (month < 1 || month > 12) return previous;
    // January to March give 0 and October to December give 3. March 21 moves on from 0 to spring;
    // December 25 moves from 3 to (3 + 1) % 4 = 0, winter.
    std::int32_t season = (month - 1) / 3;
    // The next season begins after the 20th of the last month of each quarter.
    if (month % 3 == 0 && day > 20) season = (season + 1) % 4;
    // Half a year's shift: July 10 gives 2 in the north and (2 + 2) % 4 = 0, winter, in the south.
    if (setting == 1) season = (season + 2) % 4;
    return season;
}

void CardGameRoom::ComputeSeason() {
    SYSTEMTIME now = {};
    // This is UTC, so near midnight the date can differ from the user's local one.
    GetSystemTime(&now);
    const std::int32_t setting = Manager() ? Manager()->GetSeasonSetting() : 0;
    season_ = SeasonFor(setting, now.wMonth, now.wDay, season_);
}

void CardGameRoom::EnableMenuCommands(std::int32_t on) {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    HMENU menu = window ? GetMenu(window->Handle()) : nullptr;
    if (!menu) return;
    const UINT flags = on && !CurrentNetworkSession() ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(menu, kMenuCommandA, flags);
    EnableMenuItem(menu, kMenuCommandB, flags);
}

void CardGameRoom::HighlightCurrentPlayer(client::SeatedCharacter* character) {
    // A repeated call for the same character leaves the blink rhythm undisturbed.
    if (character == highlighted_) return;
    for (PointerList* list : {characters_, humans_}) {
        if (!list) continue;
        for (std::int32_t i = 0; i < list->GetCount(); ++i)
            if (auto* each = static_cast<client::SeatedCharacter*>(list->Get(i))) each->SetNamePlatePicture(false);
    }
    highlighted_ = character;
    if (!character) return;
    character->SetNamePlatePicture(true);
    // blinkOn_ holds the state that the next blink will set, not the one now shown. Starting at 1,
    // the first blink after 300 ms lights the plate again, and it first goes dark after about 600
    // ms.
    blinkOn_ = 1;
    lastBlink_ = GetTickCount();
}

void CardGameRoom::BlinkHighlight() {
    if (!highlighted_) return;
    const std::uint32_t now = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x40 is 320
    // ms, which is past the 300 ms limit.
    if (now - lastBlink_ < static_cast<std::uint32_t>(kBlinkMs)) return;
    highlighted_->SetNamePlatePicture(blinkOn_ != 0);
    blinkOn_ = !blinkOn_;
    lastBlink_ = now;
}

AnimatedView* CardGameRoom::GetDealerButton() const { return static_cast<AnimatedView*>(dealerButton_); }

void CardGameRoom::PlaceDealerButton(client::SeatedCharacter* character) {
    AnimatedView* button = GetDealerButton();
    if (!button) return;
    if (!character) {
        button->Hide();
        return;
    }
    const std::int32_t offset = character->GetLayoutFlags() & kButtonSideFlag ? kLitButtonOffset : kButtonOffset;
    // The position is taken once; a character that moves later needs another call.
    button->MoveTo(character->GetX() + offset, character->GetY() + kButtonDrop);
    button->Show();
}

// Goes through characters_ only, so anyone listed just in humans_ keeps talking.
void CardGameRoom::StopAllTalking() {
    if (!characters_) return;
    for (std::int32_t i = 0; i < characters_->GetCount(); ++i) {
        auto* each = static_cast<client::SeatedCharacter*>(characters_->Get(i));
        if (each && each->IsTalking()) each->StopTalking();
    }
}

EndAnimation* CardGameRoom::GetEndAnimation() const { return static_cast<EndAnimation*>(endAnimation_); }

bool CardGameRoom::EndAnimationRunning() const { return GetEndAnimation() && GetEndAnimation()->IsRunning(); }

void CardGameRoom::StartEndAnimation(Script* script, const char* text) {
    ClientGameManager* manager = Manager();
    const bool off = !manager || !manager->GetEndAnimationOn();
    if (off || CurrentNetworkSession() || (humans_ && humans_->GetCount() > 1)) {
        // The script is cued even when nothing is shown; otherwise a script waiting for the
        // celebration would never go on.
        if (script) script->AdvanceAfter(0);
        return;
    }
    // Reached only once the animation is sure to be wanted, so a skipped one leaves the music
    // playing.
    if (manager->GetMusicOn())
        if (SoundMixer* mixer = Mixer()) mixer->StopSong();
    // The animation object is kept and reused for later games in the same room.
    if (!endAnimation_) {
        auto* animation = new EndAnimation(endSound_);
        if (!animation) {
            if (script) script->AdvanceAfter(0);
            return;
        }
        animation->SetOwnerSlot(&endAnimation_);
        endAnimation_ = animation;
    }
    GetEndAnimation()->Start(script, text);
}

void CardGameRoom::AddCharacter(client::SeatedCharacter* character, bool human) {
    PointerList* list = human ? humans_ : characters_;
    // Contains keeps entries unique. A duplicate human would push the count above 1 and suppress
    // the end animation.
    if (character && list && !list->Contains(character)) list->Append(character);
}

void CardGameRoom::RemoveCharacter(client::SeatedCharacter* character) {
    if (!character) return;
    // Without this, the next BlinkHighlight would use a character that may already be gone.
    if (highlighted_ == character) highlighted_ = nullptr;
    if (characters_) characters_->Remove(character);
    if (humans_) humans_->Remove(character);
}
