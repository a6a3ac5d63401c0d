// The draw family's deal and hand scripts (5 Card Draw, Lowball, Jacks or Better), children of
// the table room's hand cycle. Each cues its parent and has itself removed when it ends.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"

class PlayerSeat;
class PokerTable;

class DrawDealScript : public Script {
public:
    explicit DrawDealScript(Script* caller = nullptr) : Script(caller) {}
    void EnterState(std::int32_t state) override;

private:
    void SeatPlayers(PokerTable& table);
    void DealOne(PokerTable& table);
    // Cards dealt in the current round, 0 up to players dealt.
    std::int32_t cardCounter_ = 0;
};

class DrawHandScript : public Script {
public:
    explicit DrawHandScript(Script* caller = nullptr) : Script(caller) {}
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
    void CommentOnMove(PokerTable& table);
    void Move(PokerTable& table);
    void ReadMoveResult(PokerTable& table);
    void ReturnUncalled(PokerTable& table);
    void EndRound(PokerTable& table);
    // The draw.
    void BeginDraw(PokerTable& table);
    void NextDrawer(PokerTable& table);
    void ComputerDiscards(PokerTable& table);
    void CommentOnOwnDraw(PokerTable& table);
    void ComputerDiscardCards(PokerTable& table);
    void ReadDiscardPanel(PokerTable& table);
    void Replace(PokerTable& table);
    void LayOutDrawnHand(PokerTable& table);
    void CommentOnHumanDraw(PokerTable& table);
    void AfterDrawer(PokerTable& table);
    // The redeal of an unopened hand.
    void Redeal(PokerTable& table);
    void RedealShuffle(PokerTable& table);
    void RedealAntes(PokerTable& table);
    void RedealComment(PokerTable& table);
    void RedealAnte(PokerTable& table);
    void ReadRedealAnte(PokerTable& table);
    void RedealCard(PokerTable& table);
    // The showdown and the end.
    void NextPotLevel(PokerTable& table);
    void ShowOneHand(PokerTable& table);
    void AwardLevel(PokerTable& table);
    void Uncontested(PokerTable& table);
    void EndComment(PokerTable& table);
    void HumanWonComment(PokerTable& table, std::int32_t code);
    void TournamentWinnerComment(PokerTable& table);
    void ClosingPause();
    void TournamentResult(PokerTable& table);
    void End(PokerTable* table);

    // Moves on and waits ticks.
    void Go(std::int32_t state, std::int32_t ticks) {
        SetNextState(state);
        AdvanceAfter(ticks);
    }
    std::int32_t redealCards_ = 0;
    std::int32_t redealRounds_ = 0;
    std::int32_t tournamentWinner_ = -1;
    std::int32_t tournamentPlace_ = 0;
    std::int32_t tournamentCash_ = 0;
};

// Registers the two makers as game family 0.
void RegisterDrawFamily();
