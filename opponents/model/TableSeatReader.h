// What a decision reads of the current table for its current seat: the seat's strategy, mood
// and cards, the other seats' hand states and betting counters, the betting round's queries and
// the seat's opponent estimates. Without a table or a seat there it reads an empty seat that may
// only check or call.
#pragma once

#include <cstdint>

#include "opponents/model/PlayerBlock.h"
#include "poker/cards/CardSet.h"
#include "poker/table/StrategyGroups.h"

class BettingRound;
class PlayerSeat;
class PokerTable;

class TableSeatReader {
public:
    TableSeatReader();

    PokerTable* Table() const { return table_; }
    PlayerSeat* Self() const { return seat_; }
    // Seat 0-7 of the table, else null.
    PlayerSeat* Seat(std::int32_t s) const;
    std::int32_t CurrentSeat() const;
    const StrategyGroups* Groups() const;
    std::int16_t Mood() const;
    CardSet HandCards() const;
    // Another seat counts when its hand state is "in".
    bool IsInHand(std::int32_t s) const;
    std::int32_t RoundRaises(std::int32_t s) const;
    std::int32_t RoundCalls(std::int32_t s) const;
    std::int32_t RoundChecks(std::int32_t s) const;
    std::int32_t HandRaises(std::int32_t s) const;
    std::int32_t HandCalls(std::int32_t s) const;
    std::int32_t HandChecks(std::int32_t s) const;
    bool CanCheck() const;
    bool CanRaise() const;
    bool MustCall() const;
    std::int32_t Pot() const;
    std::int32_t AmountToCall() const;
    std::int32_t CountPlayersIn() const;
    // The rate at which seat s takes a pot uncontested in the family's games, n players (2-8).
    double EstimateUncontested(std::int32_t s, std::int32_t n, OpponentFamily family) const;
    void SetBetSizeClass(std::int16_t sizeClass) const;

private:
    std::int16_t Position(std::int32_t s) const;
    const BettingRound* Round() const;

    PokerTable* table_;
    PlayerSeat* seat_ = nullptr;
};
