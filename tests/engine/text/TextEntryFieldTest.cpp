/*
 * Tests a one-line text field by sending it key events and watching its text, its claim on each
 * event and its caret. Each test builds a shown field on the fixture's panel, and time moves only
 * through passes run at a given tick. The caret is a view of its own that the field places and
 * restarts, so the tests also cover how the two stay together and which may be deleted first.
 */
#include <string>
#include <vector>

#include "engine/objects/AnimatedView.h"
#include "engine/text/TextEntryField.h"
#include "tests/engine/text/TextTestSupport.h"

namespace {

using texttest::Advance;

class TextEntryFieldTest : public texttest::TextFixture {
protected:
    TextEntryField* MakeField(std::int32_t maxLength, const char* text = "") {
        auto* field = new TextEntryField;
        field->SetPanel(panel_);
        field->MoveTo(50, 60);
        field->SetMaxLength(maxLength);
        field->SetText(text);
        field->Init();
        field->Show();
        return field;
    }
    // Returns what the field answers: 1 when it claims the key, 0 when the key is left for others.
    std::int32_t Type(TextEntryField* field, std::uint8_t key) {
        objtest::KeyEvent event(key);
        return field->HandleEvent(event);
    }
};

TEST_F(TextEntryFieldTest, KeysEditTheTextUpToItsMaximumLengthAndTheRestPass) {
    const struct {
        const char* title;
        const char* start;
        std::int32_t maxLength;
        std::uint8_t key;
        std::int32_t claimed;
        const char* after;
    } cases[] = {
        {"a character is appended", "AB", 10, 'c', 1, "ABc"},
        {"full: claimed and dropped", "0123456789", 10, 'x', 1, "0123456789"},
        {"backspace removes the last", "AB", 10, 8, 1, "A"},
        {"backspace on empty: claimed, nothing", "", 10, 8, 1, ""},
        {"enter passes", "AB", 10, 13, 0, "AB"},
        {"escape passes", "AB", 10, 27, 0, "AB"},
        {"page up passes", "AB", 10, 33, 0, "AB"},
        {"down passes", "AB", 10, 40, 0, "AB"},
        {"a space is typed", "AB", 10, ' ', 1, "AB "},
    };
    // Codes 33 and 40 are also '!' and '(' in ASCII, yet the field must treat them as page up and
    // down and type nothing.
    for (const auto& c : cases) {
        TextEntryField* field = MakeField(c.maxLength, c.start);
        EXPECT_EQ(Type(field, c.key), c.claimed) << c.title;
        EXPECT_STREQ(field->GetText(), c.after) << c.title;
        delete field;
    }
}

TEST_F(TextEntryFieldTest, TheTextNeverGrowsBeyond254Characters) {
    TextEntryField* field = MakeField(1000, std::string(253, 'i').c_str());
    // The first key fills place 254. The second is still claimed but dropped, although the maximum
    // was set to 1000.
    EXPECT_EQ(Type(field, 'i'), 1);
    EXPECT_EQ(std::string(field->GetText()).size(), 254u);
    EXPECT_EQ(Type(field, 'i'), 1);
    EXPECT_EQ(std::string(field->GetText()).size(), 254u);
}

TEST_F(TextEntryFieldTest, ADisabledHiddenOrNotAcceptingFieldTakesNoKeys) {
    TextEntryField* field = MakeField(10, "AB");
    // Each condition is undone before the next is tried, so every refusal has a single cause.
    field->SetEnabled(false);
    EXPECT_EQ(Type(field, 'x'), 0);
    field->SetEnabled(true);
    field->SetAccepting(false);
    EXPECT_EQ(Type(field, 'x'), 0);
    field->SetAccepting(true);
    field->Hide();
    EXPECT_EQ(Type(field, 'x'), 0);
    field->Show();
    // The press lies inside the field, whose corner is at 50, 60, so it is passed on because it is
    // no key and not because it misses.
    objtest::MouseEvent press(InputEvent::KindPress(), 55, 65, InputEvent::kLeftButton);
    EXPECT_EQ(field->HandleEvent(press), 0);
    EXPECT_STREQ(field->GetText(), "AB");
}

TEST_F(TextEntryFieldTest, TheCaretFollowsTheTextShowsAtOnceAndBlinksHalfASecond) {
    TextEntryField* field = MakeField(10);
    AnimatedView* caret = field->GetCaret();
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->GetLeft(), 50);
    EXPECT_EQ(caret->GetTop(), 60);
    EXPECT_EQ(caret->GetPriority(), 0);
    Type(field, 'A');
    Type(field, 'B');
    EXPECT_EQ(caret->GetLeft(), 50 + Advance('A') + Advance('B'));
    EXPECT_EQ(caret->GetTop(), 60);

    // From the change on: shown for 30 ticks, hidden for 30, shown again.
    std::int32_t tick = 100;
    // The caret is hidden by hand so that its showing on the first pass can only come from the
    // typed key.
    caret->Hide();
    Type(field, 'C');
    std::vector<bool> shown;
    for (int pass = 0; pass < 70; ++pass) {
        RunPass(++tick);
        shown.push_back(caret->IsVisible());
    }
    // Entry n belongs to tick 101 + n. Entries 0 and 29 are the ends of the first shown span, 30
    // and 59 the ends of the hidden one, and 60 begins the next.
    EXPECT_TRUE(shown[0]);
    EXPECT_TRUE(shown[29]);
    EXPECT_FALSE(shown[30]);
    EXPECT_FALSE(shown[59]);
    EXPECT_TRUE(shown[60]);
    // The caret is a separate object: hiding the field leaves it blinking.
    field->Hide();
    RunPass(++tick);
    EXPECT_NE(field->GetCaret(), nullptr);

    // Moving the field moves the caret.
    field->MoveTo(10, 20);
    // The text is "ABC"; three times the advance of A is right because the three letters are
    // equally wide in the test font.
    EXPECT_EQ(caret->GetLeft(), 10 + 3 * Advance('A'));
    EXPECT_EQ(caret->GetTop(), 20);
}

TEST_F(TextEntryFieldTest, TheFieldSurvivesItsPanelDeletingTheCaretFirst) {
    TextEntryField* field = MakeField(10, "AB");
    field->SetPriority(-5);  // now below its caret, so the panel deletes the caret first
    // Dropping the manager takes down the panel with its views. The test passes by getting through
    // this: the field's destructor must cope with a caret that is already gone.
    manager_.reset();
    SUCCEED();
}

}  // namespace
