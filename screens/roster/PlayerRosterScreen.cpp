/*
 * Lets the human pick, add or delete a roster player and makes the shown name the current player.
 * The name label holds the selection: the arrows and the new-player dialog only change its text,
 * and OnOk reads it back, adding the name to the roster when it is unknown. The sex toggles write
 * straight to the game manager instead. The two dialogs hand control to each other: the roster
 * screen hides and passes its script and flags to the new-player dialog, which returns them
 * through Open.
 */
#include "screens/roster/PlayerRosterScreen.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/panel/DialogButtons.h"
#include "engine/script/Script.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextEntryField.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "screens/menu/TableLink.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"

namespace {

// The most recently constructed roster screen, not owned.
PlayerRosterScreen* g_rosterScreen = nullptr;

SettingsStore* Settings() { return g_application ? g_application->Settings() : nullptr; }

HWND OwnHandle(const Panel& panel) { return panel.GetWindow() ? panel.GetWindow()->Handle() : nullptr; }

void SetLooks(CommandButton* button, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    if (button) button->SetLookCels(a, b, c, d);
}

// "LastPlayer", at most 10 characters; "You" when it is not set.
void LastPlayer(char out[11]) {
    char text[64] = {};
    if (SettingsStore* settings = Settings()) settings->GetString("LastPlayer", "You", text, sizeof text);
    else std::snprintf(text, sizeof text, "You");
    std::snprintf(out, 11, "%s", text);
}

}  // namespace

// The button passes itself so that SelectSex can tell whether it already has the selected look.
void SexZeroButton::Click(std::int32_t) { screen_->SelectSex(0, this); }
void SexOneButton::Click(std::int32_t) { screen_->SelectSex(1, this); }
void DeletePlayerButton::Click(std::int32_t) { screen_->DeleteShownPlayer(); }
void NewPlayerButton::Click(std::int32_t) { screen_->AskForNewPlayer(); }
void PreviousPlayerButton::Click(std::int32_t) { screen_->StepPlayer(-1); }
void NextPlayerButton::Click(std::int32_t) { screen_->StepPlayer(1); }

PlayerRosterScreen* CurrentRosterScreen() { return g_rosterScreen; }

PlayerRosterScreen::PlayerRosterScreen() : ModalDialog(nullptr, true) { g_rosterScreen = this; }

PlayerRosterScreen::~PlayerRosterScreen() {
    // A newer screen may have registered itself meanwhile, and its pointer must outlive this one.
    if (g_rosterScreen == this) g_rosterScreen = nullptr;
}

void PlayerRosterScreen::Build() {
    SetPicture(8325);
    AddStandardButtons(3);
    struct Control {
        RosterButton* button;
        std::int32_t x, y, width;
        std::uint8_t key;
        bool disabledLook;
    };
    sexZero_ = new SexZeroButton(this, 8313);
    sexOne_ = new SexOneButton(this, 8313);
    // A negative x means the button is not moved, a zero width keeps its width and a zero key
    // gives it no hot key. Only the toggles at y 105 are remembered in sexZero_ and sexOne_; the
    // pair at y 30 makes the same choice but keeps its look.
    const Control controls[] = {
        {new DeletePlayerButton(this, 8326), -1, -1, 0, 'D', true},
        {new NewPlayerButton(this, 8327), -1, -1, 0, 'N', true},
        {sexZero_, 12, 105, 66, 0, false},
        {sexOne_, 88, 105, 56, 0, false},
        {new SexZeroButton(this, 3327), 12, 30, 0, 0, false},
        {new SexOneButton(this, 3327), 88, 30, 0, 0, false},
        {new PreviousPlayerButton(this, 8316), 104, 148, 0, VK_LEFT, true},
        {new NextPlayerButton(this, 8315), 124, 148, 0, VK_RIGHT, true},
    };
    for (const Control& c : controls) {
        if (!c.button) continue;
        c.button->SetLookCels(0, 1, c.disabledLook ? 2 : 0, 0);
        if (c.key) c.button->SetHotKey(c.key);
        AddControl(c.button, true);
        if (c.x >= 0) c.button->MoveTo(c.x, c.y);
        if (c.width > 0) c.button->SetWidth(c.width);
    }
    nameLabel_ = new TextLabel;
    if (nameLabel_) {
        nameLabel_->SetFont(2);
        nameLabel_->SetWidth(146);
        nameLabel_->SetHeight(18);
        nameLabel_->SetAlignment(kAlignMiddle | kAlignCentre);
        AddControl(nameLabel_, true);
        nameLabel_->MoveTo(10, 128);
    }
    // Comes last because it writes to the label, clicks a toggle and may disable Cancel, so these
    // must already exist.
    SelectInitialPlayer();
}

void PlayerRosterScreen::ShowName(const char* name) {
    if (nameLabel_) nameLabel_->SetText(name);
}

const char* PlayerRosterScreen::ShownName() const { return nameLabel_ ? nameLabel_->GetText() : ""; }

void PlayerRosterScreen::LoadNames() {
    std::memset(names_, 0, sizeof names_);
    nameCount_ = 0;
    PlayerRoster* roster = TheRoster();
    if (!roster) return;
    // Names lie 11 bytes apart, ten characters and a terminator, so the third starts at byte 22.
    // The buffer is zeroed, so an empty name ends the list.
    char list[(kMaxNames + 1) * 11] = {};
    roster->ListNames(list);
    while (nameCount_ < kMaxNames && list[11 * nameCount_] != '\0') {
        std::memcpy(names_[nameCount_], list + 11 * nameCount_, 11);
        ++nameCount_;
    }
    // Selection sort without regard to case, so the arrows step alphabetically and names_[0] is
    // the first name. With bob, Al, cy the first pass swaps Al into slot 0.
    for (std::int32_t i = 0; i < nameCount_; ++i) {
        std::int32_t least = i;
        for (std::int32_t j = i + 1; j < nameCount_; ++j)
            if (strcasecmp(names_[j], names_[least]) < 0) least = j;
        if (least != i) {
            char t[11];
            std::memcpy(t, names_[i], 11);
            std::memcpy(names_[i], names_[least], 11);
            std::memcpy(names_[least], t, 11);
        }
    }
}

// Goes through the button's Click, so that SelectSex updates the looks and the manager together. A
// value other than 1 picks the zero toggle.
void PlayerRosterScreen::ClickToggleOf(std::int32_t sex) {
    RosterButton* toggle = sex == 1 ? sexOne_ : sexZero_;
    if (toggle) toggle->Click(0);
}

void PlayerRosterScreen::ShowPlayer(const char* name) {
    ShowName(name);
    PlayerRoster* roster = TheRoster();
    ClickToggleOf(roster ? roster->GetSex(roster->FindPlayer(name)) : 0);
}

// Prefers the stored last player if the roster still has it, otherwise the alphabetically first
// name. An empty roster leaves nothing to fall back on, so Cancel is disabled, choosing becomes
// compulsory and the label offers a name for OnOk to add.
void PlayerRosterScreen::SelectInitialPlayer() {
    LoadNames();
    char last[11];
    LastPlayer(last);
    PlayerRoster* roster = TheRoster();
    if (nameCount_ > 0) {
        ShowPlayer(roster && roster->FindPlayer(last) >= 0 ? last : names_[0]);
        return;
    }
    if (CancelButton()) CancelButton()->Disable();
    mustChoose_ = 1;
    ShowName(last[0] ? last : "You");
    PokerGameManager* manager = ThePokerManager();
    ClickToggleOf(manager ? manager->GetSex() : 1);
}

void PlayerRosterScreen::SelectSex(std::int32_t sex, const RosterButton* clicked) {
    // A normal cel other than 0 marks the toggle already selected, so clicking it again changes
    // nothing. The pair at y 30 keeps cel 0 and always passes this test.
    if (clicked && clicked->NormalCel() != 0) return;
    // For sex 1, sexZero_ returns to cel 0 and sexOne_ gets cel 2, which the test above reads on
    // the next click.
    SetLooks(sex ? sexZero_ : sexOne_, 0, 1, 0, 0);
    SetLooks(sex ? sexOne_ : sexZero_, 2, 3, 2, 2);
    if (PokerGameManager* manager = ThePokerManager()) manager->SetSex(sex);
}

// Ignores case and returns -1 when nothing matches. The search direction matters only if several
// entries match: it decides whether the first or the last is returned.
std::int32_t PlayerRosterScreen::FindName(const char* name, bool fromEnd) const {
    for (std::int32_t k = 0; k < nameCount_; ++k) {
        const std::int32_t i = fromEnd ? nameCount_ - 1 - k : k;
        if (strncasecmp(names_[i], name, 11) == 0) return i;
    }
    return -1;
}

void PlayerRosterScreen::StepPlayer(std::int32_t direction) {
    if (nameCount_ == 0) return;
    const std::int32_t at = FindName(ShownName(), direction < 0);
    std::int32_t next;
    if (at < 0) next = direction < 0 ? 0 : nameCount_ - 1;
    else next = (at + direction + nameCount_) % nameCount_;
    char name[11];
    std::memcpy(name, names_[next], 11);
    ShowPlayer(name);
}

void PlayerRosterScreen::AskForNewPlayer() {
    // Refused before Hide, so the roster screen stays open for a deletion.
    if (nameCount_ >= kMaxNames) {
        MessageBoxA(OwnHandle(*this), "No more room for new players.  Try deleting some first.", "New Player",
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    Hide();
    // The dialog hands these values back to Open, so a compulsory choice is still compulsory
    // afterwards.
    if (newPlayerDialog_) newPlayerDialog_->Open(this, script_, mustChoose_, replaceSeatedHuman_);
}

void PlayerRosterScreen::DeleteShownPlayer() {
    PlayerRoster* roster = TheRoster();
    const std::int16_t player = roster ? roster->FindPlayer(ShownName()) : kRosterUnknownName;
    // A name the roster does not know, such as the one offered for an empty roster, has nothing to
    // delete. The screen moves to a listed name instead, or stays as it is when there are none.
    if (player < 0) {
        StepPlayer(-1);
        return;
    }
    // MB_DEFBUTTON2 makes Cancel the default, so a stray Enter does not delete.
    if (MessageBoxA(OwnHandle(*this), "Are you sure you want to delete this player?", "Delete Player",
                    MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
        return;
    char deleted[11];
    std::snprintf(deleted, sizeof deleted, "%s", ShownName());
    roster->DeletePlayer(player);
    LoadNames();
    PokerGameManager* manager = ThePokerManager();
    // Deleting the current player makes a new choice compulsory, so Cancel is barred.
    if (manager && strncasecmp(deleted, manager->GetPlayerName(), 11) == 0) {
        mustChoose_ = 1;
        if (CancelButton()) CancelButton()->Disable();
    }
    if (nameCount_ == 0) {
        ShowName("You");
        ClickToggleOf(manager ? manager->GetSex() : 1);
    } else {
        char first[11];
        std::memcpy(first, names_[0], 11);
        ShowPlayer(first);
    }
}

void PlayerRosterScreen::Open(Script* script, std::int32_t mustChoose, std::int32_t replaceSeatedHuman) {
    script_ = script;
    mustChoose_ = mustChoose;
    replaceSeatedHuman_ = replaceSeatedHuman;
    PokerGameManager* manager = ThePokerManager();
    if (mustChoose_) {
        if (CancelButton()) CancelButton()->Disable();
        // Blanks the current player's name but keeps the index; OnOk later sets both.
        if (manager) manager->SetCurrentPlayer(manager->GetCurrentPlayer(), "");
    } else if (CancelButton()) {
        CancelButton()->Enable();
    }
    Show();
    // Back from network play the last player is confirmed once, without being asked.
    if (g_relogin) {
        // Cleared before OnOk, so the next Open waits for the human again.
        g_relogin = false;
        OnOk();
    }
}

void PlayerRosterScreen::OnOk() {
    SetResult(kResultOk);
    Hide();
    if (script_) script_->AdvanceAfter(0);
    TableLink* table = CurrentTableLink();
    std::int32_t seat = -1;
    // The old human's cash is saved and the seat emptied before SetCurrentPlayer below switches to
    // the new player. The seat number is kept for seating that player at the end.
    if (replaceSeatedHuman_ && table) {
        table->SaveHumanCash();
        seat = table->UnseatHuman();
    }
    char shown[11];
    std::snprintf(shown, sizeof shown, "%s", ShownName());
    PokerGameManager* manager = ThePokerManager();
    if (manager) manager->SaveSettings();
    // Stored before SelectInitialPlayer runs, which reads it back through LastPlayer and so keeps
    // showing the player just confirmed.
    if (SettingsStore* settings = Settings()) settings->PutString("LastPlayer", shown);

    PlayerRoster* roster = TheRoster();
    std::int16_t player = roster ? roster->FindPlayer(shown) : kRosterUnknownName;
    // A name typed in the new-player dialog enters the roster here, not when it is typed, so
    // cancelling this screen adds nobody.
    if (roster && player < 0) player = roster->AddPlayer(shown, 1);
    // A failed AddPlayer leaves no current player.
    if (player < 0) player = -1;
    if (manager) {
        manager->SetCurrentPlayer(player, shown);
        if (roster) roster->SetSex(player, manager->GetSex());
    }
    EngineObject* saved = replaceSeatedHuman_ && roster ? roster->TakeSavedGame(player) : nullptr;
    SelectInitialPlayer();
    g_noPlayerChosen = false;

    // A saved table takes precedence over the emptied seat: the manager gets the snapshot and the
    // card-table room is requested, so nobody is seated here. Without a manager the record is
    // deleted, because this method owns it.
    if (saved) {
        if (manager) {
            manager->SetTableSnapshot(saved);
            manager->RequestRoom(kRoomCardTable);
        } else {
            delete saved;
        }
    } else if (replaceSeatedHuman_ && seat >= 0 && table && roster && player >= 0) {
        const std::int32_t sex = manager ? manager->GetSex() : 1;
        // The division drops the remainder, so a stored cash of 12345 seats the player with 123.
        table->SeatHuman(seat, roster->GetCash(player) / 100, sex == 1 ? 12 : 11);
    }
}

void PlayerRosterScreen::OnCancel() {
    // The toggles have already written to the manager, so its settings are loaded again before the
    // selection is reset.
    if (PokerGameManager* manager = ThePokerManager()) manager->LoadSettings();
    SelectInitialPlayer();
    ModalDialog::OnCancel();
}

// ---------------------------------------------------------------- new-player dialog

NewPlayerDialog::NewPlayerDialog() : ModalDialog(nullptr, true) {}

void NewPlayerDialog::Build() {
    SetPicture(8328);
    AddStandardButtons(3);
    field_ = new TextEntryField;
    if (!field_) return;
    // Ten characters and a terminator fill the 11-byte names of the roster screen.
    field_->SetMaxLength(10);
    field_->SetFont(2);
    field_->SetWidth(138);
    field_->SetHeight(18);
    field_->SetAlignment(kAlignMiddle | kAlignCentre);
    AddControl(field_, true);
    field_->MoveTo(14, 38);
    field_->SetText("");
}

void NewPlayerDialog::Open(PlayerRosterScreen* screen, Script* script, std::int32_t mustChoose, std::int32_t replaceSeatedHuman) {
    screen_ = screen;
    script_ = script;
    mustChoose_ = mustChoose;
    replaceSeatedHuman_ = replaceSeatedHuman;
    Show();
}

// Both ways out of the dialog end here. The field is cleared so that the next new name starts
// blank.
void NewPlayerDialog::Reopen() {
    if (field_) field_->SetText("");
    if (screen_) screen_->Open(script_, mustChoose_, replaceSeatedHuman_);
}

void NewPlayerDialog::OnOk() {
    // An empty name is ignored and the dialog stays open.
    if (!field_ || field_->GetText()[0] == '\0') return;
    SetResult(kResultOk);
    Hide();
    // Must precede Reopen, which clears the field. Open leaves the label's text alone, so the
    // typed name is the one the roster screen's OK confirms.
    if (screen_) screen_->ShowName(field_->GetText());
    Reopen();
}

void NewPlayerDialog::OnCancel() {
    SetResult(kResultCancel);
    Hide();
    Reopen();
}

void MakePlayerScreens(PlayerRosterScreen** screen, NewPlayerDialog** dialog) {
    auto* roster = new PlayerRosterScreen;
    auto* newPlayer = new NewPlayerDialog;
    if (roster) {
        roster->PlaceAt(236, 100);
        roster->Hide();
        roster->Build();
        // The window took the backdrop's size in Build: placed again with it.
        roster->PlaceAt(236, 100);
        // Without this link AskForNewPlayer would hide the roster screen and open nothing.
        roster->SetNewPlayerDialog(newPlayer);
    }
    if (newPlayer) {
        newPlayer->PlaceAt(238, 150);
        newPlayer->Hide();
        newPlayer->Build();
        newPlayer->PlaceAt(238, 150);
    }
    if (screen) *screen = roster;
    if (dialog) *dialog = newPlayer;
}
