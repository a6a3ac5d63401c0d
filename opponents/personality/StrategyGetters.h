// The strategy getters of a seat: every parameter handed out in the form a decision needs and
// bent by the seat's mood (see ParameterKinds), over the seat's eleven groups. A reader is made
// for one decision from the seat's groups and mood; it keeps no state of its own.
#pragma once

#include <cstdint>

#include "opponents/personality/ProfileTables.h"
#include "poker/table/StrategyGroups.h"

// Gives read-only access to a seat's strategy values by two routes: by number for draw, lowball,
// Cincinnati and criss-cross, and by named getter for ten groups. The constructor supplies the
// groups and the mood, and since the other methods are const or static, they may be called in any
// order. Return types follow the kind of value: thresholds, weights and start priors are double,
// the other parameters 16-bit integers. The private helpers divide the same way, with Whole and
// Indexed giving integers, Real and IndexedWeight giving doubles, and static functions turning a
// level, class or table entry into an index.
class SeatStrategy {
public:
    // Binds to the caller's groups but copies the mood. The groups must therefore outlive the
    // reader, and a temporary passed here would leave the reference dangling once the full
    // expression ends. A mood that changes later needs a new reader.
    SeatStrategy(const StrategyGroups& groups, std::int16_t mood) : groups_(groups), mood_(mood) {}

    // This is the mood as it was at construction, not a live view of the seat.
    std::int16_t GetMood() const { return mood_; }
    // The stored values of a group, in its index order.
    const std::int16_t* Values(StrategyGroup group) const;

    // Indexed reading by the value's number in its group. An index outside the group, a weight
    // index outside the group's weights or a class outside its table reads 0.
    std::int16_t GetDrawParam(std::int32_t k) const;
    // The range 4-11 holds eight numbers, as many as the draw weights that have named getters
    // further down. Here k is still the value's number in the whole group, not a position among
    // the weights, so 0 does not mean the first weight but lies out of range. The resulting 0
    // looks the same as a weight that is really 0.
    double GetDrawWeight(std::int32_t k) const;  // k 4-11
    // Takes a wider integer than the named table getter. An out-of-range class such as 65537
    // arrives intact and can be refused, whereas narrowed to 16 bits it would wrap to 1 and pass
    // for a real entry.
    std::int16_t GetDrawClassRate(std::int32_t drawClass) const;
    std::int16_t GetLowballParam(std::int32_t k) const;
    // The range ends one earlier than for draw, so k 11 is a weight there but reads 0 here. Code
    // that loops over the weights of both games needs a separate limit for each.
    double GetLowballWeight(std::int32_t k) const;  // k 4-10
    // A rate of 0 may be a stored value or the answer for a class outside the table, so callers
    // that must tell them apart have to check the class first.
    std::int16_t GetLowballClassRate(std::int32_t lowballClass) const;
    std::int16_t GetCincinnatiParam(std::int32_t k) const;
    // Only four weights exist here, so 8 is already out of range although it is a valid weight
    // number for draw and lowball.
    double GetCincinnatiWeight(std::int32_t k) const;  // k 4-7
    std::int16_t GetCrissCrossParam(std::int32_t k) const;
    // Shares the Cincinnati range, 4-7, but reads the criss-cross group, so the two are not
    // interchangeable.
    double GetCrissCrossWeight(std::int32_t k) const;  // k 4-7

    // Named reading, one getter per parameter. Levels: 1, 2, anything else 3.
    // HoldemParams
    std::int16_t GetHoldemRaiseTrials() const;
    // Returned as a double, as are the weights below; keeping the result in an integer would drop
    // any fraction.
    double GetHoldemLooseThreshold() const;
    double GetHoldemDrawWeight() const;
    double GetHoldemEarlierRaiseWeight() const;
    double GetHoldemEarlierCallWeight() const;
    double GetHoldemRoundRaiseWeight() const;
    double GetHoldemRoundCallWeight() const;
    std::int16_t GetHoldemCallOnlyChance() const;
    // An unexpected level is not refused: 0, a negative number or 7 is treated as level 3, so a
    // wrong level yields a plausible margin instead of an error.
    std::int16_t GetHoldemRaiseMargin(std::int16_t level) const;
    std::int16_t GetHoldemFairShareNoise() const;
    std::int16_t GetHoldemPotOddsNoise() const;
    std::int16_t GetHoldemRaiseChance(std::int16_t level) const;
    std::int16_t GetHoldemRaiseDropChance() const;
    std::int16_t GetHoldemReassessChance() const;
    std::int16_t GetHoldemBluffFactor() const;
    std::int16_t GetHoldemRaiseDeterrence() const;
    std::int16_t GetHoldemBluffSpread() const;
    std::int16_t GetHoldemThreeFlushFear() const;
    std::int16_t GetHoldemFourFlushFear() const;
    // Class 1-6, players dealt 2-8.
    double GetHoldemStartPrior(std::int16_t startClass, std::int16_t players) const;
    // OmahaParams
    std::int16_t GetOmahaTrialChance() const;
    double GetOmahaLooseThreshold() const;
    double GetOmahaEarlierRaiseWeight() const;
    double GetOmahaEarlierCallWeight() const;
    double GetOmahaRoundRaiseWeight() const;
    double GetOmahaRoundCallWeight() const;
    std::int16_t GetOmahaCallOnlyChance() const;
    // Follows the same level rule as the hold'em margin, with values from the Omaha group.
    std::int16_t GetOmahaRaiseMargin(std::int16_t level) const;
    std::int16_t GetOmahaFairShareNoise() const;
    std::int16_t GetOmahaPotOddsNoise() const;
    std::int16_t GetOmahaRaiseChance(std::int16_t level) const;
    std::int16_t GetOmahaRaiseDropChance() const;
    std::int16_t GetOmahaReassessChance() const;
    std::int16_t GetOmahaBluffFactor() const;
    std::int16_t GetOmahaRaiseDeterrence() const;
    std::int16_t GetOmahaBluffSpread() const;
    std::int16_t GetOmahaStraightDivisor() const;
    std::int16_t GetOmahaPairBonus() const;
    std::int16_t GetOmahaSuitBonus() const;
    std::int16_t GetOmahaHighCardBonus() const;
    std::int16_t GetOmahaBoardWeight() const;
    std::int16_t GetOmahaNonNutWeight() const;
    std::int16_t GetOmahaBoardThreatCut() const;
    // OmahaHiLoParams
    std::int16_t GetOmahaHiLoTrialChance() const;
    double GetOmahaHiLoLooseThreshold() const;
    double GetOmahaHiLoEarlierRaiseWeight() const;
    double GetOmahaHiLoEarlierCallWeight() const;
    double GetOmahaHiLoRoundRaiseWeight() const;
    double GetOmahaHiLoRoundCallWeight() const;
    std::int16_t GetOmahaHiLoCallOnlyChance() const;
    // Unlike plain Omaha, the hi-lo group offers neither a raise margin nor a fair-share noise, so
    // code shared by the two games cannot assume that every Omaha getter has a hi-lo twin.
    std::int16_t GetOmahaHiLoPotOddsNoise() const;
    std::int16_t GetOmahaHiLoRaiseChance(std::int16_t level) const;
    std::int16_t GetOmahaHiLoRaiseDropChance() const;
    std::int16_t GetOmahaHiLoReassessChance() const;
    std::int16_t GetOmahaHiLoBluffFactor() const;
    std::int16_t GetOmahaHiLoRaiseDeterrence() const;
    std::int16_t GetOmahaHiLoBluffSpread() const;
    std::int16_t GetOmahaHiLoStraightDivisor() const;
    std::int16_t GetOmahaHiLoPairBonus() const;
    std::int16_t GetOmahaHiLoSuitBonus() const;
    std::int16_t GetOmahaHiLoHighCardBonus() const;
    // Has no counterpart among the plain Omaha getters.
    std::int16_t GetOmahaHiLoLowBonus() const;
    std::int16_t GetOmahaHiLoBoardWeight() const;
    std::int16_t GetOmahaHiLoNonNutWeight() const;
    std::int16_t GetOmahaHiLoBoardThreatCut() const;
    // StudParams
    double GetStudLooseThreshold() const;
    double GetStudEarlierRaiseWeight() const;
    double GetStudEarlierCallWeight() const;
    double GetStudRoundRaiseWeight() const;
    double GetStudRoundCallWeight() const;
    std::int16_t GetStudCallOnlyChance() const;
    std::int16_t GetStudRaiseMargin(std::int16_t level) const;
    std::int16_t GetStudFairShareNoise() const;
    std::int16_t GetStudPotOddsNoise() const;
    std::int16_t GetStudRaiseChance(std::int16_t level) const;
    std::int16_t GetStudRaiseDropChance() const;
    std::int16_t GetStudReassessChance() const;
    std::int16_t GetStudBluffFactor() const;
    std::int16_t GetStudRaiseDeterrence() const;
    std::int16_t GetStudBluffSpread() const;
    // The three stud families, Stud, SplitStud and FiveStud, expose the same set of getters, this
    // one included. A parameter added to one of them needs a decision about the other two.
    std::int16_t GetStudFirstRoundRaiseGate() const;
    // SplitStudParams
    double GetSplitStudLooseThreshold() const;
    double GetSplitStudEarlierRaiseWeight() const;
    double GetSplitStudEarlierCallWeight() const;
    double GetSplitStudRoundRaiseWeight() const;
    double GetSplitStudRoundCallWeight() const;
    std::int16_t GetSplitStudCallOnlyChance() const;
    std::int16_t GetSplitStudRaiseMargin(std::int16_t level) const;
    std::int16_t GetSplitStudFairShareNoise() const;
    std::int16_t GetSplitStudPotOddsNoise() const;
    std::int16_t GetSplitStudRaiseChance(std::int16_t level) const;
    std::int16_t GetSplitStudRaiseDropChance() const;
    std::int16_t GetSplitStudReassessChance() const;
    std::int16_t GetSplitStudBluffFactor() const;
    std::int16_t GetSplitStudRaiseDeterrence() const;
    std::int16_t GetSplitStudBluffSpread() const;
    std::int16_t GetSplitStudFirstRoundRaiseGate() const;
    // DrawParams
    std::int16_t GetDrawCheckWeight() const;
    double GetDrawLooseThreshold() const;
    double GetDrawEarlierRaiseWeight() const;
    double GetDrawEarlierCallWeight() const;
    double GetDrawRoundRaiseWeight() const;
    double GetDrawRoundCallWeight() const;
    // This and the next three getters are the draw weights that go beyond the four earlier and
    // round weights found in every named family.
    double GetDrawPatWeight() const;
    double GetDrawDrewOneWeight() const;
    double GetDrawDrewTwoWeight() const;
    double GetDrawDrewThreeWeight() const;
    std::int16_t GetDrawCallOnlyChance() const;
    std::int16_t GetDrawRaiseMargin(std::int16_t level) const;
    std::int16_t GetDrawFairShareNoise() const;
    std::int16_t GetDrawPotOddsNoise() const;
    std::int16_t GetDrawRaiseChance(std::int16_t level) const;
    std::int16_t GetDrawRaiseDropChance() const;
    std::int16_t GetDrawReassessChance() const;
    std::int16_t GetDrawBluffFactor() const;
    std::int16_t GetDrawRaiseDeterrence() const;
    std::int16_t GetDrawBluffSpread() const;
    // Entry 0-31, per mille.
    std::int16_t GetDrawClassTable(std::int16_t entry) const;
    std::int16_t GetDrawGambleChance() const;
    std::int16_t GetDrawOpenTrialChance() const;
    // LowballParams
    std::int16_t GetLowballCheckWeight() const;
    double GetLowballLooseThreshold() const;
    double GetLowballEarlierRaiseWeight() const;
    double GetLowballEarlierCallWeight() const;
    double GetLowballRoundRaiseWeight() const;
    double GetLowballRoundCallWeight() const;
    double GetLowballPatWeight() const;
    double GetLowballDrewOneWeight() const;
    // Lowball has a single getter here where draw has separate ones for two and three, which is
    // why its weight range is one shorter.
    double GetLowballDrewMoreWeight() const;
    std::int16_t GetLowballCallOnlyChance() const;
    std::int16_t GetLowballRaiseMargin(std::int16_t level) const;
    std::int16_t GetLowballFairShareNoise() const;
    std::int16_t GetLowballPotOddsNoise() const;
    std::int16_t GetLowballRaiseChance(std::int16_t level) const;
    std::int16_t GetLowballRaiseDropChance() const;
    std::int16_t GetLowballReassessChance() const;
    std::int16_t GetLowballBluffFactor() const;
    std::int16_t GetLowballRaiseDeterrence() const;
    std::int16_t GetLowballBluffSpread() const;
    // Entry 0-68, per mille.
    std::int16_t GetLowballClassTable(std::int16_t entry) const;
    // FiveStudParams
    double GetFiveStudLooseThreshold() const;
    double GetFiveStudEarlierRaiseWeight() const;
    double GetFiveStudEarlierCallWeight() const;
    double GetFiveStudRoundRaiseWeight() const;
    double GetFiveStudRoundCallWeight() const;
    std::int16_t GetFiveStudCallOnlyChance() const;
    std::int16_t GetFiveStudRaiseMargin(std::int16_t level) const;
    std::int16_t GetFiveStudFairShareNoise() const;
    std::int16_t GetFiveStudPotOddsNoise() const;
    std::int16_t GetFiveStudRaiseChance(std::int16_t level) const;
    std::int16_t GetFiveStudRaiseDropChance() const;
    std::int16_t GetFiveStudReassessChance() const;
    std::int16_t GetFiveStudBluffFactor() const;
    std::int16_t GetFiveStudRaiseDeterrence() const;
    std::int16_t GetFiveStudBluffSpread() const;
    std::int16_t GetFiveStudFirstRoundRaiseGate() const;
    // CincinnatiParams
    std::int16_t GetCincinnatiCheckWeight() const;
    double GetCincinnatiLooseThreshold() const;
    double GetCincinnatiEarlierRaiseWeight() const;
    double GetCincinnatiEarlierCallWeight() const;
    double GetCincinnatiRoundRaiseWeight() const;
    double GetCincinnatiRoundCallWeight() const;
    std::int16_t GetCincinnatiCallOnlyChance() const;
    std::int16_t GetCincinnatiRaiseMargin(std::int16_t level) const;
    std::int16_t GetCincinnatiFairShareNoise() const;
    std::int16_t GetCincinnatiPotOddsNoise() const;
    std::int16_t GetCincinnatiRaiseChance(std::int16_t level) const;
    std::int16_t GetCincinnatiRaiseDropChance() const;
    std::int16_t GetCincinnatiReassessChance() const;
    std::int16_t GetCincinnatiBluffFactor() const;
    std::int16_t GetCincinnatiRaiseDeterrence() const;
    std::int16_t GetCincinnatiBluffSpread() const;
    // Found only in the Cincinnati and criss-cross families.
    std::int16_t GetCincinnatiProspectWeight() const;
    // CrissCrossParams
    std::int16_t GetCrissCrossCheckWeight() const;
    double GetCrissCrossLooseThreshold() const;
    double GetCrissCrossEarlierRaiseWeight() const;
    double GetCrissCrossEarlierCallWeight() const;
    double GetCrissCrossRoundRaiseWeight() const;
    double GetCrissCrossRoundCallWeight() const;
    std::int16_t GetCrissCrossCallOnlyChance() const;
    std::int16_t GetCrissCrossRaiseMargin(std::int16_t level) const;
    std::int16_t GetCrissCrossFairShareNoise() const;
    std::int16_t GetCrissCrossPotOddsNoise() const;
    std::int16_t GetCrissCrossRaiseChance(std::int16_t level) const;
    std::int16_t GetCrissCrossRaiseDropChance() const;
    std::int16_t GetCrissCrossReassessChance() const;
    std::int16_t GetCrissCrossBluffFactor() const;
    std::int16_t GetCrissCrossRaiseDeterrence() const;
    std::int16_t GetCrissCrossBluffSpread() const;
    std::int16_t GetCrissCrossProspectWeight() const;
    // The one getter criss-cross has beyond the Cincinnati set; the rest of the two families match
    // name for name.
    std::int16_t GetCrissCrossDeclareBothFactor() const;

private:
    // Receives just a group and an index, so any limit narrower than the group, such as that of a
    // weight range or a class table, has to be settled before the call.
    std::int16_t Whole(StrategyGroup group, int index) const;
    double Real(StrategyGroup group, int index) const;
    // The limits come with the call because the valid range depends on what is being read and not
    // only on the group: within draw, k 2 is a parameter number but not a weight number.
    std::int16_t Indexed(StrategyGroup group, std::int32_t k, std::int32_t first, std::int32_t last) const;
    // Needs no lower limit as an argument, since the weight ranges of all four numbered games
    // start at 4; only the upper end differs, at 11, 10, 7 and 7. A group whose weights started
    // elsewhere would not fit this signature.
    double IndexedWeight(StrategyGroup group, std::int32_t k, std::int32_t last) const;
    // The offset runs against the level: level 1 gives 2, level 2 gives 1, and level 3 or any
    // other number gives 0. Added to the index of the first of three neighbouring values, it
    // reaches the last one for level 1, so reordering such values in a group would swap the levels
    // without any error.
    static int LevelOffset(std::int16_t level) { return level == 1 ? 2 : (level == 2 ? 1 : 0); }
    // Six classes and seven player counts make 42 pairs. Neither range starts at 0, the lowest
    // pair being class 1 with 2 players, so the arguments cannot serve as offsets as they stand.
    static int StartPriorIndex(std::int16_t startClass, std::int16_t players);
    // Entries count from 0, so the highest valid one is a table's size less one: 31 for the 32
    // draw entries and 68 for the 69 lowball entries.
    static int ClassEntryIndex(std::int16_t entry, int first, int count);

    // Held by reference, so changes made to the groups during the reader's life show through it.
    // The reference also makes the class non-assignable, though it can be copied, and a copy
    // refers to the same groups.
    const StrategyGroups& groups_;
    // Set once by the constructor, so all readings from one reader share the same mood.
    std::int16_t mood_;
};
