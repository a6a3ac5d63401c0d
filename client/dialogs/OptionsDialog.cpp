/*
 * Builds the client's options dialog, fills its controls from the game manager and writes them
 * back on OK. A menu command enters through OnOptionsCommand, which fetches or makes the single
 * registered dialog and shows a page. Edits stay in the controls until Apply reads them, so Cancel
 * only has to close. Each control hangs in a ScreenObject slot of the dialog, and the typed
 * getters cast these slots back. The controls page must be built after the tab group and before
 * the help box, since each step looks up what the one before it made.
 */
#include "client/dialogs/OptionsDialog.h"

#include <initializer_list>

#include "client/characters/SeatedCharacter.h"
#include "client/characters/SeatedServices.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientGameManager.h"
#include "client/wexo/WEXO.h"
#include "client/wexo/WexoServices.h"
#include "client/widgets/GroupBox.h"
#include "client/widgets/ShadowChooser.h"
#include "client/widgets/TabGroup.h"
#include "client/widgets/ToggleButton.h"
#include "engine/app/Application.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/core/InputEvent.h"
#include "engine/game/NetworkSession.h"
#include "engine/objects/View.h"

// Rows 6 and 15 carry titles of this program's own, after their pictures (27006 gold checks,
// 27016 stars on a night-blue ground).
const char* const CardBackTable[kCardBackCount] = {
    "Airplanes",    "Ancient Pattern", "Automobiles",          "Blue Liquid Goo", "Blue Pattern", "Brown Pattern",
    "Golden Checks", "Cubist Cafe",    "Dragon Scales",        "Flowers",         "Kelvo Blue",   "Kelvo Red",
    "Moo",          "Nice Mice",       "Red and Blue Pattern", "Night Sky",       "Marbek Green", "Marbek Red",
    "Smokey",       "Squares",         "Stained Glass",        "Train",
};

namespace {

// Two sets of numbers: fonts first, then the page values that ShowPage passes to the tab group.
// Build adds a tab for kPageControls alone.
enum : std::int32_t {
    kCaptionFont = 2,
    kActiveFont = 3,
    kBodyFont = 4,
    kDisabledFont = 7,
    kPageControls = 0,
    kPageCharacter = 1,
    kPageBackdrops = 2,
    kPageThree = 3,
    kPageFour = 4,
};

const char* const kOkHelp = "Click on this button to save all changes and close this dialog box.";
const char* const kCancelHelp = "Click on this button to discard all changes and close this dialog box.";
const char* const kGeneralHelp = "Check this box to hear sound effects.";
const char* const kShadowHelp = "Choose your silhouette.  Other players see you as the chosen shadow.";
const char* const kCardBackHelp = "Choose a new card back design from this list.";

// Null until SetShadowPublisher is called. Apply checks for null and calls it only when the shadow
// has changed.
ShadowPublisher g_shadowPublisher = nullptr;

// The session's own seat, among the room's humans and then its computer characters; without a
// session, the signed-in user's seat.
client::SeatedCharacter* OwnSeat() {
    // A session of another class than WEXO gives null here and is treated as no session.
    auto* session = dynamic_cast<WEXO*>(CurrentNetworkSession());
    for (bool humans : {true, false}) {
        for (std::int32_t i = 0; i < client::RoomCharacterCount(humans); ++i) {
            client::SeatedCharacter* character = client::RoomCharacterAt(i, humans);
            if (!character) continue;
            if (session ? character->GetSeat() == session->GetOwnPlayerNumber() : character->IsSignedInUser())
                return character;
        }
    }
    return nullptr;
}

// Accepts null because a slot may be empty, so that HelpTextAt need not check each one.
bool Contains(const ScreenObject* object, std::int32_t x, std::int32_t y) {
    return object && object->ContainsPoint(x, y) != 0;
}

}  // namespace

void SetShadowPublisher(ShadowPublisher publisher) { g_shadowPublisher = publisher; }

// One class serves both buttons, and the flag given by MakeButton decides which way the dialog
// closes.
void OptionsButton::Click(std::int32_t) {
    if (ok_) dialog_->OnOk();
    else dialog_->OnCancel();
}

// Carries the choice from the list to the preview. Apply saves the preview's view and does not ask
// the list, so a row that never reaches ShowCardBack is not saved.
void CardBackList::OnSelect(std::int32_t index) { dialog_->ShowCardBack(index); }

std::int32_t OptionsHelpLabel::HandleEvent(InputEvent& event) {
    // Other events leave the text alone.
    if (!event.IsMove() && !event.IsPress() && !event.IsRelease()) return 0;
    // Only a move clears the text. A press or release where no help applies keeps the last one on
    // show.
    if (const char* text = dialog_->HelpTextAt(event.X(), event.Y())) SetText(text);
    else if (event.IsMove()) SetText("");
    return 0;
}

// Registering here lets GetOptionsDialog find the dialog, and MakeOptionsDialog return it instead
// of building a second one.
OptionsDialog::OptionsDialog() { SetClientDialog(ClientDialog::Options, this); }

// The slots are copied and emptied before the first delete, so that anything running during the
// deletes finds null in them and not a pointer to a dead object. The page's controls go first,
// then the tab, the buttons and last the tab group. Slots never filled are null, which delete
// accepts.
OptionsDialog::~OptionsDialog() {
    ScreenObject* owned[] = {helpLabel_,   helpBox_,     preview_,    cardBackList_,   shadowChooser_,
                             cardBackBox_, shadowBox_,   soundToggle_, generalBox_,    controlsTab_,
                             cancel_,      ok_,          tabGroup_};
    helpLabel_ = helpBox_ = preview_ = cardBackList_ = shadowChooser_ = cardBackBox_ = shadowBox_ = nullptr;
    soundToggle_ = generalBox_ = controlsTab_ = cancel_ = ok_ = tabGroup_ = nullptr;
    for (ScreenObject* object : owned) delete object;
}

// The object receives the slot's address, so the slot must be a member that lasts as long as the
// object, not a local variable. The slot is filled first, which lets the getters find the object
// from here on.
void OptionsDialog::Own(ScreenObject*& slot, ScreenObject* object) {
    slot = object;
    object->SetOwnerSlot(&slot);
    object->SetPanel(this);
}

// Does nothing without a controls tab or for a null object, so the result of MakeGroupBox can be
// passed straight in.
void OptionsDialog::AddToPage(ScreenObject* object) {
    if (TabButton* tab = GetControlsTab()) {
        if (object) tab->AddPageObject(object);
    }
}

// The order matters: BuildButtons also makes the tab group that BuildControlsPage adds its tab to,
// and BuildHelpBox puts its box and label on that tab.
void OptionsDialog::Build() {
    SetDragStripHeight(10);
    BuildButtons();
    BuildControlsPage();
    BuildHelpBox();
}

// Buttons belong to the dialog and not to a tab page, so they stay independent of the chosen page
// and ShowPage has to show them itself.
OptionsButton* OptionsDialog::MakeButton(ScreenObject*& slot, bool ok, const char* caption, std::int32_t picture,
                                         std::int32_t x, std::int32_t y, std::uint8_t key) {
    auto* button = new OptionsButton(this, ok);
    if (!button) return nullptr;
    Own(slot, button);
    button->SetView(picture);
    button->MoveTo(x, y);
    button->SetPriority(3);
    button->SetCaption(caption);
    button->SetCaptionFonts(kCaptionFont, kActiveFont, kCaptionFont);
    button->LayoutLabel(0, 0);
    button->Enable();
    button->SetHotKey(key);
    return button;
}

void OptionsDialog::BuildButtons() {
    if (auto* tabs = new TabGroup) {
        Own(tabGroup_, tabs);
        tabs->Init();
        tabs->SetCaptionFonts(5, 6, kCaptionFont, kActiveFont);
    }
    // The hot keys are the codes of Enter (13) for OK and Escape (27) for Cancel.
    MakeButton(ok_, true, "OK", kOkPicture, 328, 314, 13);
    MakeButton(cancel_, false, "Cancel", kCancelPicture, 406, 314, 27);
}

// The box is owned by the dialog but not yet on a page: the caller adds it to the tab.
GroupBox* OptionsDialog::MakeGroupBox(ScreenObject*& slot, const char* caption, std::int32_t x, std::int32_t y,
                                      std::int32_t width, std::int32_t height, std::int32_t priority) {
    auto* box = new GroupBox;
    if (!box) return nullptr;
    Own(slot, box);
    box->MoveTo(x, y);
    box->SetSize(width, height);
    box->SetCaption(caption);
    box->SetCaptionFont(kCaptionFont);
    box->SetPriority(priority);
    box->SetBackColor(kBoxBack);
    box->Init();
    return box;
}

void OptionsDialog::BuildControlsPage() {
    auto* tab = new TabButton(kPageControls, false);
    if (!tab) return;
    // Has to come before the AddToPage calls below, which find the tab through this slot and would
    // otherwise drop their objects.
    Own(controlsTab_, tab);
    if (TabGroup* tabs = GetTabGroup()) tabs->AddTab(tab);
    tab->SetView(kTabPicture);
    tab->MoveTo(4, 11);
    tab->SetCaption("Controls");
    tab->Init();
    tab->SetRowOffset(1);
    tab->SetPriority(3);
    tab->Enable();

    AddToPage(MakeGroupBox(generalBox_, "General", 28, 49, 163, 72, 3));
    if (auto* toggle = new ToggleButton(false)) {
        Own(soundToggle_, toggle);
        toggle->SetView(kTogglePicture);
        toggle->SetCaption("Sound Effects");
        toggle->SetCaptionFonts(kBodyFont, kBodyFont, kDisabledFont);
        toggle->SetCaptionOffset(20);
        toggle->LayoutLabel(95, 15);
        toggle->MoveTo(41, 71);
        toggle->SetPriority(4);
        toggle->Enable();
        AddToPage(toggle);
    }
    AddToPage(MakeGroupBox(shadowBox_, "Your Shadow", 28, 140, 163, 160, 3));
    // Priority 1, where the other boxes have 3, keeps this box's number below the preview's 3 and
    // the list items' 4.
    AddToPage(MakeGroupBox(cardBackBox_, "Card Backs", 209, 49, 266, 137, 1));
    if (auto* chooser = new ShadowChooser) {
        Own(shadowChooser_, chooser);
        chooser->Init();
        chooser->SetPriority(5);
        chooser->MoveTo(56, 265);
        chooser->SetSize(106, 16);
        AddToPage(chooser);
    }
    if (auto* list = new CardBackList(this)) {
        Own(cardBackList_, list);
        list->Init();
        list->SetPicture(kListFramePicture);
        list->MoveTo(286, 72);
        // Finds the list through its slot, so it can only run after Own.
        FillCardBacks();
        AddToPage(list);
    }
    // Gets no view here. ShowCardBack sets one when a design is chosen, and Apply takes a view of
    // 0 as no choice.
    if (auto* preview = new View) {
        Own(preview_, preview);
        preview->MoveTo(222, 72);
        preview->SetPriority(3);
        preview->SetCel(0);
        preview->Init();
        AddToPage(preview);
    }
}

// Rows are added in table order, so a row's number is the card back index that ShowCardBack and
// the manager's GetCardBackIndex use. Sorting or inserting rows here alone would select the wrong
// designs.
void OptionsDialog::FillCardBacks() {
    CardBackList* list = GetCardBackList();
    if (!list) return;
    for (const char* title : CardBackTable) {
        auto* item = new ListItem;
        if (!item) return;
        list->AddItem(item);
        item->SetText(title);
        item->Init();
        item->SetHeight(ListBox::kRowHeight);
        item->SetPriority(4);
    }
}

void OptionsDialog::BuildHelpBox() { AddHelpBox(GetControlsTab(), 209, 205, 266, 95); }

// The label starts 10 right of and 20 below the box's corner and is 20 narrower: for the controls
// page, a box at 209, 205 with width 266 gives a label at 219, 225 with width 246. Without a tab
// both are still made and owned, but sit on no page.
void OptionsDialog::AddHelpBox(TabButton* tab, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height) {
    GroupBox* box = MakeGroupBox(helpBox_, "Help / Info", x, y, width, height, 3);
    if (auto* label = new OptionsHelpLabel(this)) {
        Own(helpLabel_, label);
        label->SetText("");
        label->Init();
        label->SetLineHeight(12);
        label->SetFont(kBodyFont);
        label->MoveTo(x + 10, y + 20);
        label->SetSize(width - 20, height);
        label->SetPriority(4);
    }
    if (!tab) return;
    if (box) tab->AddPageObject(box);
    if (helpLabel_) tab->AddPageObject(helpLabel_);
}

// Reloads the controls from the manager at each opening, so that a sound or shadow choice dropped
// by Cancel does not come back. Without a manager the sound toggle is off and the shadow is -1.
void OptionsDialog::ShowPage(std::int32_t page) {
    Show();
    const ClientGameManager* manager = CurrentClientGameManager();
    if (ToggleButton* toggle = GetSoundToggle()) {
        if (manager && manager->GetSoundEffectsOn() != 0) toggle->TurnOn();
        else toggle->TurnOff();
    }
    if (CardBackList* list = GetCardBackList()) {
        const std::int32_t index = manager ? manager->GetCardBackIndex() : -1;
        // A negative index, for a back that is none of the designs, leaves the list's selection
        // alone.
        if (index >= 0) list->Select(index);
    }
    // The stored shadow is read as a signed byte, so 255 becomes -1. Apply compares in the same
    // way and stores -1 as 255 again.
    if (ShadowChooser* chooser = GetShadowChooser())
        chooser->SetShadow(manager ? static_cast<std::int8_t>(manager->GetShadow()) : -1);
    if (TabGroup* tabs = GetTabGroup()) tabs->SelectValue(page);
    if (ScreenObject* ok = ok_) ok->Show();
    if (ScreenObject* cancel = cancel_) cancel->Show();
}

// The character may be null, which is what OnOptionsCommand passes when there is no card room.
void OptionsDialog::ShowPageForCharacter(client::SeatedCharacter* character) {
    character_ = character;
    ShowPage(kPageCharacter);
}

// An index outside the table leaves the current preview, and with it the back that Apply would
// save.
void OptionsDialog::ShowCardBack(std::int32_t index) {
    View* preview = GetPreview();
    if (!preview || index < 0 || index >= kCardBackCount) return;
    preview->SetView(CardBackPicture(index));
    preview->Show();
}

// Returns 1 on each path, also without a manager and after a failed write, so the result does not
// tell whether anything was saved.
std::int32_t OptionsDialog::Apply() {
    ClientGameManager* manager = CurrentClientGameManager();
    if (!manager) return 1;
    if (ToggleButton* toggle = GetSoundToggle()) manager->SetSoundEffectsOn(toggle->IsOn() ? 1 : 0);
    // A record whose back is none of the designs leaves the preview empty: it keeps its back.
    if (View* preview = GetPreview(); preview && preview->GetView() != 0) manager->SetCardBack(preview->GetView());

    CardGameRoom* room = CurrentCardGameRoom();
    ShadowChooser* chooser = GetShadowChooser();
    const std::int32_t shadow = chooser ? chooser->GetShadow() : -1;
    // Guards the seat's update and the publishing, so pressing OK with the same shadow does
    // neither.
    if (chooser && shadow != static_cast<std::int8_t>(manager->GetShadow())) {
        manager->SetShadow(static_cast<std::uint8_t>(shadow));
        // The seat may be missing, for instance outside a card room. The manager has the new
        // shadow by then, and the publisher is still called.
        if (client::SeatedCharacter* seat = OwnSeat()) {
            seat->SetKind(client::BOARD_HUMAN);
            seat->SetShadow(shadow);
            // In a session the seat takes the name that the session holds for this player.
            // Otherwise its name stays as it is.
            if (auto* session = dynamic_cast<WEXO*>(CurrentNetworkSession()))
                seat->SetName(session->GetPlayerName(session->GetOwnPlayerNumber()));
            seat->Refresh();
        }
        if (g_shadowPublisher) g_shadowPublisher(shadow);
    }

    // A failed write keeps the new values in memory for this run.
    if (!manager->WriteClientUserFile())
        ShowGameMessageBox(MainWindowHandle(), kSaveErrorText, kSaveErrorCaption, MB_TASKMODAL | MB_OK);

    // Comes after SetCardBack, so that the cards are refreshed with the new back already in the
    // manager.
    if (room) room->RefreshCards();
    return 1;
}

// Closes even if the write failed, as the message box has then been shown. The look is set back to
// normal so that the button is not left looking pressed.
void OptionsDialog::OnOk() {
    Apply();
    if (auto* ok = GetOkButton()) ok->ChangeLook(kLookNormal);
    Close();
}

// No setting needs undoing, because the manager is changed only in Apply. The preview may differ
// from the saved back until then.
void OptionsDialog::OnCancel() {
    if (auto* cancel = GetCancelButton()) cancel->ChangeLook(kLookNormal);
    Close();
}

// The toggle, the chooser, the list and the preview have no text of their own: the box around them
// answers for them. Null means no help at that point, and the label decides what to do with it.
const char* OptionsDialog::HelpTextAt(std::int32_t x, std::int32_t y) const {
    if (Contains(ok_, x, y)) return kOkHelp;
    if (Contains(cancel_, x, y)) return kCancelHelp;
    if (Contains(generalBox_, x, y)) return kGeneralHelp;
    if (Contains(shadowBox_, x, y)) return kShadowHelp;
    if (Contains(cardBackBox_, x, y)) return kCardBackHelp;
    return nullptr;
}

// These casts are unchecked. They hold because each slot is filled through Own with an object of
// the matching class, so a slot's class and its getter must be changed together. An empty slot
// gives null, which callers test for.
TabGroup* OptionsDialog::GetTabGroup() const { return static_cast<TabGroup*>(tabGroup_); }
TabButton* OptionsDialog::GetControlsTab() const { return static_cast<TabButton*>(controlsTab_); }
ClientPushButton* OptionsDialog::GetOkButton() const { return static_cast<ClientPushButton*>(ok_); }
ClientPushButton* OptionsDialog::GetCancelButton() const { return static_cast<ClientPushButton*>(cancel_); }
ToggleButton* OptionsDialog::GetSoundToggle() const { return static_cast<ToggleButton*>(soundToggle_); }
ShadowChooser* OptionsDialog::GetShadowChooser() const { return static_cast<ShadowChooser*>(shadowChooser_); }
CardBackList* OptionsDialog::GetCardBackList() const { return static_cast<CardBackList*>(cardBackList_); }
View* OptionsDialog::GetPreview() const { return static_cast<View*>(preview_); }
GroupBox* OptionsDialog::GetGeneralBox() const { return static_cast<GroupBox*>(generalBox_); }
GroupBox* OptionsDialog::GetShadowBox() const { return static_cast<GroupBox*>(shadowBox_); }
GroupBox* OptionsDialog::GetCardBackBox() const { return static_cast<GroupBox*>(cardBackBox_); }
GroupBox* OptionsDialog::GetHelpBox() const { return static_cast<GroupBox*>(helpBox_); }
OptionsHelpLabel* OptionsDialog::GetHelpLabel() const { return static_cast<OptionsHelpLabel*>(helpLabel_); }

// The unchecked cast relies on nothing but an OptionsDialog being registered under
// ClientDialog::Options.
OptionsDialog* GetOptionsDialog() { return static_cast<OptionsDialog*>(GetClientDialog(ClientDialog::Options)); }

// A registered dialog is returned as it stands, without being built or centered again. Its
// controls get their current values later, in ShowPage.
OptionsDialog* MakeOptionsDialog() {
    if (OptionsDialog* dialog = GetOptionsDialog()) return dialog;
    auto* dialog = new OptionsDialog;
    if (!dialog) return nullptr;
    dialog->SetPicture(OptionsDialog::kPicture);
    dialog->Build();
    dialog->Center();
    return dialog;
}

// True means the command was one of these five, even if no dialog could be made. False leaves the
// command to the caller.
bool OnOptionsCommand(std::int32_t command) {
    std::int32_t page = -1;
    switch (command) {
        case 40018: page = kPageControls; break;
        case 40023: page = kPageFour; break;
        case 40077: page = kPageThree; break;
        case 40091: page = kPageCharacter; break;
        // The backdrop page's list is never built here: the dialog opens with no page.
        case 40094: page = kPageBackdrops; break;
        default: return false;
    }
    OptionsDialog* dialog = MakeOptionsDialog();
    if (!dialog) return true;
    // Only the character page needs a character, the one chosen in the room, so it has its own way
    // in. For example, 40018 goes to ShowPage with page 0.
    if (command == 40091) {
        CardGameRoom* room = CurrentCardGameRoom();
        dialog->ShowPageForCharacter(room ? room->GetChosenCharacter() : nullptr);
    } else {
        dialog->ShowPage(page);
    }
    return true;
}
