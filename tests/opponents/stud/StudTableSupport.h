// A small headless stud table for the decision tests: seats with a personality, cards stacked
// by code in dealing order, and a betting round started over the seats in the hand.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/ObjectList.h"
#include "opponents/personality/Personality.h"
#include "opponents/stud/StudSeatMemory.h"
#include "poker/table/Deck.h"
#include "tests/poker/table/TableTestSupport.h"

namespace studtest {

// Game types of the table.
inline constexpr std::int32_t kCasinoStud = 3;
inline constexpr std::int32_t kCasinoHiLo = 4;
inline constexpr std::int32_t kHomeStud = 10;
inline constexpr std::int32_t kHomeHiLo = 11;
inline constexpr std::int32_t kFiveStud = 15;
inline constexpr std::int32_t kBaseball = 16;
inline constexpr std::int32_t kHighChicago = 17;
inline constexpr std::int32_t kMurder = 18;
inline constexpr std::int32_t kBitch = 19;
inline constexpr std::int32_t kPassTrash = 22;

// "As", "Td", "9c", "2h": the deck position (suit blocks spades, clubs, diamonds, hearts; ace first).
inline std::int32_t DeckPosition(const char* code) {
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "scdh";
    return static_cast<std::int32_t>(suits.find(code[1]) * 13 + ranks.find(code[0]));
}

inline Card CardOf(const char* code) { return Card::FromDeckPosition(DeckPosition(code)); }

class StudTableFixture : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        table_->MakeSeats();
        for (std::int32_t s = 0; s < 8; ++s) Seat(s)->SetHandState(kHandSittingOut);
        ClearStudSeatMemory();
    }
    void TearDown() override {
        table_->GetBettingRound().FreeArrays();
        ClearStudSeatMemory();
        LiveTableFixture::TearDown();
    }

    PlayerSeat* Seat(std::int32_t s) { return table_->GetSeat(s); }

    // A computer seat in the hand with the profile's parameters, mood 0.
    PlayerSeat* Sit(std::int32_t s, std::int16_t profile = 5, std::int32_t cash = 1000) {
        PlayerSeat* seat = Seat(s);
        seat->SetKind(kSeatComputer);
        seat->SetCharacterId(s);
        seat->Setup(1);
        seat->ClearHandLists();
        seat->SetCash(cash);
        seat->SetMood(0);
        seat->SetHandState(kHandIn);
        LoadPersonality(seat->GetStrategy(), profile);
        return seat;
    }

    // Cards in dealing order (the first down card first).
    void Deal(std::int32_t s, std::initializer_list<const char*> codes) {
        for (const char* code : codes) Seat(s)->GetHandList()->PushFront(deck_.CardAt(DeckPosition(code)));
    }
    void DealExtra(std::int32_t s, const char* code) {
        Seat(s)->GetExtraList()->PushFront(deck_.CardAt(DeckPosition(code)));
    }

    // The game's rules; betting positions by seat order among the seats in the hand; a betting
    // round opened at the first seat given, which becomes the current seat.
    std::int32_t StartHand(std::int32_t game, std::int32_t firstSeat, std::int16_t raises = 4) {
        table_->SetVariant(game);
        std::int32_t n = 0;
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = Seat(s);
            seat->SetBettingPosition(seat->GetHandState() != kHandSittingOut ? n++ : -1);
        }
        BettingRound& round = table_->GetBettingRound();
        round.StartHand(static_cast<std::int16_t>(n));
        round.StartBettingRound(static_cast<std::int16_t>(Seat(firstSeat)->GetBettingPosition()), raises);
        table_->SetCurrentSeat(firstSeat);
        return n;
    }
    BettingRound& Round() { return table_->GetBettingRound(); }
    // Makes the round's next seat the table's current seat.
    void Follow() { table_->SetCurrentSeat(table_->SeatOfPosition(Round().GetCurrent())); }

    // The entry of seat s as if its street had been analysed: marker, players in, plan and the
    // factors that make the estimate depend on the counts alone.
    StudSeatMemoryEntry& Analysed(std::int32_t s, std::int32_t cardsDealt, std::int32_t playersIn, std::int16_t plan) {
        StudSeatMemoryEntry& m = *StudSeatMemory(s);
        m.streetMarker = static_cast<std::int16_t>(cardsDealt);
        m.playersInAtAnalysis = static_cast<std::int16_t>(playersIn);
        m.plan = plan;
        m.streetFactor = 1;
        for (double& noise : m.opponentNoise) noise = 0;
        return m;
    }

    Deck deck_;
};

}  // namespace studtest
