/*
 * Checks how the statistics screen formats, sorts and scrolls the figures of the roster's players
 * and of the two halls. The tests put money, loans, tournaments or hall entries into the fixture's
 * roster, open a page by number and read the cells back as text. Amounts go in as cents and come
 * out as whole dollars, so 150000 reads "1,500". Data must be in place before Open, which fills
 * the rows for its page; ClickColumn then moves to another page and its order.
 */
#include <gtest/gtest.h>

#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "screens/statistics/StatisticsScreen.h"
#include "tests/screens/ScreensFixture.h"

namespace {

// Cell gives null for a cell that is not shown; the marker keeps that apart from a visible cell
// with empty text.
std::string CellText(const StatisticsScreen& s, int row, int column) {
    TextLabel* label = s.Cell(row, column);
    return label ? label->GetText() : "<hidden>";
}

TEST(StatisticsNumbers, Texts) {
    // The rows cover the step from 999 to 1,000, parentheses for negatives, and both ends of the
    // 32-bit range. The value is 64 bits wide, so the lowest one can lose its sign without
    // overflow.
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},           {999, "999"},       {1000, "1,000"},           {-30000, "(30,000)"},
                 {-1234567, "(1,234,567)"}, {1500, "1,500"}, {2147483647, "2,147,483,647"}, {-2147483648LL, "(2,147,483,648)"}};
    for (const auto& c : cases) {
        char text[40];
        FormatStatNumber(text, sizeof text, c.value);
        EXPECT_STREQ(c.text, text);
    }
}

// Each test gets a new object, and so an empty roster and a newly built screen.
class StatisticsTest : public ::testing::Test {
protected:
    StatisticsTest() {
        screen_ = new StatisticsScreen;
        screen_->Hide();
        screen_->Build();
    }
    // Members are initialised before the constructor body runs, so the fixture is in place when
    // the screen is created and built.
    screenstest::ScreensFixture f_;
    StatisticsScreen* screen_ = nullptr;
};

// A player starts with $1,000 in cash and $9,000 in the bank. Alice's 1,500 and 8,500 add up to
// the same 10,000, hence a net result of 0.
TEST_F(StatisticsTest, StandingsPagesSortByTheirColumn) {
    PlayerRoster& r = f_.Roster();
    const std::int16_t alice = r.AddPlayer("Alice", 1);
    const std::int16_t bob = r.AddPlayer("bob", 1);
    const std::int16_t cy = r.AddPlayer("Cy", 1);
    r.SetCash(alice, 150000, 1);  // +$500 casino
    r.SetBank(alice, 850000);
    r.SetCash(bob, 50000, 2);  // -$500 home
    r.SetCash(cy, 100000, -1);
    r.TakeLoan(cy, 0);
    r.TakeLoan(cy, 1);
    r.TakeLoan(cy, 2);
    f_.Manager().SetCurrentPlayer(alice, "Alice");
    screen_->Open(0);
    EXPECT_STREQ("Current Statistics", screen_->Title());
    EXPECT_EQ(0, screen_->CurrentPage());
    EXPECT_EQ(3, screen_->RowCount());
    // Net result: Alice 0 (the money moved to the cash), bob −500, Cy −30,000.
    EXPECT_EQ("Alice", CellText(*screen_, 0, 0));
    // The current player's name is drawn in font 8, the others' in font 10; Alice was made current
    // above.
    EXPECT_EQ(8, screen_->NameFont(0));
    EXPECT_EQ("0", CellText(*screen_, 0, 1));
    EXPECT_EQ("1,500", CellText(*screen_, 0, 2));
    EXPECT_EQ("8,500", CellText(*screen_, 0, 3));
    EXPECT_EQ("0", CellText(*screen_, 0, 4));
    EXPECT_EQ("bob", CellText(*screen_, 1, 0));
    EXPECT_EQ(10, screen_->NameFont(1));
    EXPECT_EQ("(30,000)", CellText(*screen_, 2, 4));
    EXPECT_TRUE(screen_->Header(2)->IsVisible());
    EXPECT_FALSE(screen_->Header(0)->IsVisible());

    // Page 2 ranks by the home result alone, so Alice's casino gain does not count and she ties
    // with Cy at 0.
    screen_->ClickColumn(2);
    EXPECT_EQ("Alice", CellText(*screen_, 0, 0));  // 0 and 0 by name, then bob
    EXPECT_EQ("Cy", CellText(*screen_, 1, 0));
    EXPECT_EQ("(500)", CellText(*screen_, 2, 1));
    EXPECT_EQ("<hidden>", CellText(*screen_, 2, 2));
    EXPECT_TRUE(screen_->Header(1)->IsVisible());
    EXPECT_FALSE(screen_->Header(2)->IsVisible());
    screen_->ClickColumn(2);  // the page already shown
    EXPECT_EQ(2, screen_->CurrentPage());
    EXPECT_EQ("Alice", CellText(*screen_, 0, 0));
}

TEST_F(StatisticsTest, TournamentsPlayedAndTheShareWon) {
    const std::int16_t p = f_.Roster().AddPlayer("Tess", 0);
    for (int i = 0; i < 3; ++i) f_.Roster().CountTournament(p, 1, 0);
    for (int i = 0; i < 5; ++i) f_.Roster().CountTournament(p, 0, 0);
    screen_->Open(3);
    EXPECT_EQ(3, screen_->CurrentPage());
    EXPECT_EQ("8", CellText(*screen_, 0, 3));
    // 3 won out of 8 is 37.5 percent, shown rounded up to 38.
    EXPECT_EQ("38", CellText(*screen_, 0, 4));
    f_.Roster().AddPlayer("Nil", 0);
    screen_->Open(3);
    EXPECT_EQ("Nil", CellText(*screen_, 0, 0));  // equal results: by name
    // No tournaments played gives a share of 0, with no division by zero.
    EXPECT_EQ("0", CellText(*screen_, 0, 4));
    EXPECT_EQ("38", CellText(*screen_, 1, 4));
}

TEST_F(StatisticsTest, TwelvePlayersScrollToTheBottom) {
    // Numbering from P10 to P21 keeps the order by name the same as the order of adding.
    for (int i = 0; i < 12; ++i) f_.Roster().AddPlayer(("P" + std::to_string(i + 10)).c_str(), 1);
    screen_->Open(0);
    EXPECT_TRUE(screen_->Thumb()->IsVisible());
    // Seven rows fit, so the top row can go no further than 12 - 7 = 5; the last four of the nine
    // steps change nothing.
    for (int i = 0; i < 9; ++i) screen_->ScrollDown();
    EXPECT_EQ(5, screen_->TopRow());
    EXPECT_EQ(230, screen_->Thumb()->GetTop());
    EXPECT_EQ("P15", CellText(*screen_, 0, 0));
    screen_->ScrollUp();
    EXPECT_EQ(4, screen_->TopRow());
    // Reopening starts at the top; seven players or fewer do not scroll.
    for (int i = 0; i < 5; ++i) f_.Roster().DeletePlayer(static_cast<std::int16_t>(i));
    // Five deletions leave seven players, which just fit, so the thumb goes and ScrollDown has no
    // effect.
    screen_->Open(0);
    EXPECT_EQ(0, screen_->TopRow());
    EXPECT_FALSE(screen_->Thumb()->IsVisible());
    screen_->ScrollDown();
    EXPECT_EQ(0, screen_->TopRow());
}

TEST_F(StatisticsTest, AHallOpensSortedByNetResult) {
    PlayerRoster& r = f_.Roster();
    const std::int16_t rich = r.AddPlayer("Rich", 1);
    r.SetBank(rich, 600000000);
    // One player may hold several entries in a hall: both calls succeed and give two rows.
    ASSERT_EQ(0, r.RecordHallEntry(rich, kRecordHallOfFame));
    r.SetBank(rich, 700000000);
    ASSERT_EQ(0, r.RecordHallEntry(rich, kRecordHallOfFame));
    screen_->Open(6);
    EXPECT_STREQ("Hall of Fame Statistics", screen_->Title());
    EXPECT_EQ(2, screen_->RowCount());
    // The larger entry comes first: 7,000,000 in the bank plus the untouched 1,000 in cash, less
    // the 10,000 at the start, is 6,991,000.
    EXPECT_EQ("6,991,000", CellText(*screen_, 0, 1));
    EXPECT_EQ("<hidden>", CellText(*screen_, 0, 2));
    EXPECT_FALSE(screen_->Header(2)->IsVisible());
    screen_->Open(7);
    EXPECT_STREQ("Hall of Shame Statistics", screen_->Title());
    EXPECT_EQ(0, screen_->RowCount());
}

}  // namespace
