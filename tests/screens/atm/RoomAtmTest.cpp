/*
 * Drives the ATM room by command ids and ticks, and checks its state numbers, its labels and the
 * balances in the roster. Enter builds a fixture with one player and brings the room to state 2;
 * from there Command presses one button and Type presses a series of keys. The roster counts in
 * cents while the labels show dollars, so a balance of 850000 appears as $8,500.00.
 */
#include <gtest/gtest.h>

#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/CommandButton.h"
#include "engine/text/TextLabel.h"
#include "screens/atm/RoomAtm.h"
#include "tests/screens/ScreensFixture.h"

namespace {

class AtmTest : public ::testing::Test {
protected:
    // A current player with this cash and bank (cents) and loans, in the ATM after its first steps.
    void Enter(std::int32_t cash, std::int32_t bank, std::initializer_list<int> loans = {}) {
        // The old fixture must be gone before the new one is built. Its destructor clears the
        // global roster factory and the application's window, and a plain assignment would run it
        // after the new constructor had set them.
        f_.reset();
        f_ = std::make_unique<screenstest::ScreensFixture>("", false);
        const std::int16_t p = f_->Roster().AddPlayer("Alice", 1);
        f_->Roster().SetCash(p, cash, -1);
        f_->Roster().SetBank(p, bank);
        for (int company : loans) f_->Roster().TakeLoan(p, company);
        f_->Manager().SetCurrentPlayer(p, "Alice");
        // This flag is global and would otherwise carry over from an earlier test. A test that
        // wants it must set it after Enter.
        AtmGestureFlag = false;
        room_ = new RoomAtm;
        tick_ = 1;
        f_->Manager().SetTick(tick_);
        f_->Manager().Install(room_);
        Run(3);
        // A failed assertion here only leaves Enter; the calling test goes on.
        ASSERT_EQ(2, room_->State());
    }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The tick moves on before each update, so the room never sees the same time twice.
            f_->Manager().SetTick(++tick_);
            room_->Update();
        }
    }
    void Command(std::int32_t id) {
        room_->OnCommand(id);
        Run(2);
    }
    void Type(const char* keys) {
        // Keys 1 to 9 are 43079 to 43087, so '5' gives 43083. Zero comes after nine as 43088 and
        // the point is 43089, which is why both are handled apart from the formula.
        for (const char* k = keys; *k; ++k) Command(*k == '.' ? 43089 : *k == '0' ? 43088 : 43079 + (*k - '1'));
    }
    std::string Amount() const { return room_->AmountLabel()->GetText(); }
    PlayerRoster& Roster() { return f_->Roster(); }

    std::unique_ptr<screenstest::ScreensFixture> f_;
    RoomAtm* room_ = nullptr;
    int tick_ = 1;
};

TEST(AtmAmount, Texts) {
    // Dollars and cents are limited separately: 100 cents become .00 beside an intact $12, and ten
    // million dollars become $0 beside an intact cent. Either part can supply the minus sign, as
    // -5 cents does.
    const struct {
        std::int32_t dollars, cents;
        const char* text;
    } cases[] = {{500, 25, "$500.25"},     {1234567, 89, "$1,234,567.89"}, {0, -5, "-$0.05"},   {-1500, 0, "-$1,500.00"},
                 {12, 100, "$12.00"},      {10000000, 1, "$0.01"},         {1000, 0, "$1,000.00"}};
    for (const auto& c : cases) {
        char text[40];
        FormatAtmAmount(text, sizeof text, c.dollars, c.cents);
        EXPECT_STREQ(c.text, text);
    }
}

TEST_F(AtmTest, KeyingAnAmount) {
    Enter(100000, 900000);
    // Without a point the digits fill up from the cents, so 123 is $1.23, while a point turns what
    // was typed into whole dollars. A tenth digit is ignored. After the point the last two digits
    // count, so 1.234 ends as $1.34.
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {{"500.25", "$500.25"}, {"123", "$1.23"}, {"123.", "$123.00"}, {"123456789", "$1,234,567.89"},
                 {"1234567890", "$1,234,567.89"}, {"1.234", "$1.34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Command(43075);
        ASSERT_EQ(12, room_->State());
        Type(c.keys);
        EXPECT_EQ(c.shown, Amount());
        Command(43090);  // Clear
        EXPECT_EQ("$0.00", Amount());
        Command(43090);  // Clear with nothing typed: the idle screen
        EXPECT_EQ(3, room_->State());
    }
}

TEST_F(AtmTest, WithdrawAndDepositAreSavedAtOnce) {
    Enter(100000, 900000);
    Command(43075);
    Type("500.");
    Command(43091);
    EXPECT_EQ(2, room_->State());  // the done screen, then the entry message
    EXPECT_EQ("$8,500.00", Amount());
    EXPECT_EQ("$500.00", std::string(room_->SecondAmountLabel()->GetText()));
    // The 500 dollars move from bank to cash: 100000 plus 50000, and 900000 less 50000. The roster
    // entry is no longer dirty, so nothing waits for a later save.
    EXPECT_EQ(150000, Roster().GetCash(0));
    EXPECT_EQ(850000, Roster().GetBank(0));
    EXPECT_FALSE(Roster().IsDirty(0));

    // Exactly the bank, then one cent more: the refusal, and a key there starts the new amount.
    Command(43075);
    Type("8500.");
    Command(43091);
    EXPECT_EQ(0, Roster().GetBank(0));
    Command(43075);
    Type("1");
    Command(43091);
    EXPECT_EQ(9, room_->State());
    EXPECT_EQ("$0.00", Amount());
    Command(43083);  // 5
    EXPECT_EQ(12, room_->State());
    EXPECT_EQ("$0.05", Amount());

    Command(43076);
    // The player holds 10000 dollars in cash at this point, so a deposit of 20000 is refused.
    Type("20000.");
    Command(43091);
    EXPECT_EQ(19, room_->State());  // more than the cash
    Command(43076);
    Type("100.01");
    Command(43091);
    EXPECT_EQ(2, room_->State());
    EXPECT_EQ(10001, Roster().GetBank(0));
    // Cash and bank together still make 1000000 cents after all the transfers.
    EXPECT_EQ(1000000 - 10001, Roster().GetCash(0));
}

TEST_F(AtmTest, ALoanFromCompanyTwo) {
    Enter(60000, 30000);
    EXPECT_TRUE(TheAtmState().loansOffered);
    Command(43078);
    EXPECT_EQ(41, room_->State());
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(room_->CompanyButton(c)->IsVisible());
    Command(43080);  // the second button: company 2
    EXPECT_EQ(50, room_->State());
    EXPECT_TRUE(room_->YesButton()->IsVisible());
    Command(43093);
    // The loan is 10000 dollars in two parts: 9000 go to the bank, raising 30000 cents to 930000,
    // and 1000 to cash, raising 60000 to 160000.
    EXPECT_EQ(930000, Roster().GetBank(0));
    EXPECT_EQ(160000, Roster().GetCash(0));
    EXPECT_EQ(1, Roster().HasLoanFrom(0, 2));
    EXPECT_FALSE(TheAtmState().loansOffered);
    Run(3);
    EXPECT_EQ(17, room_->State());  // through state 1 to the loan-granted message
    Run(3 * 60 + 2);
    EXPECT_EQ(2, room_->State());
    EXPECT_EQ("$1,000.00", std::string(room_->SecondAmountLabel()->GetText()));
}

TEST_F(AtmTest, ACompanyThatLentAlreadyOnlyOffersLeave) {
    Enter(10000, 0, {1});
    Command(43078);
    Command(43081);  // the third button: company 1
    EXPECT_EQ(50, room_->State());
    EXPECT_TRUE(room_->AlreadyLoanedMessage()->IsVisible());
    EXPECT_TRUE(room_->LoanLeaveButton()->IsVisible());
    EXPECT_FALSE(room_->YesButton()->IsVisible());
    // Saying yes has no effect here, and the loan count stays at 1.
    Command(43093);
    EXPECT_EQ(1, Roster().GetLoanCount(0));
    // Leave goes back one level at a time: from the company to the list, then to the main screen.
    Command(43074);
    EXPECT_EQ(41, room_->State());
    Command(43074);
    Run(2);
    EXPECT_EQ(2, room_->State());
}

TEST_F(AtmTest, RepayingALoan) {
    Enter(400000, 1200000, {1});
    EXPECT_TRUE(TheAtmState().repayOffered);
    Command(43098);
    ASSERT_EQ(41, room_->State());
    EXPECT_FALSE(room_->CompanyButton(0)->IsVisible());
    EXPECT_TRUE(room_->CompanyButton(1)->IsVisible());
    EXPECT_FALSE(room_->CompanyButton(2)->IsVisible());
    Command(43081);
    // Repaying takes 10000 dollars from the bank, 1000000 of the 1200000 cents.
    EXPECT_EQ(200000, Roster().GetBank(0));
    EXPECT_EQ(0, Roster().GetLoanCount(0));
    EXPECT_FALSE(TheAtmState().repayOffered);
}

TEST_F(AtmTest, TheGestureSkipsTheBankOnce) {
    Enter(100000, 900000);
    AtmGestureFlag = true;
    Command(43075);
    Type("1000000.");
    Command(43091);
    // One million dollars are 100000000 cents on top of the 100000 held. The bank is not charged,
    // and the flag is used up, so the next withdrawal meets the usual limit.
    EXPECT_EQ(100100000, Roster().GetCash(0));
    EXPECT_EQ(900000, Roster().GetBank(0));
    EXPECT_FALSE(AtmGestureFlag);
    Command(43075);
    Type("10000.");
    Command(43091);
    EXPECT_EQ(9, room_->State());
    EXPECT_EQ(900000, Roster().GetBank(0));
}

TEST_F(AtmTest, CashBeyondWhatTheAtmShowsIsNeverLost) {
    // A withdrawal that would take the cash above $9,999,999.99 is refused.
    Enter(999500000, 900000);
    Command(43075);
    Type("9000.");
    Command(43091);
    EXPECT_EQ(2, room_->State());
    // Adding 900000 would make 1000400000 cents, above the limit of 999999999, so neither balance
    // moves.
    EXPECT_EQ(999500000, Roster().GetCash(0));
    EXPECT_EQ(900000, Roster().GetBank(0));
    // Cash that state 0 shows as 0 is never written back.
    Enter(2000000000, 900000);
    Command(43075);
    Type("5.");
    Command(43091);
    Command(43076);
    Type("1.");
    Command(43091);
    EXPECT_EQ(2000000000, Roster().GetCash(0));
    EXPECT_EQ(900000, Roster().GetBank(0));
}

TEST_F(AtmTest, LeavingGoesBackToTheTable) {
    Enter(100000, 900000);
    Command(43074);
    EXPECT_EQ(100, room_->State());
    Command(43075);  // ignored while leaving
    EXPECT_EQ(100, room_->State());
    Run(2 * 60 + 2);
    // Run updates only the room, so the change of room is seen as a pending request.
    EXPECT_EQ(kRoomCardTable, f_->Manager().GetPendingRoom());
    EXPECT_EQ(-1, TheAtmState().player);
}

}  // namespace
