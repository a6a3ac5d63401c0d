/*
 * Holds the fixed rules of each game type and looks them up by number. A row's position is its
 * GameType, so rows can't be reordered or inserted without changing the constants in the header:
 * row 14 is Jacks or Better and row 22 Pass the Trash.
 */
#include "poker/table/GameTypes.h"

namespace {
// Marks a field that whoever applies the row must leave alone, so it has to be tested for before a
// value is stored. Texas Hold'em has it in lowRule and showing, Dealer's Choice in every rule
// field.
constexpr std::int32_t K = kKeep;

// variant 0 draw, 1 seven-card stud, 2 five-card stud, 3 Hold'em, 4 Omaha, 5 Cincinnati,
// 6 Criss Cross, 7 Pass the Trash; family 0 draw, 1 stud, 2 community cards.
constexpr GameTypeRow kRows[24] = {
    {"Texas Hold'em", 40004, 3, 2, 0, K, 0, 0, K, 0, 0},
    {"Omaha Hold'em", 40007, 4, 2, 0, K, 0, 0, K, 0, 0},
    {"Omaha Hold'em Hi-Lo", 40008, 4, 2, 2, 1, 0, 0, K, 0, 0},
    {"7 Card Stud", 40006, 1, 1, 0, K, 0, 0, 0, 0, 0},
    {"7 Card Stud Hi-Lo", 40009, 1, 1, 2, 0, 0, 0, 0, 0, 0},
    {"5 Card Draw", 40003, 0, 0, 0, K, 0, 0, K, 0, 0},
    {"5 Card Draw Lowball", 44157, 0, 0, 1, K, 0, 0, K, 0, 0},
    {"Texas Hold'em", 44080, 3, 2, 0, K, 1, 0, K, 0, 0},
    {"Omaha Hold'em", 44081, 4, 2, 0, K, 1, 0, K, 0, 0},
    {"Omaha Hold'em Hi-Lo", 44082, 4, 2, 2, 1, 1, 0, K, 0, 0},
    {"7 Card Stud", 44083, 1, 1, 0, K, 1, 0, 0, 0, 0},
    {"7 Card Stud Hi-Lo", 44084, 1, 1, 2, 0, 1, 0, 0, 0, 0},
    {"5 Card Draw", 44085, 0, 0, 0, K, 1, 0, K, 0, 0},
    {"5 Card Draw Lowball", 44163, 0, 0, 1, K, 1, 0, K, 0, 0},
    {"5 Card Draw Jacks or Better", 44164, 0, 0, 0, K, 1, 0, K, 0, 1},
    {"5 Card Stud", 44079, 2, 1, 0, K, 1, 0, 0, 0, 0},
    {"Baseball", 44165, 1, 1, 0, K, 1, 1, 1, 0, 0},
    {"High Chicago", 44166, 1, 1, 0, K, 1, 0, 0, 4, 0},
    {"Murder", 44167, 1, 1, 0, K, 1, 2, 2, 3, 0},
    {"The Bitch", 44168, 1, 1, 0, K, 1, 0, 2, 2, 0},
    {"Cincinnati", 44169, 5, 2, 0, K, 1, 0, K, 1, 0},
    {"Criss Cross", 44170, 6, 2, 2, 2, 1, 0, K, 0, 0},
    {"Pass the Trash", 44171, 7, 1, 2, 2, 1, 0, 0, 0, 0},
    {"Dealer's Choice", 44172, K, K, K, K, K, K, K, K, K},
};
}  // namespace

// The row lives in a constant table for the whole run and is not the caller's to free. The network
// draw type, -1, gets null.
const GameTypeRow* GameTypeRowOf(std::int32_t type) {
    if (type < 0 || type > 23) return nullptr;
    return &kRows[type];
}
