// The hand script's end: the showdown by pot level, the awards with their markers and result
// codes, the uncontested win, the characters' result comments, the tournament's end and the end
// of the hand.
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/settings/Random.h"
#include "poker/cards/CardSet.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/stud/StudHandState.h"
#include "poker/stud/StudScripts.h"
#include "poker/stud/StudTable.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/TableMenu.h"
#include "poker/table/HandScriptEnd.h"
#include "poker/table/TableScreensService.h"

using namespace studtable;

namespace {

constexpr std::int32_t kHoleMarkers = 3;

HandValue Value(HandCategory category, std::uint8_t rank) {
    HandValue v;
    v.Set(category, CardRank(rank));
    return v;
}

// Payouts come from the betting round in units and become dollars only here.
void Pay(PokerTable& table, PlayerSeat& seat, std::int32_t units) {
    seat.AddCash(units * Unit(table));
    seat.UpdateCashText();
}

bool IsComputerSeat(const PokerTable& table, std::int32_t s) {
    const PlayerSeat* seat = table.GetSeat(s);
    return seat && seat->GetKind() == kSeatComputer;
}

// The result code of one winner of amount units: by pot size after the last street's betting.
std::int32_t PotSizeCode(const PokerTable& table, std::int32_t amount) {
    const StudHandState& hand = CurrentStudHand();
    // AwardLevel clears showdown after each level, so a later level of the same hand gets 7
    // whatever its size.
    if (!hand.showdown) return 7;
    if (BigPot(table, amount, hand.playersDealt)) return 10;
    return SmallPot(table, amount, hand.playersDealt) ? 9 : 7;
}

// The special-card splits mark the low half's winner 3, hi-lo games 0.
std::int32_t SplitMarker(const PokerTable& table) {
    const std::int32_t split = table.GetSplitRule();
    return split == 2 || split == 3 || split == 4 ? 3 : 0;
}

// The value handed to the round as the low half's qualifier. The low rule is tested first, so
// under low rule 1 a split rule does not change the result.
HandValue LowQualifier(const PokerTable& table) {
    if (table.GetLowRule() == 1) return Value(kCategoryHighCard, 9);
    if (table.GetSplitRule() != 0) return Value(kCategoryPair, 1);
    return Value(kCategoryFiveOfAKind, 14);
}

std::int32_t CardSpeed() {
    // The cast gives null for another kind of manager or for none, and the speed then counts as 0.
    const auto* manager = dynamic_cast<const PokerGameManager*>(g_gameManager);
    return manager ? manager->GetCardSpeed() : 0;
}

// The opponent models count the seat's showdown or uncontested win.
void NoteForAll(PokerTable& table, std::int32_t s, bool showdown) {
    const std::int32_t n = CurrentStudHand().playersDealt;
    // Every occupied seat takes the note, the human's and the noted seat's own included.
    for (std::int32_t o = 0; o < PokerTable::kSeats; ++o) {
        PlayerSeat* observer = table.GetSeat(o);
        if (!observer || observer->GetKind() == kSeatEmpty) continue;
        if (showdown)
            observer->NoteShowdown(s, n);
        else
            observer->NoteUncontested(s, n);
    }
}

}  // namespace

void StudHandScript::NextPotLevel(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table.GetSeat(s)) seat->HideStatusBubble();
    // Each pot level runs through states 52 and 53 and comes back to 51; when BeginPotLevel finds
    // no further level, the hand goes on to 55.
    Go(table.GetBettingRound().BeginPotLevel() ? 52 : 55, 0);
}

// Shows one hand per call and returns to state 52 until NextToShow gives a negative position, then
// moves to 53. The values recorded here are what the award later compares, so each hand has to be
// recorded before that step.
void StudHandScript::ShowOneHand(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    const std::int16_t position = round.NextToShow();
    if (position < 0) {
        Go(53, 10);
        return;
    }
    hand.resultPosition = position;
    const std::int32_t s = table.SeatOfPosition(position);
    PlayerSeat* seat = table.GetSeat(s);
    // A position without a seat records nothing, but the walk still goes on to the next one.
    if (!seat) {
        Go(52, 0);
        return;
    }
    NoteForAll(table, s, true);
    const CardSet cards = seat->GetHandCards();
    if (PassTrash(table)) {
        // Only a declaration of 2 plays for low. Any other value, or a seat outside 0 to 7, counts
        // as 1 and plays for high.
        const std::int32_t declaration = s >= 0 && s < 8 && hand.declaration[s] == 2 ? 2 : 1;
        HandValue value;
        if (declaration == 2) {
            value = LowOf(cards);
            seat->ShowHandValue(value);
        } else {
            value = HighOf(cards);
            seat->ShowHandCategory(value.GetCategory());
        }
        // The one value fills both places, and the declaration passed with it tells which half the
        // hand is playing for. The games below pass 0 and two separate values.
        round.RecordHighLow(position, value, value, declaration);
    } else if (table.GetHiLoMode() == 2) {
        const HandValue high = HighOf(cards);
        const HandValue low = LowOf(cards);
        seat->ShowHandCategory(high.GetCategory());
        seat->ShowHandValue(low);
        round.RecordHighLow(position, high, low, 0);
    } else {
        const HandValue high = HandHighValue(table, *seat);
        seat->ShowHandCategory(high.GetCategory());
        // In the split games the second value is a special card instead of a low hand. Rule 3
        // looks at all the seat's cards, rule 4 only at the down cards, so an exposed spade does
        // not count there.
        switch (table.GetSplitRule()) {
            case 3: round.RecordHighLow(position, high, ComputerPlayers().HighSpadeValue(cards), 0); break;
            case 4: round.RecordHighLow(position, high, ComputerPlayers().HighSpadeValue(seat->GetDownCards()), 0); break;
            case 2: round.RecordHighLow(position, high, ComputerPlayers().QueenOfSpadesValue(cards), 0); break;
            default: round.RecordHand(position, high); break;
        }
    }
    if (!PassTrash(table)) {
        seat->LayOutHand();
        seat->ShowCardMarkers(seat->GetDownCards(), kHoleMarkers);
    }
    Go(52, 30);
}

// Pays the current pot level and leaves actionCode and cuedSeat for ResultComment, which picks the
// speaker and the comment from them. A plain pot has one set of winners; a hi-lo or special-card
// pot is paid as a high and a low half. Each call overwrites the code, so the last level awarded
// decides the comment.
void StudHandScript::AwardLevel(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    // A level that sets no code leaves 0, and ResultComment then makes no comment.
    hand.actionCode = 0;
    // Several winners of a pot or a half: each paid and marked; the first sets the code when it
    // speaks for the level, later computers take the cue by a coin.
    const auto shared = [&](bool split, bool high, bool setsCode) {
        bool first = true;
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
                seat->ShowSplitMarker(SplitMarker(table));
            if (!setsCode) continue;
            const bool computer = seat->GetKind() == kSeatComputer;
            if (first) {
                hand.actionCode = computer ? 12 : 0;
                if (computer) hand.cuedSeat = s;
            } else if (computer && Random(2) == 0) {
                hand.cuedSeat = s;
            }
            first = false;
        }
    };
    // One winner of a pot or a half.
    const auto single = [&](std::int16_t p, bool split, bool high) {
        const std::int32_t s = table.SeatOfPosition(p);
        const std::int32_t payout = split ? round.GetSplitPayout(p, high) : round.GetPayout(p);
        if (PlayerSeat* seat = table.GetSeat(s)) {
            Pay(table, *seat, payout);
            if (!split)
                seat->ShowWinMarker();
            else if (high)
                seat->ShowSecondWinMarker();
            else
                seat->ShowSplitMarker(SplitMarker(table));
        }
        // Drained so that the other half's walk starts clean.
        if (split)
            while (round.NextWinner(high) >= 0) {
            }
        // When both halves have a single winner, the low half is paid last and its position is the
        // one that stays here.
        hand.resultPosition = p;
        return payout;
    };

    // Neither hi-lo nor a special-card split: the whole level goes to the best high hand.
    if (table.GetHiLoMode() != 2 && table.GetSplitRule() == 0) {
        const std::int16_t winner = round.AwardPot(true);
        if (winner == BettingRound::kSeveralWinners) {
            shared(false, true, true);
        } else if (winner >= 0) {
            const std::int32_t payout = single(winner, false, true);
            hand.cuedSeat = table.SeatOfPosition(winner);
            hand.actionCode = PotSizeCode(table, payout);
        }
    } else {
        round.AwardHighLowPot(LowQualifier(table));
        // Both answers are fetched before either half is paid, because the code chosen for the
        // high winner depends on who won the low half.
        const std::int16_t high = round.GetSoleWinner(true);
        const std::int16_t low = round.GetSoleWinner(false);
        const bool special = table.GetSplitRule() != 0;
        if (high == BettingRound::kSeveralWinners) {
            // Shared high winners set the code only when nobody won the low half. With a low
            // winner the code stays 0.
            shared(true, true, low == BettingRound::kNoWinner);
        } else if (high >= 0) {
            const std::int32_t payout = single(high, true, true);
            const std::int32_t hs = table.SeatOfPosition(high);
            const bool highComputer = IsComputerSeat(table, hs);
            hand.cuedSeat = hs;
            if (low == BettingRound::kNoWinner) {
                hand.actionCode = PotSizeCode(table, payout);
            } else if (low == BettingRound::kSeveralWinners) {
                // One high winner against several low ones gets no comment.
                hand.actionCode = 0;
            } else if (low == high) {
                // One seat won both halves. It is paid in two steps, its high share above and its
                // low share in the block further down.
                hand.actionCode = special && highComputer ? 14 : 13;
            } else {
                const std::int32_t ls = table.SeatOfPosition(low);
                const bool lowComputer = IsComputerSeat(table, ls);
                if (highComputer && lowComputer) {
                    // In a special-card game the low winner speaks with 16 two times in three.
                    // Otherwise a coin picks either winner with 15, so with even draws the low
                    // winner is cued 5 times in 6.
                    if (special && Random(3) != 0) {
                        hand.actionCode = 16;
                        hand.cuedSeat = ls;
                    } else {
                        hand.actionCode = 15;
                        hand.cuedSeat = Random(2) == 0 ? hs : ls;
                    }
                } else if (highComputer) {
                    // The cue stays with the high winner, set above.
                    hand.actionCode = 15;
                } else if (lowComputer) {
                    hand.actionCode = special ? 16 : 15;
                    hand.cuedSeat = ls;
                } else {
                    hand.actionCode = 0;
                }
            }
        }
        if (low == BettingRound::kSeveralWinners) {
            shared(true, false, high == BettingRound::kNoWinner);
        } else if (low >= 0) {
            const std::int32_t payout = single(low, true, false);
            // With a high winner present the code was settled above, so the low half only pays.
            if (high == BettingRound::kNoWinner) {
                hand.cuedSeat = table.SeatOfPosition(low);
                hand.actionCode = PotSizeCode(table, payout);
            }
        }
    }
    // Cleared after the codes are chosen, since PotSizeCode reads it; this limits the pot-size
    // codes to the first level.
    hand.showdown = 0;
    Go(51, 30);
}

// Everyone else has folded, so the first player still in takes the whole pot, and the hand goes
// straight to state 55 without showing cards.
void StudHandScript::Uncontested(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    const std::int16_t position = round.FirstPlayerIn();
    const std::int32_t s = table.SeatOfPosition(position);
    const std::int32_t pot = round.GetPot();
    if (PlayerSeat* seat = table.GetSeat(s)) {
        seat->ShowWinMarker();
        NoteForAll(table, s, false);
        Pay(table, *seat, pot);
    }
    // The big pot is tested first. A pot that is neither big nor small gets 11, the code for a win
    // without a showdown, where PotSizeCode would give 7.
    if (BigPot(table, pot, hand.playersDealt))
        hand.actionCode = 10;
    else if (SmallPot(table, pot, hand.playersDealt))
        hand.actionCode = 9;
    else
        hand.actionCode = 11;
    hand.resultPosition = position;
    hand.cuedSeat = s;
    Go(55, 45);
}

// Ends the tournament if it is decided, otherwise turns the action code into a comment by the cued
// seat. A human winner is handed to HumanWonComment, where a computer player speaks instead.
void StudHandScript::ResultComment(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    if (table.IsTournament()) {
        // The winner, place and cash are kept in members because the tournament's comment and
        // result steps run in later states.
        tournamentWinner_ = table.CheckTournamentEnd(tournamentPlace_, tournamentCash_);
        if (tournamentWinner_ >= 0) {
            table.SaveHumanCash();
            Go(56, 0);
            return;
        }
    }
    const std::int32_t s = hand.cuedSeat;
    const PlayerSeat* seat = table.GetSeat(s);
    std::int32_t code = hand.actionCode;
    // Any winning code may become 8 when the computer winner now stands first with a negative
    // behind value. A coin decides, so the ordinary comments still come up about half the time.
    if (table.IsTournament() && seat && seat->GetKind() == kSeatComputer && (code == 7 || (code >= 9 && code <= 16))) {
        std::int32_t place = 0;
        std::int32_t behind = 0;
        table.GetStanding(s, place, behind);
        if (place == 1 && behind < 0 && Random(2) == 0) code = 8;
    }
    hand.actionCode = code;
    // Set before any reaction starts, because the reactions are handed this script. Every path
    // below either calls AdvanceAfter or passes the script to a reaction; a new path has to do one
    // of them as well.
    SetNextState(57);
    if (code == 0 || !seat) {
        AdvanceAfter(1);
        return;
    }
    if (seat->GetKind() == kSeatHuman) {
        HumanWonComment(table, code);
        return;
    }
    TableCharacter* character = ComputerCharacter(table, s);
    if (!character) {
        AdvanceAfter(1);
        return;
    }
    // The conditions run in order, so Random is drawn only for a full house or better. Wild-card
    // games and Pass the Trash are ruled out after the draw.
    const auto strong = [&] {
        return HandHighValue(table, *seat).GetCategory().IsAtLeast(kCategoryFullHouse) && Random(2) == 0 &&
               !PassTrash(table) && table.GetWildRule() == 0;
    };
    switch (code) {
        case 8: character->ReactWinWhileLeading(this); return;
        case 7:
            if (strong())
                character->ReactWinWithStrongHand(this);
            else
                character->ReactWinShowdown(this);
            return;
        case 10:
            if (strong())
                character->ReactWinWithStrongHand(this);
            else
                character->ReactWinBigPot(this);
            return;
        case 9:
            if (strong())
                character->ReactWinWithStrongHand(this);
            else
                character->ReactWinSmallPot(this);
            return;
        case 11: character->ReactWinUncontested(this); return;
        case 12: character->ReactSplitPot(this); return;
        case 13: character->ReactScoopHighLow(this); return;
        case 14: character->ReactScoopHighLowAlt(this); return;
        case 15: character->ReactSplitHighLow(this); return;
        case 16: character->ReactSplitHighLowAlt(this); return;
        default: AdvanceAfter(1); return;
    }
}

// Chooses which computer player answers the human's win. The loser is drawn from the live
// computers and the bystander from all of them, so with no live computer the bystander speaks.
// Both are drawn on every call, whichever is used.
void StudHandScript::HumanWonComment(PokerTable& table, std::int32_t code) {
    const std::int32_t loser = DrawSeat(table, LiveComputer);
    const std::int32_t bystander = DrawSeat(table, IsComputer);
    // There is no computer player to speak, so the code is cleared and the script moves on.
    if (bystander < 0) {
        CurrentStudHand().actionCode = 0;
        AdvanceAfter(1);
        return;
    }
    const PlayerSeat* human = table.GetSeat(CurrentStudHand().cuedSeat);
    const bool plainGame = !PassTrash(table) && table.GetWildRule() == 0;
    const bool good = human && plainGame && HandHighValue(table, *human).GetCategory().IsAtLeast(kCategoryFlush);
    TableCharacter* speaker = ComputerCharacter(table, loser >= 0 ? loser : bystander);
    if (!speaker) {
        AdvanceAfter(1);
        return;
    }
    // Nobody lost at a showdown here: the others folded, or no live computer is left after a
    // scoop. The comment therefore comes from the bystander.
    if (code == 11 || (code == 13 && loser < 0)) {
        if (TableCharacter* other = ComputerCharacter(table, bystander)) {
            if (code == 11)
                other->ReactPlayerWinsUncontested(this);
            else
                other->ReactPlayerScoopsHighLow(this);
            return;
        }
        AdvanceAfter(1);
        return;
    }
    if (code == 13) {
        speaker->ReactPlayerScoopsHighLow(this);
        return;
    }
    // Only the pot-size codes go on to the loser's comments.
    if (code != 7 && code != 9 && code != 10) {
        AdvanceAfter(1);
        return;
    }
    if (loser >= 0) {
        const PlayerSeat* loserSeat = table.GetSeat(loser);
        const HandCategory category = HandHighValue(table, *loserSeat).GetCategory();
        // The medium pot's chain always asks for a plain game; the others only for a human
        // whose hand is not good.
        const bool gameTests = code == 9 || !good ? plainGame : true;
        // In a plain game a loser with a full house or better gives this comment half the time,
        // the one below the high-card test one time in six, and the pot-size comment in the
        // remaining third. The coin is drawn before gameTests is looked at.
        if (category.IsAtLeast(kCategoryFullHouse) && Random(2) == 0 && gameTests) {
            speaker->ReactLoseWithStrongHand(this);
            return;
        }
        if (category == kCategoryHighCard && Random(2) == 0 && gameTests) {
            speaker->ReactLoseWithHighCard(this);
            return;
        }
        if (Random(3) == 0) {
            speaker->ReactLoseToPlayerAlt(this);
            return;
        }
    }
    // The order matters: code 9 wins over a good human hand, and a good hand wins over the big pot
    // of code 10.
    if (code == 9)
        speaker->ReactLoseToPlayerSmallPot(this);  // the medium pot's comment
    else if (good)
        speaker->ReactLoseToPlayerShowdown(this);
    else if (code == 10)
        speaker->ReactLoseToPlayerBigPot(this);
    else
        speaker->ReactLoseToPlayer(this);
}

// A computer player speaks in either case: one drawn at random when the human won, otherwise the
// winner itself. With no character to speak, the script moves on at once.
void StudHandScript::TournamentWinnerComment(PokerTable& table) {
    SetNextState(59);
    const PlayerSeat* winner = table.GetSeat(tournamentWinner_);
    if (winner && winner->GetKind() == kSeatHuman) {
        // Drawn until a computer seat comes, and only when one exists.
        TableCharacter* character = nullptr;
        // Without this count the draw below would never end at a table with no computer seat. The
        // count and IsComputerSeat have to agree on what a computer seat is.
        if (CountSeats(table, IsComputer) > 0) {
            for (std::int32_t s = Random(8);; s = Random(8)) {
                if (IsComputerSeat(table, s)) {
                    character = ComputerCharacter(table, s);
                    break;
                }
            }
        }
        if (!character)
            AdvanceAfter(0);
        else if (Random(2) == 0)
            character->ReactPlayerWinsTournamentAlt(this);
        else
            character->ReactPlayerWinsTournament(this);
        return;
    }
    TableCharacter* character = ComputerCharacter(table, tournamentWinner_);
    if (!character)
        AdvanceAfter(0);
    else if (Random(3) == 0)
        character->ReactWinTournamentAlt(this);
    else
        character->ReactWinTournament(this);
}

void StudHandScript::ClosingPause() {
    const std::int32_t speed = CardSpeed();
    SetNextState(58);
    // Speeds 0, 1 and 2 wait 1, 2 and 3 seconds, and any other value waits 4. Without a poker game
    // manager the speed is 0 and the wait is one second.
    WaitSeconds(speed >= 0 && speed <= 2 ? speed + 1 : 4);
}

void StudHandScript::TournamentResult(PokerTable& table) {
    // The next state is set first because the result display receives this script.
    SetNextState(60);
    ShowTournamentResult(table, tournamentWinner_, tournamentPlace_, tournamentCash_, this);
}

void StudHandScript::End(PokerTable* table) {
    EndHandScript(table, this);
}

namespace {
Script* MakeStudDeal(Script* caller) { return new StudDealScript(caller); }
Script* MakeStudHand(Script* caller) { return new StudHandScript(caller); }
}  // namespace

// Both makers have the same signature, so swapping them would still compile: the deal script's
// maker goes first, the hand script's second.
void RegisterStudFamily() { SetFamilyScripts(1, MakeStudDeal, MakeStudHand); }
