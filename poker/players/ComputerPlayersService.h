// What the poker game asks of the computer players: the table characters, the decisions of the
// draw, Lowball, Cincinnati and Criss Cross games, the hand analysis and the personality of a
// seat. Each program registers its implementation at start-up; until one is registered a
// stand-in answers (characters that draw nothing, check or call, stand pat, declare high).
// Every decision acts for the current table's current seat.
#pragma once

#include <cstdint>

#include "poker/cards/Card.h"
#include "poker/cards/CardSet.h"
#include "poker/cards/HandOptions.h"
#include "poker/cards/HandValue.h"
#include "poker/players/BetAction.h"

class PlayerSeat;
class TableCharacter;

class ComputerPlayersService {
public:
    virtual ~ComputerPlayersService() = default;

    // Table characters and personalities.
    virtual TableCharacter* MakeTableCharacter(std::int32_t seatNumber, std::int32_t characterId) = 0;
    virtual void PickPersonality(PlayerSeat& seat) = 0;
    // The observer's opponent model forgets every game family's records of the observed seat.
    virtual void ForgetSeat(PlayerSeat& observer, std::int32_t observedSeat) = 0;
    // The seat's mood for the hand, from the tournament standing (deal scripts).
    virtual void UpdateMood(PlayerSeat& seat) = 0;
    // A computer seat's bet or raise in a home game, by its bet-size class.
    virtual std::int32_t ChooseBetSize(PlayerSeat& seat, std::int32_t minimum, std::int32_t maximum) = 0;
    // The observer's opponent model counts what seat s did with n players dealt, in the section
    // of the current table's played game.
    virtual void NoteDeal(PlayerSeat& observer, std::int32_t s, std::int32_t n) = 0;
    virtual void NoteFlop(PlayerSeat& observer, std::int32_t s, std::int32_t n) = 0;
    virtual void NoteUncontested(PlayerSeat& observer, std::int32_t s, std::int32_t n) = 0;
    virtual void NoteShowdown(PlayerSeat& observer, std::int32_t s, std::int32_t n, std::int32_t startClass) = 0;
    virtual void SwapOpponentSeats(PlayerSeat& observer, std::int32_t a, std::int32_t b) = 0;
    // A saved record copied back over the seat's.
    virtual void RestoreOpponentRecord(PlayerSeat& seat, const std::uint8_t* bytes) = 0;

    // Decisions of the other game families.
    virtual BetAction DecideDrawAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn,
                                       std::int32_t anteMultiplier) = 0;
    virtual BetAction DecideLowballAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn) = 0;
    // Five flags (1 = discard) for the current seat's hand cards in index order.
    virtual void ChooseDrawDiscards(std::int32_t discards[5], std::int32_t playersIn) = 0;
    virtual void ChooseLowballDiscards(std::int32_t discards[5], std::int32_t playersIn) = 0;
    // The draw decisions' per-hand phase of a seat back to 0 (the deal), or of all eight (-1, the redeal).
    virtual void ResetDrawDecisionMarks(std::int32_t seat) = 0;
    virtual BetAction DecideCincinnatiAction(std::int32_t boardCount, std::int32_t playersDealt, std::int32_t playersIn) = 0;
    virtual BetAction DecideCrissCrossAction(std::int32_t boardCount, std::int32_t playersDealt, std::int32_t playersIn) = 0;
    // 1 high, 2 low, 3 both; for both the line 0 column, 1 row.
    virtual void ChooseCrissCrossDeclaration(std::int32_t& declaration, std::int32_t& bothLine) = 0;
    // The current seat's estimate of its Cincinnati or Criss Cross hand with that many board cards
    // turned, kept in its decision memory for its next decisions.
    virtual void EstimateCincinnatiHand(std::int32_t boardCount) = 0;
    virtual void EstimateCrissCrossHand(std::int32_t boardCount) = 0;
    // Texas Hold'em, Omaha and Omaha Hi-Lo: board cards 0 before the flop, then 3, 4, 5.
    virtual BetAction DecideHoldemAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) = 0;
    virtual BetAction DecideOmahaAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) = 0;
    virtual BetAction DecideOmahaHiLoAction(std::int32_t boardCards, std::int32_t playersDealt,
                                            std::int32_t playersIn) = 0;
    // The community-card deal marks each seat it deals in, so the seat's next decision starts the hand.
    virtual void StartCommunitySeatHand(std::int32_t seat) = 0;
    // Stud: the seven-card games without a split pot, the split-pot games, 5 Card Stud and Pass
    // the Trash (street = cards dealt to each seat; bring-in = PokerTable::GetBlind).
    virtual BetAction DecideStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                                       std::int32_t bringIn) = 0;
    virtual BetAction DecideSplitStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                                            std::int32_t bringIn) = 0;
    virtual BetAction DecideFiveStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                                           std::int32_t bringIn) = 0;
    virtual BetAction DecidePassTrashAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn) = 0;
    // Baseball's three up: 1 match the pot, 0 fold.
    virtual std::int32_t DecideMatchPot(std::int32_t street) = 0;
    // Before a betting round: High Chicago's high spade in play, 5 Card Stud's board values.
    virtual void FindHighSpadeInPlay() = 0;
    virtual void RateFiveStudBoards() = 0;
    // Pass the Trash: three slots (6 - index in the hand list) descending; by slot the two
    // discard flags and the roll order 0-4 (-1 discards); the declaration 1 high, 0 low.
    virtual void ChooseTrashToPass(std::int32_t seat, std::int32_t slots[3]) = 0;
    virtual void ChooseTrashDiscards(std::int32_t seat, std::int32_t flags[7], std::int16_t order[7]) = 0;
    virtual std::int32_t ChooseStudDeclaration(std::int32_t seat) = 0;
    // The stud deciders' street marker and pot-match street of seat 0-7 become -1 (the deal);
    // any other number resets all eight (the redeal).
    virtual void ResetStudSeatMarkers(std::int32_t seat) = 0;

    // Hand analysis.
    virtual std::int32_t ClassifyHoldemStart(const CardSet& hole) = 0;
    virtual double HoldemStartClassFrequency(std::int32_t startClass) = 0;
    virtual void CountHoldemShowdowns(const CardSet& hole, const CardSet& board, std::int32_t& beats, std::int32_t& ties,
                                      std::int32_t& loses, std::int32_t startClass) = 0;
    virtual void CountHoldemOuts(const CardSet& hole, const CardSet& board, std::int32_t& outs, std::int32_t& improved,
                                 std::int32_t& kickerBetter, std::int32_t& other) = 0;
    virtual void CountOmahaShowdowns(const CardSet& hole, const CardSet& board, std::int32_t& beats, std::int32_t& ties,
                                     std::int32_t& loses, std::int32_t high) = 0;
    virtual void RateOmahaStart(const CardSet& hole, std::int32_t out[9]) = 0;
    virtual void RateOmahaHiLoStart(const CardSet& hole, std::int32_t out[12]) = 0;
    virtual void AnalyseOmahaBoard(const CardSet& hole, const CardSet& board, std::int32_t out[15]) = 0;
    virtual void AnalyseOmahaHiLoBoard(const CardSet& hole, const CardSet& board, std::int32_t out[19]) = 0;
    virtual std::int32_t ClassifyBoardForHint(const CardSet& board) = 0;
    virtual std::int32_t BoardAllowsStraightFlush(const CardSet& board, std::int32_t holdem) = 0;
    virtual std::int32_t CountLowBoardRanks(const CardSet& board) = 0;
    virtual HandValue BestPossibleLow(const CardSet& board) = 0;
    virtual void PickOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& options, CardSet& out) = 0;
    virtual HandValue EvaluateOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& options) = 0;
    virtual HandValue SuitCardValue(const CardSet& cards, CardSuit suit, std::int32_t high) = 0;
    virtual HandValue HighSpadeValue(const CardSet& cards) = 0;
    virtual HandValue QueenOfSpadesValue(const CardSet& cards) = 0;
    virtual void CountStudCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) = 0;
    virtual void CountStudShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                    std::int32_t holeCount, std::int32_t& beats, std::int32_t& ties,
                                    std::int32_t& loses) = 0;
    virtual void CountStudLowCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) = 0;
    virtual HandValue BestLowValue(const CardSet& cards) = 0;
    virtual void CountHighLowShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                       std::int32_t holeCount, std::int32_t out[9]) = 0;
    virtual void CountQueenOfSpadesShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                             std::int32_t holeCount, std::int32_t out[9]) = 0;
    virtual void CountHighSpadeShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                         std::int32_t holeCount, std::int32_t out[9]) = 0;
    virtual void CountHoleSpadeShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& downCards,
                                         const CardSet& upCards, std::int32_t holeCount, std::int32_t out[9]) = 0;
    virtual void CountFiveStudCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) = 0;
    virtual HandValue BestBoardWithOneCard(const CardSet& upCards, const CardSet& unseen) = 0;
    // Three slot values (6 - index in the hand list), descending; the passed and kept cards.
    virtual void ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed, CardSet& kept) = 0;
};

// The program's implementation (not owned); null returns to the stand-in.
void SetComputerPlayers(ComputerPlayersService* service);
// The registered implementation, else the stand-in.
ComputerPlayersService& ComputerPlayers();

// The calls by the names the game uses.
inline BetAction DecideDrawAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn,
                                  std::int32_t anteMultiplier) {
    return ComputerPlayers().DecideDrawAction(beforeDraw, playersDealt, playersIn, anteMultiplier);
}
inline BetAction DecideLowballAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn) {
    return ComputerPlayers().DecideLowballAction(beforeDraw, playersDealt, playersIn);
}
inline void ChooseDrawDiscards(std::int32_t discards[5], std::int32_t playersIn) {
    ComputerPlayers().ChooseDrawDiscards(discards, playersIn);
}
inline void ChooseLowballDiscards(std::int32_t discards[5], std::int32_t playersIn) {
    ComputerPlayers().ChooseLowballDiscards(discards, playersIn);
}
inline BetAction DecideCincinnatiAction(std::int32_t boardCount, std::int32_t playersDealt, std::int32_t playersIn) {
    return ComputerPlayers().DecideCincinnatiAction(boardCount, playersDealt, playersIn);
}
inline BetAction DecideCrissCrossAction(std::int32_t boardCount, std::int32_t playersDealt, std::int32_t playersIn) {
    return ComputerPlayers().DecideCrissCrossAction(boardCount, playersDealt, playersIn);
}
inline void ChooseCrissCrossDeclaration(std::int32_t& declaration, std::int32_t& bothLine) {
    ComputerPlayers().ChooseCrissCrossDeclaration(declaration, bothLine);
}
inline BetAction DecideHoldemAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return ComputerPlayers().DecideHoldemAction(boardCards, playersDealt, playersIn);
}
inline BetAction DecideOmahaAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return ComputerPlayers().DecideOmahaAction(boardCards, playersDealt, playersIn);
}
inline BetAction DecideOmahaHiLoAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) {
    return ComputerPlayers().DecideOmahaHiLoAction(boardCards, playersDealt, playersIn);
}
