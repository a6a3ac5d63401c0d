// Precomputed values for the hands the computer players evaluate by the million: natural cards,
// five to seven of them, no card twice, as high hands under the ordinary options or as low hands
// without straights. The tables are filled from the evaluator's own rules on first use.
#pragma once

#include <cstdint>

#include "poker/cards/HandEvaluator.h"

class HandLookupTables {
public:
    // Writes the value and returns true when the hand is one the tables cover.
    static bool TryLookup(const std::uint8_t* cards, int count, const HandOptions& options, std::uint32_t& value);

    static void Prepare();
};
