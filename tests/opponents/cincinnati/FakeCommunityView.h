// A table as the Cincinnati and Criss Cross deciders see it, set field by field by the tests.
#pragma once

#include "opponents/cincinnati/CincinnatiDecisions.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "tests/poker/cards/HandText.h"

namespace cincytest {

// Answers a decider's questions about the table from plain public fields. A test writes the
// fields, hands the view to the code that decides, and the const overrides read them back.
// SetBetSizeClass is the one call that flows the other way, leaving the chosen class in sizeClass
// for the test to check. No field is derived from another, so playersIn, inHand, pot and the
// action flags agree only if the test sets them so.
class FakeView final : public CommunityTableView {
public:
    FakeView() {
        // inHand has no initialiser of its own, so without this loop its flags would be
        // indeterminate.
        for (int s = 0; s < 8; ++s) inHand[s] = false;
    }

    std::int32_t CurrentSeat() const override { return seat; }
    const StrategyGroups* Groups() const override { return &groups; }
    std::int16_t Mood() const override { return mood; }
    CardSet HandCards() const override { return hole; }
    CardSet TurnedBoard(std::int32_t t) const override {
        CardSet out;
        // The board's own count bounds the loop too, so asking for five cards of a three-card
        // board returns three.
        for (int i = 0; i < t && i < board.GetCount(); ++i) out.Add(board[i]);
        return out;
    }
    CardSet CrissCrossLine(std::int32_t line, std::int32_t t) const override {
        // Line 0 the first, third and fifth cards turned; line 1 the second, fourth and fifth.
        static const int kLine[2][3] = {{1, 3, 5}, {2, 4, 5}};
        CardSet out;
        for (int k : kLine[line ? 1 : 0])
            if (k <= t && k <= board.GetCount()) out.Add(board[k - 1]);
        return out;
    }
    SplitCard GetSplitCard() const override { return split; }
    // An out-of-range seat reads as not in the hand. The counters below index their arrays
    // directly and need a seat from 0 to 7.
    bool IsInHand(std::int32_t s) const override { return s >= 0 && s < 8 && inHand[s]; }
    std::int32_t RoundRaises(std::int32_t s) const override { return roundRaises[s]; }
    std::int32_t RoundCalls(std::int32_t s) const override { return roundCalls[s]; }
    std::int32_t RoundChecks(std::int32_t s) const override { return roundChecks[s]; }
    std::int32_t HandRaises(std::int32_t s) const override { return handRaises[s]; }
    std::int32_t HandCalls(std::int32_t s) const override { return handCalls[s]; }
    bool CanCheck() const override { return canCheck; }
    bool CanRaise() const override { return canRaise; }
    bool MustCall() const override { return mustCall; }
    std::int32_t Pot() const override { return pot; }
    std::int32_t AmountToCall() const override { return toCall; }
    std::int32_t CountPlayersIn() const override { return playersIn; }
    double EstimateOpponent(std::int32_t, std::int32_t, bool) const override { return opponentRate; }
    void SetBetSizeClass(std::int16_t c) override { sizeClass = c; }

    // Facing a bet of toCall into pot, raising allowed or not.
    void FaceBet(std::int32_t toCallUnits, std::int32_t potUnits, bool raise) {
        // The three action flags change together and stay changed until the test sets them again.
        canCheck = false;
        mustCall = true;
        canRaise = raise;
        toCall = toCallUnits;
        pot = potUnits;
    }

    std::int32_t seat = 0;
    StrategyGroups groups;
    std::int16_t mood = 0;
    CardSet hole;
    CardSet board;  // in turning order
    SplitCard split;
    bool inHand[8];
    std::int32_t roundRaises[8] = {};
    std::int32_t roundCalls[8] = {};
    std::int32_t roundChecks[8] = {};
    std::int32_t handRaises[8] = {};
    std::int32_t handCalls[8] = {};
    bool canCheck = true;
    bool canRaise = false;
    bool mustCall = false;
    std::int32_t pot = 10;
    std::int32_t toCall = 0;
    std::int32_t playersIn = 2;
    double opponentRate = 0;
    std::int16_t sizeClass = 0;
};

}  // namespace cincytest
