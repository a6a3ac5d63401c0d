// Head-to-head counts over random stud situations equal a plain count by the evaluator's rules:
// natural hands of one to seven cards (the counting's quick path, flushes included), and now and
// then a joker or wild card among the unseen cards (the general path).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "opponents/analysis/StudEnumeration.h"
#include "poker/cards/HandEvaluator.h"

namespace {

constexpr HandOptions kHigh = HandOptions::From(true, true, true, true, false, false, false);

std::uint32_t RulesValue(const CardSet& s) {
    std::uint8_t codes[16];
    for (int i = 0; i < s.GetCount(); ++i) codes[i] = s.GetCard(i).Code();
    return HandEvaluator::EvaluateByRules(codes, s.GetCount(), kHigh);
}

TEST(StudMatchups, CountsEqualAPlainCountByTheRules) {
    std::mt19937 rng(9031);
    for (int sample = 0; sample < 120; ++sample) {
        CardMask deck;
        deck.Fill();
        Card all[52];
        int left = 0;
        Card c;
        while (deck.TakeNext(c)) all[left++] = c;
        auto deal = [&] {
            const int i = static_cast<int>(rng() % left);
            const Card card = all[i];
            all[i] = all[--left];
            return card;
        };
        CardSet seat, opponent;
        const int seatCards = 1 + static_cast<int>(rng() % 7);
        const int known = static_cast<int>(rng() % 5);
        for (int i = 0; i < seatCards; ++i) seat.Add(deal());
        for (int i = 0; i < known; ++i) opponent.Add(deal());
        // Few unseen cards keep the plain count quick; the hidden count is whatever is left.
        const int unseenCount = 8 + static_cast<int>(rng() % 20);
        CardMask unseen;
        Card pool[52];
        int pooled = 0;
        for (; pooled < unseenCount; ++pooled) unseen.Add(pool[pooled] = deal());
        if (sample % 10 == 9) {
            const Card odd(sample % 20 == 9 ? 0x6E : 0x5D);  // a wild card or a joker
            unseen.Add(odd);
            pool[pooled++] = odd;
        }
        const int hidden = static_cast<int>(rng() % 4);

        std::int32_t better, tie, worse;
        CountStudMatchups(seat, unseen, opponent, hidden, better, tie, worse);

        const std::uint32_t seatValue = RulesValue(seat);
        std::int32_t expect[3] = {};
        int idx[3] = {0, 1, 2};
        auto count = [&] {
            CardSet hand = opponent;
            for (int i = 0; i < hidden; ++i) hand.Add(pool[idx[i]]);
            const std::uint32_t v = RulesValue(hand);
            ++expect[v > seatValue ? 0 : (v == seatValue ? 1 : 2)];
        };
        if (hidden == 0) count();
        for (idx[0] = 0; hidden >= 1 && idx[0] < pooled; ++idx[0]) {
            if (hidden == 1) count();
            for (idx[1] = idx[0] + 1; hidden >= 2 && idx[1] < pooled; ++idx[1]) {
                if (hidden == 2) count();
                for (idx[2] = idx[1] + 1; hidden == 3 && idx[2] < pooled; ++idx[2]) count();
            }
        }
        EXPECT_EQ(better, expect[0]) << "sample " << sample;
        EXPECT_EQ(tie, expect[1]) << "sample " << sample;
        EXPECT_EQ(worse, expect[2]) << "sample " << sample;
    }
}

}  // namespace
