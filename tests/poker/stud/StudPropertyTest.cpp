// Thousands of whole hands of every stud type through the real scripts: 2-8 computer seats with
// random stacks, random (and sometimes unsound) answers from the deciders. After every pass the
// cash and the pot add up to what the table started with, no card is dealt twice, and every hand
// ends with its money paid out.
#include <random>

#include "tests/poker/stud/StudScriptSupport.h"

namespace {

using namespace studtest;

class StudPropertyTest : public StudScriptTest, public ::testing::WithParamInterface<std::int32_t> {
protected:
    void Decide(std::mt19937& rng) {
        players_.decide = [&rng](std::int32_t, std::int32_t) {
            const BettingRound& round = CurrentTable()->GetBettingRound();
            const std::uint32_t roll = rng() % 10;
            if (round.CanCheck()) return roll < 5 ? ACTION_CHECK : roll < 9 ? ACTION_BET : ACTION_FOLD;
            if (roll < 5) return ACTION_CALL;
            if (roll < 8 && round.CanRaise()) return ACTION_RAISE;
            return roll < 9 ? ACTION_CALL : ACTION_FOLD;
        };
        // Slots and orders now and then out of range or repeated: the script must hold.
        players_.pass = [&rng](std::int32_t, std::int32_t slots[3]) {
            for (int i = 0; i < 3; ++i) slots[i] = static_cast<std::int32_t>(rng() % 10) - 1;
        };
        players_.discards = [&rng](std::int32_t, std::int32_t flags[7], std::int16_t order[7]) {
            for (int i = 0; i < 7; ++i) {
                flags[i] = rng() % 3 == 0;
                order[i] = static_cast<std::int16_t>(rng() % 7) - 1;
            }
        };
    }
};

TEST_P(StudPropertyTest, EveryHandEndsWithTheMoneyPaidOut) {
    const std::int32_t type = GetParam();
    std::mt19937 rng(static_cast<std::uint32_t>(type) * 7919u);
    Decide(rng);
    for (std::int32_t hand = 0; hand < 300; ++hand) {
        Game(type, 1 + static_cast<std::int32_t>(rng() % 10));
        std::int32_t seated = 0;
        for (std::int32_t s = 0; s < 8; ++s) {
            const bool sit = rng() % 4 != 0;
            Seat(s, sit ? kSeatComputer : kSeatEmpty, 0);
            if (!sit) continue;
            ++seated;
            const std::int32_t ante = table_->GetAnte();
            // Short stacks now and then, so that antes, bring-ins and matches go all in.
            table_->GetSeat(s)->SetCash(rng() % 3 == 0 ? ante + static_cast<std::int32_t>(rng() % (3 * ante + 1))
                                                      : 1 + static_cast<std::int32_t>(rng() % 20000));
        }
        if (seated < 2) continue;
        players_.matchPot = static_cast<std::int32_t>(rng() % 2);
        players_.declaration = static_cast<std::int32_t>(rng() % 2);
        Button(static_cast<std::int32_t>(rng() % 8));
        ASSERT_TRUE(PlayHand()) << "type " << type << " hand " << hand;
    }
    // Both ends of a hand were reached many times.
    EXPECT_GT(players_.showdowns, 100);
    EXPECT_GT(players_.uncontested, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStudType, StudPropertyTest, ::testing::Values(3, 4, 10, 11, 15, 16, 17, 18, 19, 22));

}  // namespace
