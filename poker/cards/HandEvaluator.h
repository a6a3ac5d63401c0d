// Hand evaluation over plain lists of card codes, shared by both programs' card sets.
// Results are packed hand values (HandValue::Packed).
#pragma once

#include <cstdint>

#include "poker/cards/HandValue.h"

// The evaluator's seven options. The defaults are those of ordinary play: high hands, aces high
// and low, straights and flushes counted, no four flushes, tigers or dogs.
struct HandOptions {
    bool high = true;
    bool acesHigh = true;
    bool acesLow = true;
    bool straightsAndFlushes = true;
    bool fourFlushes = false;
    bool tigers = false;
    bool dogs = false;
};

class HandEvaluator {
public:
    // The value of the cards. Natural hands of up to seven distinct cards under the ordinary
    // options (and natural low hands without straights) are looked up in tables built on first
    // use from the rules; everything else goes through the rules directly. Never allocates.
    static std::uint32_t Evaluate(const std::uint8_t* cards, int count, const HandOptions& options);

    // The same value computed by the rules alone, without the tables.
    static std::uint32_t EvaluateByRules(const std::uint8_t* cards, int count, const HandOptions& options);

    // Builds the lookup tables now rather than on the first evaluation that needs them.
    static void PrepareTables();
};
