// The opponent estimates: how often a watched seat takes a pot uncontested, and which Hold'em
// start class it shows, blending the seat's counts with a prior from the observer's own
// strategy values (which count for a number of hands of evidence).
#pragma once

#include <cstdint>

#include "opponents/model/PlayerBlock.h"
#include "poker/table/StrategyGroups.h"

// (prior + w / T) / (d / T + 1) with prior = P x 0.01 / n from the family's group and T its
// trust (halved in a tournament); the prior alone before any hand is dealt. Pass the Trash, a
// seat outside 0-7 or n outside 2-8 read 0.
double EstimateUncontestedRate(const PlayerBlock& block, OpponentFamily family, const StrategyGroups& groups,
                               std::int16_t s, std::int16_t n, bool tournament);

// The chance that watched seat s shows start class 1-6 when n players were dealt, at most 1.
double EstimateHoldemStartClass(const PlayerBlock& block, const StrategyGroups& groups, std::int16_t s,
                                std::int16_t startClass, std::int16_t n);
