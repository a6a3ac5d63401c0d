// The stud family's deal and hand scripts (7 Card Stud and Hi-Lo, 5 Card Stud, Baseball, High
// Chicago, Murder, The Bitch, Pass the Trash), children of the table room's hand cycle. Each
// cues its parent and has itself removed when it ends.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"

class PlayerSeat;
class PokerTable;

class StudDealScript : public Script {
public:
    explicit StudDealScript(Script* caller = nullptr) : Script(caller) {}
    void EnterState(std::int32_t state) override;

private:
    void SeatPlayers(PokerTable& table);
    void ReadAnte(PokerTable& table);
    void DealDownCard(PokerTable& table);
    void Finish();
    // Cards dealt in the current pass round the table.
    std::int32_t downCards_ = 0;
};

class StudHandScript : public Script {
public:
    explicit StudHandScript(Script* caller = nullptr) : Script(caller) {}
    void EnterState(std::int32_t state) override;

private:
    // Deal notes, streets and betting.
    void NoteDeal(PokerTable& table);
    void ShowHumanCards(PokerTable& table);
    void BringIn(PokerTable& table);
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
    void StartStreet(PokerTable& table);
    void DealStreetCard(PokerTable& table);
    void ExtraCardCue(PokerTable& table);
    void AfterCard(PokerTable& table);
    void OpenPairCue(PokerTable& table);
    // Baseball's three.
    void AskMatchPot(PokerTable& table);
    void ReadMatchPotPanel(PokerTable& table);
    void FoldOnThree(PokerTable& table);
    void MatchOnThree(PokerTable& table);
    // The redeal.
    void QueenCue(PokerTable& table);
    void ClearForRedeal(PokerTable& table);
    void RedealShuffle(PokerTable& table);
    void RedealAnte(PokerTable& table);
    void ReadRedealAnte(PokerTable& table);
    void RedealCard(PokerTable& table);
    // Pass the Trash.
    void PassTargets(PokerTable& table);
    void AskPass(PokerTable& table);
    void ReadPassPanel(PokerTable& table);
    void NextPasser(PokerTable& table);
    void PassCards(PokerTable& table);
    void AfterPassing(PokerTable& table);
    void AskDiscards(PokerTable& table);
    void ReadPickerPanel(PokerTable& table);
    void NextDiscarder(PokerTable& table);
    void BeginRoll(PokerTable& table);
    void RollCard(PokerTable& table);
    void AskDeclaration(PokerTable& table);
    void ReadDeclarePanel(PokerTable& table);
    void ComputersDeclare(PokerTable& table);
    // The showdown and the end.
    void NextPotLevel(PokerTable& table);
    void ShowOneHand(PokerTable& table);
    void AwardLevel(PokerTable& table);
    void Uncontested(PokerTable& table);
    void ResultComment(PokerTable& table);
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
    std::int32_t tournamentWinner_ = -1;
    std::int32_t tournamentPlace_ = 0;
    std::int32_t tournamentCash_ = 0;
};

// Registers the two makers as game family 1.
void RegisterStudFamily();
