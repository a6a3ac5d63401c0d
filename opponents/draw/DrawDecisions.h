// Betting and discard decisions of a computer seat in 5 Card Draw, Jacks or Better and Lowball.
// A decision keeps a small memory per seat for the hand (its estimate, class, betting plan and
// per-hand random factors) and reads everything else through a DrawDecisionView, so the same
// code serves the main program's table, the client's and the tests.
#pragma once

#include <cstdint>

#include "opponents/draw/DrawHandClasses.h"
#include "poker/cards/CardSet.h"
#include "poker/players/BetAction.h"
#include "poker/table/StrategyGroups.h"

// DrawBettingPlan.
inline constexpr std::int16_t kPlanEvaluate = 1;
inline constexpr std::int16_t kPlanCallDown = 2;
inline constexpr std::int16_t kPlanValue1 = 3;
inline constexpr std::int16_t kPlanValue2 = 4;
inline constexpr std::int16_t kPlanValue3 = 5;
inline constexpr std::int16_t kPlanMonster = 6;
inline constexpr std::int16_t kPlanStrong = 7;
inline constexpr std::int16_t kPlanBluff1 = 8;
inline constexpr std::int16_t kPlanBluff2 = 9;
inline constexpr std::int16_t kPlanBluff3 = 10;

struct DrawSeatMemoryEntry {
    std::int16_t phase = 0;  // 0 no estimate this deal, 1 made before the draw, 2 after it
    std::int16_t playersInSeen = 0;
    std::int16_t plan = 0;
    double winChance = 0;
    std::int16_t handClass = 0;
    bool playingDraw = false;
    std::int16_t bluffDrive = 0;
    double chanceFactor = 0;
    double opponentFactor[8] = {};
    // Set by the draw's discard style and kept until it runs again, into later hands and games.
    bool standPatBluff = false;
    bool oneCardBluff = false;
};

inline constexpr int kDrawSeatMemorySeats = 8;
// The entry of seat 0-7 (one per seat number for the whole run); null for any other number.
DrawSeatMemoryEntry* DrawSeatMemory(std::int32_t seat);
// The deal sets a seat's phase to 0; the redeal after a round checked around clears all eight.
void ResetDrawSeatPhase(std::int32_t seat);
void ResetAllDrawSeatPhases();

// What a decision reads of the table and the acting seat. Seats are numbers 0-7.
class DrawDecisionView {
public:
    virtual ~DrawDecisionView() = default;
    virtual std::int32_t CurrentSeat() const = 0;
    virtual const StrategyGroups* Groups() const = 0;  // the acting seat's; null reads every value as 0
    virtual std::int16_t Mood() const = 0;
    virtual CardSet HandCards() const = 0;
    virtual bool IsLocalHuman() const = 0;
    // Another seat counts when its hand state is "in".
    virtual bool IsInHand(std::int32_t seat) const = 0;
    virtual std::int32_t CardsDrawn(std::int32_t seat) const = 0;
    virtual bool HasOpened(std::int32_t seat) const = 0;  // the openers rule's flag
    // Betting counters of a seat.
    virtual std::int32_t RoundRaises(std::int32_t seat) const = 0;
    virtual std::int32_t RoundCalls(std::int32_t seat) const = 0;
    virtual std::int32_t RoundChecks(std::int32_t seat) const = 0;
    virtual std::int32_t HandRaises(std::int32_t seat) const = 0;
    virtual std::int32_t HandCalls(std::int32_t seat) const = 0;
    virtual std::int32_t HandChecks(std::int32_t seat) const = 0;
    virtual bool CanCheck() const = 0;
    virtual bool CanRaise() const = 0;
    virtual bool MustCall() const = 0;
    virtual std::int32_t Pot() const = 0;
    virtual std::int32_t AmountToCall() const = 0;
    virtual bool IsHomeGame() const = 0;
    virtual std::int32_t SmallBet() const = 0;
    // The rate at which seat s takes a pot uncontested, n players.
    virtual double EstimateOpponent(std::int32_t s, std::int32_t n, bool lowball) const = 0;
    virtual void SetBetSizeClass(std::int16_t sizeClass) = 0;
};

// The view of the seat being decided (set at each entry point, or by a caller that runs the
// supporting steps alone).
DrawDecisionView* CurrentDrawSeat();
void SetCurrentDrawSeat(DrawDecisionView* view);

// The entry points over a view.
BetAction DecideDrawAction(DrawDecisionView& view, std::int32_t beforeDraw, std::int32_t playersDealt,
                           std::int32_t playersIn, std::int32_t blindMultiplier);
BetAction DecideLowballAction(DrawDecisionView& view, std::int32_t beforeDraw, std::int32_t playersDealt,
                              std::int32_t playersIn);
void ChooseDrawDiscards(DrawDecisionView& view, std::int32_t flags[5], std::int32_t playersIn);
void ChooseLowballDiscards(DrawDecisionView& view, std::int32_t flags[5], std::int32_t playersIn);

// The supporting steps, for the current seat's entry (CurrentDrawSeat set).
double EstimateDrawWinChance(std::int32_t beforeDraw, std::int32_t n);
double EstimateLowballWinChance(std::int32_t beforeDraw, std::int32_t n, std::int32_t mode);
void ClassifyDrawSeatHand(std::int32_t beforeDraw, std::int32_t playersIn);
void ClassifyLowballSeatHand(std::int32_t beforeDraw, std::int32_t playersIn);
std::int32_t ChooseDrawRaiseLevel(std::int32_t playersIn);
std::int32_t ChooseLowballRaiseLevel(std::int32_t playersIn);
std::int32_t GetDrawContinueRate(std::int32_t beforeDraw, std::int32_t level, std::int32_t playersIn);
std::int16_t ChooseDrawDiscardStyle();
