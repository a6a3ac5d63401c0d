// The seat buttons and the seat chooser over a live table.
#include <gtest/gtest.h>

#include <string>

#include "engine/buttons/ButtonLooks.h"
#include "engine/core/InputEvent.h"
#include "engine/game/NetworkSession.h"
#include "engine/text/TextLabel.h"
#include "poker/table/NetworkSeats.h"
#include "screens/table/SeatChooser.h"
#include "screens/table/TablePanels.h"
#include "tests/engine/core/PlatformLogReader.h"
#include "tests/poker/table/TableTestSupport.h"
#include "tests/screens/table/PanelPictures.h"

namespace {

// Clicks the seat buttons and works the chooser they open, then checks what became of the seats. A
// left click opens the chooser for that seat, OnChoice selects an option and OnOk applies it to
// the table, while a right click empties the seat directly. A tournament or a network game changes
// what the clicks may do. This class stands in for the seats of a network game with named players
// at 2 and 5, and a test switches sides by changing own_.
class TwoPlayers : public NetworkSeats {
public:
    std::int32_t GetStartingBankroll() override { return 1000; }
    std::int32_t GetOwnSeat() override { return own_; }
    void SetOwnBankroll(std::int32_t) override {}
    const char* GetPlayerName(std::int32_t seat) override { return seat == 2 ? "Dora" : (seat == 5 ? "Emil" : ""); }
    std::int32_t own_ = 5;
};

// Holds one button for each of the eight seats and the shared chooser dialog. The buttons belong
// to the fixture and are deleted before the base takes the table down; the chooser is only
// borrowed.
class SeatChooserTest : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        paneltest::AddPanelPictures(*library_);
        table_->MakeSeats();
        for (int s = 0; s < 8; ++s) buttons_[s] = new SeatButton(s);
        chooser_ = TheSeatChooserDialog();
        ASSERT_NE(nullptr, chooser_);
    }
    void TearDown() override {
        for (SeatButton* button : buttons_) delete button;
        LiveTableFixture::TearDown();
    }
    // Fills the seat directly, without the chooser, so no cash, button position or saved setting
    // moves along with it.
    void Sit(int s, std::int32_t kind, std::int32_t id) {
        table_->GetSeat(s)->SetKind(kind);
        table_->GetSeat(s)->SetCharacterId(id);
    }
    std::int32_t Kind(int s) { return table_->GetSeat(s)->GetKind(); }
    // Goes the whole way a player would: left click, option, OK. OnChoice takes an option index,
    // so the id is converted first. A failing ASSERT leaves only this helper, and the calling test
    // goes on.
    void Choose(int seat, std::int32_t id) {
        buttons_[seat]->Click(SeatButton::kLeft);
        ASSERT_TRUE(chooser_->IsShown());
        chooser_->OnChoice(SeatChooserDialog::OptionOfId(id));
        chooser_->OnOk();
    }
    SeatButton* buttons_[8] = {};
    SeatChooserDialog* chooser_ = nullptr;
};

TEST_F(SeatChooserTest, OpeningShowsTheSeatsCharacter) {
    // The human entry in the chooser takes its name and picture from these saved settings, so they
    // are set before the click that opens it.
    app_.Memory().values_["LastPlayer"] = "Carla";
    app_.Memory().values_["Sex"] = "1";
    Sit(4, kSeatComputer, 8);
    const std::size_t mark = testlog::Contents().size();
    buttons_[4]->Click(SeatButton::kLeft);
    EXPECT_EQ(1, testlog::Count("panel", "shown\t3320", mark));
    EXPECT_EQ(8, chooser_->GetChosenId());
    EXPECT_TRUE(chooser_->Choice(SeatChooserDialog::OptionOfId(8))->IsChosen());
    EXPECT_EQ(std::string("Carla"), chooser_->HumanName()->GetText());
    EXPECT_EQ(3323, chooser_->HumanPicture()->GetView());

    // Ids and options do not run in the same order: id 1 is option 0, but id 3 is option 9. Both
    // human ids, 11 and 12, share option 10, and -1 or an unknown id such as 42 falls to option
    // 11.
    const struct {
        std::int32_t id, option;
    } options[] = {{1, 0}, {3, 9}, {11, 10}, {12, 10}, {-1, 11}, {42, 11}};
    for (const auto& o : options) EXPECT_EQ(o.option, SeatChooserDialog::OptionOfId(o.id)) << o.id;

    // The same character changes nothing at the table.
    chooser_->OnChoice(SeatChooserDialog::OptionOfId(8));
    chooser_->OnOk();
    EXPECT_EQ(ModalDialog::kResultOk, chooser_->GetResult());
    EXPECT_EQ(kSeatComputer, Kind(4));
    EXPECT_EQ(8, table_->GetSeat(4)->GetCharacterId());
    buttons_[4]->Click(SeatButton::kLeft);
    chooser_->OnCancel();
    EXPECT_EQ(ModalDialog::kResultCancel, chooser_->GetResult());
}

// When the human changes seats, both button positions turn by the same number of places. From seat
// 7 to seat 1 is two places around eight seats, so home goes from 6 to 0 and casino from 1 to 3.
TEST_F(SeatChooserTest, TheHumanMovesWithTheButtonPositions) {
    Sit(7, kSeatHuman, 11);
    table_->GetSeat(7)->SetCash(1234);
    Sit(2, kSeatComputer, 4);
    table_->SetHomePosition(6);
    table_->SetCasinoPosition(1);
    Choose(1, SeatChooserDialog::kHuman);
    EXPECT_EQ(0, table_->GetHomePosition());
    EXPECT_EQ(3, table_->GetCasinoPosition());
    EXPECT_EQ(kSeatHuman, Kind(1));
    EXPECT_EQ(kSeatEmpty, Kind(7));
    EXPECT_EQ(-1, table_->GetSeat(7)->GetCharacterId());
    // The cash went to the roster before the human sat down again with it.
    EXPECT_EQ(123400, Roster()->cash_[0]);
    EXPECT_EQ(1234, table_->GetSeat(1)->GetCash());
    // The human keeps character 11 from the old seat.
    EXPECT_EQ(11, table_->GetSeat(1)->GetCharacterId());
    EXPECT_EQ(std::string("1"), app_.Memory().values_["FavoriteSeat"]);

    // Nobody empties the seat; a computer character takes an empty one.
    Choose(2, SeatChooserDialog::kNobody);
    EXPECT_EQ(kSeatEmpty, Kind(2));
    Choose(2, 10);
    EXPECT_EQ(kSeatComputer, Kind(2));
    EXPECT_EQ(10, table_->GetSeat(2)->GetCharacterId());
}

// With no human seated before, there is no distance to turn the positions by, so 6 stays and so
// does the unset -1.
TEST_F(SeatChooserTest, AHumanWhoSatNowhereMovesNoButton) {
    app_.Memory().values_["Sex"] = "1";
    table_->SetHomePosition(6);
    table_->SetCasinoPosition(-1);
    Choose(4, SeatChooserDialog::kHuman);
    EXPECT_EQ(std::string("4"), app_.Memory().values_["FavoriteSeat"]);
    EXPECT_EQ(6, table_->GetHomePosition());
    EXPECT_EQ(-1, table_->GetCasinoPosition());
    EXPECT_EQ(kSeatHuman, Kind(4));
    // There is no earlier seat to take a character from, so the saved setting of 1 decides, and it
    // gives 12.
    EXPECT_EQ(12, table_->GetSeat(4)->GetCharacterId());
}

TEST_F(SeatChooserTest, ClicksThatDoNothingAndTheRightClick) {
    Sit(6, kSeatComputer, 3);
    // A right click on an empty seat changes nothing.
    buttons_[5]->Click(SeatButton::kRight);
    EXPECT_EQ(kSeatEmpty, Kind(5));
    // On an occupied seat the right click acts at once, without a question, since this is not a
    // network game.
    buttons_[6]->Click(SeatButton::kRight);
    EXPECT_EQ(kSeatEmpty, Kind(6));
    EXPECT_EQ(-1, table_->GetSeat(6)->GetCharacterId());

    // In a tournament no click does anything.
    Sit(6, kSeatComputer, 3);
    table_->StartTournament(16, 1000, 0);
    ASSERT_TRUE(table_->IsTournament());
    // The id is read after the start, so the check holds whatever character the tournament has put
    // in this seat.
    const std::int32_t id = table_->GetSeat(6)->GetCharacterId();
    buttons_[6]->Click(SeatButton::kRight);
    buttons_[6]->Click(SeatButton::kLeft);
    EXPECT_FALSE(chooser_->IsShown());
    EXPECT_NE(kSeatEmpty, Kind(6));
    EXPECT_EQ(id, table_->GetSeat(6)->GetCharacterId());
}

TEST_F(SeatChooserTest, NetworkRightClicks) {
    tabletest::FakeSession session;
    // With a session installed, the same clicks follow the network rules.
    SetCurrentNetworkSession(&session);
    TwoPlayers players;
    SetNetworkSeats(&players);
    // Seat 2 is the game master; seat 5 may not remove it.
    std::size_t mark = testlog::Contents().size();
    buttons_[2]->Click(SeatButton::kRight);
    EXPECT_EQ(1, testlog::Count("msgbox", "Kelvo Brendle Poker\tOnly the game master can remove players.", mark));
    buttons_[2]->Click(SeatButton::kLeft);
    EXPECT_FALSE(chooser_->IsShown());

    // From here on the local player is the game master. Removing seat 5 asks with that player's
    // name, while a right click on the own seat asks about leaving.
    players.own_ = 2;
    mark = testlog::Contents().size();
    // The answer is no, so the question is logged and the game stays as it is for the next click.
    PlatformInjectInput("answer no");
    buttons_[5]->Click(SeatButton::kRight);
    EXPECT_EQ(1, testlog::Count("msgbox", "Are you sure you wish to remove Emil from this game?\tno", mark));
    PlatformInjectInput("answer no");
    buttons_[2]->Click(SeatButton::kRight);
    EXPECT_EQ(1, testlog::Count("msgbox", "Are you sure you wish to leave this game?\tno", mark));
    // The session and the players are local to this test, so the global pointers to them are
    // cleared before they go out of scope.
    SetNetworkSeats(nullptr);
    SetCurrentNetworkSession(nullptr);
}

TEST_F(SeatChooserTest, MouseHandling) {
    Sit(3, kSeatComputer, 2);
    SeatButton* button = buttons_[3];
    button->Show();
    // The button covers 40 pixels from 100, 100, so 105, 105 lies inside and 500, 400 outside.
    button->MoveTo(100, 100);
    button->SetSize(40, 40);
    auto event = [&](std::int32_t kind, std::uint32_t flags, int x, int y) {
        InputEvent e;
        e.SetKind(kind);
        e.SetFlags(flags);
        e.SetPosition(x, y);
        return button->HandleEvent(e);
    };
    // A key does nothing; a right press and release inside empties the seat.
    InputEvent key;
    key.SetKind(InputEvent::KindKey());
    key.SetKey('3');
    EXPECT_EQ(0, button->HandleEvent(key));
    // It takes a press and a release to make a click, so the events are sent in pairs.
    event(InputEvent::KindPress(), InputEvent::kRightButton, 105, 105);
    event(InputEvent::KindRelease(), InputEvent::kRightButton, 105, 105);
    EXPECT_EQ(kSeatEmpty, Kind(3));
    // A left release outside clicks nothing; inside it opens the chooser.
    event(InputEvent::KindPress(), InputEvent::kLeftButton, 105, 105);
    EXPECT_EQ(kLookPressed, button->GetLook());
    // Releasing elsewhere takes the press back: the look returns to normal and the chooser stays
    // closed.
    event(InputEvent::KindRelease(), InputEvent::kLeftButton, 500, 400);
    EXPECT_EQ(kLookNormal, button->GetLook());
    EXPECT_FALSE(chooser_->IsShown());
    event(InputEvent::KindPress(), InputEvent::kLeftButton, 105, 105);
    event(InputEvent::KindRelease(), InputEvent::kLeftButton, 105, 105);
    EXPECT_TRUE(chooser_->IsShown());
    // Hidden, it ignores everything.
    chooser_->OnCancel();
    button->Hide();
    EXPECT_EQ(0, event(InputEvent::KindPress(), InputEvent::kLeftButton, 105, 105));
}

}  // namespace
