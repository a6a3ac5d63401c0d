// Hand evaluation over plain lists of card codes, shared by both programs' card sets.
// Results are packed hand values (HandValue::Packed).
#pragma once

#include <cstdint>

#include "poker/cards/HandLookupTables.h"
#include "poker/cards/HandOptions.h"
#include "poker/cards/HandValue.h"

class HandEvaluator {
public:
    // The value of the cards. Natural hands of up to seven distinct cards under the ordinary
    // options (and natural low hands without straights) are looked up in tables built on first
    // use from the rules; everything else goes through the rules directly. Never allocates.
    static std::uint32_t Evaluate(const std::uint8_t* cards, int count, const HandOptions& options) {
        std::uint32_t value;
        if (HandLookupTables::TryLookup(cards, count, options, value)) return value;
        return EvaluateUncovered(cards, count, options);
    }

    // The same value computed by the rules alone, without the tables.
    static std::uint32_t EvaluateByRules(const std::uint8_t* cards, int count, const HandOptions& options);

    // Evaluate for the hands the tables do not cover.
    static std::uint32_t EvaluateUncovered(const std::uint8_t* cards, int count, const HandOptions& options);

    // Builds the lookup tables now rather than on the first evaluation that needs them.
    static void PrepareTables();
};
