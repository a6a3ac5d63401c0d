// The hand script's second half: the draw, the redeal of an unopened hand, the showdown and the
// end of the hand.
#include <cstdio>
#include <limits>

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/settings/Random.h"
#include "poker/draw/DrawHandState.h"
#include "poker/draw/DrawMoves.h"
#include "poker/draw/DrawPanels.h"
#include "poker/draw/DrawScripts.h"
#include "poker/draw/DrawTableHelpers.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/table/Deck.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/TableMenu.h"
#include "poker/table/HandScriptEnd.h"

using namespace drawtable;

namespace {

// A redeal gives each playing seat one card a round, so five rounds make full hands.
constexpr std::int32_t kRounds = 5;
constexpr std::int32_t kHumanMaxDiscards = 3;
// ReadDiscardPanel takes this result as a confirmed choice and -1 as no choice; on any other value
// it keeps polling.
constexpr std::int32_t kDiscardOk = 32700;
// Replace adds the draw count to this base: 100 for a seat that stands pat, 102 for one that takes
// two cards.
constexpr std::int32_t kBubbleStandPat = 100;

bool Lowball(const PokerTable& table) { return table.GetHiLoMode() != 0; }

bool StraightOrBetter(const PlayerSeat& seat) { return HighValue(seat).GetCategory().IsAtLeast(kCategoryStraight); }

// Fills the five flags in place, by card index. Both callers clear them first, so a mark left by
// the previous drawer cannot carry over.
void ChooseDiscards(const PokerTable& table, std::int32_t flags[5], std::int32_t playersIn) {
    if (Lowball(table))
        ChooseLowballDiscards(flags, playersIn);
    else
        ChooseDrawDiscards(flags, playersIn);
}

// (Random(n / 4) + Random(n / 4) + 3) x the small bet.
std::int64_t SmallPotLimit(const PokerTable& table, std::int32_t n) {
    // Measured in bet units, like the pots and payouts it is compared with. The division is whole:
    // with n = 8 each call is Random(2). Every use draws anew, so two pots of the same size can
    // meet different limits.
    return static_cast<std::int64_t>(Random(n / 4) + Random(n / 4) + 3) * table.GetSmallBet();
}

std::int32_t CardSpeed() {
    // The cast gives null both for a missing manager and for one of another type; the speed is
    // then 0.
    const auto* manager = dynamic_cast<const PokerGameManager*>(g_gameManager);
    return manager ? manager->GetCardSpeed() : 0;
}

}  // namespace

// The draw.

void DrawHandScript::BeginDraw(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        if (PlayerSeat* seat = table.GetSeat(s)) {
            seat->HideStatusBubble();
            // -1 means not drawn yet, which keeps a waiting seat apart from one that stood pat
            // with 0.
            seat->SetDrawCount(-1);
        }
    }
    // From here FixedBet in the betting moves returns the big bet instead of the small one, and a
    // bet shows the open bubble in casino games too.
    CurrentDrawHand().afterDraw = 1;
    // All-in seats draw too.
    CurrentAfterButton(table, [](const PlayerSeat& seat) { return seat.GetKind() != kSeatEmpty && Playing(seat); });
    Go(15, 0);
}

// Handles one seat per pass. The walk starts after the button, so the dealer's seat is the last to
// draw and the place to stop. A seat that takes no part is stepped over without a wait.
void DrawHandScript::NextDrawer(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    // Replace counts this up to the seat's draw count, so a value left by the last drawer would
    // cost this seat some of its cards.
    hand.replacements = 0;
    PlayerSeat* seat = Current(table);
    const bool playing = seat && Playing(*seat);
    if (playing && seat->GetKind() == kSeatHuman) {
        // These flags are the marks the panel opens with. They stay clear except in tutorial mode,
        // where the rule the computer seats use fills them in.
        for (std::int32_t& flag : hand.discard) flag = 0;
        if (table.GetTutorialMode()) ChooseDiscards(table, hand.discard, hand.playersIn);
        if (drawpanels::OpenDiscard(kHumanMaxDiscards, hand.discard)) {
            Go(19, 0);
        } else {
            // Without the panel the human stands pat.
            seat->SetDrawCount(0);
            Go(20, 0);
        }
        return;
    }
    if (playing && seat->GetKind() == kSeatComputer) {
        Go(16, 0);
        return;
    }
    // A dealer seat that does not draw ends the draw here; for one that does, AfterDrawer makes
    // the same test.
    if (table.GetCurrentSeat() == table.GetDealerSeat()) {
        Go(24, 0);
        return;
    }
    table.NextSeat();
    Go(15, 0);
}

// Marks the discards and stores their number but leaves the cards in the hand.
// ComputerDiscardCards takes them out later, after the seat has had its chance to remark on the
// draw.
void DrawHandScript::ComputerDiscards(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    PlayerSeat* seat = Current(table);
    seat->SetDrawCount(0);
    for (std::int32_t& flag : hand.discard) flag = 0;
    ChooseDiscards(table, hand.discard, hand.playersIn);
    std::int32_t count = 0;
    // Any nonzero flag counts as one card: flags 0, 1, 0, 0, 1 give a draw count of 2.
    for (std::int32_t flag : hand.discard) count += flag ? 1 : 0;
    seat->SetDrawCount(count);
    Go(17, 0);
}

void DrawHandScript::CommentOnOwnDraw(PokerTable& table) {
    const PlayerSeat* seat = Current(table);
    const std::int32_t n = seat->GetDrawCount();
    // The next state is set before a reaction is called, because the reaction receives this script
    // in place of an AdvanceAfter call here.
    SetNextState(18);
    TableCharacter* character = ComputerCharacter(table, table.GetCurrentSeat());
    // These cases pass in silence, which leaves one card, four or more, and standing pat to the
    // branches below.
    if (!character || Lowball(table) || table.GetCurrentSeat() == table.GetDealerSeat() || n == 2 || n == 3) {
        AdvanceAfter(0);
    } else if (n == 1) {
        character->ReactDrawOne(this);
    } else if (n >= 4) {
        character->ReactDrawSeveral(this);
    } else {
        character->ReactStandPat(this);
    }
}

void DrawHandScript::ComputerDiscardCards(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    // Uses the marks ComputerDiscards left in the hand record, so nothing may clear them between
    // the two steps. The draw count was stored there as well, so the return value is not needed.
    DiscardCards(table, *seat, CurrentDrawHand().discard);
    seat->LayOutHandInFront(0);
    Go(20, 4);
}

void DrawHandScript::ReadDiscardPanel(PokerTable& table) {
    const std::int32_t result = drawpanels::DiscardResult();
    // No answer yet: the same state is entered again until the panel gives one.
    if (result != kDiscardOk && result != -1) {
        Go(19, 0);
        return;
    }
    PlayerSeat* seat = Current(table);
    // All flags start clear, so when the panel is gone (-1) nothing is discarded and the human
    // stands pat.
    std::int32_t flags[5] = {};
    if (result == kDiscardOk) {
        for (std::int32_t i = 0; i < 5; ++i) flags[i] = drawpanels::DiscardMarked(i) ? 1 : 0;
    }
    // The draw count is what DiscardCards reports, and Replace deals that many cards back.
    seat->SetDrawCount(DiscardCards(table, *seat, flags));
    seat->LayOutHandInFront(1);
    // The answer is cleared once read, so that a later poll does not take it for a new one.
    drawpanels::ResetDiscardResult();
    Go(20, 0);
}

// Deals one card per pass and re-enters itself. With a count of 2 the first pass makes
// replacements 1 and returns to state 20; the second makes it 2 and moves to 21. A count of 0
// shows its bubble and deals nothing.
void DrawHandScript::Replace(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    PlayerSeat* seat = Current(table);
    const std::int32_t n = seat->GetDrawCount();
    seat->ShowActionBubble(kBubbleStandPat + n, 0);
    if (n <= 0) {
        Go(21, 4);
        return;
    }
    ++hand.replacements;
    // Must come before DealCards, which is handed this script to continue.
    SetNextState(hand.replacements < n ? 20 : 21);
    // Past the deck the table deals from the reshuffled discards.
    table.DealCards(seat, 1, 0, this, 0, 0, 0);
}

void DrawHandScript::LayOutDrawnHand(PokerTable& table) {
    PlayerSeat* seat = Current(table);
    const bool human = seat->GetKind() == kSeatHuman;
    if (human && (seat->GetHandState() == kHandIn || seat->GetHandState() == kHandAllIn)) seat->SortAndLayOutHand();
    seat->LayOutHandInFront(human ? 1 : 0);
    // State 22 is for a human who can still bet, in a high game. An all-in human, a computer seat
    // and any lowball hand go straight to 23.
    Go(human && seat->GetHandState() == kHandIn && !Lowball(table) ? 22 : 23, 0);
}

void DrawHandScript::CommentOnHumanDraw(PokerTable& table) {
    const PlayerSeat* human = Current(table);
    // The count and the pick use the same test, so the number drawn matches a seat NthSeat can
    // find. When no computer is live, s stays -1 and nobody speaks.
    const std::int32_t count = CountSeats(table, [](const PlayerSeat& s) { return IsComputer(s) && Live(s); });
    const std::int32_t k = Random(count);
    const std::int32_t s = count > 0 ? NthSeat(table, k, [](const PlayerSeat& p) { return IsComputer(p) && Live(p); }) : -1;
    TableCharacter* character = s >= 0 ? ComputerCharacter(table, s) : nullptr;
    const std::int32_t n = human->GetDrawCount();
    SetNextState(23);
    if (!character || table.GetCurrentSeat() == table.GetDealerSeat() || n == 2 || n == 3) {
        AdvanceAfter(0);
    } else if (n == 0) {
        character->ReactOtherStandsPat(this);
    } else if (n == 1) {
        character->ReactOtherDrawsOne(this);
    } else {
        character->ReactOtherDrawsMany(this);
    }
}

void DrawHandScript::AfterDrawer(PokerTable& table) {
    if (table.GetCurrentSeat() == table.GetDealerSeat()) {
        Go(24, 4);
        return;
    }
    table.NextSeat();
    Go(15, 4);
}

// The redeal of a hand nobody opened; the pot stays.

void DrawHandScript::Redeal(PokerTable& table) {
    // Clears what the first deal left behind, but not anteMultiplier, which RedealAntes goes on
    // doubling. The two redeal counters live in the script, so a second redeal in the same hand
    // needs them back at 0.
    DrawHandState& hand = CurrentDrawHand();
    table.ResetHand(0);
    for (std::int16_t& mark : hand.decisionMark) mark = 0;
    ComputerPlayers().ResetDrawDecisionMarks(-1);
    hand.roundsDealt = 0;
    redealCards_ = 0;
    redealRounds_ = 0;
    table.GetBettingRound().ClearHandCounters();
    Go(26, 0);
}

void DrawHandScript::RedealShuffle(PokerTable& table) {
    if (table.GetDeck()) table.GetDeck()->Shuffle();
    // With fewer than two seats able to act the ante steps are skipped and the cards are dealt at
    // once. The starting seat differs too: antes begin with a Live seat, cards with a Playing one,
    // which may be all in.
    if (table.GetBettingRound().CountPlayersToAct() < 2) {
        CurrentAfterButton(table, Playing);
        Go(31, 0);
    } else {
        CurrentAfterButton(table, Live);
        Go(27, 0);
    }
}

void DrawHandScript::RedealAntes(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    // Held below overflow: the antes soon pass every stack and the seats go all in.
    if (hand.anteMultiplier < (1 << 24)) hand.anteMultiplier *= 2;
    // With a multiplier of 1, an ante of 5 becomes 10 at the first redeal. At the cap of 2^24 an
    // ante of 200 gives 3,355,443,200, past the 32-bit limit, hence the 64-bit product and the
    // clamp below.
    const std::int64_t ante = static_cast<std::int64_t>(table.GetAnte()) * hand.anteMultiplier;
    const PlayerSeat* seat = Current(table);
    table.GetBettingRound().StartAnteRound(
        static_cast<std::int32_t>(std::min<std::int64_t>(ante, std::numeric_limits<std::int32_t>::max())),
        static_cast<std::int16_t>(seat ? seat->GetBettingPosition() : 0));
    Go(28, 0);
}

// One live computer, picked at random, may speak; without one the script moves on at once.
void DrawHandScript::RedealComment(PokerTable& table) {
    const auto liveComputer = [](const PlayerSeat& s) { return IsComputer(s) && Live(s); };
    const std::int32_t count = CountSeats(table, liveComputer);
    SetNextState(29);
    TableCharacter* character =
        count > 0 ? ComputerCharacter(table, NthSeat(table, Random(count), liveComputer)) : nullptr;
    if (character)
        character->ReactRedeal(this);
    else
        AdvanceAfter(0);
}

// Pays for the current seat and leaves the result in the hand record, where ReadRedealAnte picks
// it up after the 15 ticks.
void DrawHandScript::RedealAnte(PokerTable& table) {
    CurrentDrawHand().moveResult = DrawAnte();
    table.PlayChipSound();
    Go(30, 15);
}

void DrawHandScript::ReadRedealAnte(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    const std::int32_t result = hand.moveResult;
    // A result of 0 or more is the position of the next seat to ante, so the loop returns to state
    // 29. A negative one ends the antes.
    if (result >= 0) {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(29, 0);
        return;
    }
    // No betting can follow here: the unmatched part goes back to its owner, and noBetting makes
    // the later rounds be skipped.
    if (result == BettingRound::kNobodyToAct) {
        ReturnUncalledBet(table);
        hand.noBetting = 1;
    }
    CurrentAfterButton(table, Playing);
    Go(31, 0);
}

// Deals one card per call. With four players in, every fourth call completes a round, and the
// twentieth brings redealRounds_ to 5 and leads to state 32.
void DrawHandScript::RedealCard(PokerTable& table) {
    const std::int32_t seat = table.GetCurrentSeat();
    const std::int32_t next = SeatAfter(table, seat, Playing);
    // The current seat moves on before the deal; the card still goes to the seat saved above.
    if (next >= 0) table.SetCurrentSeat(next);
    if (++redealCards_ >= table.GetBettingRound().CountPlayersIn()) {
        redealCards_ = 0;
        ++redealRounds_;
    }
    SetNextState(redealRounds_ >= kRounds ? 32 : 31);
    table.DealCards(table.GetSeat(seat), 1, 0, this, 0, 0, 0);
}

// The showdown.

void DrawHandScript::NextPotLevel(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        if (PlayerSeat* seat = table.GetSeat(s)) seat->HideStatusBubble();
    }
    // AwardLevel comes back to this step, so side pots are shown and paid one level at a time.
    // When no level can be begun, the hand moves to its closing comment.
    Go(table.GetBettingRound().BeginPotLevel() ? 34 : 37, 0);
}

void DrawHandScript::ShowOneHand(PokerTable& table) {
    const DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    // One hand is shown per pass. A negative position means nobody is left to show, and state 35
    // pays the level.
    const std::int16_t position = round.NextToShow();
    if (position < 0) {
        Go(35, 10);
        return;
    }
    const std::int32_t s = table.SeatOfPosition(position);
    PlayerSeat* seat = table.GetSeat(s);
    if (!seat) {
        Go(34, 0);
        return;
    }
    seat->SortAndLayOutHand();
    HandValue value;
    if (Lowball(table)) {
        value = LowValue(*seat);
        seat->ShowDrawHandValue(value);
    } else {
        value = HighValue(*seat);
        seat->ShowHandCategory(value.GetCategory());
    }
    // Lowball's showdowns count too, in their own section of the model.
    for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
        PlayerSeat* observer = table.GetSeat(o);
        if (observer && observer->GetKind() != kSeatEmpty) observer->NoteShowdown(s, hand.playersDealt);
    }
    // The value recorded is the low one in lowball and the high one otherwise. AwardLevel passes
    // AwardPot the matching direction, so the two must change together.
    round.RecordHand(position, value);
    Go(34, 30);
}

void DrawHandScript::AwardLevel(PokerTable& table) {
    // Runs once per pot level, and a later level may overwrite the result code of the one before.
    // Payouts are in bet units: 12 at a unit of 5 add 60 to the seat's cash.
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    const std::int32_t unit = Unit(table);
    const std::int16_t winner = round.AwardPot(!Lowball(table));
    if (winner == BettingRound::kSeveralWinners) {
        bool computer = false;
        for (std::int16_t p = round.NextPaidPosition(); p >= 0; p = round.NextPaidPosition()) {
            const std::int32_t s = table.SeatOfPosition(p);
            PlayerSeat* seat = table.GetSeat(s);
            if (!seat) continue;
            seat->AddCash(round.GetPayout(p) * unit);
            seat->UpdateCashText();
            seat->ShowWinMarker();
            // The first computer among the winners is always taken and a later one replaces it
            // when Random(2) is 0, so a split with a computer in it has a seat to react. Otherwise
            // the code is 0 and nothing is said.
            if (seat->GetKind() == kSeatComputer && (!computer || Random(2) == 0)) {
                hand.reactingSeat = s;
                computer = true;
            }
        }
        hand.actionCode = computer ? 13 : 0;
    } else if (winner >= 0) {
        const std::int32_t s = table.SeatOfPosition(winner);
        const std::int32_t payout = round.GetPayout(winner);
        if (PlayerSeat* seat = table.GetSeat(s)) {
            seat->AddCash(payout * unit);
            seat->UpdateCashText();
            seat->ShowWinMarker();
        }
        hand.winnerPosition = winner;
        hand.reactingSeat = s;
        // With a small bet of 2 and both Random calls at 0 the limit is 6: unless the pot is big,
        // a payout of 5 gives 10 and a payout of 6 gives 8. Later levels get 8, since showdown is
        // cleared after the first.
        if (!hand.showdown)
            hand.actionCode = 8;
        else if (BigPot(table, payout, hand.playersDealt))
            hand.actionCode = 11;
        else if (SmallPotLimit(table, hand.playersDealt) > payout)
            hand.actionCode = 10;
        else
            hand.actionCode = 8;
    }
    hand.showdown = 0;
    Go(33, 30);
}

// Gives the last player in the whole pot without going through the pot levels, then joins the
// showdown's path at state 37.
void DrawHandScript::Uncontested(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    BettingRound& round = table.GetBettingRound();
    const std::int16_t position = round.FirstPlayerIn();
    const std::int32_t s = table.SeatOfPosition(position);
    PlayerSeat* seat = table.GetSeat(s);
    const std::int32_t pot = round.GetPot();
    if (seat) {
        // The opener shows his openers.
        if (table.GetOpenersRule() && seat->GetOpenedFlag()) seat->SortAndLayOutHand();
        seat->ShowWinMarker();
        for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
            PlayerSeat* observer = table.GetSeat(o);
            if (observer && observer->GetKind() != kSeatEmpty) observer->NoteUncontested(s, hand.playersDealt);
        }
        seat->AddCash(pot * Unit(table));
        seat->UpdateCashText();
    }
    // At the limit this differs from AwardLevel: if the pot is not big and the limit is 6, a pot
    // of 6 gives 12 and a pot of 5 gives 10.
    if (BigPot(table, pot, hand.playersDealt))
        hand.actionCode = 11;
    else if (pot >= SmallPotLimit(table, hand.playersDealt))
        hand.actionCode = 12;
    else
        hand.actionCode = 10;
    hand.winnerPosition = position;
    hand.reactingSeat = s;
    Go(37, 45);
}

// The end of the hand.

void DrawHandScript::EndComment(PokerTable& table) {
    DrawHandState& hand = CurrentDrawHand();
    // A decided tournament leaves before the usual remark. CheckTournamentEnd fills in the place
    // and cash that TournamentResult shows later.
    if (table.IsTournament()) {
        tournamentWinner_ = table.CheckTournamentEnd(tournamentPlace_, tournamentCash_);
        if (tournamentWinner_ >= 0) {
            table.SaveHumanCash();
            Go(38, 0);
            return;
        }
    }
    const std::int32_t s = hand.reactingSeat;
    const PlayerSeat* seat = table.GetSeat(s);
    std::int32_t code = hand.actionCode;
    // A computer winner standing first may speak as the leader: code 9 then replaces its own code,
    // provided behind is negative and Random(2) gives 0.
    if (table.IsTournament() && seat && seat->GetKind() == kSeatComputer &&
        (code == 8 || (code >= 10 && code <= 13))) {
        std::int32_t place = 0;
        std::int32_t behind = 0;
        table.GetStanding(s, place, behind);
        if (place == 1 && behind < 0 && Random(2) == 0) code = 9;
    }
    hand.actionCode = code;
    SetNextState(39);
    TableCharacter* character = ComputerCharacter(table, s);
    // The seat is tested here before the next branch reads its kind.
    if (code == 0 || !seat) {
        AdvanceAfter(1);
    } else if (seat->GetKind() == kSeatHuman) {
        HumanWonComment(table, code);
    } else if (!character) {
        AdvanceAfter(1);
    } else if (code == 9) {
        character->ReactWinWhileLeading(this);
    } else if (code == 8 || code == 10 || code == 11) {
        // A straight or better can override the remark that belongs to the code; when Random(2) is
        // not 0 the code decides after all.
        if (StraightOrBetter(*seat) && Random(2) == 0)
            character->ReactWinWithStrongHand(this);
        else if (code == 8)
            character->ReactWinShowdown(this);
        else if (code == 11)
            character->ReactWinBigPot(this);
        else
            character->ReactWinSmallPot(this);
    } else if (code == 12) {
        character->ReactWinUncontested(this);
    } else if (code == 13) {
        character->ReactSplitPot(this);
    } else {
        AdvanceAfter(1);
    }
}

// Two speakers are drawn: a live computer, and any computer at the table. The second answers an
// uncontested win and stands in when no live one is left.
void DrawHandScript::HumanWonComment(PokerTable& table, std::int32_t code) {
    const auto liveComputer = [](const PlayerSeat& s) { return IsComputer(s) && Live(s); };
    const std::int32_t live = CountSeats(table, liveComputer);
    const std::int32_t loser = live > 0 ? NthSeat(table, Random(live), liveComputer) : -1;
    const std::int32_t computers = CountSeats(table, IsComputer);
    // Returning here keeps the pick below from being made with a count of 0.
    if (computers == 0) {
        CurrentDrawHand().actionCode = 0;
        AdvanceAfter(1);
        return;
    }
    const std::int32_t other = NthSeat(table, Random(computers), IsComputer);
    const PlayerSeat* human = table.GetSeat(CurrentDrawHand().reactingSeat);
    const bool humanStrong = human && StraightOrBetter(*human);
    TableCharacter* otherCharacter = ComputerCharacter(table, other);
    if (code == 12) {
        if (otherCharacter)
            otherCharacter->ReactPlayerWinsUncontested(this);
        else
            AdvanceAfter(1);
        return;
    }
    if (code != 8 && code != 10 && code != 11) {
        AdvanceAfter(1);
        return;
    }
    const PlayerSeat* loserSeat = table.GetSeat(loser);
    TableCharacter* speaker = loser >= 0 ? ComputerCharacter(table, loser) : otherCharacter;
    if (!speaker) {
        AdvanceAfter(1);
        return;
    }
    // The loser's own hand is tried first: a straight or better, then a bare high card, then a
    // one-in-three alternative. Each test draws its own random number, so failing one leaves the
    // next open; past them all the result code decides.
    if (loserSeat) {
        const HandCategory category = HighValue(*loserSeat).GetCategory();
        if (category.IsAtLeast(kCategoryStraight) && Random(2) == 0) {
            speaker->ReactLoseWithStrongHand(this);
            return;
        }
        if (category == kCategoryHighCard && Random(2) == 0) {
            speaker->ReactLoseWithHighCard(this);
            return;
        }
        if (Random(3) == 0) {
            speaker->ReactLoseToPlayerAlt(this);
            return;
        }
    }
    // A strong human hand brings the same remark for codes 8 and 11; code 10 ignores the hand.
    if (code == 8) {
        if (humanStrong)
            speaker->ReactLoseToPlayerShowdown(this);
        else
            speaker->ReactLoseToPlayer(this);
    } else if (code == 11) {
        if (humanStrong)
            speaker->ReactLoseToPlayerShowdown(this);
        else
            speaker->ReactLoseToPlayerBigPot(this);
    } else {
        speaker->ReactLoseToPlayerSmallPot(this);
    }
}

void DrawHandScript::TournamentWinnerComment(PokerTable& table) {
    SetNextState(41);
    const PlayerSeat* winner = table.GetSeat(tournamentWinner_);
    // A human winner gets a remark from a random computer; a computer winner speaks for itself
    // further down.
    if (winner && winner->GetKind() == kSeatHuman) {
        // Among the computer seats only: a table without one has nobody to comment.
        const std::int32_t computers = CountSeats(table, IsComputer);
        TableCharacter* character =
            computers > 0 ? ComputerCharacter(table, NthSeat(table, Random(computers), IsComputer)) : nullptr;
        if (!character)
            AdvanceAfter(0);
        else if (Random(2) == 1)
            character->ReactPlayerWinsTournament(this);
        else
            character->ReactPlayerWinsTournamentAlt(this);
        return;
    }
    TableCharacter* character = ComputerCharacter(table, tournamentWinner_);
    if (!character)
        AdvanceAfter(0);
    else if (Random(3) != 0)
        character->ReactWinTournament(this);
    else
        character->ReactWinTournamentAlt(this);
}

void DrawHandScript::ClosingPause() {
    // Speeds 0, 1 and 2 wait 1, 2 and 3 seconds, any other speed 4. Without a poker game manager
    // the speed reads as 0, so the pause is 1 second.
    const std::int32_t speed = CardSpeed();
    SetNextState(40);
    WaitSeconds(speed >= 0 && speed <= 2 ? speed + 1 : 4);
}

void DrawHandScript::TournamentResult(PokerTable& table) {
    SetNextState(42);
    // Winner, place and cash were stored by EndComment, so this step relies on that one having run
    // in the same script.
    ShowTournamentResult(table, tournamentWinner_, tournamentPlace_, tournamentCash_, this);
}

void DrawHandScript::End(PokerTable* table) {
    EndHandScript(table, this);
}

namespace {
// Each call makes a new script for its caller, so counters such as redealRounds_ start fresh in
// it.
Script* MakeDrawDeal(Script* caller) { return new DrawDealScript(caller); }
Script* MakeDrawHand(Script* caller) { return new DrawHandScript(caller); }
}  // namespace

// The deal maker goes before the hand maker. Both have the same signature, so swapping them would
// still compile.
void RegisterDrawFamily() { SetFamilyScripts(0, MakeDrawDeal, MakeDrawHand); }
