// The computer players until a program registers its own: characters named after their menu
// items that draw nothing and cue after CardSpeed x 20 ticks, decisions that check when they can
// and else call, stand pat and declare high, and analysis that finds nothing.
#pragma once

#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"

// A character with no picture or speech. It still has a name and a spot, because the nameplate and
// texts use them, and it still cues the script, because a hand waiting for the end of a reaction
// would otherwise not go on.
class StandInTableCharacter : public TableCharacter {
public:
    StandInTableCharacter(std::int32_t seatNumber, std::int32_t characterId);
    ~StandInTableCharacter() override = default;

    void Show() override {}
    void Hide() override {}
    void StopTalking() override {}
    // The name of the character's tutorial menu item (44143 + id), "" for any other id.
    const char* GetName() const override;
    // So that the nameplate lies on the seat's spot.
    POINT GetSpot(std::int32_t seatNumber) const override;
    // Ignores the comment and its category; a null cue makes the call do nothing.
    void React(std::int32_t comment, std::int32_t category, Script* cue) override;
};

// Answers every question of the interface, since ComputerPlayers creates an instance and one pure
// virtual left open would stop that from compiling. A question added to the interface therefore
// needs an answer here too. It has no data members: nothing is remembered between calls, and the
// answers come from constants, the arguments or the current table.
class StandInComputerPlayers : public ComputerPlayersService {
public:
    TableCharacter* MakeTableCharacter(std::int32_t seatNumber, std::int32_t characterId) override;
    // The seat keeps whatever personality it already has.
    void PickPersonality(PlayerSeat&) override {}
    void ForgetSeat(PlayerSeat&, std::int32_t) override {}
    // Mood 0, the minimum, nothing counted; a restored record copied as it stands.
    void UpdateMood(PlayerSeat& seat) override;
    // The maximum plays no part: limits of 10 and 40 give 10.
    std::int32_t ChooseBetSize(PlayerSeat&, std::int32_t minimum, std::int32_t) override { return minimum; }
    // The deal, flop and showdown notes leave the observer's record as it is, as do ForgetSeat and
    // the seat swap. RestoreOpponentRecord is the one member here that writes to it.
    void NoteDeal(PlayerSeat&, std::int32_t, std::int32_t) override {}
    void NoteFlop(PlayerSeat&, std::int32_t, std::int32_t) override {}
    void NoteUncontested(PlayerSeat&, std::int32_t, std::int32_t) override {}
    void NoteShowdown(PlayerSeat&, std::int32_t, std::int32_t, std::int32_t) override {}
    void SwapOpponentSeats(PlayerSeat&, std::int32_t, std::int32_t) override {}
    void RestoreOpponentRecord(PlayerSeat& seat, const std::uint8_t* bytes) override;

    // The betting deciders ignore their arguments and share CheckOrCall, which looks at the
    // current table's betting round. They therefore never fold, bet or raise, whatever the cards
    // or the street.
    BetAction DecideDrawAction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    BetAction DecideLowballAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    // All five flags are written, so the caller's array needs no clearing beforehand.
    void ChooseDrawDiscards(std::int32_t discards[5], std::int32_t) override { StandPat(discards); }
    void ChooseLowballDiscards(std::int32_t discards[5], std::int32_t) override { StandPat(discards); }
    // No phase is kept between decisions, so a deal or redeal has nothing to reset.
    void ResetDrawDecisionMarks(std::int32_t) override {}
    BetAction DecideCincinnatiAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    BetAction DecideCrissCrossAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    BetAction DecideHoldemAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    BetAction DecideOmahaAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    BetAction DecideOmahaHiLoAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    void StartCommunitySeatHand(std::int32_t) override {}
    void ChooseCrissCrossDeclaration(std::int32_t& declaration, std::int32_t& bothLine) override {
        declaration = 1;
        // The line matters only for a declaration of 3, but it is set anyway so that the caller's
        // variable has a defined value.
        bothLine = 0;
    }
    // Estimates exist to feed later decisions, and CheckOrCall uses none.
    void EstimateCincinnatiHand(std::int32_t) override {}
    void EstimateCrissCrossHand(std::int32_t) override {}
    BetAction DecideStudAction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    BetAction DecideSplitStudAction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return CheckOrCall();
    }
    BetAction DecideFiveStudAction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return CheckOrCall();
    }
    BetAction DecidePassTrashAction(std::int32_t, std::int32_t, std::int32_t) override { return CheckOrCall(); }
    // 1 matches the pot, so the seat stays in here just as it does in the betting rounds.
    std::int32_t DecideMatchPot(std::int32_t) override { return 1; }
    void FindHighSpadeInPlay() override {}
    void RateFiveStudBoards() override {}
    // Passes slots 2, 1, 0; discards slots 0 and 1 and rolls the others from slot 2 up; high.
    void ChooseTrashToPass(std::int32_t, std::int32_t slots[3]) override {
        // The slots must be in descending order and agree with those ChooseTrashCards reports.
        slots[0] = 2;
        slots[1] = 1;
        slots[2] = 0;
    }
    void ChooseTrashDiscards(std::int32_t, std::int32_t flags[7], std::int16_t order[7]) override {
        // Gives flags 1, 1, 0, 0, 0, 0, 0 and order -1, -1, 0, 1, 2, 3, 4. Two discards leave five
        // cards, each with its own place in the roll; the two arrays must mark the same slots as
        // discards.
        for (int i = 0; i < 7; ++i) {
            flags[i] = i < 2 ? 1 : 0;
            order[i] = static_cast<std::int16_t>(i < 2 ? -1 : i - 2);
        }
    }
    std::int32_t ChooseStudDeclaration(std::int32_t) override { return 1; }
    void ResetStudSeatMarkers(std::int32_t) override {}

    // The same class for any hole cards; its frequency is given as 0.0 below.
    std::int32_t ClassifyHoldemStart(const CardSet&) override { return 1; }
    double HoldemStartClassFrequency(std::int32_t) override { return 0.0; }
    void CountHoldemShowdowns(const CardSet&, const CardSet&, std::int32_t& beats, std::int32_t& ties,
                              std::int32_t& loses, std::int32_t) override {
        // The three counts add up to 0, so a caller that turns them into a share has to allow for
        // a total of zero.
        beats = ties = loses = 0;
    }
    void CountHoldemOuts(const CardSet&, const CardSet&, std::int32_t& outs, std::int32_t& improved,
                         std::int32_t& kickerBetter, std::int32_t& other) override {
        outs = improved = kickerBetter = other = 0;
    }
    void CountOmahaShowdowns(const CardSet&, const CardSet&, std::int32_t& beats, std::int32_t& ties,
                             std::int32_t& loses, std::int32_t) override {
        beats = ties = loses = 0;
    }
    // An array parameter is only a pointer, so the length passed to Zero has to repeat the
    // declared size by hand. If a size changes in the interface, both numbers here change with it.
    void RateOmahaStart(const CardSet&, std::int32_t out[9]) override { Zero(out, 9); }
    void RateOmahaHiLoStart(const CardSet&, std::int32_t out[12]) override { Zero(out, 12); }
    void AnalyseOmahaBoard(const CardSet&, const CardSet&, std::int32_t out[15]) override { Zero(out, 15); }
    void AnalyseOmahaHiLoBoard(const CardSet&, const CardSet&, std::int32_t out[19]) override { Zero(out, 19); }
    std::int32_t ClassifyBoardForHint(const CardSet&) override { return 0; }
    std::int32_t BoardAllowsStraightFlush(const CardSet&, std::int32_t) override { return 0; }
    std::int32_t CountLowBoardRanks(const CardSet&) override { return 0; }
    // The questions that return a hand value answer with a default-constructed one, whatever the
    // cards.
    HandValue BestPossibleLow(const CardSet&) override { return HandValue(); }
    // Emptied so that cards from an earlier use of the set do not pass for a picked hand.
    void PickOmahaHand(const CardSet&, const CardSet&, const HandOptions&, CardSet& out) override { out.Clear(); }
    HandValue EvaluateOmahaHand(const CardSet&, const CardSet&, const HandOptions&) override { return HandValue(); }
    HandValue SuitCardValue(const CardSet&, CardSuit, std::int32_t) override { return HandValue(); }
    HandValue HighSpadeValue(const CardSet&) override { return HandValue(); }
    HandValue QueenOfSpadesValue(const CardSet&) override { return HandValue(); }
    // All ten entries are written, as in the other completion counts.
    void CountStudCompletions(const CardSet&, const CardSet&, std::int32_t out[10]) override { Zero(out, 10); }
    void CountStudShowdowns(const CardSet&, const CardSet&, const CardSet&, std::int32_t, std::int32_t& beats,
                            std::int32_t& ties, std::int32_t& loses) override {
        beats = ties = loses = 0;
    }
    void CountStudLowCompletions(const CardSet&, const CardSet&, std::int32_t out[10]) override { Zero(out, 10); }
    HandValue BestLowValue(const CardSet&) override { return HandValue(); }
    void CountHighLowShowdowns(const CardSet&, const CardSet&, const CardSet&, std::int32_t, std::int32_t out[9]) override {
        Zero(out, 9);
    }
    void CountQueenOfSpadesShowdowns(const CardSet&, const CardSet&, const CardSet&, std::int32_t,
                                     std::int32_t out[9]) override {
        Zero(out, 9);
    }
    void CountHighSpadeShowdowns(const CardSet&, const CardSet&, const CardSet&, std::int32_t, std::int32_t out[9]) override {
        Zero(out, 9);
    }
    // Takes the down cards as an extra set, unlike the other nine-entry showdown counts, but fills
    // its result in the same way.
    void CountHoleSpadeShowdowns(const CardSet&, const CardSet&, const CardSet&, const CardSet&, std::int32_t,
                                 std::int32_t out[9]) override {
        Zero(out, 9);
    }
    void CountFiveStudCompletions(const CardSet&, const CardSet&, std::int32_t out[10]) override { Zero(out, 10); }
    HandValue BestBoardWithOneCard(const CardSet&, const CardSet&) override { return HandValue(); }
    // Passes slots 2, 1, 0 (the first three cards dealt), keeps the rest.
    void ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed, CardSet& kept) override;

protected:
    // Check when the current seat can, else call.
    static BetAction CheckOrCall();
    // A flag of 0 keeps the card, so clearing all five draws nothing.
    static void StandPat(std::int32_t discards[5]) { Zero(discards, 5); }
    // The caller vouches for n entries behind the pointer; an n of 0 or less writes nothing.
    static void Zero(std::int32_t* out, int n) {
        for (int i = 0; i < n; ++i) out[i] = 0;
    }
};
