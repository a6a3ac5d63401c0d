/*
 * Shows and records the hands at the showdown, pays out a pot level and picks the reaction that
 * follows. Hands are recorded by betting position first, because the award calls pass no hands of
 * their own and rely on what the round holds. The award then pays the winning seats and leaves a
 * result code and a reacting seat in the shared hand state. When a human has won, the comment step
 * uses that seat and a code from its caller to choose which computer player speaks and what it
 * says.
 */
#include "poker/community/CommunityShowdown.h"

#include "engine/script/Script.h"
#include "engine/settings/Random.h"
#include "poker/cards/CardSet.h"
#include "poker/community/CommunityHandState.h"
#include "poker/community/CommunityTable.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"

using namespace community;

namespace {

// Cincinnati and Criss Cross split the pot whatever the hi-lo mode says; the other games do so
// only in mode 2.
bool SplitGame(const PokerTable& table) {
    return table.GetHiLoMode() == 2 || table.GetVariant() == kCincinnati || table.GetVariant() == kCrissCross;
}

HandValue HighOf(const CardSet& cards) {
    HandValue v;
    return cards.EvaluateHand(v, true, true, true, true, false, false, false);
}

// Payouts are counted in units, while a seat's cash is in dollars.
void Pay(PokerTable& table, PlayerSeat& seat, std::int32_t units) {
    seat.AddCash(units * Unit(table));
    seat.UpdateCashText();
}

// Judges the hole cards alone; the board is not added.
bool HoleAtLeast(const PlayerSeat& seat, HandCategory category) {
    return HighOf(seat.GetHandCards()).GetCategory().IsAtLeast(category);
}

constexpr HandOptions kOmahaLow = HandOptions::From(false, false, true, false, false, false, false);

}  // namespace

// Returns 1 when the column is strictly better both for high and for low, 2 when the row is, and 3
// otherwise. A tie in either half gives 3, even if one line clearly wins the other half.
std::int32_t CrissCrossLines::Mode() const {
    if (columnHigh.IsGreater(rowHigh) && columnLow.IsLess(rowLow)) return 1;
    if (rowHigh.IsGreater(columnHigh) && rowLow.IsLess(columnLow)) return 2;
    return 3;
}

HandValue LowValueOf(const CardSet& cards) {
    HandValue v;
    return cards.EvaluateHand(v, false, true, true, false, false, false, false);
}

CrissCrossLines EvaluateCrissCrossLines(const PokerTable& table, const PlayerSeat& seat) {
    CrissCrossLines lines;
    const CardSet hole = seat.GetHandCards();
    const PlayerSeat* board = table.GetBoard();
    // Without a board both sets stay empty, and the four values are taken from empty sets.
    CardSet column, row;
    if (board) {
        hole.Combine(board->GetCrissCrossLine(0, 5), column);
        hole.Combine(board->GetCrissCrossLine(1, 5), row);
    }
    lines.columnHigh = HighOf(column);
    lines.rowHigh = HighOf(row);
    lines.columnLow = LowValueOf(column);
    lines.rowLow = LowValueOf(row);
    return lines;
}

// The limit a low hand has to stay below. Under low rule 1 that is a nine-high, so an eight-high
// low passes and a nine-high one does not. The low rule is tested first, so the split rule counts
// only when the low rule is not 1.
HandValue LowQualifier(const PokerTable& table) {
    HandValue q;
    if (table.GetLowRule() == 1)
        q.Set(kCategoryHighCard, CardRank(9));
    else if (table.GetSplitRule() == 1)
        q.Set(kCategoryPair, CardRank(1));
    else
        q.Set(HandCategory(0xF0), CardRank(14));
    return q;
}

std::int32_t SplitMarkerNumber(const PokerTable& table) {
    if (table.GetVariant() != kCincinnati) return 0;
    const CardSuit suit = table.GetSplitCardSuit();
    if (suit == kSuitHearts) return 1;
    if (suit == kSuitClubs) return 2;
    if (suit == kSuitSpades) return 3;
    if (suit == kSuitDiamonds) return 4;
    return 0;
}

// The position indexes the betting round's records, while the declaration arrays are indexed by
// seat number; the two must not be swapped.
void ShowAndRecordHand(PokerTable& table, PlayerSeat& seat, std::int16_t position, std::int32_t boardCount) {
    BettingRound& round = table.GetBettingRound();
    const CardSet hole = seat.GetHandCards();
    const CardSet board = BoardCards(table, boardCount);
    switch (table.GetVariant()) {
        case kOmaha: {
            HandOptions high;
            CardSet five;
            // The pick and the evaluation take the same options, so the marked cards are those
            // behind the recorded value.
            ComputerPlayers().PickOmahaHand(hole, board, high, five);
            const HandValue highValue = ComputerPlayers().EvaluateOmahaHand(hole, board, high);
            seat.ShowHandCategory(highValue.GetCategory());
            if (table.GetHiLoMode() != 2) {
                seat.ShowCardMarkers(five, 0);
                round.RecordHand(position, highValue);
                return;
            }
            seat.ShowCardMarkers(five, 1);
            const HandValue low = ComputerPlayers().EvaluateOmahaHand(hole, board, kOmahaLow);
            // Under low rule 1 a low that misses the limit is not shown. It is still recorded
            // below, since the award applies the limit itself.
            if (table.GetLowRule() != 1 || low.IsLess(LowQualifier(table))) {
                CardSet lowFive;
                ComputerPlayers().PickOmahaHand(hole, board, kOmahaLow, lowFive);
                seat.ShowHandValue(low);
                seat.ShowCardMarkers(lowFive, 2);
            }
            round.RecordHighLow(position, highValue, low, 0);
            return;
        }
        case kCincinnati: {
            CardSet all;
            hole.Combine(board, all);
            const HandValue high = HighOf(all);
            seat.ShowHandCategory(high.GetCategory());
            // The second half goes to the split suit's card, judged from the hole cards without
            // the board and recorded in the low slot.
            const HandValue suitValue =
                ComputerPlayers().SuitCardValue(hole, table.GetSplitCardSuit(), table.IsSplitCardHigh());
            round.RecordHighLow(position, high, suitValue, 0);
            return;
        }
        case kCrissCross: {
            const CrissCrossLines lines = EvaluateCrissCrossLines(table, seat);
            const std::int32_t s = seat.GetSeatNumber();
            const CommunityHandState& hand = CurrentCommunityHand();
            // A seat number outside 0 to 7 counts as declaring high.
            const std::int32_t declaration = s >= 0 && s < 8 ? hand.declaration[s] : 1;
            if (declaration == 2) {
                // A low-only declaration takes the better low of the two lines and fills both
                // slots with it; the final 2 tells the round which half is meant.
                const HandValue low = lines.columnLow.IsLess(lines.rowLow) ? lines.columnLow : lines.rowLow;
                seat.ShowHandValue(low);
                round.RecordHighLow(position, low, low, 2);
            } else if (declaration == 3) {
                // Declaring both ways ties the seat to one line for both halves, so the best high
                // of one line cannot be joined to the best low of the other.
                const bool row = s >= 0 && s < 8 && hand.bothLine[s] == 1;
                const HandValue high = row ? lines.rowHigh : lines.columnHigh;
                const HandValue low = row ? lines.rowLow : lines.columnLow;
                seat.ShowHandCategory(high.GetCategory());
                seat.ShowHandValue(low);
                round.RecordHighLow(position, high, low, 3);
            } else {
                const HandValue high = lines.columnHigh.IsGreater(lines.rowHigh) ? lines.columnHigh : lines.rowHigh;
                seat.ShowHandCategory(high.GetCategory());
                round.RecordHighLow(position, high, high, 1);
            }
            return;
        }
        default: {
            CardSet all;
            hole.Combine(board, all);
            const HandValue high = HighOf(all);
            seat.ShowHandCategory(high.GetCategory());
            round.RecordHand(position, high);
            return;
        }
    }
}

// Rates a pot as big (10), small (9) or in between (7), with randomly drawn limits so that equal
// pots need not get the same remark. For 8 players the big limit is 5 to 35 times the later-round
// maximum and the small limit 3 to 5 small bets. Without a showdown the answer is 7 at once.
std::int32_t PotSizeResultCode(const PokerTable& table, std::int32_t amount, std::int32_t n) {
    if (!CurrentCommunityHand().showdown) return 7;
    const std::int64_t big = static_cast<std::int64_t>(Random(2 * n) + Random(2 * n) + 5) * table.GetMaximumLaterRounds();
    if (big < amount) return 10;
    const std::int64_t small = static_cast<std::int64_t>(Random(n / 4) + Random(n / 4) + 3) * table.GetSmallBet();
    return small > amount ? 9 : 7;
}

// Draws the same limits as PotSizeResultCode, but skips the showdown test and returns 11 for a
// middling pot.
std::int32_t UncontestedResultCode(const PokerTable& table, std::int32_t pot, std::int32_t n) {
    const std::int64_t big = static_cast<std::int64_t>(Random(2 * n) + Random(2 * n) + 5) * table.GetMaximumLaterRounds();
    if (big < pot) return 10;
    const std::int64_t small = static_cast<std::int64_t>(Random(n / 4) + Random(n / 4) + 3) * table.GetSmallBet();
    return small > pot ? 9 : 11;
}

void AwardCommunityPotLevel(PokerTable& table) {
    CommunityHandState& hand = CurrentCommunityHand();
    BettingRound& round = table.GetBettingRound();
    const std::int32_t n = hand.playersDealt;
    // Several winners: each is paid; a computer among them speaks (later ones by a coin).
    const auto shared = [&](bool high, bool split, bool marker) {
        // Stays false when no speaker is wanted, even if computers are among the winners.
        bool computer = false;
        for (std::int16_t p = split ? round.NextWinner(high) : round.NextPaidPosition(); p >= 0;
             p = split ? round.NextWinner(high) : round.NextPaidPosition()) {
            const std::int32_t s = table.SeatOfPosition(p);
            PlayerSeat* seat = table.GetSeat(s);
            if (!seat) continue;
            Pay(table, *seat, split ? round.GetSplitPayout(p, high) : round.GetPayout(p));
            if (!split)
                seat->ShowWinMarker();
            else if (high)
                seat->ShowSecondWinMarker();
            else
                seat->ShowSplitMarker(SplitMarkerNumber(table));
            // The first computer is taken and each later one replaces it on a coin toss. Of three,
            // the last speaks half the time and the other two a quarter each.
            if (marker && seat->GetKind() == kSeatComputer && (!computer || Random(2) == 0)) {
                hand.reactingSeat = s;
                computer = true;
            }
        }
        return computer;
    };
    // One undivided pot: a sole winner's payout sets the size code, and this is the one path that
    // stores winnerPosition.
    if (!SplitGame(table)) {
        const std::int16_t winner = round.AwardPot(true);
        if (winner == BettingRound::kSeveralWinners) {
            hand.actionCode = shared(true, false, true) ? 12 : 0;
        } else if (winner >= 0) {
            const std::int32_t s = table.SeatOfPosition(winner);
            const std::int32_t payout = round.GetPayout(winner);
            if (PlayerSeat* seat = table.GetSeat(s)) {
                Pay(table, *seat, payout);
                seat->ShowWinMarker();
            }
            hand.winnerPosition = winner;
            hand.reactingSeat = s;
            hand.actionCode = PotSizeResultCode(table, payout, n);
        }
        return;
    }

    // Each half then reports a position, several winners or no winner, and the code below depends
    // on the pair of answers.
    round.AwardHighLowPot(LowQualifier(table));
    const std::int16_t highWinner = round.GetSoleWinner(true);
    const std::int16_t lowWinner = round.GetSoleWinner(false);
    const bool cincinnati = table.GetVariant() == kCincinnati;
    // High half.
    if (highWinner == BettingRound::kSeveralWinners) {
        // A speaker is chosen here only if nobody won the low half; otherwise the shared high half
        // ends with code 0.
        const bool computer = shared(true, true, lowWinner == BettingRound::kNoWinner);
        hand.actionCode = lowWinner == BettingRound::kNoWinner ? (computer ? 12 : 0) : 0;
    } else if (highWinner >= 0) {
        const std::int32_t hs = table.SeatOfPosition(highWinner);
        PlayerSeat* high = table.GetSeat(hs);
        const std::int32_t payout = round.GetSplitPayout(highWinner, true);
        if (high) {
            Pay(table, *high, payout);
            high->ShowSecondWinMarker();
        }
        // Drain the winner list so that the low half's walk starts clean.
        while (round.NextWinner(true) >= 0) {
        }
        // The high winner reacts by default; the branches below replace it where the low winner
        // should speak.
        hand.reactingSeat = hs;
        const bool highComputer = high && high->GetKind() == kSeatComputer;
        if (lowWinner == BettingRound::kNoWinner) {
            hand.actionCode = PotSizeResultCode(table, payout, n);
        } else if (lowWinner == BettingRound::kSeveralWinners) {
            hand.actionCode = 0;
        } else if (lowWinner == highWinner) {
            // One seat took both halves. A human gets 13, which CommentOnHumanWin answers with the
            // scoop remark; 14 is kept for a computer in Cincinnati.
            hand.actionCode = cincinnati && highComputer ? 14 : 13;
        } else {
            const std::int32_t ls = table.SeatOfPosition(lowWinner);
            const PlayerSeat* low = table.GetSeat(ls);
            const bool lowComputer = low && low->GetKind() == kSeatComputer;
            if (highComputer && lowComputer) {
                // In Cincinnati the low winner speaks with 16 two times in three. The remaining
                // third is a coin toss under 15, so the low winner reacts in 5 of 6 cases overall.
                if (cincinnati && Random(3) != 0) {
                    hand.actionCode = 16;
                    hand.reactingSeat = ls;
                } else {
                    hand.actionCode = 15;
                    hand.reactingSeat = Random(2) == 0 ? hs : ls;
                }
            } else if (highComputer) {
                hand.actionCode = 15;
            } else if (lowComputer) {
                hand.actionCode = cincinnati ? 16 : 15;
                hand.reactingSeat = ls;
            } else {
                hand.actionCode = 0;
            }
        }
    }
    // Low half.
    if (lowWinner == BettingRound::kSeveralWinners) {
        const bool computer = shared(false, true, highWinner == BettingRound::kNoWinner);
        // If the high half had a winner, its code stands and this half only pays.
        if (highWinner == BettingRound::kNoWinner) hand.actionCode = computer ? 12 : 0;
    } else if (lowWinner >= 0) {
        const std::int32_t ls = table.SeatOfPosition(lowWinner);
        const std::int32_t payout = round.GetSplitPayout(lowWinner, false);
        if (PlayerSeat* low = table.GetSeat(ls)) {
            // A seat that won both halves has already been paid for the high one; this adds the
            // second payment.
            Pay(table, *low, payout);
            low->ShowSplitMarker(SplitMarkerNumber(table));
        }
        while (round.NextWinner(false) >= 0) {
        }
        // With no high winner the low payout decides the remark, as the high branch does when
        // there is no low winner.
        if (highWinner == BettingRound::kNoWinner) {
            hand.reactingSeat = ls;
            hand.actionCode = PotSizeResultCode(table, payout, n);
        }
    }
}

// Every path either passes the script to exactly one reaction or advances it by one tick, so the
// script is not left without a next step. A new branch has to do the same.
void CommentOnHumanWin(PokerTable& table, Script& script, std::int32_t code) {
    const auto liveComputer = [](const PlayerSeat& s) { return IsComputer(s) && Live(s); };
    // The count and the pick use the same test, so the random index always falls on a live
    // computer; with none, loser is -1.
    const std::int32_t live = CountSeats(table, liveComputer);
    const std::int32_t loser = live > 0 ? NthSeat(table, Random(live), liveComputer) : -1;
    const std::int32_t computers = CountSeats(table, IsComputer);
    if (computers == 0) {
        CurrentCommunityHand().actionCode = 0;
        script.AdvanceAfter(1);
        return;
    }
    // Drawn from all computers, folded ones included, so someone can speak when no live loser
    // exists. It may be the same seat as the loser.
    TableCharacter* other = ComputerCharacter(table, NthSeat(table, Random(computers), IsComputer));
    TableCharacter* loserCharacter = loser >= 0 ? ComputerCharacter(table, loser) : nullptr;
    const PlayerSeat* human = table.GetSeat(CurrentCommunityHand().reactingSeat);
    const bool cincinnati = table.GetVariant() == kCincinnati;
    if (code == 11 || code == 13) {
        // After a scoop a live loser is preferred; after an uncontested win any computer may
        // speak.
        TableCharacter* speaker = code == 13 && loserCharacter ? loserCharacter : other;
        if (!speaker)
            script.AdvanceAfter(1);
        else if (code == 11)
            speaker->ReactPlayerWinsUncontested(&script);
        else
            speaker->ReactPlayerScoopsHighLow(&script);
        return;
    }
    if (code != 7 && code != 9 && code != 10) {
        script.AdvanceAfter(1);
        return;
    }
    // A strong hand outranks the pot size in the last comment, except after a small pot.
    const bool humanStrong = code != 9 && human && !cincinnati && HoleAtLeast(*human, kCategoryFlush);
    // The chain's last comment.
    const auto last = [&](TableCharacter* c) {
        if (humanStrong)
            c->ReactLoseToPlayerShowdown(&script);
        else if (code == 7)
            c->ReactLoseToPlayer(&script);
        else if (code == 10)
            c->ReactLoseToPlayerBigPot(&script);
        else
            c->ReactLoseToPlayerSmallPot(&script);  // comment 20, the medium pot's
    };
    if (!loserCharacter) {
        if (other)
            last(other);
        else
            script.AdvanceAfter(1);
        return;
    }
    // A loser's character was found, so loser is a real seat number here.
    const PlayerSeat* loserSeat = table.GetSeat(loser);
    // Cincinnati's hole cards say little of the hand, so the strong-hand comment is left out.
    if (!cincinnati && HoleAtLeast(*loserSeat, kCategoryFullHouse) && Random(2) == 0) {
        loserCharacter->ReactLoseWithStrongHand(&script);  // comment 24
    } else if (HighOf(loserSeat->GetHandCards()).GetCategory() == kCategoryHighCard && Random(2) == 0) {
        // The coin is tossed only if the hand fits, and a lost toss falls through to the next
        // test. A high-card loser thus makes this remark half the time, the alternative one in 1
        // of 6 cases and the last comment in 1 of 3.
        loserCharacter->ReactLoseWithHighCard(&script);  // comment 25
    } else if (Random(3) == 0) {
        loserCharacter->ReactLoseToPlayerAlt(&script);
    } else {
        last(loserCharacter);
    }
}
