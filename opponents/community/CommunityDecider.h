// The seat a community-card decision is made for and the readings the three games share: their
// getters by role, the other active seats, the betting counters and the two action steps.
#pragma once

#include <cstdint>

#include "opponents/community/CommunityDecisions.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "opponents/personality/StrategyGetters.h"
#include "poker/cards/CardSet.h"

class BettingRound;
class PlayerSeat;
class PokerTable;

namespace community {

struct Decider {
    PokerTable* table = nullptr;
    PlayerSeat* seat = nullptr;
    std::int32_t number = -1;
    CommunitySeatMemory* memory = nullptr;
    CommunityGame game = CommunityGame::kHoldem;

    SeatStrategy Strategy() const;
    CommunitySeatMemory& M() const { return *memory; }
    BettingRound& Round() const;
    CardSet Hole() const;
    CardSet Board() const;
    bool IsHomeGame() const;

    // Other seats whose hand state is "in" (all-in seats are left out), in seat order.
    bool IsOtherActive(std::int32_t s) const;
    std::int16_t Position(std::int32_t s) const;
    std::int32_t RoundChecks(std::int32_t s) const;
    std::int32_t RoundRaises(std::int32_t s) const;
    std::int32_t RoundCalls(std::int32_t s) const;
    std::int32_t HandRaises(std::int32_t s) const;
    std::int32_t HandCalls(std::int32_t s) const;
    // The other active seats' checks this round, 0 once one of them has raised this round.
    std::int32_t OthersChecksUnlessRaised() const;
    // 1 + the opponent's betting weighed by the game's four weights.
    double BettingWeight(std::int32_t s) const;
    double UncontestedRate(std::int32_t s, std::int32_t playersDealt) const;
    double StartClassEstimate(std::int32_t s, std::int32_t startClass, std::int32_t playersDealt) const;

    bool CanCheck() const;
    bool CanRaise() const;
    bool MustCall() const;
    void SetBetSizeClass(std::int16_t sizeClass) const;

    // The game's getters by their role (Omaha Hi-Lo reads Omaha's where its group has none).
    std::int16_t RaiseChance(std::int16_t level) const;
    std::int16_t DropChance() const;
    std::int16_t ReassessChance() const;
    std::int16_t FirstRoundBluffFactor() const;
    std::int16_t LaterBluffFactor() const;
    std::int16_t RaiseDeterrence() const;
    std::int16_t BluffSpread() const;
    std::int16_t CallOnlyChance() const;
    std::int16_t PotOddsNoise() const;
    std::int16_t RaiseMargin(std::int16_t level) const;
    std::int16_t FairShareNoise() const;
    double LooseThreshold() const;
};

// The decider of the current entry; null outside one.
Decider* Current();

// The river's lock test on the counts of the street analysis.
bool IsRiverLock(const CommunitySeatMemory& m, CommunityGame game);
// How many street analyses have run in this program (tests and benchmarks count them).
std::int32_t StreetAnalysesRun();

// x / total, 0 when total is 0.
inline double Ratio(double x, double total) { return total != 0 ? x / total : 0.0; }

// bluff offset = (random(v) - random(v)) / 2 with the game's spread.
void DrawFirstRoundBluffOffset(const Decider& d);
// Both steps act by the seat's plan.
BetAction FirstRoundAction(const Decider& d);
BetAction LaterStreetAction(const Decider& d, std::int32_t boardCards, std::int32_t playersIn);
// The street's analysis once per seat and street, the plan back to reassessing when players in
// fell, the win chance recomputed at every call; then the later-street action.
BetAction LaterDecision(const Decider& d, std::int32_t boardCards, std::int32_t playersDealt,
                        std::int32_t playersIn);
// (60 + random(21) + random(21) + random(21) + random(21)) / 100: 0.60-1.40.
double DrawStreetFactor();
// The Omaha games' counts of a street analysis into the memory.
void CountOmahaStreet(const Decider& d, std::int32_t boardCards);
// Raise plan of a first-round level, by the Omaha thresholds.
std::int16_t OmahaPlanForLevel(std::int32_t level);
// The high board value from Omaha's fifteen future counts, the showdown product, the threat cut
// and non-nut weight (as shares) and the betting opponents; k receives the non-nut weight used.
double OmahaBoardValue(const std::int32_t high[15], double product, double cut, double nonNut, std::int32_t betting,
                       double& k);

}  // namespace community
