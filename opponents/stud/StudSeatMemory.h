// What the stud deciders keep of each seat between their calls within a hand: the street last
// analysed, the plan, the per-street and per-hand random factors, the showdown counts and the
// completions. One table of eight entries by seat number for the whole run, not saved; the stud
// deal script resets a seat's markers, the redeal all eight. Beside it the table-wide values the
// scripts renew before a betting round: the high spade in play (High Chicago) and each seat's
// board value (5 Card Stud).
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandValue.h"

// StudPlan.
inline constexpr std::int16_t STUD_PLAN_REASSESS = 1;
inline constexpr std::int16_t STUD_PLAN_CALL = 2;
inline constexpr std::int16_t STUD_PLAN_RAISE_1 = 3;
inline constexpr std::int16_t STUD_PLAN_RAISE_2 = 4;
inline constexpr std::int16_t STUD_PLAN_RAISE_3 = 5;
inline constexpr std::int16_t STUD_PLAN_LOCK = 6;
inline constexpr std::int16_t STUD_PLAN_EVEN_SPLIT = 7;
inline constexpr std::int16_t STUD_PLAN_SPADE_ACE_SHOWN = 8;
inline constexpr std::int16_t STUD_PLAN_SPLIT_CARD_HELD = 9;
inline constexpr std::int16_t STUD_PLAN_NEAR_LOCK = 10;
inline constexpr std::int16_t STUD_PLAN_BLUFF_1 = 11;
inline constexpr std::int16_t STUD_PLAN_BLUFF_2 = 12;
inline constexpr std::int16_t STUD_PLAN_BLUFF_3 = 13;

inline constexpr int kStudSeats = 8;

struct StudSeatMemoryEntry {
    std::int16_t streetMarker = -1;  // cards dealt when the street was last analysed; -1 a new hand
    std::int16_t potMatchStreet = -1;
    std::int16_t plan = 0;
    std::int16_t bluffOffset = 0;
    std::int16_t upcardThreat = 0;  // 0-10
    std::int32_t hiddenStrength = 0;
    std::int16_t playersInAtAnalysis = 0;
    double winChance = 0;
    double streetFactor = 0;
    double opponentNoise[kStudSeats] = {};
    std::int32_t beats[kStudSeats] = {};
    std::int32_t ties[kStudSeats] = {};
    std::int32_t loses[kStudSeats] = {};
    std::int16_t completions[10] = {};
    // Split-pot games.
    std::int32_t opponentShowsSpadeAce = 0;
    double highChance = 0;
    double secondChance = 0;
    std::int32_t splitCounts[kStudSeats][9] = {};
    std::int16_t lowCompletions[10] = {};
    // 5 Card Stud: some live opponent's board value is above the seat's.
    std::int32_t boardFlag = 0;
};

// The entry of seat 0-7; null for any other number.
StudSeatMemoryEntry* StudSeatMemory(std::int32_t seat);
// The street marker and pot-match street of seat 0-7 become -1; any other number resets all eight.
void ResetStudSeatMarkers(std::int32_t seat);
// Every entry back to its first state (tests and benchmarks).
void ClearStudSeatMemory();

// High Chicago's half-pot card, written by FindHighSpadeInPlay.
Card GetHighSpadeInPlay();
void SetHighSpadeInPlay(Card card);

// 5 Card Stud: the best hand the seat's up cards make with one more card not showing; the lowest
// value (high card, no ranks) for a seat out of the hand or a number outside 0-7.
HandValue GetFiveStudBoardValue(std::int32_t seat);
void SetFiveStudBoardValue(std::int32_t seat, HandValue value);

// Pass the Trash: the cards a seat passed and kept at its last choice.
const CardSet& GetTrashPassed(std::int32_t seat);
const CardSet& GetTrashKept(std::int32_t seat);
void SetTrashCards(std::int32_t seat, const CardSet& passed, const CardSet& kept);
