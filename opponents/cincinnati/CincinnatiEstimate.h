// The closed-form hand estimates of the Cincinnati and Criss Cross deciders: the share of hands
// the seat's best high beats (from a table of hand counts by board class and ladders of values
// within each hand class), the split or low chance, and a bonus for hands that can still improve.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"

// MadeHandClass 0 high card ... 8 straight flush; -1 for a category a natural high hand never has.
std::int16_t MadeHandClassOf(HandCategory category);

// CommunityHandCounts[boardClass 1-27][MadeHandClass 0-8]; row 0 is unused.
extern const std::int32_t kCommunityHandCounts[28][9];

// The share of row boardClass below the class, plus the class's count times the position within
// it (truncated), over the row's sum; 0 for a row out of range or summing to 0.
double CommunityClassShare(std::int16_t boardClass, std::int16_t madeClass, double position);

// The board card that decides the Cincinnati split: its turning number 1-4, suit and side.
struct SplitCard {
    std::int32_t number = 4;
    CardSuit suit{};
    bool high = true;
};

struct CincinnatiEstimate {
    double highChance = 0;
    double splitChance = 0;
    double drawChance = 0;
};

// The estimate for four hole cards and the t board cards turned (0-4).
CincinnatiEstimate EstimateCincinnatiCards(const CardSet& hole, const CardSet& board, std::int32_t t,
                                           const SplitCard& split);

struct CrissCrossEstimate {
    double highChance = 0;
    double lowChance = 0;
    double drawChance = 0;
    double lowChanceLine0 = 0;
    double lowChanceLine1 = 0;
    std::int32_t highOnLine0 = 0;
    std::int32_t highOnLine1 = 0;
};

// The estimate for four hole cards and the turned cards of the two lines, t cards turned (0-5).
CrissCrossEstimate EstimateCrissCrossCards(const CardSet& hole, const CardSet& line0, const CardSet& line1,
                                           std::int32_t t);
