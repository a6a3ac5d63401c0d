// The client's options dialog: one page, "Controls", with the sound effects check box, the
// shadow chooser and the card back list with its preview, a help box that explains what lies
// under the pointer, and OK and Cancel. OK stores the choices in the current user record, writes
// it to the client's own user file and passes a new shadow on to the own seat and the other
// players; the card room then redraws its cards with the new back.
#pragma once

#include <cstdint>

#include "client/game/ClientMenuDialog.h"
#include "client/objects/ClientPushButton.h"
#include "client/objects/ClientTextLabel.h"
#include "client/widgets/ListBox.h"

class GroupBox;
class OptionsDialog;
class ShadowChooser;
class TabButton;
class TabGroup;
class ToggleButton;
class View;

namespace client {
class SeatedCharacter;
}

// The titles of the card back list in its stored order; a row's position is the design's index
// and its picture is CardBackPicture (index).
extern const char* const CardBackTable[];

// Tells the other players of a network game the user's new shadow; registered by the network
// game while it runs (null: nobody to tell).
using ShadowPublisher = void (*)(std::int32_t shadow);
void SetShadowPublisher(ShadowPublisher publisher);

// OK and Cancel.
class OptionsButton : public ClientPushButton {
public:
    OptionsButton(OptionsDialog* dialog, bool ok) : dialog_(dialog), ok_(ok) {}
    void Click(std::int32_t unused) override;

private:
    OptionsDialog* dialog_;
    bool ok_;
};

// Its selection shows the card back in the dialog's preview.
class CardBackList : public ListBox {
public:
    explicit CardBackList(OptionsDialog* dialog) : dialog_(dialog) {}
    void OnSelect(std::int32_t index) override;

private:
    OptionsDialog* dialog_;
};

// Shows the help text of the control under the pointer; claims nothing.
class OptionsHelpLabel : public ClientTextLabel {
public:
    explicit OptionsHelpLabel(OptionsDialog* dialog) : dialog_(dialog) {}
    std::int32_t HandleEvent(InputEvent& event) override;

private:
    OptionsDialog* dialog_;
};

class OptionsDialog : public ClientMenuDialog {
public:
    static constexpr std::int32_t kPicture = 25002;
    static constexpr std::int32_t kOkPicture = 25009;
    static constexpr std::int32_t kCancelPicture = 25010;
    static constexpr std::int32_t kTabPicture = 25017;
    static constexpr std::int32_t kTogglePicture = 25003;
    static constexpr std::int32_t kListFramePicture = 25217;
    static constexpr std::uint8_t kBoxBack = 238;
    static constexpr const char* kSaveErrorText = "Unable to save settings.";
    static constexpr const char* kSaveErrorCaption = "File Error";

    // Becomes the program's options dialog.
    OptionsDialog();
    // Deletes every control it made.
    ~OptionsDialog() override;

    void Build();
    void BuildButtons();
    void BuildControlsPage();
    void FillCardBacks();
    void BuildHelpBox();
    void AddHelpBox(TabButton* tab, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

    // Shown with the record's values; page 0 selects the Controls tab, any other page none.
    void ShowPage(std::int32_t page);
    // The page of a seated character (page 1, which has no tab here).
    void ShowPageForCharacter(client::SeatedCharacter* character);
    // 0-21: the preview shows that design; other indexes change nothing.
    void ShowCardBack(std::int32_t index);
    // The controls' values into the record and the user file; 1.
    std::int32_t Apply();
    void OnOk();
    void OnCancel();

    // The help text for the pointer at x, y; null when it is over none of the explained parts.
    const char* HelpTextAt(std::int32_t x, std::int32_t y) const;

    TabGroup* GetTabGroup() const;
    TabButton* GetControlsTab() const;
    ClientPushButton* GetOkButton() const;
    ClientPushButton* GetCancelButton() const;
    ToggleButton* GetSoundToggle() const;
    ShadowChooser* GetShadowChooser() const;
    CardBackList* GetCardBackList() const;
    View* GetPreview() const;
    GroupBox* GetGeneralBox() const;
    GroupBox* GetShadowBox() const;
    GroupBox* GetCardBackBox() const;
    GroupBox* GetHelpBox() const;
    OptionsHelpLabel* GetHelpLabel() const;
    client::SeatedCharacter* GetCharacter() const { return character_; }

private:
    GroupBox* MakeGroupBox(ScreenObject*& slot, const char* caption, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height, std::int32_t priority);
    OptionsButton* MakeButton(ScreenObject*& slot, bool ok, const char* caption, std::int32_t picture,
                              std::int32_t x, std::int32_t y, std::uint8_t key);
    // Takes the object into its slot, on this panel.
    void Own(ScreenObject*& slot, ScreenObject* object);
    void AddToPage(ScreenObject* object);

    // Kept as screen objects so that the panel deleting one first clears its slot.
    ScreenObject* tabGroup_ = nullptr;
    ScreenObject* ok_ = nullptr;
    ScreenObject* cancel_ = nullptr;
    ScreenObject* controlsTab_ = nullptr;
    ScreenObject* generalBox_ = nullptr;
    ScreenObject* soundToggle_ = nullptr;
    ScreenObject* shadowBox_ = nullptr;
    ScreenObject* cardBackBox_ = nullptr;
    ScreenObject* shadowChooser_ = nullptr;
    client::SeatedCharacter* character_ = nullptr;
    ScreenObject* cardBackList_ = nullptr;
    ScreenObject* preview_ = nullptr;
    ScreenObject* helpLabel_ = nullptr;
    ScreenObject* helpBox_ = nullptr;
};

// The program's options dialog, or null.
OptionsDialog* GetOptionsDialog();
// Made on first use (backdrop 25002, built, centred); null when it could not be made.
OptionsDialog* MakeOptionsDialog();
// The menu rows that open it: 40018 page 0, 40023 page 4, 40077 page 3, 40091 the current room's
// chosen character, 40094 page 2. False for any other command.
bool OnOptionsCommand(std::int32_t command);
