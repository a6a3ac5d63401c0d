/*
 * Turns a request for one strategy value of a seat into a slot number within a game's group, then
 * reads that slot from the seat's values. Nearly every getter ends in Whole for integer results or
 * Real for fractional ones; these bounds-check the slot, fetch its rule with GetParamRule and pass
 * rule, stored value and mood_ on to be read. Getters taking a caller's number first go through a
 * range helper, which traces a bad number. A bad slot gives 0 instead of a failure, so callers
 * need no error path. The slot numbers must match the row order of the profile tables, because
 * rule, value and bound all share the same index.
 */
#include "opponents/personality/StrategyGetters.h"

#include "engine/core/DebugTrace.h"
#include "opponents/personality/ParameterKinds.h"

namespace {

// The bound is the row count of the shared profile table, not a length kept by the seat. Each
// array that Values returns must therefore hold at least that many entries.
int GroupCount(StrategyGroup group) { return GetProfileTable(group).count; }

}  // namespace

// Picks the seat's own values for a group. The result is a bare pointer without a length, so the
// index has to be checked against GroupCount first, as Whole and Real do.
const std::int16_t* SeatStrategy::Values(StrategyGroup group) const {
    // There is no default case, which lets compilers warn when a new group is added to the enum
    // but not handled here.
    switch (group) {
        case StrategyGroup::kBetSizing:
            return groups_.betSizing;
        case StrategyGroup::kHoldem:
            return groups_.holdem;
        case StrategyGroup::kOmaha:
            return groups_.omaha;
        case StrategyGroup::kOmahaHiLo:
            return groups_.omahaHiLo;
        case StrategyGroup::kStud:
            return groups_.stud;
        case StrategyGroup::kSplitStud:
            return groups_.splitStud;
        case StrategyGroup::kDraw:
            return groups_.draw;
        case StrategyGroup::kLowball:
            return groups_.lowball;
        case StrategyGroup::kFiveStud:
            return groups_.fiveStud;
        case StrategyGroup::kCincinnati:
            return groups_.cincinnati;
        case StrategyGroup::kCrissCross:
            return groups_.crissCross;
    }
    // Reached only when group holds a number that is none of the enumerators, which a cast can
    // produce. It gives the function a return value on that path too.
    return groups_.betSizing;
}

// Reads a slot as an integer. The same index selects both the rule and the stored value, so the
// two orderings have to stay in step. Passing mood_ at read time leaves the stored value
// untouched.
std::int16_t SeatStrategy::Whole(StrategyGroup group, int index) const {
    // This must come before the lookups below, since a negative or too large index would read
    // outside the array. It also absorbs the -1 that ClassEntryIndex returns for a bad entry,
    // turning it into 0 without a second trace.
    if (index < 0 || index >= GroupCount(group)) return 0;
    return ReadWhole(GetParamRule(group, index), Values(group)[index], mood_);
}

// Fractional counterpart of Whole. Storage is the same 16-bit integer, and the fraction comes from
// ReadReal applying the slot's rule. The caller chooses the reading: GetDrawParam(4) takes draw
// slot 4 through Whole, while GetDrawWeight(4) takes the same slot through Real.
double SeatStrategy::Real(StrategyGroup group, int index) const {
    // Catches the -1 from StartPriorIndex as well, so a start prior for an impossible class or
    // player count reads as 0.0.
    if (index < 0 || index >= GroupCount(group)) return 0.0;
    return ReadReal(GetParamRule(group, index), Values(group)[index], mood_);
}

// Guards getters whose slot number comes from the caller. Both first and last are included in the
// range. A k inside it is still checked against the group's size by Whole, but that second check
// is silent.
std::int16_t SeatStrategy::Indexed(StrategyGroup group, std::int32_t k, std::int32_t first, std::int32_t last) const {
    if (k < first || k > last) {
        // A scoped enum does not convert to int by itself, so the group needs the cast to match
        // %d. The trace shows the group's position in StrategyGroup, for example 6 for kDraw.
        DebugTraceF("strategy: value %d of group %d out of range\n", static_cast<int>(k), static_cast<int>(group));
        return 0;
    }
    return Whole(group, k);
}

// Like Indexed but for fractional weights, with the lower end fixed at 4. That suits the four
// groups that use it, draw, lowball, Cincinnati and criss-cross, whose run of weights starts at
// slot 4 with the earlier-raise weight. The loose threshold in slot 2 is also fractional but lies
// outside this range. A group whose weights start elsewhere cannot use this helper as it stands.
double SeatStrategy::IndexedWeight(StrategyGroup group, std::int32_t k, std::int32_t last) const {
    if (k < 4 || k > last) {
        DebugTraceF("strategy: weight %d of group %d out of range\n", static_cast<int>(k), static_cast<int>(group));
        return 0.0;
    }
    return Real(group, k);
}

// Maps a start class and player count to a holdem slot. The priors form a grid of 6 classes by 7
// player counts, stored class by class from slot 27. Class 1 with 2 players gives 27, class 3 with
// 5 players gives 27 + 14 + 3 = 44, and class 6 with 8 players gives 68, the last one.
int SeatStrategy::StartPriorIndex(std::int16_t startClass, std::int16_t players) {
    // Both numbers need their own check. With 9 players in class 1 the formula would give 34,
    // which is a valid slot but belongs to class 2 with 2 players.
    if (startClass < 1 || startClass > 6 || players < 2 || players > 8) {
        DebugTraceF("strategy: start prior of class %d, %d players out of range\n", startClass, players);
        return -1;
    }
    return 27 + 7 * (startClass - 1) + (players - 2);
}

// Maps a zero-based entry to a slot in a class table that starts at first and holds count entries.
// For draw, 26 and 32 cover slots 26 to 57; for lowball, 25 and 69 cover slots 25 to 93. The -1
// for a bad entry is below every slot, so Whole answers 0.
int SeatStrategy::ClassEntryIndex(std::int16_t entry, int first, int count) {
    if (entry < 0 || entry >= count) {
        DebugTraceF("strategy: class table entry %d out of range\n", entry);
        return -1;
    }
    return first + entry;
}

// Gives integer access to draw slots by number, 0 to 59, class table included. Slot 59 is the one
// GetDrawOpenTrialChance reads, so adding a draw value at the end means raising this limit too.
std::int16_t SeatStrategy::GetDrawParam(std::int32_t k) const { return Indexed(StrategyGroup::kDraw, k, 0, 59); }
// Covers slots 4 to 11: the four raise and call weights followed by the four weights for standing
// pat or drawing one, two or three.
double SeatStrategy::GetDrawWeight(std::int32_t k) const { return IndexedWeight(StrategyGroup::kDraw, k, 11); }
// Takes a class from 0 to 31 and reads slots 26 to 57, so class 5 reads slot 31. These are the
// slots GetDrawClassTable reads too; the two differ in parameter type and in how a bad number is
// traced.
std::int16_t SeatStrategy::GetDrawClassRate(std::int32_t drawClass) const {
    // The class is tested before 26 is added, so a huge value cannot overflow the sum. A bad class
    // becomes -1, which Indexed rejects, so the trace reports -1 and not the class that was passed
    // in.
    return Indexed(StrategyGroup::kDraw, drawClass < 0 || drawClass > 31 ? -1 : 26 + drawClass, 26, 57);
}
// The upper limit 93 is the last entry of the lowball class table, since no lowball getter reads
// beyond it.
std::int16_t SeatStrategy::GetLowballParam(std::int32_t k) const { return Indexed(StrategyGroup::kLowball, k, 0, 93); }
// Ends at 10, one slot earlier than for draw, because lowball has three pat and drawing weights
// where draw has four. Slot 11 here is an integer chance.
double SeatStrategy::GetLowballWeight(std::int32_t k) const { return IndexedWeight(StrategyGroup::kLowball, k, 10); }
// Same scheme as the draw version with 69 classes from slot 25: class 0 reads slot 25 and class 68
// reads slot 93. Class 69 is turned into -1, traced and answered with 0.
std::int16_t SeatStrategy::GetLowballClassRate(std::int32_t lowballClass) const {
    return Indexed(StrategyGroup::kLowball, lowballClass < 0 || lowballClass > 68 ? -1 : 25 + lowballClass, 25, 93);
}
// Slots 0 to 22, ending with the prospect weight.
std::int16_t SeatStrategy::GetCincinnatiParam(std::int32_t k) const {
    return Indexed(StrategyGroup::kCincinnati, k, 0, 22);
}
// Only the four raise and call weights, slots 4 to 7. Slot 8 is already the integer call-only
// chance.
double SeatStrategy::GetCincinnatiWeight(std::int32_t k) const {
    return IndexedWeight(StrategyGroup::kCincinnati, k, 7);
}
// One slot longer than Cincinnati, because criss-cross adds the declare-both factor in slot 23.
std::int16_t SeatStrategy::GetCrissCrossParam(std::int32_t k) const {
    return Indexed(StrategyGroup::kCrissCross, k, 0, 23);
}
double SeatStrategy::GetCrissCrossWeight(std::int32_t k) const {
    return IndexedWeight(StrategyGroup::kCrissCross, k, 7);
}

// From here on the slot numbers are fixed by the row order of each group's table. Inserting a row
// in the middle of a group shifts every later slot, which means changing the getters, range limits
// and class table starts of that group together. Choosing Whole or Real is part of each slot's
// meaning and must fit its rule.
std::int16_t SeatStrategy::GetHoldemRaiseTrials() const { return Whole(StrategyGroup::kHoldem, 1); }
double SeatStrategy::GetHoldemLooseThreshold() const { return Real(StrategyGroup::kHoldem, 3); }
double SeatStrategy::GetHoldemDrawWeight() const { return Real(StrategyGroup::kHoldem, 6); }
double SeatStrategy::GetHoldemEarlierRaiseWeight() const { return Real(StrategyGroup::kHoldem, 7); }
double SeatStrategy::GetHoldemEarlierCallWeight() const { return Real(StrategyGroup::kHoldem, 8); }
double SeatStrategy::GetHoldemRoundRaiseWeight() const { return Real(StrategyGroup::kHoldem, 9); }
double SeatStrategy::GetHoldemRoundCallWeight() const { return Real(StrategyGroup::kHoldem, 10); }
std::int16_t SeatStrategy::GetHoldemCallOnlyChance() const { return Whole(StrategyGroup::kHoldem, 11); }
// Margins take three slots, 12 to 14, one per level. Slot 15 is the fair-share noise, so the
// offset has to stay within 0 to 2; the bounds check in Whole covers the entire group and would
// not notice a read from a neighbouring value.
std::int16_t SeatStrategy::GetHoldemRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kHoldem, 12 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetHoldemFairShareNoise() const { return Whole(StrategyGroup::kHoldem, 15); }
std::int16_t SeatStrategy::GetHoldemPotOddsNoise() const { return Whole(StrategyGroup::kHoldem, 16); }
// Again one slot per level, 17 to 19, directly before the raise-drop chance in slot 20.
std::int16_t SeatStrategy::GetHoldemRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kHoldem, 17 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetHoldemRaiseDropChance() const { return Whole(StrategyGroup::kHoldem, 20); }
std::int16_t SeatStrategy::GetHoldemReassessChance() const { return Whole(StrategyGroup::kHoldem, 21); }
std::int16_t SeatStrategy::GetHoldemBluffFactor() const { return Whole(StrategyGroup::kHoldem, 22); }
std::int16_t SeatStrategy::GetHoldemRaiseDeterrence() const { return Whole(StrategyGroup::kHoldem, 23); }
std::int16_t SeatStrategy::GetHoldemBluffSpread() const { return Whole(StrategyGroup::kHoldem, 24); }
std::int16_t SeatStrategy::GetHoldemThreeFlushFear() const { return Whole(StrategyGroup::kHoldem, 25); }
std::int16_t SeatStrategy::GetHoldemFourFlushFear() const { return Whole(StrategyGroup::kHoldem, 26); }
// StartPriorIndex does the range check and the trace. For a bad pair it returns -1, which Real
// turns into 0.0, so the caller sees a prior of zero.
double SeatStrategy::GetHoldemStartPrior(std::int16_t startClass, std::int16_t players) const {
    return Real(StrategyGroup::kHoldem, StartPriorIndex(startClass, players));
}
// Omaha numbering differs from holdem: the loose threshold is in slot 2 instead of 3 and the
// earlier-raise weight in 4 instead of 7. Slot numbers cannot be carried over between these two
// groups.
std::int16_t SeatStrategy::GetOmahaTrialChance() const { return Whole(StrategyGroup::kOmaha, 0); }
double SeatStrategy::GetOmahaLooseThreshold() const { return Real(StrategyGroup::kOmaha, 2); }
double SeatStrategy::GetOmahaEarlierRaiseWeight() const { return Real(StrategyGroup::kOmaha, 4); }
double SeatStrategy::GetOmahaEarlierCallWeight() const { return Real(StrategyGroup::kOmaha, 5); }
double SeatStrategy::GetOmahaRoundRaiseWeight() const { return Real(StrategyGroup::kOmaha, 6); }
double SeatStrategy::GetOmahaRoundCallWeight() const { return Real(StrategyGroup::kOmaha, 7); }
std::int16_t SeatStrategy::GetOmahaCallOnlyChance() const { return Whole(StrategyGroup::kOmaha, 8); }
// Slots 9 to 11, with the fair-share noise following in 12.
std::int16_t SeatStrategy::GetOmahaRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kOmaha, 9 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetOmahaFairShareNoise() const { return Whole(StrategyGroup::kOmaha, 12); }
std::int16_t SeatStrategy::GetOmahaPotOddsNoise() const { return Whole(StrategyGroup::kOmaha, 13); }
// Slots 14 to 16, with the raise-drop chance following in 17.
std::int16_t SeatStrategy::GetOmahaRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kOmaha, 14 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetOmahaRaiseDropChance() const { return Whole(StrategyGroup::kOmaha, 17); }
std::int16_t SeatStrategy::GetOmahaReassessChance() const { return Whole(StrategyGroup::kOmaha, 18); }
std::int16_t SeatStrategy::GetOmahaBluffFactor() const { return Whole(StrategyGroup::kOmaha, 19); }
std::int16_t SeatStrategy::GetOmahaRaiseDeterrence() const { return Whole(StrategyGroup::kOmaha, 20); }
std::int16_t SeatStrategy::GetOmahaBluffSpread() const { return Whole(StrategyGroup::kOmaha, 21); }
// Slots 22 to 28 hold Omaha's own hand and board values, placed after the betting values that
// other groups also have.
std::int16_t SeatStrategy::GetOmahaStraightDivisor() const { return Whole(StrategyGroup::kOmaha, 22); }
std::int16_t SeatStrategy::GetOmahaPairBonus() const { return Whole(StrategyGroup::kOmaha, 23); }
std::int16_t SeatStrategy::GetOmahaSuitBonus() const { return Whole(StrategyGroup::kOmaha, 24); }
std::int16_t SeatStrategy::GetOmahaHighCardBonus() const { return Whole(StrategyGroup::kOmaha, 25); }
std::int16_t SeatStrategy::GetOmahaBoardWeight() const { return Whole(StrategyGroup::kOmaha, 26); }
std::int16_t SeatStrategy::GetOmahaNonNutWeight() const { return Whole(StrategyGroup::kOmaha, 27); }
std::int16_t SeatStrategy::GetOmahaBoardThreatCut() const { return Whole(StrategyGroup::kOmaha, 28); }
// Hi-lo matches the Omaha slots only up to the call-only chance in slot 8.
std::int16_t SeatStrategy::GetOmahaHiLoTrialChance() const { return Whole(StrategyGroup::kOmahaHiLo, 0); }
double SeatStrategy::GetOmahaHiLoLooseThreshold() const { return Real(StrategyGroup::kOmahaHiLo, 2); }
double SeatStrategy::GetOmahaHiLoEarlierRaiseWeight() const { return Real(StrategyGroup::kOmahaHiLo, 4); }
double SeatStrategy::GetOmahaHiLoEarlierCallWeight() const { return Real(StrategyGroup::kOmahaHiLo, 5); }
double SeatStrategy::GetOmahaHiLoRoundRaiseWeight() const { return Real(StrategyGroup::kOmahaHiLo, 6); }
double SeatStrategy::GetOmahaHiLoRoundCallWeight() const { return Real(StrategyGroup::kOmahaHiLo, 7); }
std::int16_t SeatStrategy::GetOmahaHiLoCallOnlyChance() const { return Whole(StrategyGroup::kOmahaHiLo, 8); }
// There are no raise-margin or fair-share getters in this group, so the pot-odds noise follows at
// 9 where Omaha has it at 13. The later slots run four below Omaha's up to the high-card bonus.
std::int16_t SeatStrategy::GetOmahaHiLoPotOddsNoise() const { return Whole(StrategyGroup::kOmahaHiLo, 9); }
// Slots 10 to 12, one per level, with the raise-drop chance next in 13.
std::int16_t SeatStrategy::GetOmahaHiLoRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kOmahaHiLo, 10 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetOmahaHiLoRaiseDropChance() const { return Whole(StrategyGroup::kOmahaHiLo, 13); }
std::int16_t SeatStrategy::GetOmahaHiLoReassessChance() const { return Whole(StrategyGroup::kOmahaHiLo, 14); }
std::int16_t SeatStrategy::GetOmahaHiLoBluffFactor() const { return Whole(StrategyGroup::kOmahaHiLo, 15); }
std::int16_t SeatStrategy::GetOmahaHiLoRaiseDeterrence() const { return Whole(StrategyGroup::kOmahaHiLo, 16); }
std::int16_t SeatStrategy::GetOmahaHiLoBluffSpread() const { return Whole(StrategyGroup::kOmahaHiLo, 17); }
std::int16_t SeatStrategy::GetOmahaHiLoStraightDivisor() const { return Whole(StrategyGroup::kOmahaHiLo, 18); }
std::int16_t SeatStrategy::GetOmahaHiLoPairBonus() const { return Whole(StrategyGroup::kOmahaHiLo, 19); }
std::int16_t SeatStrategy::GetOmahaHiLoSuitBonus() const { return Whole(StrategyGroup::kOmahaHiLo, 20); }
std::int16_t SeatStrategy::GetOmahaHiLoHighCardBonus() const { return Whole(StrategyGroup::kOmahaHiLo, 21); }
// This value has no Omaha counterpart. It takes up one slot, so the three getters after it run
// three below Omaha's numbers instead of four.
std::int16_t SeatStrategy::GetOmahaHiLoLowBonus() const { return Whole(StrategyGroup::kOmahaHiLo, 22); }
std::int16_t SeatStrategy::GetOmahaHiLoBoardWeight() const { return Whole(StrategyGroup::kOmahaHiLo, 23); }
std::int16_t SeatStrategy::GetOmahaHiLoNonNutWeight() const { return Whole(StrategyGroup::kOmahaHiLo, 24); }
std::int16_t SeatStrategy::GetOmahaHiLoBoardThreatCut() const { return Whole(StrategyGroup::kOmahaHiLo, 25); }
// The stud betting slots run one below Omaha's: the loose threshold is in 1 instead of 2, and the
// bluff spread in 20 instead of 21.
double SeatStrategy::GetStudLooseThreshold() const { return Real(StrategyGroup::kStud, 1); }
double SeatStrategy::GetStudEarlierRaiseWeight() const { return Real(StrategyGroup::kStud, 3); }
double SeatStrategy::GetStudEarlierCallWeight() const { return Real(StrategyGroup::kStud, 4); }
double SeatStrategy::GetStudRoundRaiseWeight() const { return Real(StrategyGroup::kStud, 5); }
double SeatStrategy::GetStudRoundCallWeight() const { return Real(StrategyGroup::kStud, 6); }
std::int16_t SeatStrategy::GetStudCallOnlyChance() const { return Whole(StrategyGroup::kStud, 7); }
// Slots 8 to 10, before the fair-share noise in 11.
std::int16_t SeatStrategy::GetStudRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kStud, 8 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetStudFairShareNoise() const { return Whole(StrategyGroup::kStud, 11); }
std::int16_t SeatStrategy::GetStudPotOddsNoise() const { return Whole(StrategyGroup::kStud, 12); }
// Slots 13 to 15, before the raise-drop chance in 16.
std::int16_t SeatStrategy::GetStudRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kStud, 13 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetStudRaiseDropChance() const { return Whole(StrategyGroup::kStud, 16); }
std::int16_t SeatStrategy::GetStudReassessChance() const { return Whole(StrategyGroup::kStud, 17); }
std::int16_t SeatStrategy::GetStudBluffFactor() const { return Whole(StrategyGroup::kStud, 18); }
std::int16_t SeatStrategy::GetStudRaiseDeterrence() const { return Whole(StrategyGroup::kStud, 19); }
std::int16_t SeatStrategy::GetStudBluffSpread() const { return Whole(StrategyGroup::kStud, 20); }
std::int16_t SeatStrategy::GetStudFirstRoundRaiseGate() const { return Whole(StrategyGroup::kStud, 21); }
// Split stud uses the same slot numbers as stud for every getter, but reads its own group, so the
// two games can hold different values. A change of layout in one does not carry over to the other.
double SeatStrategy::GetSplitStudLooseThreshold() const { return Real(StrategyGroup::kSplitStud, 1); }
double SeatStrategy::GetSplitStudEarlierRaiseWeight() const { return Real(StrategyGroup::kSplitStud, 3); }
double SeatStrategy::GetSplitStudEarlierCallWeight() const { return Real(StrategyGroup::kSplitStud, 4); }
double SeatStrategy::GetSplitStudRoundRaiseWeight() const { return Real(StrategyGroup::kSplitStud, 5); }
double SeatStrategy::GetSplitStudRoundCallWeight() const { return Real(StrategyGroup::kSplitStud, 6); }
std::int16_t SeatStrategy::GetSplitStudCallOnlyChance() const { return Whole(StrategyGroup::kSplitStud, 7); }
std::int16_t SeatStrategy::GetSplitStudRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kSplitStud, 8 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetSplitStudFairShareNoise() const { return Whole(StrategyGroup::kSplitStud, 11); }
std::int16_t SeatStrategy::GetSplitStudPotOddsNoise() const { return Whole(StrategyGroup::kSplitStud, 12); }
std::int16_t SeatStrategy::GetSplitStudRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kSplitStud, 13 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetSplitStudRaiseDropChance() const { return Whole(StrategyGroup::kSplitStud, 16); }
std::int16_t SeatStrategy::GetSplitStudReassessChance() const { return Whole(StrategyGroup::kSplitStud, 17); }
std::int16_t SeatStrategy::GetSplitStudBluffFactor() const { return Whole(StrategyGroup::kSplitStud, 18); }
std::int16_t SeatStrategy::GetSplitStudRaiseDeterrence() const { return Whole(StrategyGroup::kSplitStud, 19); }
std::int16_t SeatStrategy::GetSplitStudBluffSpread() const { return Whole(StrategyGroup::kSplitStud, 20); }
std::int16_t SeatStrategy::GetSplitStudFirstRoundRaiseGate() const { return Whole(StrategyGroup::kSplitStud, 21); }
// Draw follows Omaha's numbering from the loose threshold to the round-call weight in slot 7, then
// departs from it.
std::int16_t SeatStrategy::GetDrawCheckWeight() const { return Whole(StrategyGroup::kDraw, 0); }
double SeatStrategy::GetDrawLooseThreshold() const { return Real(StrategyGroup::kDraw, 2); }
double SeatStrategy::GetDrawEarlierRaiseWeight() const { return Real(StrategyGroup::kDraw, 4); }
double SeatStrategy::GetDrawEarlierCallWeight() const { return Real(StrategyGroup::kDraw, 5); }
double SeatStrategy::GetDrawRoundRaiseWeight() const { return Real(StrategyGroup::kDraw, 6); }
double SeatStrategy::GetDrawRoundCallWeight() const { return Real(StrategyGroup::kDraw, 7); }
// The four weights in slots 8 to 11 depend on how many cards were drawn. They push the call-only
// chance to slot 12, and the betting values after it run four above Omaha's.
double SeatStrategy::GetDrawPatWeight() const { return Real(StrategyGroup::kDraw, 8); }
double SeatStrategy::GetDrawDrewOneWeight() const { return Real(StrategyGroup::kDraw, 9); }
double SeatStrategy::GetDrawDrewTwoWeight() const { return Real(StrategyGroup::kDraw, 10); }
double SeatStrategy::GetDrawDrewThreeWeight() const { return Real(StrategyGroup::kDraw, 11); }
std::int16_t SeatStrategy::GetDrawCallOnlyChance() const { return Whole(StrategyGroup::kDraw, 12); }
// Slots 13 to 15, one per level.
std::int16_t SeatStrategy::GetDrawRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kDraw, 13 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetDrawFairShareNoise() const { return Whole(StrategyGroup::kDraw, 16); }
std::int16_t SeatStrategy::GetDrawPotOddsNoise() const { return Whole(StrategyGroup::kDraw, 17); }
// Slots 18 to 20, one per level.
std::int16_t SeatStrategy::GetDrawRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kDraw, 18 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetDrawRaiseDropChance() const { return Whole(StrategyGroup::kDraw, 21); }
std::int16_t SeatStrategy::GetDrawReassessChance() const { return Whole(StrategyGroup::kDraw, 22); }
std::int16_t SeatStrategy::GetDrawBluffFactor() const { return Whole(StrategyGroup::kDraw, 23); }
std::int16_t SeatStrategy::GetDrawRaiseDeterrence() const { return Whole(StrategyGroup::kDraw, 24); }
std::int16_t SeatStrategy::GetDrawBluffSpread() const { return Whole(StrategyGroup::kDraw, 25); }
// For a bad entry ClassEntryIndex traces the entry itself, and Whole then returns 0 for the -1.
// Entry 31 is the last valid one and reads slot 57.
std::int16_t SeatStrategy::GetDrawClassTable(std::int16_t entry) const {
    return Whole(StrategyGroup::kDraw, ClassEntryIndex(entry, 26, 32));
}
// The class table ends at slot 57, so this and the next value sit behind it. Enlarging the table
// would move both.
std::int16_t SeatStrategy::GetDrawGambleChance() const { return Whole(StrategyGroup::kDraw, 58); }
std::int16_t SeatStrategy::GetDrawOpenTrialChance() const { return Whole(StrategyGroup::kDraw, 59); }
// Lowball matches the draw slots up to the drew-one weight in slot 9.
std::int16_t SeatStrategy::GetLowballCheckWeight() const { return Whole(StrategyGroup::kLowball, 0); }
double SeatStrategy::GetLowballLooseThreshold() const { return Real(StrategyGroup::kLowball, 2); }
double SeatStrategy::GetLowballEarlierRaiseWeight() const { return Real(StrategyGroup::kLowball, 4); }
double SeatStrategy::GetLowballEarlierCallWeight() const { return Real(StrategyGroup::kLowball, 5); }
double SeatStrategy::GetLowballRoundRaiseWeight() const { return Real(StrategyGroup::kLowball, 6); }
double SeatStrategy::GetLowballRoundCallWeight() const { return Real(StrategyGroup::kLowball, 7); }
double SeatStrategy::GetLowballPatWeight() const { return Real(StrategyGroup::kLowball, 8); }
double SeatStrategy::GetLowballDrewOneWeight() const { return Real(StrategyGroup::kLowball, 9); }
// A single weight stands here where draw has separate ones for two and three cards. The values
// from the call-only chance to the bluff spread therefore sit one slot lower than in draw.
double SeatStrategy::GetLowballDrewMoreWeight() const { return Real(StrategyGroup::kLowball, 10); }
std::int16_t SeatStrategy::GetLowballCallOnlyChance() const { return Whole(StrategyGroup::kLowball, 11); }
// Slots 12 to 14, one per level.
std::int16_t SeatStrategy::GetLowballRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kLowball, 12 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetLowballFairShareNoise() const { return Whole(StrategyGroup::kLowball, 15); }
std::int16_t SeatStrategy::GetLowballPotOddsNoise() const { return Whole(StrategyGroup::kLowball, 16); }
// Slots 17 to 19, one per level.
std::int16_t SeatStrategy::GetLowballRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kLowball, 17 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetLowballRaiseDropChance() const { return Whole(StrategyGroup::kLowball, 20); }
std::int16_t SeatStrategy::GetLowballReassessChance() const { return Whole(StrategyGroup::kLowball, 21); }
std::int16_t SeatStrategy::GetLowballBluffFactor() const { return Whole(StrategyGroup::kLowball, 22); }
std::int16_t SeatStrategy::GetLowballRaiseDeterrence() const { return Whole(StrategyGroup::kLowball, 23); }
std::int16_t SeatStrategy::GetLowballBluffSpread() const { return Whole(StrategyGroup::kLowball, 24); }
// The table fills the end of the lowball range: entry 0 reads slot 25, right after the bluff
// spread in 24, and entry 68 reads slot 93.
std::int16_t SeatStrategy::GetLowballClassTable(std::int16_t entry) const {
    return Whole(StrategyGroup::kLowball, ClassEntryIndex(entry, 25, 69));
}
// Five-card stud repeats the stud slot numbers throughout, including the first-round raise gate in
// 21, again with values of its own.
double SeatStrategy::GetFiveStudLooseThreshold() const { return Real(StrategyGroup::kFiveStud, 1); }
double SeatStrategy::GetFiveStudEarlierRaiseWeight() const { return Real(StrategyGroup::kFiveStud, 3); }
double SeatStrategy::GetFiveStudEarlierCallWeight() const { return Real(StrategyGroup::kFiveStud, 4); }
double SeatStrategy::GetFiveStudRoundRaiseWeight() const { return Real(StrategyGroup::kFiveStud, 5); }
double SeatStrategy::GetFiveStudRoundCallWeight() const { return Real(StrategyGroup::kFiveStud, 6); }
std::int16_t SeatStrategy::GetFiveStudCallOnlyChance() const { return Whole(StrategyGroup::kFiveStud, 7); }
std::int16_t SeatStrategy::GetFiveStudRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kFiveStud, 8 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetFiveStudFairShareNoise() const { return Whole(StrategyGroup::kFiveStud, 11); }
std::int16_t SeatStrategy::GetFiveStudPotOddsNoise() const { return Whole(StrategyGroup::kFiveStud, 12); }
std::int16_t SeatStrategy::GetFiveStudRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kFiveStud, 13 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetFiveStudRaiseDropChance() const { return Whole(StrategyGroup::kFiveStud, 16); }
std::int16_t SeatStrategy::GetFiveStudReassessChance() const { return Whole(StrategyGroup::kFiveStud, 17); }
std::int16_t SeatStrategy::GetFiveStudBluffFactor() const { return Whole(StrategyGroup::kFiveStud, 18); }
std::int16_t SeatStrategy::GetFiveStudRaiseDeterrence() const { return Whole(StrategyGroup::kFiveStud, 19); }
std::int16_t SeatStrategy::GetFiveStudBluffSpread() const { return Whole(StrategyGroup::kFiveStud, 20); }
std::int16_t SeatStrategy::GetFiveStudFirstRoundRaiseGate() const { return Whole(StrategyGroup::kFiveStud, 21); }
// Cincinnati shares Omaha's slots from the loose threshold in 2 to the bluff spread in 21. Slot 22
// then differs: the prospect weight here, the straight divisor in Omaha.
std::int16_t SeatStrategy::GetCincinnatiCheckWeight() const { return Whole(StrategyGroup::kCincinnati, 0); }
double SeatStrategy::GetCincinnatiLooseThreshold() const { return Real(StrategyGroup::kCincinnati, 2); }
double SeatStrategy::GetCincinnatiEarlierRaiseWeight() const { return Real(StrategyGroup::kCincinnati, 4); }
double SeatStrategy::GetCincinnatiEarlierCallWeight() const { return Real(StrategyGroup::kCincinnati, 5); }
double SeatStrategy::GetCincinnatiRoundRaiseWeight() const { return Real(StrategyGroup::kCincinnati, 6); }
double SeatStrategy::GetCincinnatiRoundCallWeight() const { return Real(StrategyGroup::kCincinnati, 7); }
std::int16_t SeatStrategy::GetCincinnatiCallOnlyChance() const { return Whole(StrategyGroup::kCincinnati, 8); }
// Slots 9 to 11, one per level.
std::int16_t SeatStrategy::GetCincinnatiRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kCincinnati, 9 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetCincinnatiFairShareNoise() const { return Whole(StrategyGroup::kCincinnati, 12); }
std::int16_t SeatStrategy::GetCincinnatiPotOddsNoise() const { return Whole(StrategyGroup::kCincinnati, 13); }
// Slots 14 to 16, one per level.
std::int16_t SeatStrategy::GetCincinnatiRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kCincinnati, 14 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetCincinnatiRaiseDropChance() const { return Whole(StrategyGroup::kCincinnati, 17); }
std::int16_t SeatStrategy::GetCincinnatiReassessChance() const { return Whole(StrategyGroup::kCincinnati, 18); }
std::int16_t SeatStrategy::GetCincinnatiBluffFactor() const { return Whole(StrategyGroup::kCincinnati, 19); }
std::int16_t SeatStrategy::GetCincinnatiRaiseDeterrence() const { return Whole(StrategyGroup::kCincinnati, 20); }
std::int16_t SeatStrategy::GetCincinnatiBluffSpread() const { return Whole(StrategyGroup::kCincinnati, 21); }
std::int16_t SeatStrategy::GetCincinnatiProspectWeight() const { return Whole(StrategyGroup::kCincinnati, 22); }
// Criss-cross uses the Cincinnati slot numbers from 0 to 22, read from its own group.
std::int16_t SeatStrategy::GetCrissCrossCheckWeight() const { return Whole(StrategyGroup::kCrissCross, 0); }
double SeatStrategy::GetCrissCrossLooseThreshold() const { return Real(StrategyGroup::kCrissCross, 2); }
double SeatStrategy::GetCrissCrossEarlierRaiseWeight() const { return Real(StrategyGroup::kCrissCross, 4); }
double SeatStrategy::GetCrissCrossEarlierCallWeight() const { return Real(StrategyGroup::kCrissCross, 5); }
double SeatStrategy::GetCrissCrossRoundRaiseWeight() const { return Real(StrategyGroup::kCrissCross, 6); }
double SeatStrategy::GetCrissCrossRoundCallWeight() const { return Real(StrategyGroup::kCrissCross, 7); }
std::int16_t SeatStrategy::GetCrissCrossCallOnlyChance() const { return Whole(StrategyGroup::kCrissCross, 8); }
std::int16_t SeatStrategy::GetCrissCrossRaiseMargin(std::int16_t level) const {
    return Whole(StrategyGroup::kCrissCross, 9 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetCrissCrossFairShareNoise() const { return Whole(StrategyGroup::kCrissCross, 12); }
std::int16_t SeatStrategy::GetCrissCrossPotOddsNoise() const { return Whole(StrategyGroup::kCrissCross, 13); }
std::int16_t SeatStrategy::GetCrissCrossRaiseChance(std::int16_t level) const {
    return Whole(StrategyGroup::kCrissCross, 14 + LevelOffset(level));
}
std::int16_t SeatStrategy::GetCrissCrossRaiseDropChance() const { return Whole(StrategyGroup::kCrissCross, 17); }
std::int16_t SeatStrategy::GetCrissCrossReassessChance() const { return Whole(StrategyGroup::kCrissCross, 18); }
std::int16_t SeatStrategy::GetCrissCrossBluffFactor() const { return Whole(StrategyGroup::kCrissCross, 19); }
std::int16_t SeatStrategy::GetCrissCrossRaiseDeterrence() const { return Whole(StrategyGroup::kCrissCross, 20); }
std::int16_t SeatStrategy::GetCrissCrossBluffSpread() const { return Whole(StrategyGroup::kCrissCross, 21); }
std::int16_t SeatStrategy::GetCrissCrossProspectWeight() const { return Whole(StrategyGroup::kCrissCross, 22); }
// The one value Cincinnati lacks. It is the last slot that GetCrissCrossParam accepts.
std::int16_t SeatStrategy::GetCrissCrossDeclareBothFactor() const { return Whole(StrategyGroup::kCrissCross, 23); }
