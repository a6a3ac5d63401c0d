/*
 * Drives the options dialog through clicks, keys and pointer moves and compares what it shows with
 * what it stores. The user record in memory is the starting point: a test sets it, opens the
 * dialog, changes controls and leaves by OK or Cancel. OK carries the choices to the record, the
 * user file, the room's refresh count and, for a new shadow, the list of published shadows; Cancel
 * leaves them alone. The dialog object outlives its closing, so tests that need a new one delete
 * it.
 */
#include <filesystem>
#include <string>

#include "client/characters/SeatedCharacter.h"
#include "client/dialogs/OptionsDialog.h"
#include "client/objects/ClientTextLabel.h"
#include "client/widgets/GroupBox.h"
#include "client/widgets/ShadowChooser.h"
#include "client/widgets/TabGroup.h"
#include "client/widgets/ToggleButton.h"
#include "engine/objects/View.h"
#include "tests/client/dialogs/OptionsTestSupport.h"
#include "tests/client/game/ClientGameTestSupport.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using namespace optionstest;

// Reads a little-endian field of the saved record: 82 69 00 00 in hex is 27010. The top byte is
// made unsigned so that its shift cannot overflow an int. A file too short for the field gives -1,
// which a stored -1 would give as well.
std::int32_t FileInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (bytes.size() < at + 4) return -1;
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

class OptionsDialogTest : public OptionsFixture {
protected:
    // Changes the record in memory and writes no file. It has to come before Open, since the
    // controls take their values when the dialog opens.
    void SetRecord(std::int32_t cardBack, std::int32_t sound, std::uint8_t shadow) {
        Record().SetInt32(UserRecord::kCardBack, cardBack);
        Record().SetInt32(UserRecord::kSoundEffectsOn, sound);
        Record().SetByte(UserRecord::kShadow, shadow);
    }
    // Every control of the Controls page.
    static std::vector<ScreenObject*> PageControls(const OptionsDialog* d) {
        // The tab, OK and Cancel are left out because they stay visible when this page is hidden.
        // The list is represented by its frame.
        return {d->GetGeneralBox(), d->GetSoundToggle(), d->GetShadowBox(), d->GetShadowChooser(),
                d->GetCardBackBox(), d->GetCardBackList()->GetFrame(), d->GetHelpBox(), d->GetHelpLabel()};
    }
    void ClickShadowArrow(const OptionsDialog* d, bool next) {
        // The chooser's arrows are 16 wide at 56, 265 and 56 + 106 - 16 + 1.
        ClickOn(d, next ? 155 : 60, 272);
    }
};

TEST_F(OptionsDialogTest, OpensWithTheRecordsValuesMadeOnceAndCentred) {
    const struct {
        const char* name;
        std::int32_t cardBack, sound;
        std::uint8_t shadow;
        std::int32_t index;  // -1: nothing selected
        std::int32_t preview;
        std::int32_t chooser;
    } cases[] = {
        {"Kelvo Blue, sound on", 27001, 1, 3, 10, 27001, 3},
        {"the last design, sound off", 27017, 0, 9, 21, 27017, 9},
        {"shadow 10 shows 6", 27008, 2, 10, 0, 27008, 6},
        {"a back of no design selects nothing", 12345, 1, 0, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Any sound value but 0 counts as on, as the case with 2 shows. A shadow of 10 shows as 6,
        // and a card back outside the table leaves the list without a selection and the preview at
        // 0.
        SetRecord(c.cardBack, c.sound, c.shadow);
        OptionsDialog* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->IsShown());
        EXPECT_EQ(d->GetPicture(), OptionsDialog::kPicture);
        // A dialog of 530 by 350 centred on a 640 by 480 screen stands at 55, 65.
        EXPECT_EQ(d->GetLeft(), (640 - 530) / 2);
        EXPECT_EQ(d->GetTop(), (480 - 350) / 2);
        EXPECT_EQ(d->GetSoundToggle()->IsOn(), c.sound != 0);
        EXPECT_EQ(d->GetCardBackList()->GetSelectedIndex(), c.index);
        // Without a selection there may be no item to take a text from, so these checks are for a
        // valid index.
        if (c.index >= 0) {
            EXPECT_STREQ(d->GetCardBackList()->GetSelectedItem()->GetText(), CardBackTable[c.index]);
            EXPECT_TRUE(d->GetCardBackList()->IsSelectionVisible());
        }
        EXPECT_EQ(d->GetPreview()->GetView(), c.preview);
        EXPECT_EQ(d->GetShadowChooser()->GetShadow(), c.chooser);
        EXPECT_TRUE(d->GetControlsTab()->IsOn());
        for (ScreenObject* control : PageControls(d)) EXPECT_TRUE(control->IsVisible());
        EXPECT_TRUE(d->GetOkButton()->IsVisible());
        EXPECT_TRUE(d->GetCancelButton()->IsVisible());
        // A second command opens the same dialog again.
        EXPECT_EQ(Open(), d);
        // The next case has to start with a newly made dialog and not with this one, which is
        // still open.
        DeleteClientDialog(ClientDialog::Options);
    }
    // Ties the index used in the cases to its design: entry 10 of the table is picture 27001. The
    // table is not in picture order, as entry 0 is 27008.
    EXPECT_STREQ(CardBackTable[10], "Kelvo Blue");
    EXPECT_EQ(CardBackPicture(10), 27001);
}

TEST_F(OptionsDialogTest, TheControlsStandWhereTheDialogPlacesThem) {
    OptionsDialog* d = Open();
    const struct {
        const char* name;
        const ScreenObject* object;
        std::int32_t x, y, w, h;
    } places[] = {
        {"tab", d->GetControlsTab(), 4, 11, 84, 24},        {"OK", d->GetOkButton(), 328, 314, 72, 24},
        {"Cancel", d->GetCancelButton(), 406, 314, 112, 24}, {"General", d->GetGeneralBox(), 28, 49, 163, 72},
        {"toggle", d->GetSoundToggle(), 41, 71, 95, 15},     {"Your Shadow", d->GetShadowBox(), 28, 140, 163, 160},
        {"Card Backs", d->GetCardBackBox(), 209, 49, 266, 137}, {"preview", d->GetPreview(), 222, 72, 54, 75},
        {"list frame", d->GetCardBackList()->GetFrame(), 286, 72, widgettest::kFrameWidth, 150},
        {"Help / Info", d->GetHelpBox(), 209, 205, 266, 95}, {"help label", d->GetHelpLabel(), 219, 225, 246, 95},
    };
    // The positions are relative to the dialog: the tab is at 4 although the dialog itself stands
    // at 55.
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.object->GetLeft(), p.x);
        EXPECT_EQ(p.object->GetTop(), p.y);
        EXPECT_EQ(p.object->GetWidth(), p.w);
        EXPECT_EQ(p.object->GetHeight(), p.h);
    }
    EXPECT_STREQ(d->GetSoundToggle()->GetCaption()->GetText(), "Sound Effects");
    // The caption starts 20 to the right of the toggle's own left edge at 41.
    EXPECT_EQ(d->GetSoundToggle()->GetCaption()->GetLeft(), 61);
    EXPECT_STREQ(d->GetControlsTab()->GetCaption()->GetText(), "Controls");
    EXPECT_STREQ(d->GetOkButton()->GetCaption()->GetText(), "OK");
    EXPECT_STREQ(d->GetCancelButton()->GetCaption()->GetText(), "Cancel");
    // Stops the test on a wrong count, because the loop below asks the list for each of these
    // rows.
    ASSERT_EQ(d->GetCardBackList()->GetCount(), kCardBackCount);
    for (std::int32_t i = 0; i < kCardBackCount; ++i) {
        EXPECT_STREQ(d->GetCardBackList()->GetTextAt(i), CardBackTable[i]);
        EXPECT_EQ(d->GetCardBackList()->GetItemAt(i)->GetHeight(), 15);
    }
    for (const GroupBox* box : {d->GetGeneralBox(), d->GetShadowBox(), d->GetCardBackBox(), d->GetHelpBox()})
        EXPECT_EQ(box->GetBackColor(), OptionsDialog::kBoxBack);
}

TEST_F(OptionsDialogTest, OkWithANewCardBackWritesItAndRefreshesTheCardsWithoutAShadow) {
    SetRecord(27001, 1, 3);
    OptionsDialog* d = Open();
    // "Flowers" (27010) stands just above the selection, which is the last row shown.
    ListItem* flowers = d->GetCardBackList()->GetItemAt(9);
    // A row scrolled out of view could not be hit by the click that follows.
    ASSERT_TRUE(flowers->IsVisible());
    // A few pixels inside the row, which is 15 high, so the click cannot land on a neighbour.
    ClickOn(d, flowers->GetLeft() + 3, flowers->GetTop() + 5);
    EXPECT_EQ(d->GetCardBackList()->GetSelectedIndex(), 9);
    EXPECT_EQ(d->GetPreview()->GetView(), 27010);
    // The preview follows the click at once, but the record keeps the old back until OK.
    EXPECT_EQ(Record().GetInt32(UserRecord::kCardBack), 27001);

    // Taken before the click, so that the search at the end sees just the log lines written since.
    const std::size_t mark = looptest::LogMark();
    ClickOn(d, d->GetOkButton());
    EXPECT_EQ(Record().GetInt32(UserRecord::kCardBack), 27010);
    // Settings the user did not touch are written back with their old values.
    EXPECT_EQ(Record().GetInt32(UserRecord::kSoundEffectsOn), 1);
    EXPECT_EQ(Record().GetByte(UserRecord::kShadow), 3);
    const auto file = clientgametest::ReadBytes(UserFile());
    // The exact size comes first, since the checks below index straight into the bytes.
    ASSERT_EQ(file.size(), static_cast<std::size_t>(kUserRecordSize));
    EXPECT_EQ(FileInt32(file, UserRecord::kCardBack), 27010);
    EXPECT_EQ(file[UserRecord::kShadow], 3);
    // The name is at the start of the record and ends at its zero byte, where the string stops
    // reading.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "You");
    EXPECT_EQ(room->refreshes_, 1);
    // The shadow is still 3, so there is nothing to tell the other players, though the cards are
    // refreshed.
    EXPECT_TRUE(g_published.empty());
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_TRUE(d->IsClosed());
    EXPECT_FALSE(d->IsShown());
    EXPECT_NE(looptest::LogSince(mark).find("\tpanel\thidden\t25002\t"), std::string::npos);
}

TEST_F(OptionsDialogTest, OkWithANewShadowPublishesItAndTheToggleTurnsSoundOff) {
    SetRecord(27001, 1, 3);
    OptionsDialog* d = Open();
    // From the record's 3 to 4. The chooser shows it at once; the record and the list of published
    // shadows are checked after OK.
    ClickShadowArrow(d, true);
    EXPECT_EQ(d->GetShadowChooser()->GetShadow(), 4);
    ClickOn(d, d->GetSoundToggle());
    EXPECT_FALSE(d->GetSoundToggle()->IsOn());
    ClickOn(d, d->GetOkButton());
    EXPECT_EQ(Record().GetByte(UserRecord::kShadow), 4);
    EXPECT_EQ(Record().GetInt32(UserRecord::kSoundEffectsOn), 0);
    EXPECT_EQ(g_published, std::vector<std::int32_t>{4});
    const auto file = clientgametest::ReadBytes(UserFile());
    ASSERT_EQ(file.size(), static_cast<std::size_t>(kUserRecordSize));
    EXPECT_EQ(file[UserRecord::kShadow], 4);
    EXPECT_EQ(FileInt32(file, UserRecord::kSoundEffectsOn), 0);
    EXPECT_EQ(room->refreshes_, 1);

    // The chooser's first arrow back to the record's shadow: nothing to publish.
    d = Open();
    // The record now holds 4, so the chooser goes to 5 and back to 4. What counts at OK is the
    // final value and not whether an arrow was clicked: the list still has its single entry.
    ClickShadowArrow(d, true);
    ClickShadowArrow(d, false);
    ClickOn(d, d->GetOkButton());
    EXPECT_EQ(g_published, std::vector<std::int32_t>{4});
}

TEST_F(OptionsDialogTest, ANewShadowMakesTheOwnNetworkSeatTheUserShownAsIt) {
    SetRecord(27001, 1, 3);
    // The session's own seat is 1, which is Bob.
    auto* session = new TableSession(1, {"Alice", "Bob", "Carol"});
    g_boxes.clear();
    auto* other = new client::SeatedCharacter(20, 20, 0, client::BOARD_HUMAN, 0, false, "Alice");
    // Starts with another name and another shadow than the session and the record have, so both
    // checks below show that OK really set them.
    auto* own = new client::SeatedCharacter(300, 20, 1, client::BOARD_HUMAN, 0, false, "Robert");
    other->SetShadow(7);
    own->SetShadow(7);
    OptionsDialog* d = Open();
    // The arrow back takes the shadow from 3 to 2.
    ClickShadowArrow(d, false);
    ClickOn(d, d->GetOkButton());
    EXPECT_EQ(own->GetKind(), client::BOARD_HUMAN);
    EXPECT_EQ(own->GetShadow(), 2);
    EXPECT_STREQ(own->GetName(), "Bob");
    // The seat of another player keeps its shadow and name, although it is of the same human kind.
    EXPECT_EQ(other->GetShadow(), 7);
    EXPECT_STREQ(other->GetName(), "Alice");
    EXPECT_EQ(g_published, std::vector<std::int32_t>{2});
    EXPECT_EQ(room->refreshes_, 1);
    // The test made these objects and frees them itself, in the reverse order.
    delete own;
    delete other;
    delete session;
}

TEST_F(OptionsDialogTest, CancelStoresNothingAndTheNextOpeningShowsTheRecordAgain) {
    SetRecord(27001, 1, 3);
    OptionsDialog* d = Open();
    // Shadow, sound and card back are all changed, so that a setting stored too early would show
    // below.
    ClickShadowArrow(d, true);
    ClickOn(d, d->GetSoundToggle());
    ListItem* flowers = d->GetCardBackList()->GetItemAt(9);
    ClickOn(d, flowers->GetLeft() + 3, flowers->GetTop() + 5);
    ClickOn(d, d->GetCancelButton());
    EXPECT_TRUE(d->IsClosed());
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(Record().GetInt32(UserRecord::kCardBack), 27001);
    EXPECT_EQ(Record().GetInt32(UserRecord::kSoundEffectsOn), 1);
    EXPECT_EQ(Record().GetByte(UserRecord::kShadow), 3);
    // The file did not exist before, so its absence proves that Cancel wrote nothing at all.
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
    EXPECT_EQ(room->refreshes_, 0);
    EXPECT_TRUE(g_published.empty());

    // Escape is Cancel's key, Enter OK's.
    ASSERT_EQ(Open(), d);
    EXPECT_TRUE(d->GetSoundToggle()->IsOn());
    EXPECT_EQ(d->GetCardBackList()->GetSelectedIndex(), 10);
    EXPECT_EQ(d->GetPreview()->GetView(), 27001);
    EXPECT_EQ(d->GetShadowChooser()->GetShadow(), 3);
    Input("key Escape");
    EXPECT_FALSE(d->IsShown());
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
    Open();
    // Nothing was changed this time, and OK still writes the file.
    Input("key Enter");
    EXPECT_FALSE(d->IsShown());
    EXPECT_TRUE(std::filesystem::exists(UserFile()));
}

TEST_F(OptionsDialogTest, HoverHelpExplainsTheButtonsAndGroupsAndMovesElsewhereClearIt) {
    OptionsDialog* d = Open();
    const struct {
        int x, y;
        const char* text;
    } cases[] = {
        {360, 325, "Click on this button to save all changes and close this dialog box."},
        {460, 325, "Click on this button to discard all changes and close this dialog box."},
        {150, 110, "Check this box to hear sound effects."},
        {50, 75, "Check this box to hear sound effects."},  // over the toggle
        {40, 290, "Choose your silhouette.  Other players see you as the chosen shadow."},
        {215, 160, "Choose a new card back design from this list."},
        {500, 200, ""},
        {100, 130, ""},  // between the two left boxes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases share one dialog and run in order. The two empty texts come after a spot with
        // help, so they show that moving away clears the label.
        MoveOver(d, c.x, c.y);
        EXPECT_STREQ(d->GetHelpLabel()->GetText(), c.text);
        // The label claims nothing: the buttons still light up under the pointer.
        EXPECT_EQ(d->GetOkButton()->GetLook(), c.x == 360 ? 3 : 0);
    }
    // Only a move clears it.
    MoveOver(d, 460, 325);
    // A key is input too, but the text of the last move has to survive it.
    Input("key A");
    EXPECT_STREQ(d->GetHelpLabel()->GetText(), "Click on this button to discard all changes and close this dialog box.");
    MoveOver(d, 500, 201);
    EXPECT_STREQ(d->GetHelpLabel()->GetText(), "");
}

TEST_F(OptionsDialogTest, PagesWithoutATabShowNoControlsUntilTheTabIsClicked) {
    // A made-up pointer that serves as a recognizable value. No character stands behind it, so it
    // may be compared but never used.
    client::SeatedCharacter* const chosen = reinterpret_cast<client::SeatedCharacter*>(&room->refreshes_);
    room->chosen_ = chosen;
    for (std::int32_t command : {40023, 40077, 40091, 40094}) {
        SCOPED_TRACE(command);
        SetRecord(27001, 1, 3);
        OptionsDialog* d = Open(command);
        EXPECT_TRUE(d->IsShown());
        EXPECT_FALSE(d->GetControlsTab()->IsOn());
        EXPECT_TRUE(d->GetControlsTab()->IsVisible());
        for (ScreenObject* control : PageControls(d)) EXPECT_FALSE(control->IsVisible());
        EXPECT_TRUE(d->GetOkButton()->IsVisible());
        EXPECT_TRUE(d->GetCancelButton()->IsVisible());
        // Of these four commands, 40091 alone passes on the room's chosen character; the others
        // open the dialog with none.
        EXPECT_EQ(d->GetCharacter(), command == 40091 ? chosen : nullptr);
        // The tab covers 4 to 87 by 11 to 34, so 20, 20 is on it.
        ClickOn(d, 20, 20);
        EXPECT_TRUE(d->GetControlsTab()->IsOn());
        for (ScreenObject* control : PageControls(d)) EXPECT_TRUE(control->IsVisible());
        // The record's values were there all along.
        EXPECT_EQ(d->GetCardBackList()->GetSelectedIndex(), 10);
        ClickOn(d, d->GetCancelButton());
        // Each command needs a dialog that was not already switched to the Controls page by the
        // click above.
        DeleteClientDialog(ClientDialog::Options);
    }
    // A command that is not the dialog's is refused and creates nothing. The loop deleted the last
    // dialog, so a null here means that none was made.
    EXPECT_FALSE(OnOptionsCommand(40019));
    EXPECT_EQ(GetOptionsDialog(), nullptr);
    // The room must not keep the made-up pointer after the test.
    room->chosen_ = nullptr;
}

TEST_F(OptionsDialogTest, AnUnwritableUserFileShowsTheBoxKeepsTheValuesAndCloses) {
    // A directory with the file's name makes opening it for writing fail.
    std::filesystem::create_directory(UserFile());
    SetRecord(27001, 1, 3);
    OptionsDialog* d = Open();
    ClickOn(d, d->GetSoundToggle());
    ClickOn(d, d->GetOkButton());
    // One box, recorded as its title and text with a bar between them. The failed save undoes
    // nothing: the record keeps the new sound setting, the dialog closes and the room is
    // refreshed.
    EXPECT_EQ(g_boxes, std::vector<std::string>{"File Error|Unable to save settings."});
    EXPECT_EQ(Record().GetInt32(UserRecord::kSoundEffectsOn), 0);
    EXPECT_TRUE(d->IsClosed());
    EXPECT_FALSE(d->IsShown());
    EXPECT_EQ(room->refreshes_, 1);
}

}  // namespace
