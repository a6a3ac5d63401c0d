/*
 * Grades two hole cards from 1 to 6 by a fixed chain of rank tests, the first match deciding, and
 * gives each grade's share of all holdings from a table.
 */
#include "opponents/analysis/HoldemStartClass.h"

#include "poker/cards/CardSet.h"

std::int16_t ClassifyHoldemStartCodes(std::uint8_t first, std::uint8_t second) {
    const Card a(first);
    const Card b(second);
    int h = a.GetRankIndex().ToRankAceHigh().Value();
    int l = b.GetRankIndex().ToRankAceHigh().Value();
    if (l > h) {
        const int t = h;
        h = l;
        l = t;
    }
    const bool suited = a.GetSuit() == b.GetSuit();
    // Order matters: K-Q also passes the two tests below, so the strictest comes first.
    if (h >= 12 && l >= 12) return 6;
    if (h >= 10 && l >= 10) return 5;
    if ((h >= 9 && l >= 9) || h == 14) return 4;
    if (suited) {
        if ((l == 8 && h <= 10) || (l == 7 && h == 8) || (l == 6 && h == 7)) return 4;
        if (l == 8 || h == 13) return 3;
        if ((l == 7 && h == 9) || (l == 6 && h == 8) || (l == 5 && h == 6) || (l == 4 && h == 5)) return 3;
    } else {
        if ((l == 8 && h <= 9) || (l == 7 && h == 7)) return 4;
        // Any remaining pair ends here, so 5-5 is class 3 while 7-7 has already left with 4.
        if (l == 8 || h == 13 || (l == 7 && h == 8) || h == l) return 3;
    }
    if (suited || h >= 11) return 2;
    if (l >= 6) return 2;
    return 1;
}

std::int16_t ClassifyHoldemStart(const CardSet& holeCards) {
    if (holeCards.GetCount() < 2) return 1;
    return ClassifyHoldemStartCodes(holeCards.GetCard(0).Code(), holeCards.GetCard(1).Code());
}

double HoldemStartClassFrequency(std::int32_t startClass) {
    // The counts add up to 1326, so the six shares sum to 1.
    static const int kHoldings[6] = {312, 420, 166, 238, 124, 66};
    if (startClass < 1 || startClass > 6) return 0.0;
    return kHoldings[startClass - 1] / 1326.0;
}
