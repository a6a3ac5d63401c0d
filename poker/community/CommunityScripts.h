// The community-card family's deal and hand scripts (Texas Hold'em, Omaha, Omaha Hi-Lo,
// Cincinnati, Criss Cross), children of the table room's hand cycle. Each cues its parent and
// has itself removed when it ends.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"

class PlayerSeat;
class PokerTable;

class CommunityDealScript : public Script {
public:
    explicit CommunityDealScript(Script* caller = nullptr) : Script(caller) {}
    void EnterState(std::int32_t state) override;

private:
    void SeatPlayers(PokerTable& table);
    void Ante(PokerTable& table);
    void ReadAnte(PokerTable& table);
    void DealHoleCard(PokerTable& table);
    void DealBoardCard(PokerTable& table);
    void Finish(PokerTable* table);
    // Cards dealt in the current round of hole cards, 0 up to players dealt.
    std::int32_t holeCards_ = 0;
};

class CommunityHandScript : public Script {
public:
    explicit CommunityHandScript(Script* caller = nullptr) : Script(caller) {}
    void EnterState(std::int32_t state) override;

private:
    void NoteDeal(PokerTable& table);
    void Blinds(PokerTable& table);
    void OpenRound(PokerTable& table);
    void BeginTurn(PokerTable& table);
    void Decide(PokerTable& table);
    void OpenActionPanel(PokerTable& table, PlayerSeat& seat);
    void ReadActionPanel(PokerTable& table);
    void ReadBetPanel(PokerTable& table);
    void ShowHumanHand(PokerTable& table);
    void React(PokerTable& table);
    void Move(PokerTable& table);
    void ReadMoveResult(PokerTable& table);
    void ReturnUncalled(PokerTable& table);
    void EndRound(PokerTable& table);
    void DealBoard(PokerTable& table);
    void TurnBoard(PokerTable& table);
    // The showdown and the end.
    void Declarations(PokerTable& table);
    void NextPotLevel(PokerTable& table);
    void ShowOneHand(PokerTable& table);
    void AwardLevel(PokerTable& table);
    void Uncontested(PokerTable& table);
    void EndComment(PokerTable& table);
    void TournamentWinnerComment(PokerTable& table);
    void ClosingPause();
    void TournamentResult(PokerTable& table);
    void End(PokerTable* table);

    void Go(std::int32_t state, std::int32_t ticks) {
        SetNextState(state);
        AdvanceAfter(ticks);
    }
    std::int32_t tournamentWinner_ = -1;
    std::int32_t tournamentPlace_ = 0;
    std::int32_t tournamentCash_ = 0;
};

// Registers the two makers as game family 2.
void RegisterCommunityFamily();
