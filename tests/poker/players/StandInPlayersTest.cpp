#include "engine/script/Script.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/table/PokerTable.h"
#include "tests/poker/table/TableTestSupport.h"

namespace {

using tabletest::ProbeScript;

class StandInTest : public tabletest::TableFixture {};

TEST_F(StandInTest, CharactersAreNamedAfterTheirMenuItemsAndStandBehindTheirNameplate) {
    const char* names[] = {"Kathryn", "Sterling", "Mrs. O'Shea", "Rick", "James", "Bart", "Anna", "Elayne", "Mel", "T-Bone"};
    for (std::int32_t id = 1; id <= 10; ++id) {
        TableCharacter* character = ComputerPlayers().MakeTableCharacter(3, id);
        EXPECT_STREQ(character->GetName(), names[id - 1]);
        EXPECT_EQ(character->GetCharacterId(), id);
        delete character;
    }
    TableCharacter* human = ComputerPlayers().MakeTableCharacter(5, 12);
    EXPECT_STREQ(human->GetName(), "");
    const POINT spot = human->GetSpot(5);
    EXPECT_EQ(spot.x - 6, 321);
    EXPECT_EQ(spot.y + 84, 375);
    delete human;
}

TEST_F(StandInTest, ReactionsCueAfterTwentyTicksPerCardSpeed) {
    manager_->SetCardSpeed(3);
    TableCharacter* character = ComputerPlayers().MakeTableCharacter(0, 4);
    ProbeScript script;
    character->ReactFold(&script);
    character->ReactBet(&script);
    character->ReactWinTournament(&script);
    character->ReactCall(nullptr);
    // Card speed 3 gives 3 * 20 = 60 ticks. The reaction without a script must be accepted and
    // wakes nobody.
    EXPECT_EQ(script.wakes_, (std::vector<std::int32_t>{60, 60, 60}));
    delete character;
}

TEST_F(StandInTest, DecisionsCheckOrCallStandPatAndDeclareHigh) {
    PokerTable table;
    SetCurrentTable(&table);
    BettingRound& round = table.GetBettingRound();
    ASSERT_TRUE(round.StartHand(3));
    round.StartBettingRound(0, 3);
    EXPECT_EQ(DecideDrawAction(1, 3, 3, 1), ACTION_CHECK);
    // Once there is a bet to meet, checking is no longer possible and the same question is
    // answered with a call.
    round.Bet(5);
    EXPECT_EQ(DecideDrawAction(1, 3, 3, 1), ACTION_CALL);
    EXPECT_EQ(DecideLowballAction(0, 3, 3), ACTION_CALL);
    EXPECT_EQ(DecideCincinnatiAction(2, 3, 3), ACTION_CALL);
    EXPECT_EQ(DecideCrissCrossAction(2, 3, 3), ACTION_CALL);
    std::int32_t discards[5] = {1, 1, 1, 1, 1};
    ChooseDrawDiscards(discards, 3);
    for (std::int32_t d : discards) EXPECT_EQ(d, 0);
    // The draw choice has just cleared the flags, so one is set again to show that the lowball
    // choice clears them itself.
    discards[2] = 1;
    ChooseLowballDiscards(discards, 3);
    EXPECT_EQ(discards[2], 0);
    // Both start at values other than the expected answers, so an output left unwritten would
    // show.
    std::int32_t declaration = 0, line = 7;
    ChooseCrissCrossDeclaration(declaration, line);
    EXPECT_EQ(declaration, 1);
    EXPECT_EQ(line, 0);
    round.FreeArrays();
    SetCurrentTable(nullptr);
}

TEST_F(StandInTest, TheRegisteredPlayersAnswerInsteadOfTheStandIn) {
    struct Folder : StandInComputerPlayers {
        BetAction DecideDrawAction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return ACTION_FOLD; }
    } folder;
    SetComputerPlayers(&folder);
    EXPECT_EQ(DecideDrawAction(1, 2, 2, 1), ACTION_FOLD);
    // The folder is a local object, so it must be unregistered before the test ends.
    SetComputerPlayers(nullptr);
    EXPECT_EQ(DecideDrawAction(1, 2, 2, 1), ACTION_CALL);
}

}  // namespace
