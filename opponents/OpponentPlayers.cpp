/*
 * Links seats and the current table to free functions that make the poker decisions and counts.
 * Methods that touch an observer's opponent record wrap it in a short-lived PlayerBlock and do
 * nothing when the seat has no record; the ones that note a deal, flop or result also need a
 * current table, which supplies the game family. Decision methods pass their arguments straight
 * on. Several counting methods turn the unseen cards into a mask, collect 16-bit results in a
 * local array and widen them into the caller's 32-bit one. The object's own state matters here
 * just in the choice of personality.
 */
#include "opponents/OpponentPlayers.h"

#include "engine/settings/Random.h"
#include "opponents/analysis/HoldemStartClass.h"
#include "opponents/analysis/StudEnumeration.h"
#include "opponents/community/BoardHints.h"
#include "opponents/community/CommunityAnalysis.h"
#include "opponents/community/CommunityDecisions.h"
#include "opponents/community/CommunitySeatMemory.h"
#include "opponents/community/OmahaFutures.h"
#include "opponents/draw/DrawDecisions.h"
#include "opponents/cincinnati/TableCincinnatiDecisions.h"
#include "opponents/draw/TableDrawDecisions.h"
#include "opponents/model/PlayerBlock.h"
#include "opponents/personality/Personality.h"
#include "opponents/stud/FiveStudDecisions.h"
#include "opponents/stud/SplitStudDecisions.h"
#include "opponents/stud/StudDecisions.h"
#include "opponents/stud/StudSeatMemory.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace {

// The family the current table's played game counts in; none without a table.
bool CurrentFamily(OpponentFamily& family) {
    // The table is looked up afresh on each call, so the family follows the game being played now.
    // On a false return the output is left unwritten, and callers must test the result before
    // reading it.
    const PokerTable* table = CurrentTable();
    if (!table) return false;
    family = FamilyForRules(table->GetVariant(), table->GetHiLoMode(), table->GetSplitRule());
    return true;
}

// Clamps instead of wrapping: 40000 becomes 32767, where a bare cast would turn it into -25536 and
// could name a different seat or count.
std::int16_t Narrow(std::int32_t v) {
    return static_cast<std::int16_t>(v < INT16_MIN ? INT16_MIN : (v > INT16_MAX ? INT16_MAX : v));
}

// Returns a fresh mask by value. Used directly as an argument, the temporary lives until the end
// of that call, so the callee must not keep a reference to it.
CardMask MaskOf(const CardSet& cards) {
    CardMask mask;
    mask.AddSet(cards);
    return mask;
}

// Copies n values with their signs kept. Nothing checks the arrays, so both must hold at least n
// entries.
void Widen(const std::int16_t* in, std::int32_t* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = in[i];
}

}  // namespace

// Built on the first call and shared by every later one, so a personality choice made through one
// caller holds for all of them.
OpponentPlayers& MainProgramComputerPlayers() {
    static OpponentPlayers players;
    return players;
}

// Gives the seat a profile either by a random draw or from its character, then loads that profile
// into the seat's strategy.
void OpponentPlayers::PickPersonality(PlayerSeat& seat) {
    std::int16_t profile;
    if (choice_ == ProfileChoice::kAtRandom) {
        // One is added to the draw, so a draw of 0 loads profile 1.
        profile = static_cast<std::int16_t>(Random(10) + 1);
    } else {
        const PokerTable* table = CurrentTable();
        // Without a table, 5 is passed in place of the tutorial character, so a profile can still
        // be picked before a game exists.
        profile = ProfileForCharacter(seat.GetCharacterId(), table ? table->GetTutorialCharacter() : 5);
    }
    LoadPersonality(seat.GetStrategy(), profile);
}

void OpponentPlayers::ForgetSeat(PlayerSeat& observer, std::int32_t observedSeat) {
    // No family is looked up, so this works without a current table, unlike the note methods
    // below.
    if (observer.GetOpponentRecord()) PlayerBlock(observer.GetOpponentRecord()).ClearSeat(Narrow(observedSeat));
}

void OpponentPlayers::UpdateMood(PlayerSeat& seat) {
    const PokerTable* table = CurrentTable();
    // These values stand for play outside a tournament. They are kept when there is no table or
    // its game is not a tournament, and ComputeMood still gets a fully set standing.
    MoodStanding standing{false, 0, 0, 0, 0};
    if (table && table->IsTournament()) {
        standing.tournament = true;
        table->GetStanding(seat.GetSeatNumber(), standing.place, standing.behind);
        standing.bigBet = table->GetBigBet();
        // With 30 tournament hands and 12 played, 18 are left.
        standing.handsLeft = table->GetTournamentHands() - table->GetTournamentHandsPlayed();
    }
    // Runs outside tournaments too, so a mood left from an earlier tournament is replaced.
    seat.SetMood(ComputeMood(standing));
}

std::int32_t OpponentPlayers::ChooseBetSize(PlayerSeat& seat, std::int32_t minimum, std::int32_t maximum) {
    // The leading :: is needed: inside this method the bare name finds the member, which takes a
    // seat and two limits, and the call would not compile.
    return ::ChooseBetSize(seat.GetStrategy().betSizing, seat.GetBetSizeClass(), minimum, maximum);
}

void OpponentPlayers::NoteDeal(PlayerSeat& observer, std::int32_t s, std::int32_t n) {
    OpponentFamily family;
    // The order of the tests matters: family has no value until CurrentFamily returns true, and
    // the body that reads it runs only then. A missing record ends the test before the table is
    // looked up.
    if (observer.GetOpponentRecord() && CurrentFamily(family)) {
        PlayerBlock(observer.GetOpponentRecord()).NoteDeal(family, Narrow(s), Narrow(n));
    }
}

void OpponentPlayers::NoteFlop(PlayerSeat& observer, std::int32_t s, std::int32_t n) {
    OpponentFamily family;
    if (observer.GetOpponentRecord() && CurrentFamily(family)) {
        // Seat and count are clamped separately, so an out-of-range count does not disturb the
        // seat number.
        PlayerBlock(observer.GetOpponentRecord()).NoteFlop(family, Narrow(s), Narrow(n));
    }
}

void OpponentPlayers::NoteUncontested(PlayerSeat& observer, std::int32_t s, std::int32_t n) {
    OpponentFamily family;
    if (observer.GetOpponentRecord() && CurrentFamily(family)) {
        // Filed under the family of the current table, so call this while the hand's table is
        // still current.
        PlayerBlock(observer.GetOpponentRecord()).NoteUncontested(family, Narrow(s), Narrow(n));
    }
}

void OpponentPlayers::NoteShowdown(PlayerSeat& observer, std::int32_t s, std::int32_t n, std::int32_t startClass) {
    OpponentFamily family;
    if (observer.GetOpponentRecord() && CurrentFamily(family)) {
        // The start class is clamped like the other two numbers, so a negative class of small size
        // reaches the record unchanged.
        PlayerBlock(observer.GetOpponentRecord()).NoteShowdown(family, Narrow(s), Narrow(n), Narrow(startClass));
    }
}

void OpponentPlayers::SwapOpponentSeats(PlayerSeat& observer, std::int32_t a, std::int32_t b) {
    // Needs no family or table. Both seat numbers refer to places in this one observer's record,
    // so a change of seats at the table takes one call for each observer.
    if (observer.GetOpponentRecord()) PlayerBlock(observer.GetOpponentRecord()).SwapOpponentSeats(Narrow(a), Narrow(b));
}

void OpponentPlayers::RestoreOpponentRecord(PlayerSeat& seat, const std::uint8_t* bytes) {
    // A null source leaves the record as it was. No length is passed, so the buffer must hold as
    // many bytes as ReadFrom takes.
    if (seat.GetOpponentRecord() && bytes) PlayerBlock(seat.GetOpponentRecord()).ReadFrom(bytes);
}

BetAction OpponentPlayers::DecideDrawAction(std::int32_t beforeDraw, std::int32_t playersDealt,
                                            std::int32_t playersIn, std::int32_t blindMultiplier) {
    return DecideTableDrawAction(beforeDraw, playersDealt, playersIn, blindMultiplier);
}

BetAction OpponentPlayers::DecideLowballAction(std::int32_t beforeDraw, std::int32_t playersDealt,
                                               std::int32_t playersIn) {
    return DecideTableLowballAction(beforeDraw, playersDealt, playersIn);
}

void OpponentPlayers::ChooseDrawDiscards(std::int32_t discards[5], std::int32_t playersIn) {
    // The array parameter is really a pointer, so the callee works on the caller's own five
    // entries and no copy is made.
    ChooseTableDrawDiscards(discards, playersIn);
}

void OpponentPlayers::ChooseLowballDiscards(std::int32_t discards[5], std::int32_t playersIn) {
    ChooseTableLowballDiscards(discards, playersIn);
}

void OpponentPlayers::ResetDrawDecisionMarks(std::int32_t seat) {
    // Any negative seat resets every seat; 0 is an ordinary seat number and resets that one alone.
    if (seat < 0)
        ResetAllDrawSeatPhases();
    else
        ResetDrawSeatPhase(seat);
}

BetAction OpponentPlayers::DecideHoldemAction(std::int32_t boardCards, std::int32_t playersDealt,
                                              std::int32_t playersIn) {
    // The namespace qualifier picks the free function. The bare name would find this method again
    // and recurse without end.
    return community::DecideHoldemAction(boardCards, playersDealt, playersIn);
}

BetAction OpponentPlayers::DecideOmahaAction(std::int32_t boardCards, std::int32_t playersDealt,
                                             std::int32_t playersIn) {
    return community::DecideOmahaAction(boardCards, playersDealt, playersIn);
}

BetAction OpponentPlayers::DecideOmahaHiLoAction(std::int32_t boardCards, std::int32_t playersDealt,
                                                 std::int32_t playersIn) {
    return community::DecideOmahaHiLoAction(boardCards, playersDealt, playersIn);
}

// Member and free function share name and parameters, so dropping the :: would make this call
// itself forever. The same holds for the other one-line forwarders written this way.
void OpponentPlayers::StartCommunitySeatHand(std::int32_t seat) { ::StartCommunitySeatHand(seat); }

std::int32_t OpponentPlayers::ClassifyHoldemStart(const CardSet& hole) { return ::ClassifyHoldemStart(hole); }

BetAction OpponentPlayers::DecideCincinnatiAction(std::int32_t boardCount, std::int32_t playersDealt,
                                                std::int32_t playersIn) {
    return DecideTableCincinnatiAction(boardCount, playersDealt, playersIn);
}

BetAction OpponentPlayers::DecideCrissCrossAction(std::int32_t boardCount, std::int32_t playersDealt,
                                                std::int32_t playersIn) {
    return DecideTableCrissCrossAction(boardCount, playersDealt, playersIn);
}

void OpponentPlayers::ChooseCrissCrossDeclaration(std::int32_t& declaration, std::int32_t& bothLine) {
    // Both parameters are references to the caller's variables; the method itself returns nothing.
    ChooseTableCrissCrossDeclaration(declaration, bothLine);
}

void OpponentPlayers::EstimateCincinnatiHand(std::int32_t boardCount) { EstimateTableCincinnatiHand(boardCount); }

void OpponentPlayers::EstimateCrissCrossHand(std::int32_t boardCount) { EstimateTableCrissCrossHand(boardCount); }

BetAction OpponentPlayers::DecideStudAction(std::int32_t street, std::int32_t playersDealt, std::int32_t playersIn,
                                            std::int32_t bringIn) {
    return ::DecideStudAction(street, playersDealt, playersIn, bringIn);
}

BetAction OpponentPlayers::DecideSplitStudAction(std::int32_t street, std::int32_t playersDealt,
                                                 std::int32_t playersIn, std::int32_t bringIn) {
    return ::DecideSplitStudAction(street, playersDealt, playersIn, bringIn);
}

BetAction OpponentPlayers::DecideFiveStudAction(std::int32_t street, std::int32_t playersDealt,
                                                std::int32_t playersIn, std::int32_t bringIn) {
    return ::DecideFiveStudAction(street, playersDealt, playersIn, bringIn);
}

BetAction OpponentPlayers::DecidePassTrashAction(std::int32_t street, std::int32_t playersDealt,
                                                 std::int32_t playersIn) {
    // No bring-in is passed here, unlike the three stud decisions above.
    return ::DecidePassTrashAction(street, playersDealt, playersIn);
}

std::int32_t OpponentPlayers::DecideMatchPot(std::int32_t street) { return ::DecideMatchPot(street); }

void OpponentPlayers::FindHighSpadeInPlay() { ::FindHighSpadeInPlay(); }

void OpponentPlayers::RateFiveStudBoards() { ::RateFiveStudBoards(); }

void OpponentPlayers::ChooseTrashToPass(std::int32_t seat, std::int32_t slots[3]) { ::ChooseTrashToPass(seat, slots); }

// The order array is 16-bit in this interface too, so it goes through as it is, with no widening
// step.
void OpponentPlayers::ChooseTrashDiscards(std::int32_t seat, std::int32_t flags[7], std::int16_t order[7]) {
    ::ChooseTrashDiscards(seat, flags, order);
}

std::int32_t OpponentPlayers::ChooseStudDeclaration(std::int32_t seat) { return ::ChooseStudDeclaration(seat); }

void OpponentPlayers::ResetStudSeatMarkers(std::int32_t seat) { ::ResetStudSeatMarkers(seat); }

void OpponentPlayers::ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed, CardSet& kept) {
    ::ChooseTrashCards(hand, slots, passed, kept);
}

double OpponentPlayers::HoldemStartClassFrequency(std::int32_t startClass) {
    // Yields a double, unlike ClassifyHoldemStart, whose integer class is the kind of value passed
    // in here.
    return ::HoldemStartClassFrequency(startClass);
}

void OpponentPlayers::CountHoldemShowdowns(const CardSet& hole, const CardSet& board, std::int32_t& beats,
                                           std::int32_t& ties, std::int32_t& loses, std::int32_t startClass) {
    // The three tallies are the caller's variables, in the order beats, ties, loses; swapping two
    // of them would still compile.
    CountHoldemMatchups(hole, board, beats, ties, loses, startClass);
}

void OpponentPlayers::CountHoldemOuts(const CardSet& hole, const CardSet& board, std::int32_t& outs,
                                      std::int32_t& improved, std::int32_t& kickerBetter, std::int32_t& other) {
    ::CountHoldemOuts(hole, board, outs, improved, kickerBetter, other);
}

void OpponentPlayers::CountOmahaShowdowns(const CardSet& hole, const CardSet& board, std::int32_t& beats,
                                          std::int32_t& ties, std::int32_t& loses, std::int32_t high) {
    // Any nonzero value, -1 included, counts as high.
    CountOmahaMatchups(hole, board, beats, ties, loses, high != 0);
}

void OpponentPlayers::RateOmahaStart(const CardSet& hole, std::int32_t out[9]) {
    // Sized by the callee's constant, not by the 9 in the signature, which C++ does not enforce.
    // If the constant grows, the callers' arrays must grow with it.
    std::int16_t facts[kOmahaStartFacts];
    AnalyseOmahaStart(hole, facts);
    Widen(facts, out, kOmahaStartFacts);
}

void OpponentPlayers::RateOmahaHiLoStart(const CardSet& hole, std::int32_t out[12]) {
    std::int16_t facts[kOmahaHiLoStartFacts];
    AnalyseOmahaHiLoStart(hole, facts);
    // Writes kOmahaHiLoStartFacts entries, so the caller's array must be at least that long.
    Widen(facts, out, kOmahaHiLoStartFacts);
}

void OpponentPlayers::AnalyseOmahaBoard(const CardSet& hole, const CardSet& board, std::int32_t out[15]) {
    // No local array or widening here: the counts go straight into the caller's 32-bit array.
    CountOmahaHighFutures(hole, board, out);
}

void OpponentPlayers::AnalyseOmahaHiLoBoard(const CardSet& hole, const CardSet& board, std::int32_t out[19]) {
    // One array carries two result blocks: the first starts at out[0], the second at
    // out[kOmahaLowFutures]. Changing that constant moves the second block for every reader of the
    // array.
    CountOmahaHiLoFutures(hole, board, out, out + kOmahaLowFutures);
}

// The free function takes the output set before the board, the reverse of this method, and the
// options as seven separate arguments matched by position, so their order must be kept.
void OpponentPlayers::PickOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& o, CardSet& out) {
    ::PickOmahaHand(hole, out, board, o.high, o.acesHigh, o.acesLow, o.straightsAndFlushes, o.fourFlushes, o.tigers,
                    o.dogs);
}

HandValue OpponentPlayers::EvaluateOmahaHand(const CardSet& hole, const CardSet& board, const HandOptions& o) {
    // Working storage for the evaluator. The method returns by value, so the result stays valid
    // after this local is gone.
    HandValue v;
    return ::EvaluateOmahaHand(hole, v, board, o.high, o.acesHigh, o.acesLow, o.straightsAndFlushes, o.fourFlushes,
                               o.tigers, o.dogs);
}

std::int32_t OpponentPlayers::ClassifyBoardForHint(const CardSet& board) { return ::ClassifyBoardForHint(board); }

std::int32_t OpponentPlayers::BoardAllowsStraightFlush(const CardSet& board, std::int32_t holdem) {
    // The integer flag becomes a bool, so 2 selects Hold'em just as 1 does.
    return ::BoardAllowsStraightFlush(board, holdem != 0);
}

std::int32_t OpponentPlayers::CountLowBoardRanks(const CardSet& board) { return ::CountLowBoardRanks(board); }

HandValue OpponentPlayers::BestPossibleLow(const CardSet& board) { return ::BestPossibleLow(board); }

HandValue OpponentPlayers::SuitCardValue(const CardSet& cards, CardSuit suit, std::int32_t high) {
    HandValue v;
    // The work value goes second, between the cards and the suit; the flag again treats any
    // nonzero number as high.
    return ::SuitCardValue(cards, v, suit, high != 0);
}

HandValue OpponentPlayers::HighSpadeValue(const CardSet& cards) {
    HandValue v;
    return ::HighSpadeValue(cards, v);
}

HandValue OpponentPlayers::QueenOfSpadesValue(const CardSet& cards) {
    HandValue v;
    return ::QueenOfSpadesValue(cards, v);
}

HandValue OpponentPlayers::BestLowValue(const CardSet& cards) {
    HandValue v;
    // Uses the stud low evaluator on whatever set is passed; no board or hole cards are told
    // apart.
    return EvaluateStudLow(cards, v);
}

void OpponentPlayers::CountStudCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) {
    // Must not exceed the ten entries the caller provides, since Widen below copies this many.
    std::int16_t counts[kStudCategoryCounts];
    // The cards held stay a CardSet while the unseen ones become a mask, so the two arguments
    // cannot simply be exchanged.
    CountSevenStudCompletions(cards, MaskOf(unseen), counts);
    Widen(counts, out, kStudCategoryCounts);
}

void OpponentPlayers::CountFiveStudCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) {
    // Same count constant as the seven-card version, so both fill the caller's array to the same
    // length.
    std::int16_t counts[kStudCategoryCounts];
    ::CountFiveStudCompletions(cards, MaskOf(unseen), counts);
    Widen(counts, out, kStudCategoryCounts);
}

void OpponentPlayers::CountStudLowCompletions(const CardSet& cards, const CardSet& unseen, std::int32_t out[10]) {
    std::int16_t counts[kStudLowCounts];
    ::CountStudLowCompletions(cards, MaskOf(unseen), counts);
    // Fills just the first kStudLowCounts entries; if that is fewer than ten, the rest keep what
    // the caller had in them.
    Widen(counts, out, kStudLowCounts);
}

void OpponentPlayers::CountStudShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                         std::int32_t holeCount, std::int32_t& beats, std::int32_t& ties,
                                         std::int32_t& loses) {
    // The opponent's completion beats the seat, ties, or loses to it.
    CountStudMatchups(cards, MaskOf(unseen), upCards, holeCount, beats, ties, loses);
}

void OpponentPlayers::CountHighLowShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                            std::int32_t holeCount, std::int32_t out[9]) {
    // Results arrive in one nine-entry array instead of three references, and are written there
    // directly by the callee.
    CountStudHiLoMatchups(cards, MaskOf(unseen), upCards, holeCount, out);
}

void OpponentPlayers::CountQueenOfSpadesShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                                  std::int32_t holeCount, std::int32_t out[9]) {
    // Same argument list and result array as the high-low count above, so a caller can switch
    // between them by name alone.
    CountQueenOfSpadesMatchups(cards, MaskOf(unseen), upCards, holeCount, out);
}

void OpponentPlayers::CountHighSpadeShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& upCards,
                                              std::int32_t holeCount, std::int32_t out[9]) {
    CountHighSpadeMatchups(cards, MaskOf(unseen), upCards, holeCount, out);
}

void OpponentPlayers::CountHoleSpadeShowdowns(const CardSet& cards, const CardSet& unseen, const CardSet& downCards,
                                              const CardSet& upCards, std::int32_t holeCount, std::int32_t out[9]) {
    // The down cards are passed apart from the full hand, between the unseen mask and the up
    // cards. Both are CardSets, so exchanging them would compile and give wrong counts.
    CountHoleSpadeMatchups(cards, MaskOf(unseen), downCards, upCards, holeCount, out);
}

HandValue OpponentPlayers::BestBoardWithOneCard(const CardSet& upCards, const CardSet& unseen) {
    HandValue v;
    // Starts from the up cards alone, so hole cards do not enter the result; the unseen mask
    // supplies the candidates for the extra card.
    return BestHandWithOneMoreCard(upCards, v, MaskOf(unseen));
}
