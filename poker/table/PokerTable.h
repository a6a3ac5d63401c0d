// The table object of the card-table room: seats, board, deck, the hand's betting round, the game
// type and its rules, stakes, the dealer button, tournaments and high scores. The room's set-up
// makes it; the scripts and the computer players reach it through CurrentTable().
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "poker/betting/BettingRound.h"
#include "poker/cards/Card.h"

class Deck;
class ObjectList;
class Panel;
class PlayerSeat;
class SavedTable;
class Script;
class ScreenObject;
class TextLabel;
class View;

class PokerTable : public EngineObject {
public:
    static constexpr std::int32_t kSeats = 8;
    static constexpr std::int32_t kMaxChips = 50;
    static constexpr std::int32_t kDealerButtonPicture = 3115;
    static constexpr std::int32_t kDealerButtonPriority = 490;

    // Reads the table's settings; the button on seat 0, a first dealer drawn.
    PokerTable();
    // Writes the settings back and deletes seats, board, deck and lists; clears CurrentTable().
    ~PokerTable() override;

    // The one-time set-up of a new table screen (no game to resume).
    void SetUpTable();
    // The board and the eight seats: remote players in a network game, the resumed record's
    // seats, or a new table with the human at the favourite seat and seven different computer
    // characters around; then the seat buttons.
    void SeatPlayers();
    // Makes the board and eight empty seats when missing (no characters yet).
    void MakeSeats();
    // The record the table resumes from until the seats are filled (null: a new table).
    SavedTable* GetResumedTable() const { return resumedTable_; }
    // 1 to go on with the deal; 0 when the human deals Dealer's Choice and chooses on the panel.
    std::int32_t ChooseDealersGame();

    // Seats.
    PlayerSeat* GetSeat(std::int32_t seat) const { return seat >= 0 && seat < kSeats ? seats_[seat] : nullptr; }
    PlayerSeat* GetBoard() const { return board_; }
    ObjectList* GetSeatList() const { return seatList_; }
    Deck* GetDeck() const { return deck_; }
    BettingRound& GetBettingRound() { return bettingRound_; }
    void SetCurrentSeat(std::int32_t seat) { currentSeat_ = seat; }
    std::int32_t GetCurrentSeat() const { return currentSeat_; }
    void NextSeat() { currentSeat_ = currentSeat_ >= 7 ? 0 : currentSeat_ + 1; }
    std::int32_t SeatOfPosition(std::int32_t position) const;
    void ShowSeat(std::int32_t seat);
    // Hides the seat and forgets what every seat learned about it and it about them.
    void ClearSeatMemories(std::int32_t seat);
    std::int32_t GetAutoAnte() const { return autoAnte_; }
    void SetAutoAnte(std::int32_t on) { autoAnte_ = on; }
    // The table room plays a network game (a session exists).
    bool IsNetworkPlay() const;
    ScreenObject* GetSeatButton(std::int32_t seat) const { return seat >= 0 && seat < kSeats ? seatButtons_[seat] : nullptr; }
    Panel* GetDealPanel() const { return dealPanel_; }
    Panel* GetTournamentEntryPanel() const { return tournamentEntryPanel_; }
    Panel* GetSeatChooser() const { return seatChooser_; }
    Panel* GetTournamentResultPanel() const { return tournamentResultPanel_; }

    // Hands and dealing.
    void ResetHand(std::int32_t withPot);
    std::int32_t IsHandOver() const { return handOver_; }
    void SetHandOver() { handOver_ = 1; }
    void StartDeal();
    void ResetDeckPosition() { deckPosition_ = 0; }
    std::int32_t GetDeckPosition() const { return deckPosition_; }
    void SetDeckPosition(std::int32_t position) { deckPosition_ = position; }
    ObjectList* GetDiscardPile() const { return discardPile_; }
    std::int32_t GetPilePosition() const { return pilePosition_; }
    std::int32_t GetPileSize() const { return pileSize_; }
    // Deals count cards to the seat's hand list (or its extra list) from the deck, then from the
    // discard pile, each gliding from the dealer spot and waking the script on landing. With check
    // 1 the result is 1 when a three was dealt, 2 a four; with check 2, 4 for the queen of spades;
    // 3 when no card is left (stud: the deck is used up); else 0.
    std::int32_t DealCards(PlayerSeat* seat, std::int32_t count, std::int32_t faceUp, Script* script,
                           std::int32_t raised, std::int32_t check, std::int32_t toExtraList);
    // The next card face down onto its place in the Criss Cross cross.
    void DealBoardCard(PlayerSeat* board, Script* script);
    // Shuffles the discards not yet dealt and makes the whole pile dealable.
    void ReshuffleDiscards();

    // Pot display.
    // Shows the betting round's pot in dollars; one more chip for a positive amount.
    void UpdatePot(std::int32_t amount);
    void ShowPotChips(std::int32_t amount);
    void ClearPotChips();
    void PlayChipSound();
    void SetAlternateLook() { alternateLook_ = 1; }
    void SetStandardLook() { alternateLook_ = 0; }
    std::int32_t IsAlternateLook() const { return alternateLook_; }
    std::int32_t GetChipCount() const { return chipCount_; }
    View* GetChip(std::int32_t i) const { return i >= 0 && i < kMaxChips ? chips_[i] : nullptr; }

    // Dealer button and the Cincinnati split card.
    void PlaceDealerButton();
    View* GetDealerButton() const { return dealerButton_; }
    void SetSplitCardNumber(std::int32_t n);
    std::int32_t GetSplitCardNumber() const { return splitCardNumber_; }
    CardSuit GetSplitCardSuit() const;
    std::int32_t IsSplitCardHigh() const;
    View* GetSplitCardMarker() const { return splitCardMarker_; }

    // The tutorial's two hint lines (the hand scripts set their texts).
    void ShowTutorialHints();
    void HideTutorialHints();
    TextLabel* GetHintLabel(std::int32_t line) const { return line >= 0 && line < 2 ? hintLabels_[line] : nullptr; }

    // Game types and rules.
    void SetGameType(std::int32_t type);
    void SetVariant(std::int32_t type);
    std::int32_t GetGameType() const { return selectedGame_; }
    std::int32_t GetPlayedGameType() const { return playedGame_; }
    std::int32_t GetVariant() const { return variant_; }
    std::int32_t GetFamily() const { return family_; }
    std::int32_t GetHiLoMode() const { return hiLoMode_; }
    std::int32_t GetLowRule() const { return lowRule_; }
    std::int32_t IsHomeGame() const { return home_; }
    std::int32_t GetWildRule() const { return wild_; }
    std::int32_t GetShowingRule() const { return showing_; }
    std::int32_t GetSplitRule() const { return split_; }
    std::int32_t GetOpenersRule() const { return openers_; }
    void ShowGameName();

    // Dealer button.
    void SetDealerSeat(std::int32_t seat);
    std::int32_t GetDealerSeat() const { return buttonSeat_; }
    std::int32_t GetDealerSpotX() const { return dealerSpotX_; }
    std::int32_t GetDealerSpotY() const { return dealerSpotY_; }
    void AdvanceDealer();
    void MoveDealerToOccupiedSeat();
    // The per-hand button rule of the deal scripts (stud always takes the casino rotation).
    void ApplyButtonRule(bool casinoPosition);
    std::int32_t GetHomePosition() const { return homePosition_; }
    std::int32_t GetCasinoPosition() const { return casinoPosition_; }
    std::int32_t GetFirstDealer() const { return firstDealer_; }
    void SetHomePosition(std::int32_t seat) { homePosition_ = seat; }
    void SetCasinoPosition(std::int32_t seat) { casinoPosition_ = seat; }
    void SetFirstDealer(std::int32_t seat) { firstDealer_ = seat; }

    // Stakes.
    void SetStakeLevel(std::int32_t level);
    std::int32_t GetStakeLevel() const { return stakeLevel_; }
    void SetStakeMultiplier(std::int32_t multiplier);
    std::int32_t GetStakeMultiplier() const { return multiplier_; }
    std::int32_t GetBetUnit() const { return betUnit_; }
    std::int32_t GetAnte() const { return ante_; }
    std::int32_t GetBlind() const { return blind_; }
    std::int32_t GetSmallBet() const { return smallBet_; }
    std::int32_t GetBigBet() const { return bigBet_; }
    std::int32_t GetMinimumBet() const { return minimumBet_; }
    std::int32_t GetMaximumFirstRounds() const { return maxFirstRounds_; }
    std::int32_t GetMaximumLaterRounds() const { return maxLaterRounds_; }
    void SetBetUnit(std::int32_t unit) { betUnit_ = unit; }
    void SetAnte(std::int32_t ante) { ante_ = ante; }

    // Tournaments.
    void StartTournament(std::int32_t hands, std::int32_t buyIn, std::int32_t seatsToLeaveEmpty);
    void FillSeatsForTournament(std::int32_t seatsToLeaveEmpty);
    void CountTournamentHand();
    void ShowTournamentProgress();
    std::int32_t IsTournament() const { return tournament_; }
    std::int32_t GetTournamentHandsPlayed() const { return tournamentHandsPlayed_; }
    std::int32_t GetTournamentHands() const { return tournamentHands_; }
    std::int32_t GetTournamentBuyIn() const { return buyIn_; }
    std::int32_t GetTournamentWinner() const { return winnerSeat_; }
    // The client's seat that won the last pot (-1 none), which its characters talk about.
    void SetPotWinningSeat(std::int32_t seat) { potWinningSeat_ = seat; }
    std::int32_t GetPotWinningSeat() const { return potWinningSeat_; }
    std::int32_t CheckTournamentEnd(std::int32_t& place, std::int32_t& cash);
    void GetStanding(std::int32_t seat, std::int32_t& place, std::int32_t& behind) const;
    void AwardTournament();
    void EndTournament();

    // High scores.
    std::int32_t RecordHighScore(std::int32_t seat);
    void ShowHighScores(std::int32_t gameIndex, std::int32_t buyInClass);
    void ShowCurrentHighScores();
    void ClearHighScores();
    std::int16_t GetHighScoreGame() const { return highScoreGame_; }
    std::int16_t GetHighScoreClass() const { return highScoreClass_; }
    // The list a menu command 46011 onward asks for; false for another command.
    static bool HighScoreListOfCommand(std::int32_t command, std::int32_t& gameIndex, std::int32_t& buyInClass);
    // 1-10 for the games that keep high scores, else 0; 1-6 by buy-in, else 0.
    static std::int32_t HighScoreGameIndex(std::int32_t gameType);
    static std::int32_t BuyInClass(std::int32_t buyIn);

    // Money.
    void SaveHumanCash();
    // A new record of the table and its seats for a later table to resume from (the caller's).
    SavedTable* BuildSavedTable() const;

    // Labels across the table.
    TextLabel* GetPotLabel() const { return potLabel_; }
    TextLabel* GetTournamentLabel() const { return tournamentLabel_; }
    TextLabel* GetGameNameLabel() const { return gameNameLabel_; }

    // Settings the table reads.
    std::int32_t GetTutorialMode() const { return tutorialMode_; }
    std::int32_t GetTutorialCharacter() const { return tutorialCharacter_; }
    std::int32_t GetShowHandsMode() const { return showHandsMode_; }

private:
    // The constructor's search for a game to resume (name, money and range rules).
    void TakeResumedTable();
    void SeatNetworkPlayers();
    void SeatResumedPlayers();
    void SeatNewPlayers();
    // A view of the room's panel, hidden until placed.
    static View* MakeHiddenView(std::int32_t picture, std::int32_t priority);
    // The next card was dealt: the deck (or the pile) moves on, reshuffling the discards at its end.
    void AdvanceDealPosition(bool fromDeck);
    // The deal panel's stakes label for the level as the table stands.
    void LabelStakes();
    // The rows of a high-score list (amounts 0 and names "Empty" when missing).
    void ReadHighScores(std::int32_t gameIndex, std::int32_t buyInClass, std::int32_t amounts[5], char names[5][12]);
    void WriteHighScore(std::int32_t gameIndex, std::int32_t buyInClass, std::int32_t place, std::int32_t amount,
                        const char* name);
    void SetSeatButtonLooks(const std::int32_t cels[4]);
    void MakeLabels();
    const char* SeatName(std::int32_t seat) const;

    SavedTable* resumedTable_ = nullptr;
    PlayerSeat* seats_[kSeats] = {};
    PlayerSeat* board_ = nullptr;
    ScreenObject* seatButtons_[kSeats] = {};
    Panel* dealPanel_ = nullptr;
    ObjectList* seatList_ = nullptr;
    Deck* deck_ = nullptr;
    ObjectList* discardPile_ = nullptr;
    BettingRound bettingRound_;
    std::int32_t tutorialMode_ = 0;
    std::int32_t tutorialCharacter_ = 5;
    std::int32_t showHandsMode_ = 1;
    std::int32_t homePosition_ = -1;
    std::int32_t casinoPosition_ = -1;
    std::int32_t firstDealer_ = 0;
    std::int32_t deckPosition_ = 0;
    std::int32_t stakeLevel_ = 0;
    std::int32_t savedStakeLevel_ = 0;
    std::int32_t multiplier_ = 1;
    std::int32_t savedMultiplier_ = 1;
    std::int32_t currentSeat_ = 0;
    std::int32_t betUnit_ = 1;
    std::int32_t ante_ = 0;
    std::int32_t blind_ = 0;
    std::int32_t smallBet_ = 0;
    std::int32_t bigBet_ = 0;
    std::int32_t minimumBet_ = 0;
    std::int32_t maxFirstRounds_ = 0;
    std::int32_t maxLaterRounds_ = 0;
    std::int32_t selectedGame_ = 0;
    std::int32_t playedGame_ = 0;
    std::int32_t variant_ = 0;
    std::int32_t family_ = 0;
    std::int32_t hiLoMode_ = 0;
    std::int32_t lowRule_ = 0;
    std::int32_t home_ = 0;
    std::int32_t wild_ = 0;
    std::int32_t showing_ = 0;
    std::int32_t split_ = 0;
    std::int32_t openers_ = 0;
    std::int32_t splitCardNumber_ = 0;
    std::int32_t buttonSeat_ = 0;
    std::int32_t dealerSpotX_ = 0;
    std::int32_t dealerSpotY_ = 0;
    std::int32_t autoAnte_ = 1;
    TextLabel* potLabel_ = nullptr;
    TextLabel* tournamentLabel_ = nullptr;
    TextLabel* gameNameLabel_ = nullptr;
    View* splitCardMarker_ = nullptr;
    std::int32_t winnerSeat_ = -1;
    std::int32_t potWinningSeat_ = -1;
    std::int32_t tournamentHandsPlayed_ = 0;
    std::int32_t tournamentHands_ = 0;
    std::int32_t buyIn_ = 0;
    std::int32_t tournament_ = 0;
    std::int32_t pilePosition_ = 0;
    std::int32_t pileSize_ = 0;
    std::int16_t highScoreGame_ = 0;
    std::int16_t highScoreClass_ = 0;
    View* chips_[kMaxChips] = {};
    std::int16_t chipCount_ = 0;
    std::int32_t handOver_ = 1;
    std::int32_t alternateLook_ = 0;
    View* dealerButton_ = nullptr;
    Panel* tournamentEntryPanel_ = nullptr;
    Panel* seatChooser_ = nullptr;
    Panel* tournamentResultPanel_ = nullptr;
    TextLabel* hintLabels_[2] = {};
    // What the chips last looked like: the last pick of each band, the last four stacks, the
    // last three spots (newest first).
    std::int32_t lastChipPick_[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t lastStacks_[4] = {-1, -1, -1, -1};
    std::int32_t lastChipX_[3] = {-1000, -1000, -1000};
    std::int32_t lastChipY_[3] = {-1000, -1000, -1000};
};

// The live table, or null.
PokerTable* CurrentTable();
void SetCurrentTable(PokerTable* table);

// The roster cash of the local human: (cash + reserve) x 100 plus the roster's odd cents, held
// in 32 bits (clamped at the largest amount).
std::int32_t HumanRosterCents(std::int32_t cash, std::int32_t reserve, std::int32_t rosterCents);
