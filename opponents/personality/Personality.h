// A seat's personality: the profile of its character, the eleven groups loaded from it, the
// tournament mood and the size of a bet or raise in the spread-limit home games.
#pragma once

#include <cstdint>

#include "poker/table/StrategyGroups.h"

// Each writes its whole group from the profile's column. Profile 0 is drawn as Random(10) + 1
// inside the call; a profile outside 1-10 after that writes nothing.
void LoadBetSizingParams(StrategyGroups& groups, std::int16_t profile);
void LoadHoldemParams(StrategyGroups& groups, std::int16_t profile);
void LoadOmahaParams(StrategyGroups& groups, std::int16_t profile);
void LoadOmahaHiLoParams(StrategyGroups& groups, std::int16_t profile);
void LoadStudParams(StrategyGroups& groups, std::int16_t profile);
void LoadSplitStudParams(StrategyGroups& groups, std::int16_t profile);
void LoadDrawParams(StrategyGroups& groups, std::int16_t profile);
void LoadLowballParams(StrategyGroups& groups, std::int16_t profile);
void LoadFiveStudParams(StrategyGroups& groups, std::int16_t profile);
void LoadCincinnatiParams(StrategyGroups& groups, std::int16_t profile);
void LoadCrissCrossParams(StrategyGroups& groups, std::int16_t profile);
// All eleven, in the order above, with the same profile.
void LoadPersonality(StrategyGroups& groups, std::int16_t profile);

// The profile of a character id: computer characters 1-10 by the character map; above 10 (the
// human) the tutorial character's profile, a tutorial character outside 1-10 taken as 5; any
// other id profile 1.
std::int16_t ProfileForCharacter(std::int32_t characterId, std::int32_t tutorialCharacter);

// Bet-size class 4: always the maximum; 1-3 a row of the shares; any other class reads as 1.
inline constexpr std::int16_t kBetSizeMaximum = 4;
// The amount of a bet or raise between minimum and maximum (whole dollars) by the seat's shares
// and bet-size class. Never above the maximum; a minimum of 0 or less gives the maximum.
std::int32_t ChooseBetSize(const std::int16_t betSizing[kBetSizingParamCount], std::int16_t betSizeClass,
                           std::int32_t minimum, std::int32_t maximum);

// The seat's tournament standing for the mood.
struct MoodStanding {
    bool tournament;
    std::int32_t place;      // 1 when no other seat has more cash
    std::int32_t behind;     // richest other seat's cash less this seat's (negative for a leader)
    std::int32_t bigBet;     // the table's big bet
    std::int32_t handsLeft;  // tournament hands less hands played
};
// The mood 0-3 (normal, leading, chasing, desperate); the draws are made in a fixed order.
std::int16_t ComputeMood(const MoodStanding& standing);
