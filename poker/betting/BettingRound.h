// The money side of one hand: who is in, who is all-in, what each betting position has put in,
// whose turn it is, and at the showdown the pot levels and who is paid how much.
// Amounts are bet units; the object moves no money itself, every move returns a code that tells
// the hand script what to do next.
#pragma once

#include <cstdint>

#include "poker/cards/HandValue.h"

class BettingRound {
public:
    // Results of the moves (a value of 0 or more is the position that acts next).
    static constexpr std::int16_t kRoundOver = -1;
    static constexpr std::int16_t kOnePlayerLeft = -2;
    static constexpr std::int16_t kNobodyToAct = -3;  // the uncalled bet has been taken back
    // Results of the winner queries.
    static constexpr std::int16_t kSeveralWinners = -4;
    static constexpr std::int16_t kNoWinner = -5;

    BettingRound();
    ~BettingRound();
    BettingRound(const BettingRound&) = delete;
    BettingRound& operator=(const BettingRound&) = delete;

    // False when the arrays could not be had (the allocator has already told the user); the
    // object is then inactive with no positions and every move is a no-op returning -1.
    bool StartHand(std::int16_t count);
    void FreeArrays();
    void ClearHandCounters();

    // Antes.
    void StartAnteRound(std::int32_t ante, std::int16_t firstPosition);
    std::int16_t PayAnte();
    std::int16_t PayAnteAllIn(std::int32_t units);  // 0 = the ante of the round

    // A betting round and the moves of the current position.
    void StartBettingRound(std::int16_t firstPosition, std::int16_t raisesAllowed);
    std::int16_t Check();
    std::int16_t Bet(std::int32_t units);
    std::int16_t BetAllIn(std::int32_t units);
    std::int16_t PostBlind(std::int32_t units, bool keepOption);
    std::int16_t Call();
    std::int16_t CallAllIn(std::int32_t units);  // 0 = the amount to call
    std::int16_t Raise(std::int32_t units);
    std::int16_t RaiseAllIn(std::int32_t units);
    std::int16_t PostBlindRaise(std::int32_t units, bool keepOption);
    std::int16_t Fold();

    // Moves outside the betting order.
    void MatchPot(std::int32_t units);
    std::int16_t MarkAllIn(std::int16_t position);

    // Queries on the current position.
    bool CanCheck() const;
    bool MustCall() const;
    bool CanRaise() const;
    std::int32_t GetAmountToCall() const;

    std::int32_t GetPot() const { return pot_; }
    std::int16_t GetRoundRaises(std::int16_t position) const;
    std::int16_t GetRoundCalls(std::int16_t position) const;
    std::int16_t GetRoundChecks(std::int16_t position) const;
    std::int16_t GetHandRaises(std::int16_t position) const;
    std::int16_t GetHandCalls(std::int16_t position) const;
    std::int16_t GetHandChecks(std::int16_t position) const;
    std::int16_t FirstPlayerIn() const;
    std::int16_t CountPlayersToAct() const;
    std::int16_t CountPlayersIn() const;
    std::int32_t GetReturnedAmount() const { return returnedAmount_; }
    std::int16_t GetReturnedPosition() const { return returnedPosition_; }

    // State of the hand, read-only.
    bool IsActive() const { return active_ != 0; }
    bool IsRoundOpen() const { return roundOpen_ != 0; }
    std::int16_t GetCount() const { return count_; }
    std::int16_t GetCurrent() const { return current_; }
    std::int32_t GetToMatch() const { return toMatch_; }
    std::int32_t GetCommitted(std::int16_t position) const;
    std::int32_t GetMatched(std::int16_t position) const;
    bool IsFolded(std::int16_t position) const;
    bool IsAllIn(std::int16_t position) const;

    // Showdown, one pot level at a time from the highest down.
    std::int16_t BeginPotLevel();
    std::int16_t NextToShow();
    void RecordHand(std::int16_t position, const HandValue& value);
    void RecordHighLow(std::int16_t position, const HandValue& high, const HandValue& low, std::int32_t declare);
    std::int16_t AwardPot(bool high);
    std::int32_t GetPayout(std::int16_t position) const;
    std::int16_t NextPaidPosition();
    void AwardHighLowPot(const HandValue& qualifier);
    std::int16_t GetSoleWinner(bool high) const;
    std::int16_t NextWinner(bool high);
    std::int32_t GetSplitPayout(std::int16_t position, bool high) const;

private:
    struct Position {
        std::int32_t folded;
        std::int32_t allIn;
        std::int32_t acted;
        std::int32_t shown;
        std::int32_t handedOut;  // 0 = a tied winner whose payout has not been handed out yet
        std::int32_t highWinner;
        std::int32_t lowWinner;
        std::int16_t showdownOrder;
        std::int16_t roundRaises;
        std::int16_t roundCalls;
        std::int16_t roundChecks;
        std::int16_t handRaises;
        std::int16_t handCalls;
        std::int16_t handChecks;
        std::int32_t committed;
        std::int32_t matched;
        std::int32_t payout;
        std::int32_t highPayout;
        std::int32_t lowPayout;
        HandValue highHand;
        HandValue lowHand;
        std::int32_t declare;
    };

    bool Valid(std::int16_t position) const { return position >= 0 && position < count_; }
    bool CurrentValid() const { return Valid(current_); }
    std::int16_t Next(std::int16_t position) const;
    bool CanAct(std::int16_t position) const;
    bool AtLevel(std::int16_t position) const;
    // (committed, matched) of a position compared with another pair.
    bool PairAbove(std::int16_t position, std::int32_t committed, std::int32_t matched) const;
    bool IsCandidate(std::int16_t position) const;

    void PutIn(std::int32_t units);  // into the pot for the current position
    void ApplyBet(std::int32_t units);
    void ApplyRaise(std::int32_t units);
    std::int16_t Advance();
    void ReturnUncalledBet();
    std::int32_t CutPotLevel();
    std::int16_t PayAnteAmount(std::int32_t units, bool allIn);
    // Shares amount among the positions the test picks; the odd units go to the one of them
    // highest in the showdown order.
    template <class IsWinner>
    void Share(std::int32_t amount, IsWinner isWinner, std::int32_t Position::*payout);
    void FindBestHighLow(const HandValue& qualifier, HandValue& bestHigh, HandValue& bestLow) const;

    std::int32_t active_ = 0;
    std::int32_t roundOpen_ = 0;
    std::int16_t count_ = 0;
    std::int16_t current_ = 0;
    std::int32_t pot_ = 0;
    std::int32_t toMatch_ = 0;
    std::int32_t forcedAmount_ = 0;
    std::int32_t returnedAmount_ = 0;
    std::int16_t returnedPosition_ = 0;
    std::int32_t levelCommitment_ = 0;
    std::int32_t levelMatched_ = 0;
    std::int16_t nextOrder_ = 0;
    std::int16_t firstToShow_ = -1;
    std::int16_t raisesLeft_ = 0;
    Position* positions_ = nullptr;
};
