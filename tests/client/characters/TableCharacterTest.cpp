// The client's table character: who talks about a result and with which situation (a broke
// player, the leader, the trailing seat, the generic fallbacks), the silent reactions, and the
// shared hand scripts' comments mapped to this program's reactions.
#include <gtest/gtest.h>

#include <memory>

#include "SeatedTestSupport.h"
#include "client/characters/TableCharacter.h"
#include "poker/table/PlayerSeat.h"

namespace client {
namespace {

using namespace seatedtest;

class TableTalk : public SeatedFixture {
protected:
    void SetUp() override {
        SeatedFixture::SetUp();
        SetTalkativeness(16);
        mara_ = Seat(1, 0);
        vera_ = Seat(2, 5);
        hugo_ = Seat(3, 8);
        for (std::int32_t i : {1, 2, 3}) seats_.seats[i] = {kSeatComputer, kHandIn, 1000, Character(i)};
        // The local human at seat 5, without a character of this kind.
        seats_.seats[5] = {kSeatHuman, kHandIn, 1000, nullptr};
    }
    std::unique_ptr<TableCharacter> Seat(std::int32_t seat, std::int32_t kind) {
        auto c = std::make_unique<TableCharacter>(100 + 60 * seat, 100, seat, kind, 0, true, nullptr);
        c->Refresh();
        return c;
    }
    SeatedCharacter* Character(std::int32_t seat) {
        return seat == 1 ? mara_.get() : seat == 2 ? vera_.get() : seat == 3 ? hugo_.get() : nullptr;
    }
    // The group the character was given, as a situation of its own speech base (-1: none).
    static bool Speaks(SeatedCharacter* c, std::int32_t situation) {
        return c->GetIdleScript() && c->GetIdleScript()->HasCaller() &&
               c->GetIdleScript()->GetGroup() == c->GetSpeechBase() + SituationGroupOffset(situation);
    }
    std::unique_ptr<TableCharacter> mara_, vera_, hugo_;
    TalkSeats seats_;
};

TEST_F(TableTalk, WhoSpeaksAboutAResultAndWithWhichSituation) {
    struct Case {
        const char* name;
        std::int32_t situation;
        std::int32_t seat, cash, handState;  // one seat changed from the base table
        std::vector<std::int32_t> draws;
        std::int32_t speakerSeat, spoken;
    };
    const Case cases[] = {
        // Over a third ahead of the richest other seat (1334 - 1000 > 333), on a coin toss.
        {"far in the lead", 207, 1, 1334, kHandIn, {1, 0, 0}, 1, 12},
        {"far in the lead, lost toss", 207, 1, 1334, kHandIn, {0, 1, 1, 0, 0}, 1, 207},
        {"a third exactly is not far", 207, 1, 1333, kHandIn, {1, 0, 0, 0}, 1, 225},
        // Vera is far behind the poorest other seat: 1000 - 749 > 749 / 3.
        // Its line is not replaced by a neighbour's (Random(4) = 1).
        {"the trailing seat answers", 207, 2, 749, kHandIn, {0, 0, 1, 0}, 2, 16},
        {"a folded trailing seat answers", 207, 2, 749, kHandFolded, {0, 0, 1, 0}, 2, 16},
        {"a third exactly is not behind", 207, 2, 750, kHandIn, {0, 1, 0, 0}, 1, 207},
        {"a broke player still dealt in speaks instead", 207, 3, 0, kHandIn, {0, 0}, 3, 226},
        {"a broke player's comment on any win", 233, 3, 0, kHandFolded, {0, 0}, 3, 226},
        {"a broke player sitting out says nothing", 233, 3, 0, kHandSittingOut, {0, 255, 0}, 1, 207},
        // The pot's winner (the human at seat 5) far ahead or far behind.
        {"the winner far in the lead", 208, 5, 2000, kHandIn, {1, 0, 0}, 1, 13},
        {"the winner far behind", 208, 5, 500, kHandIn, {1, 0, 0}, 1, 17},
        {"the winner neither", 208, 5, 1000, kHandIn, {0, 0}, 1, 208},
        // Without lines of their own these fall back to their generic situation.
        {"uncontested win", 233, 1, 1000, kHandIn, {0, 255, 0}, 1, 207},
        {"the human uncontested", 234, 1, 1000, kHandIn, {0, 255, 0}, 1, 208},
        {"lost with a strong hand", 235, 1, 1000, kHandIn, {0, 255, 0}, 1, 226},
        {"207 becomes 225 on a toss", 207, 1, 1000, kHandIn, {1, 0, 0, 0}, 1, 225},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TalkSeats seats = seats_;
        seats.seats[k.seat].cash = k.cash;
        seats.seats[k.seat].handState = k.handState;
        seats.potWinningSeat = 5;
        Caller caller;
        random_.Script(k.draws);
        mara_->TalkAmong(&seats, &caller, k.situation, 1.0);
        EXPECT_TRUE(Speaks(Character(k.speakerSeat), k.spoken));
        for (std::int32_t other : {1, 2, 3}) {
            if (other != k.speakerSeat) {
                EXPECT_FALSE(Character(other)->GetIdleScript()->HasCaller()) << other;
            }
        }
        for (int i = 0; i < 300 && caller.cues == 0; ++i) Pass();
        EXPECT_EQ(caller.cues, 1);
    }
}

TEST_F(TableTalk, WithoutOtherSeatsInPlayAnySeatWithCashLeadsAndNoneTrails) {
    TalkSeats alone;
    alone.seats[1] = {kSeatComputer, kHandIn, 10, mara_.get()};
    alone.seats[2] = {kSeatComputer, kHandFolded, 0, nullptr};  // broke but without a character
    random_.Script({1, 0, 0});
    mara_->TalkAmong(&alone, nullptr, 207, 1.0);
    EXPECT_EQ(mara_->GetIdleScript()->GetGroup(), kBase0 + SituationGroupOffset(12));
}

TEST_F(TableTalk, SilentReactionsCueAtTheNextFrameAndTheSharedCommentsMapToReactions) {
    using Reaction = void (TableCharacter::*)(Script*);
    const Reaction silent[] = {&TableCharacter::ReactAllIn, &TableCharacter::ReactSplitPot, &TableCharacter::ReactDrawOne,
                               &TableCharacter::ReactStandPat, &TableCharacter::ReactOpenJacks,
                               &TableCharacter::ReactWinWhileLeading};
    for (Reaction r : silent) {
        Caller caller;
        (mara_.get()->*r)(&caller);
        EXPECT_EQ(caller.cues, 1);
        EXPECT_EQ(caller.lastDelay, 0);
        EXPECT_FALSE(mara_->GetIdleScript()->HasCaller());
    }
    // The shared scripts' comment 0 (a fold) and 6 (a bet); 11 has no counterpart.
    for (auto [comment, situation] : {std::pair{0, 228}, {6, 230}, {11, -1}}) {
        SCOPED_TRACE(comment);
        Caller caller;
        random_.Script({0, 0, 0});
        mara_->React(comment, 2, &caller);
        if (situation < 0) {
            EXPECT_EQ(caller.cues, 1);
        } else {
            EXPECT_EQ(mara_->GetIdleScript()->GetGroup(), kBase0 + SituationGroupOffset(situation));
            for (int i = 0; i < 300 && caller.cues == 0; ++i) Pass();
        }
        EXPECT_EQ(caller.cues, 1);
    }
    // The leader's comments.
    random_.Script({0, 0});
    mara_->ReactLeading(nullptr, false);
    EXPECT_EQ(mara_->GetIdleScript()->GetGroup(), kBase0 + SituationGroupOffset(10));
}

}  // namespace
}  // namespace client
