// The modal panel on which the human picks who plays: one roster name at a time with arrows,
// two sex toggles, new and delete buttons; its OK makes the shown name the current player.
// The new-player dialog asks for a name and hands it back.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class PlayerRosterScreen;
class Script;
class TextEntryField;
class TextLabel;

// The roster screen's buttons: command buttons (command 0) whose clicks call the screen.
class RosterButton : public CommandButton {
public:
    RosterButton(PlayerRosterScreen* screen, std::int32_t picture) : CommandButton(0), screen_(screen) { SetView(picture); }
    std::int32_t NormalCel() const { return lookCels_[0]; }

protected:
    PlayerRosterScreen* screen_;
};

class SexZeroButton : public RosterButton {
public:
    using RosterButton::RosterButton;
    void Click(std::int32_t) override;
};
class SexOneButton : public RosterButton {
public:
    using RosterButton::RosterButton;
    void Click(std::int32_t) override;
};
class DeletePlayerButton : public RosterButton {
public:
    using RosterButton::RosterButton;
    void Click(std::int32_t) override;
};
class NewPlayerButton : public RosterButton {
public:
    using RosterButton::RosterButton;
    void Click(std::int32_t) override;
};
class PreviousPlayerButton : public RosterButton {
public:
    using RosterButton::RosterButton;
    void Click(std::int32_t) override;
};
class NextPlayerButton : public RosterButton {
public:
    using RosterButton::RosterButton;
    void Click(std::int32_t) override;
};

class NewPlayerDialog;

class PlayerRosterScreen : public ModalDialog {
public:
    static constexpr std::int32_t kMaxNames = 20;

    PlayerRosterScreen();
    ~PlayerRosterScreen() override;

    void Build();
    void Open(Script* script, std::int32_t mustChoose, std::int32_t replaceSeatedHuman);
    void OnOk() override;
    void OnCancel() override;

    void LoadNames();
    void SelectInitialPlayer();

    // The buttons' work; the sex toggles take the control that was clicked.
    void SelectSex(std::int32_t sex, const RosterButton* clicked);
    void DeleteShownPlayer();
    void AskForNewPlayer();
    void StepPlayer(std::int32_t direction);

    void SetNewPlayerDialog(NewPlayerDialog* dialog) { newPlayerDialog_ = dialog; }
    void ShowName(const char* name);
    const char* ShownName() const;
    std::int32_t NameCount() const { return nameCount_; }
    const char* NameAt(std::int32_t i) const { return names_[i]; }
    bool MustChoose() const { return mustChoose_ != 0; }
    bool ReplacesSeatedHuman() const { return replaceSeatedHuman_ != 0; }
    Script* GetScript() const { return script_; }
    RosterButton* SexToggle(std::int32_t sex) const { return sex ? sexOne_ : sexZero_; }

private:
    // Shows the name and clicks the toggle of that player's stored sex.
    void ShowPlayer(const char* name);
    void ClickToggleOf(std::int32_t sex);
    std::int32_t FindName(const char* name, bool fromEnd) const;

    Script* script_ = nullptr;
    char names_[kMaxNames][11] = {};
    std::int32_t nameCount_ = 0;
    std::int32_t mustChoose_ = 0;
    std::int32_t replaceSeatedHuman_ = 0;
    RosterButton* sexZero_ = nullptr;
    RosterButton* sexOne_ = nullptr;
    TextLabel* nameLabel_ = nullptr;
    NewPlayerDialog* newPlayerDialog_ = nullptr;
};

class NewPlayerDialog : public ModalDialog {
public:
    NewPlayerDialog();
    ~NewPlayerDialog() override = default;

    void Build();
    // Shows the dialog; its OK and Cancel reopen the roster screen with the script and flags.
    void Open(PlayerRosterScreen* screen, Script* script, std::int32_t mustChoose, std::int32_t replaceSeatedHuman);
    void OnOk() override;
    void OnCancel() override;
    TextEntryField* Field() const { return field_; }

private:
    void Reopen();

    TextEntryField* field_ = nullptr;
    PlayerRosterScreen* screen_ = nullptr;
    Script* script_ = nullptr;
    std::int32_t mustChoose_ = 0;
    std::int32_t replaceSeatedHuman_ = 0;
};

// The table room's two player screens: made, placed, hidden and built, as the room's panels.
void MakePlayerScreens(PlayerRosterScreen** screen, NewPlayerDialog** dialog);
// The roster screen of the current room, null when it has none.
PlayerRosterScreen* CurrentRosterScreen();
