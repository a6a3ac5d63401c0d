// A headless table for the community-card decisions: seats with zeroed strategies (a test sets
// the values it needs), cards by text, and a betting round whose positions follow the seats in
// the order a test gives them.
#pragma once

#include <string>
#include <vector>

#include "opponents/community/CommunityDecider.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "poker/betting/BettingRound.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "tests/poker/cards/HandText.h"
#include "tests/poker/table/TableTestSupport.h"

namespace communitytest {

// Game types of the table's list: casino Hold'em, Omaha, Omaha Hi-Lo, then their home forms.
inline constexpr std::int32_t kCasinoHoldem = 0, kCasinoOmaha = 1, kCasinoOmahaHiLo = 2;
inline constexpr std::int32_t kHomeHoldem = 7, kHomeOmaha = 8, kHomeOmahaHiLo = 9;

class CommunityTable : public tabletest::LiveTableFixture {
protected:
    void SetUp() override {
        LiveTableFixture::SetUp();
        table_->MakeSeats();
        for (int s = 0; s < 8; ++s) S(s)->SetHandState(kHandSittingOut);
        table_->SetGameType(kCasinoHoldem);
        ResetCommunitySeatMemory();
    }
    void TearDown() override {
        for (int s = 0; s < 8; ++s) Clear(S(s));
        Clear(table_->GetBoard());
        Round().FreeArrays();
        ResetCommunitySeatMemory();
        LiveTableFixture::TearDown();
    }

    PlayerSeat* S(int s) const { return table_->GetSeat(s); }
    BettingRound& Round() { return table_->GetBettingRound(); }
    CommunitySeatMemory& M(int s) { return GetCommunitySeatMemory(s); }
    StrategyGroups& G(int s) { return S(s)->GetStrategy(); }

    // Seats s with its hole cards, in the hand, zeroed strategy, mood 0.
    void Sit(int s, const std::string& cards, std::int32_t kind = kSeatComputer) {
        PlayerSeat* seat = S(s);
        seat->SetKind(kind);
        if (!seat->GetHandList()) seat->Setup(1);
        Clear(seat);
        Give(seat, cards);
        seat->SetHandState(kHandIn);
        seat->GetStrategy() = StrategyGroups{};
        seat->SetMood(0);
    }
    void SetBoard(const std::string& cards) {
        Clear(table_->GetBoard());
        Give(table_->GetBoard(), cards);
    }
    // A new hand's betting round over the seats in position order, opened at position 0.
    void StartRound(const std::vector<int>& seats, std::int16_t raisesAllowed = 3) {
        Round().FreeArrays();
        ASSERT_TRUE(Round().StartHand(static_cast<std::int16_t>(seats.size())));
        Round().ClearHandCounters();
        for (std::size_t i = 0; i < seats.size(); ++i) S(seats[i])->SetBettingPosition(static_cast<std::int32_t>(i));
        Round().StartBettingRound(0, raisesAllowed);
    }
    // The seat acting at the round's current position becomes the table's current seat.
    void Act(int s) { table_->SetCurrentSeat(s); }
    // The memory as the first-round analysis would leave it.
    void Analysed(int s, std::int16_t board, std::int16_t plan, std::int16_t bluffDrive = 0, std::int16_t in = 0) {
        M(s).lastBoardCount = board;
        M(s).plan = plan;
        M(s).bluffDrive = bluffDrive;
        M(s).lastPlayersIn = in;
    }

    CardSprite* SpriteOf(Card c) {
        for (int p = 0; p < Deck::kCards; ++p) {
            CardSprite* sprite = deck_.CardAt(p);
            if (PlayerSeat::CardOfSprite(sprite) == c) return sprite;
        }
        return nullptr;
    }
    void Give(PlayerSeat* seat, const std::string& cards) {
        for (std::uint8_t code : handtext::Parse(cards)) seat->GetHandList()->PushBack(SpriteOf(Card(code)));
    }
    static void Clear(PlayerSeat* seat) {
        if (seat) seat->ClearHandLists();
    }

    Deck deck_;
};

}  // namespace communitytest
