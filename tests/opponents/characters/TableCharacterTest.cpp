// Table characters: the Attitude gates and the pause, placement per seat, and the records.
#include <gtest/gtest.h>

#include "CharacterTestSupport.h"
#include "engine/sound/SpeechQueue.h"
#include "opponents/characters/ComputerCharacters.h"
#include "poker/players/ComputerPlayersService.h"

// Inside the characters' namespace, its names come before the poker game's interfaces.
namespace characters {
namespace {

using namespace chartest;

// Speech needs both halves: the talk script on the body and the speech queue driving the mouth.
// dynamic_cast of a null pointer gives null, so a figure with no script simply counts as silent.
bool IsTalking(TableCharacter& c) {
    return dynamic_cast<PortraitTalkScript*>(c.GetBodyView()->GetScript()) != nullptr &&
           dynamic_cast<SpeechQueue*>(c.GetMouthView()->GetCelAnimator()) != nullptr;
}

class Characters : public CharacterFixture {};

// One row of the gate table. A draw of -1 leaves the scripted list empty, and a bound of 0 means
// that the gate settles the case without asking for a random number.
struct GateCase {
    int attitude;
    int category;
    int draw;          // the scripted Random value (-1: none expected)
    int bound;         // the Random bound asked (0: none)
    bool speaks;
};

// The rows pin this rule: Attitude 0 is silent without a draw; otherwise category 1 draws from 35,
// category 2 from 10 and category 4 from 20, and the character speaks when the draw is below the
// Attitude. At Attitude 5 a draw of 4 speaks and 5 does not. Category 3 speaks without a gate
// draw, as does category 2 at Attitude 9.
TEST_F(Characters, AttitudeGatesDecideWhoSpeaksAndWhoPausesTheCaller) {
    const GateCase cases[] = {
        {0, 1, -1, 0, false}, {0, 2, -1, 0, false}, {0, 3, -1, 0, false}, {0, 4, -1, 0, false},
        {1, 1, 0, 35, true},  {1, 1, 1, 35, false}, {1, 2, 0, 10, true},  {1, 2, 1, 10, false},
        {1, 3, -1, 0, true},  {1, 4, 0, 20, true},  {1, 4, 1, 20, false},
        {5, 1, 4, 35, true},  {5, 1, 5, 35, false}, {5, 2, 4, 10, true},  {5, 2, 5, 10, false},
        {5, 3, -1, 0, true},  {5, 4, 4, 20, true},  {5, 4, 5, 20, false},
        {9, 1, 8, 35, true},  {9, 1, 9, 35, false}, {9, 2, -1, 0, true},  {9, 3, -1, 0, true},
        {9, 4, 8, 20, true},  {9, 4, 9, 20, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "attitude " << c.attitude << " category " << c.category << " draw " << c.draw);
        // A new character for each row, so speech begun in one case cannot make the next look as
        // if it were talking.
        TableCharacter character(0, 1);
        character.Show();
        SetAttitude(c.attitude);
        SetCardSpeed(3);
        app_.asked.clear();
        app_.draws.clear();
        if (c.draw >= 0) app_.draws.push_back(static_cast<std::uint32_t>(c.draw));
        CountingScript caller;
        character.React(4, c.category, &caller);
        // Only the first request is the gate's, as speaking may ask for more numbers to choose a
        // phrase. For the same reason a row that speaks without a gate draw makes no claim about
        // the requests.
        if (c.bound) {
            ASSERT_FALSE(app_.asked.empty());
            EXPECT_EQ(app_.asked.front(), static_cast<std::uint32_t>(c.bound));
        } else if (!c.speaks) {
            EXPECT_TRUE(app_.asked.empty());
        }
        EXPECT_EQ(IsTalking(character), c.speaks);
        // A speaking character holds its caller back until the speech ends, so no cue has come
        // yet; a silent one cues it at once with the pause as the delay.
        if (c.speaks) {
            EXPECT_EQ(caller.cues, 0);
        } else {
            EXPECT_EQ(caller.cues, 1);
            EXPECT_EQ(caller.lastDelay, 60);  // CardSpeed 3 x 20 ticks
        }
    }
}

TEST_F(Characters, ThePauseIsReadFromTheManagerEachTimeAndCardSpeedZeroIsTheNextFrame) {
    TableCharacter character(0, 1);
    // Attitude 0 keeps the character silent, so each call goes straight to the pause. The one
    // character sees the speeds change to 0, 2 and 9 and must give 0, 40 and 180 ticks, which a
    // value stored at construction could not do.
    SetAttitude(0);
    for (int speed : {0, 2, 9}) {
        SetCardSpeed(speed);
        CountingScript caller;
        character.ReactCall(&caller);
        EXPECT_EQ(caller.cues, 1);
        EXPECT_EQ(caller.lastDelay, speed * 20);
        EXPECT_EQ(caller.GetWakeTick(), Tick() + speed * 20);
    }
    // Without a caller nothing is cued and nothing breaks.
    character.ReactFold(nullptr);
}

TEST_F(Characters, ReactionsThatSpeakCueTheirCallerOnceAndBetPicksSixOrSeven) {
    TableCharacter character(0, 1);
    character.Show();
    // At Attitude 9 a gate draw of 0 passes in every category, so each reaction in the table gets
    // to speak.
    SetAttitude(9);
    struct Row {
        void (TableCharacter::*react)(Script*);
        int n;
    };
    // n only labels a failure in the output; the reaction itself is chosen by the member pointer.
    const Row rows[] = {{&TableCharacter::ReactFold, 0},           {&TableCharacter::ReactCall, 10},
                        {&TableCharacter::ReactWinShowdown, 12},   {&TableCharacter::ReactLoseToPlayerSmallPot, 20},
                        {&TableCharacter::ReactLoseWithStrongHand, 24}, {&TableCharacter::ReactLoseWithHighCard, 25},
                        {&TableCharacter::ReactWinTournament, 47}, {&TableCharacter::ReactWinWhileLeading, 60}};
    for (const Row& row : rows) {
        app_.asked.clear();
        // Gate draws (category 1 and 4) pass with 0; the phrase pick asks for the group's count.
        CountingScript caller;
        (character.*row.react)(&caller);
        ASSERT_TRUE(IsTalking(character)) << row.n;
        // The cue is checked after the speech has been stopped and two passes have run, which also
        // leaves the character free for the next reaction.
        character.StopTalking();
        Passes(2);
        EXPECT_EQ(caller.cues, 1) << row.n;
    }
    // Bet: 6 + Random(2).
    for (std::uint32_t pick : {0u, 1u}) {
        app_.draws = {pick};
        app_.asked.clear();
        CountingScript caller;
        character.ReactBet(&caller);
        ASSERT_FALSE(app_.asked.empty());
        // The choice between the two bet reactions is the first number asked for, ahead of any
        // gate, so the scripted pick lands there and not in the gate.
        EXPECT_EQ(app_.asked.front(), 2u);
        EXPECT_TRUE(IsTalking(character));
        character.StopTalking();
        Passes(2);
    }
}

// Seats 0, 1, 6 and 7 use the normal facing and the others the second one. The figure stands 6
// right of the seat's anchor and 84 above it, and the mouth adds the record's offset for that
// facing. Seat 3 gives 539 + 6 = 545 and 235 - 84 = 151, with the mouth at 575, 191.
TEST_F(Characters, PlacementFacesTheTableFromEverySeat) {
    const int spotX[8] = {14, 218, 530, 539, 530, 321, 14, 2};
    const int spotY[8] = {95, 95, 95, 235, 375, 375, 375, 235};
    for (int seat : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        SCOPED_TRACE(seat);
        TableCharacter character(seat, 1);
        const bool normal = seat == 0 || seat == 1 || seat == 6 || seat == 7;
        EXPECT_EQ(character.GetFacing(), normal);
        EXPECT_EQ(character.GetBodyView()->GetView(), normal ? 500 : 501);
        EXPECT_EQ(character.GetMouthView()->GetView(), normal ? 502 : 503);
        // The anchor tables have eight entries, so this also keeps seat 9 from indexing past their
        // end.
        if (seat > 7) continue;  // no anchor: the figure is not moved
        const POINT spot = character.GetSpot(seat);
        const std::int32_t x = spot.x;
        const std::int32_t y = spot.y;
        EXPECT_EQ(x, spotX[seat] + 6);
        EXPECT_EQ(y, spotY[seat] - 84);
        EXPECT_EQ(character.GetBodyView()->GetLeft(), x);
        EXPECT_EQ(character.GetBodyView()->GetTop(), y);
        EXPECT_EQ(character.GetMouthView()->GetLeft(), x + (normal ? 10 : 30));
        EXPECT_EQ(character.GetMouthView()->GetTop(), y + (normal ? 20 : 40));
    }
}

TEST_F(Characters, RecordsAreReadOnlyInsideTheResource) {
    struct Case {
        int id;
        bool record;
        const char* name;
    };
    // Id 3 shows that an empty name is still a valid record, while 2 and 99 leave the character
    // with zeroed values and an empty name rather than a null one.
    const Case cases[] = {{1, true, "Kathryn"}, {2, false, ""}, {3, true, ""}, {4, true, "Rick"}, {99, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TableCharacter character(2, c.id);
        EXPECT_EQ(character.HasRecord(), c.record);
        EXPECT_STREQ(character.GetName(), c.name);
        if (!c.record) {
            EXPECT_EQ(character.GetRecord().speechBase, 0);
            EXPECT_EQ(character.GetBodyView()->GetView(), 0);  // not placed
        }
    }
    // The reader itself: the fixed part is 27 bytes, the name is cut to what is there.
    Bytes record = Record({});
    PortraitRecord values;
    const std::uint8_t* name = nullptr;
    std::int32_t length = -1;
    // The name's length is the size less 27: size 26 is refused, 27 gives an empty name and 30
    // gives three characters.
    EXPECT_FALSE(ReadCharacterRecord(record.data(), 26, &values, &name, &length));
    EXPECT_TRUE(ReadCharacterRecord(record.data(), 27, &values, &name, &length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(ReadCharacterRecord(record.data(), 30, &values, &name, &length));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(values.mouthX[1], 30);
    EXPECT_EQ(values.idleGroup, 800);
}

TEST_F(Characters, AShortRecordActsAsMissingAndSpeechCuesAtOnce) {
    TableCharacter character(0, 2);
    SetAttitude(9);
    CountingScript caller;
    // The gate lets this through, yet there is no record to speak from. The caller is cued at
    // once, and the body is left without a script.
    character.ReactWinTournament(&caller);  // category 3 always passes the gate
    EXPECT_EQ(caller.cues, 1);
    EXPECT_EQ(caller.GetState(), 0);  // its next step ran at once
    EXPECT_EQ(character.GetBodyView()->GetScript(), nullptr);
}

}  // namespace
}  // namespace characters

// Inside the characters' namespace, its names come before the poker game's interfaces.
namespace characters {
namespace {

using namespace chartest;

class Service : public CharacterFixture {};

TEST_F(Service, TheProgramsServiceMakesTheAnimatedCharacters) {
    RegisterComputerCharacters();
    ::TableCharacter* made = ComputerPlayers().MakeTableCharacter(3, 1);
    ASSERT_NE(dynamic_cast<characters::TableCharacter*>(made), nullptr);
    EXPECT_STREQ(made->GetName(), "Kathryn");
    const POINT spot = made->GetSpot(3);
    EXPECT_EQ(spot.x, 539 + 6);
    EXPECT_EQ(spot.y, 235 - 84);
    // The hand scripts' names reach the character's own reaction.
    SetAttitude(0);
    SetCardSpeed(1);
    CountingScript caller;
    made->ReactLoseWithHighCard(&caller);
    EXPECT_EQ(caller.lastDelay, 20);
    delete made;
    // The service is global, so it is taken out again after the character it made is deleted, and
    // later tests start without it.
    SetComputerPlayers(nullptr);
}

}  // namespace
}  // namespace characters
