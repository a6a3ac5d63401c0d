#include "client/characters/SpeechTables.h"

#include <cstddef>

namespace client {
namespace {

// Group offsets of situations 0-93. The early rows leave room between the everyday situations;
// from 10 on each situation is 5 groups after the last, skipping 400-423 (the second table's
// first rows). 49 says the lines of 0.
constexpr std::int16_t kFirstTable[kFirstSituationCount] = {
       0,   20,   40,   50,   60,   65,   80,   95,  105,  115,  // 0-9
     120,  125,  130,  135,  140,  145,  150,  155,  160,  165,  // 10-19
     170,  175,  180,  185,  190,  195,  200,  205,  210,  215,  // 20-29
     220,  225,  230,  235,  240,  245,  250,  255,  260,  265,  // 30-39
     270,  275,  280,  285,  290,  295,  300,  305,  310,    0,  // 40-49
     315,  320,  325,  330,  335,  340,  345,  350,  355,  360,  // 50-59
     365,  370,  375,  380,  385,  390,  395,  425,  430,  435,  // 60-69
     440,  445,  450,  455,  460,  465,  470,  475,  480,  485,  // 70-79
     490,  495,  500,  505,  510,  515,  520,  525,  530,  535,  // 80-89
     540,  545,  550,  560,                                     // 90-93
};

// Group offsets of situations 100-239: one group each, 100-118 from 400, 119 at 423, and the
// rest above the first table's last group (560): 120-187 from 565, 189-239 from 661 to 711.
// 188 has no lines.
constexpr std::int16_t kSecondTable[kSecondSituationLast - kSecondSituationFirst + 1] = {
     400,  401,  402,  403,  404,  405,  406,  407,  408,  409,  // 100-109
     410,  411,  412,  413,  414,  415,  416,  417,  418,  423,  // 110-119
     565,  566,  567,  568,  569,  570,  571,  572,  573,  574,  // 120-129
     575,  576,  577,  578,  579,  580,  581,  582,  583,  584,  // 130-139
     585,  586,  587,  588,  589,  590,  591,  592,  593,  594,  // 140-149
     595,  596,  597,  598,  599,  600,  601,  602,  603,  604,  // 150-159
     605,  606,  607,  608,  609,  610,  611,  612,  613,  614,  // 160-169
     615,  616,  617,  618,  619,  620,  621,  622,  623,  624,  // 170-179
     625,  626,  627,  628,  629,  630,  631,  632,   -1,  661,  // 180-189
     662,  663,  664,  665,  666,  667,  668,  669,  670,  671,  // 190-199
     672,  673,  674,  675,  676,  677,  678,  679,  680,  681,  // 200-209
     682,  683,  684,  685,  686,  687,  688,  689,  690,  691,  // 210-219
     692,  693,  694,  695,  696,  697,  698,  699,  700,  701,  // 220-229
     702,  703,  704,  705,  706,  707,  708,  709,  710,  711,  // 230-239
};

// Gestures of the one figure whose speech base is 10000: a letter per line of a group, ' ' for
// none. It throws its arms up ('e') on the lines that boast or cheer (bets, raises, wins, its
// lead) and strokes its chin ('m') on the ones that brood or needle (checks, losses, the other
// player's lead); the greeting gets one of each. Groups below 10400 are in the first part.
struct GestureRow {
    std::int16_t group;  // less the part's first group
    const char* lines;
};

constexpr GestureRow kGesturesFirst[] = {
    {0, "em"},     // greeting
    {65, "e"},     // a new hand
    {120, "ee"},   // its lead
    {125, "mm"},   // the other player's lead
    {130, "e"},    // winning far ahead
    {135, "m"},    // losing to a runaway leader
};

constexpr GestureRow kGesturesSecond[] = {
    {279, "e e"},  // 679: winning at the showdown
    {280, "mm"},   // 680: losing to the player
    {281, "e"},    // 681: ahead in a close race
    {282, "m"},    // 682: behind in a close race
    {297, " e"},   // 697: winning, the other way of saying it
    {301, "m"},    // 701: checking
    {302, "e"},    // 702: betting
    {303, "ee"},   // 703: raising
    {305, "e"},    // 705: winning uncontested
    {306, "m"},    // 706: the player winning uncontested
    {308, "ee"},   // 708: winning with a strong hand
};

constexpr std::int32_t kGestureGroupFirst = 10000;
constexpr std::int32_t kGestureGroupSplit = 10400;
constexpr std::int32_t kGestureGroupEnd = 11000;

template <std::size_t N>
char Lookup(const GestureRow (&rows)[N], std::int32_t group, std::int32_t line) {
    for (const GestureRow& row : rows) {
        if (row.group != group) {
            continue;
        }
        for (std::int32_t i = 0; row.lines[i] != '\0'; ++i) {
            if (i == line) {
                const char code = row.lines[i];
                return code == 'e' || code == 'm' ? code : 0;
            }
        }
        return 0;
    }
    return 0;
}

}  // namespace

std::int32_t SituationGroupOffset(std::int32_t situation) {
    if (situation >= 0 && situation < kFirstSituationCount) {
        return kFirstTable[situation];
    }
    if (situation >= kSecondSituationFirst && situation <= kSecondSituationLast) {
        return kSecondTable[situation - kSecondSituationFirst];
    }
    return -1;
}

char GestureCode(std::int32_t group, std::int32_t line) {
    if (line < 0 || group < kGestureGroupFirst || group >= kGestureGroupEnd) {
        return 0;
    }
    if (group < kGestureGroupSplit) {
        return Lookup(kGesturesFirst, group - kGestureGroupFirst, line);
    }
    return Lookup(kGesturesSecond, group - kGestureGroupSplit, line);
}

}  // namespace client
