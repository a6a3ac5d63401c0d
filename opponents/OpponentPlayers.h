// The computer players as the programs register them: the table characters, personalities,
// moods and bet sizes, the opponent model and the stud counting. What is not built yet answers
// as the stand-in does.
#pragma once

#include "opponents/characters/ComputerCharacters.h"

// Answers what a poker table asks of its computer players, by overriding the virtual methods of
// ComputerCharacters for draw, lowball, community-card and stud games. The methods fall into two
// kinds: those that act for a seat, by betting, discarding, passing or declaring, and those that
// work on the cards they are given and hand back counts, classes or hand values. The one field
// this class adds is choice_, so whatever else a decision needs comes through the arguments or
// from state held elsewhere.
class OpponentPlayers : public ComputerCharacters {
public:
    // The main program takes a seat's profile from its character; the client draws one per seat.
    enum class ProfileChoice { kByCharacter, kAtRandom };

    // The default is the main program's way, so a client that wants drawn profiles has to pass
    // kAtRandom itself; explicit keeps a bare ProfileChoice from turning into a whole player
    // object by conversion.
    explicit OpponentPlayers(ProfileChoice choice = ProfileChoice::kByCharacter) : choice_(choice) {}

    void PickPersonality(PlayerSeat& seat) override;
    // The observer comes as an object that can be changed, the observed seat only as a number, so
    // forgetting one seat at the whole table takes a separate call for each observer.
    void ForgetSeat(PlayerSeat& observer, std::int32_t observedSeat) override;
    void UpdateMood(PlayerSeat& seat) override;
    std::int32_t ChooseBetSize(PlayerSeat& seat, std::int32_t minimum, std::int32_t maximum) override;
    void NoteDeal(PlayerSeat& observer, std::int32_t s, std::int32_t n) override;
    void NoteFlop(PlayerSeat& observer, std::int32_t s, std::int32_t n) override;
    void NoteUncontested(PlayerSeat& observer, std::int32_t s, std::int32_t n) override;
    void NoteShowdown(PlayerSeat& observer, std::int32_t s, std::int32_t n, std::int32_t startClass) override;
    void SwapOpponentSeats(PlayerSeat& observer, std::int32_t a, std::int32_t b) override;
    // No length comes with the bytes, so the caller has to supply a block as long as the record
    // being restored; nothing in the signature can catch a short one.
    void RestoreOpponentRecord(PlayerSeat& seat, const std::uint8_t* bytes) override;

    // No seat is passed to the betting decisions, so the seat to act has to be settled in the game
    // state before the call.
    BetAction DecideDrawAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn,
                               std::int32_t blindMultiplier) override;
    BetAction DecideLowballAction(std::int32_t beforeDraw, std::int32_t playersDealt, std::int32_t playersIn) override;
    // The parameter is really a pointer, so the compiler does not check the bound; the caller must
    // own five elements.
    void ChooseDrawDiscards(std::int32_t discards[5], std::int32_t playersIn) override;
    void ChooseLowballDiscards(std::int32_t discards[5], std::int32_t playersIn) override;
    void ResetDrawDecisionMarks(std::int32_t seat) override;
    BetAction DecideHoldemAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) override;
    BetAction DecideOmahaAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) override;
    BetAction DecideOmahaHiLoAction(std::int32_t boardCards, std::int32_t playersDealt, std::int32_t playersIn) override;
    void StartCommunitySeatHand(std::int32_t seat) override;
    BetAction DecideCincinnatiAction(std::int32_t boardCount, std::int32_t playersDealt, std::int32_t playersIn) override;
    BetAction DecideCrissCrossAction(std::int32_t boardCount, std::int32_t playersDealt, std::int32_t playersIn) override;
    void ChooseCrissCrossDeclaration(std::int32_t& declaration, std::int32_t& bothLine) override;
    void EstimateCincinnatiHand(std::int32_t boardCount) override;
    void EstimateCrissCrossHand(std::int32_t boardCount) override;
    BetAction DecideStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                               std::int32_t bringIn) override;
    BetAction DecideSplitStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                                    std::int32_t bringIn) override;
    BetAction DecideFiveStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                                   std::int32_t bringIn) override;
    BetAction DecidePassTrashAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn) override;
    std::int32_t DecideMatchPot(std::int32_t street) override;
    void FindHighSpadeInPlay() override;
    void RateFiveStudBoards() override;
    void ChooseTrashToPass(std::int32_t seat, std::int32_t slots[3]) override;
    void ChooseTrashDiscards(std::int32_t seat, std::int32_t flags[7], std::int16_t order[7]) override;
    std::int32_t ChooseStudDeclaration(std::int32_t seat) override;
    void ResetStudSeatMarkers(std::int32_t seat) override;
    void ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed, CardSet& kept) override;

    // Inside this class an unqualified call finds this member and not the free function of the
    // same name, which returns 16 bits; reaching the free one takes the :: prefix.
    std::int32_t ClassifyHoldemStart(const CardSet& hole) override;
    double HoldemStartClassFrequency(std::int32_t startClass) override;
    void CountHoldemShowdowns(const CardSet& hole, const CardSet& board, std::int32_t& beats, std::int32_t& ties,
                              std::int32_t& loses, std::int32_t startClass) override;
    void CountHoldemOuts(const CardSet& hole, const CardSet& board, std::int32_t& outs, std::int32_t& improved,
                         std::int32_t& kickerBetter, std::int32_t& other) override;
    void CountOmahaShowdowns(const CardSet& hole, const CardSet& board, std::int32_t& beats, std::int32_t& ties,
                             std::int32_t& loses, std::int32_t high) override;
    void RateOmahaStart(const CardSet& hole, std::int32_t out[9]) override;
    // Needs twelve elements where the high-only form needs nine. The compiler accepts the shorter
    // array for either, so the buffer has to be matched to the method by hand.
    void RateOmahaHiLoStart(const CardSet& hole, std::int32_t out[12]) override;
    void AnalyseOmahaBoard(const CardSet& hole, const CardSet& board, std::int32_t out[15]) override;
    void AnalyseOmahaHiLoBoard(const CardSet& hole, const CardSet& board, std::int32_t out[19]) override;
    std::int32_t ClassifyBoardForHint(const CardSet& board) override;
    std::int32_t BoardAllowsStraightFlush(const CardSet& board, std::int32_t holdem) override;
    std::int32_t CountLowBoardRanks(const CardSet& board) override;
    HandValue BestPossibleLow(const CardSet& board) override;
    void PickOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& options, CardSet& out) override;
    HandValue EvaluateOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& options) override;
    HandValue SuitCardValue(const CardSet& cards, CardSuit suit, std::int32_t high) override;
    HandValue HighSpadeValue(const CardSet& cards) override;
    HandValue QueenOfSpadesValue(const CardSet& cards) override;
    // The counters here are 32-bit and the unseen cards a CardSet, while the free counters in
    // StudEnumeration.h fill 16-bit arrays from a CardMask, so handing work to them takes a
    // conversion both ways.
    void CountStudCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) override;
    void CountStudShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                            std::int32_t holeCount, std::int32_t& beats, std::int32_t& ties,
                            std::int32_t& loses) override;
    void CountStudLowCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) override;
    HandValue BestLowValue(const CardSet& cards) override;
    // The size is that of the MatchupCell grid, where a tie on the high hand (1) with the second
    // comparison won by the seat (2) lands in cell 1 + 3 x 2 = 7.
    void CountHighLowShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                               std::int32_t holeCount, std::int32_t out[9]) override;
    void CountQueenOfSpadesShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                     std::int32_t holeCount, std::int32_t out[9]) override;
    void CountHighSpadeShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                 std::int32_t holeCount, std::int32_t out[9]) override;
    void CountHoleSpadeShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& downCards,
                                 const CardSet& upCards, std::int32_t holeCount, std::int32_t out[9]) override;
    void CountFiveStudCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) override;
    HandValue BestBoardWithOneCard(const CardSet& upCards, const CardSet& unseen) override;

private:
    // No setter is declared for it, so a program that needs both ways of choosing profiles has to
    // keep two objects.
    ProfileChoice choice_;
};

// The main program's computer players (registered at its start-up).
OpponentPlayers& MainProgramComputerPlayers();
