// The stud decisions as the poker game reaches them: through the registered computer players.
#include "opponents/OpponentPlayers.h"
#include "poker/players/ComputerPlayersService.h"
#include "tests/opponents/ScriptedRandom.h"
#include "tests/opponents/stud/StudTableSupport.h"

namespace {

using namespace studtest;

class StudServiceTest : public StudTableFixture {
protected:
    void SetUp() override {
        StudTableFixture::SetUp();
        SetComputerPlayers(&players_);
    }
    void TearDown() override {
        SetComputerPlayers(nullptr);
        StudTableFixture::TearDown();
    }
    OpponentPlayers players_;
};

TEST_F(StudServiceTest, TheServiceDecidesAndResetsTheSeatMemory) {
    Sit(0);
    Sit(1);
    Deal(0, {"Kc", "Kd", "Kh"});
    Deal(1, {"2c", "5d", "7h"});
    StartHand(kHomeStud, 0);
    ScriptedRandom random;
    const BetAction a = ComputerPlayers().DecideStudAction(3, 2, 2, 1);
    EXPECT_TRUE(a == ACTION_CHECK || a == ACTION_BET);
    EXPECT_EQ(StudSeatMemory(0)->streetMarker, 3);
    StudSeatMemory(1)->streetMarker = 3;
    StudSeatMemory(1)->potMatchStreet = 4;
    // The deal resets the seat it deals in; the redeal all eight.
    ComputerPlayers().ResetStudSeatMarkers(0);
    EXPECT_EQ(StudSeatMemory(0)->streetMarker, -1);
    EXPECT_EQ(StudSeatMemory(1)->streetMarker, 3);
    ComputerPlayers().ResetStudSeatMarkers(-1);
    EXPECT_EQ(StudSeatMemory(1)->streetMarker, -1);
    EXPECT_EQ(StudSeatMemory(1)->potMatchStreet, -1);
    EXPECT_EQ(ComputerPlayers().DecideMatchPot(3), 1);
    EXPECT_EQ(StudSeatMemory(0)->potMatchStreet, 3);
}

TEST_F(StudServiceTest, TrashCardsThroughTheService) {
    // Hand list (newest first): 4h Jc 3d Qs 2c Kd Ah; the jack, queen and king go.
    CardSet hand;
    for (const char* code : {"4h", "Jc", "3d", "Qs", "2c", "Kd", "Ah"}) hand.Add(CardOf(code));
    std::int32_t slots[3];
    CardSet passed, kept;
    ComputerPlayers().ChooseTrashCards(hand, slots, passed, kept);
    EXPECT_EQ(slots[0], 5);
    EXPECT_EQ(slots[1], 3);
    EXPECT_EQ(slots[2], 1);
    EXPECT_TRUE(passed.Contains(CardOf("Kd")) && passed.Contains(CardOf("Qs")) && passed.Contains(CardOf("Jc")));
    EXPECT_EQ(kept.GetCount(), 4);
}

}  // namespace
