// Betting decisions of a seat in Cincinnati and Criss Cross, and the Criss Cross declaration.
// A decision keeps its estimate, strength, betting plan and per-hand random factors in the seat's
// CommunitySeatMemory entry and reads everything else through a CommunityTableView, so the same
// code serves the table, the tests and the benchmarks.
#pragma once

#include <cstdint>

#include "opponents/cincinnati/CincinnatiEstimate.h"
#include "poker/cards/CardSet.h"
#include "poker/players/BetAction.h"
#include "poker/table/StrategyGroups.h"

// CommunityBettingPlan: kept in the seat's plan field over its decisions within a round.
enum CommunityBettingPlan : std::int16_t {
    kCommunityEvaluate = 1,
    kCommunityCallDown = 2,
    kCommunityValue1 = 3,
    kCommunityValue2 = 4,
    kCommunityValue3 = 5,
    kCommunitySureLast = 6,   // sure of the split (Criss Cross: of either half) in the last round
    kCommunitySureSplit = 7,  // sure of the split in an earlier round
    kCommunityNearSure = 8,
    kCommunityStrong = 9,
    kCommunityBluff1 = 10,
    kCommunityBluff2 = 11,
    kCommunityBluff3 = 12,
};

// What the deciders read of the table and the seat being decided. Seats are numbers 0-7.
class CommunityTableView {
public:
    virtual ~CommunityTableView() = default;
    virtual std::int32_t CurrentSeat() const = 0;
    virtual const StrategyGroups* Groups() const = 0;  // null reads every value as 0
    virtual std::int16_t Mood() const = 0;
    virtual CardSet HandCards() const = 0;
    // The board cards turned so far (Cincinnati), a Criss Cross line's turned cards.
    virtual CardSet TurnedBoard(std::int32_t t) const = 0;
    virtual CardSet CrissCrossLine(std::int32_t line, std::int32_t t) const = 0;
    virtual SplitCard GetSplitCard() const = 0;
    // Another seat counts when its hand state is "in".
    virtual bool IsInHand(std::int32_t seat) const = 0;
    virtual std::int32_t RoundRaises(std::int32_t seat) const = 0;
    virtual std::int32_t RoundCalls(std::int32_t seat) const = 0;
    virtual std::int32_t RoundChecks(std::int32_t seat) const = 0;
    virtual std::int32_t HandRaises(std::int32_t seat) const = 0;
    virtual std::int32_t HandCalls(std::int32_t seat) const = 0;
    virtual bool CanCheck() const = 0;
    virtual bool CanRaise() const = 0;
    virtual bool MustCall() const = 0;
    virtual std::int32_t Pot() const = 0;
    virtual std::int32_t AmountToCall() const = 0;
    virtual std::int32_t CountPlayersIn() const = 0;
    // The rate at which seat s takes a pot uncontested, n players dealt.
    virtual double EstimateOpponent(std::int32_t s, std::int32_t n, bool crissCross) const = 0;
    virtual void SetBetSizeClass(std::int16_t sizeClass) = 0;
};

// The seat being decided (set by every entry point; the supporting steps read it).
CommunityTableView* CurrentCommunitySeat();
void SetCurrentCommunitySeat(CommunityTableView* view);

// The entry points over a view: t board cards turned, players dealt and still in.
BetAction DecideCincinnatiAction(CommunityTableView& view, std::int32_t t, std::int32_t playersDealt,
                                 std::int32_t playersIn);
BetAction DecideCrissCrossAction(CommunityTableView& view, std::int32_t t, std::int32_t playersDealt,
                                 std::int32_t playersIn);
// declare 1 high, 2 low, 3 both; line (0 or 1) written only with 3.
void ChooseCrissCrossDeclaration(CommunityTableView& view, std::int32_t& declare, std::int32_t& line);

// The supporting steps, for the current seat.
void EstimateCincinnatiHand(std::int32_t t);
void EstimateCrissCrossHand(std::int32_t t);
double RateCincinnatiStrength(std::int32_t t, std::int32_t playersDealt);
double RateCrissCrossStrength(std::int32_t t, std::int32_t playersDealt);
// 1 after setting a value or bluff plan, 0 with the plan unchanged.
std::int32_t ChooseCincinnatiBetPlan(std::int32_t t, std::int32_t playersIn);
std::int32_t ChooseCrissCrossBetPlan(std::int32_t t, std::int32_t playersIn);
// handFactor, spareFactor and the eight opponent factors of the current seat, in that order.
void DrawCommunityHandFactors();
