// The hand script's house rules: Baseball's three, the redeal after the queen of spades or an
// empty deck, and Pass the Trash's passing, discards, rolls and declarations.
#include "engine/app/Application.h"
#include "engine/core/ObjectList.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/CardSprite.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/players/TableCharacter.h"
#include "poker/stud/StudHandState.h"
#include "poker/stud/StudMoves.h"
#include "poker/stud/StudScripts.h"
#include "poker/stud/StudTable.h"
#include "poker/stud/TrashChoices.h"
#include "poker/table/Deck.h"
#include "poker/table/TableScreensService.h"

using namespace studtable;

namespace {

// Holds the steps that house rules add to the stud hand: matching or folding on a three, the
// redeal, and Pass the Trash's passing, discards, rolls and declarations. A human's choice opens a
// panel and is polled in a state of its own, while a computer's is made on the spot. Seat loops
// serve one seat per state and keep their place in seatCounter or the table's current seat. The
// redeal returns to state 0, and the trash steps alternate with the betting rounds through state 3
// and EndRound.
constexpr std::int32_t kBubbleFold = 4;
constexpr std::int32_t kPanelOk = 32700;
// Used both for the suggestion given to the panel and for the answer read from it.
constexpr std::int32_t kMatch = 1;
constexpr std::int32_t kFold = 2;

bool Tutorial(const PokerTable& table) { return table.GetTutorialMode() != 0; }

std::int32_t CardSpeed() {
    // With a manager of another kind, or none, the speed counts as 0.
    const auto* manager = dynamic_cast<const PokerGameManager*>(g_gameManager);
    return manager ? manager->GetCardSpeed() : 0;
}

// CardSpeed seconds (plus one), 3 (4) seconds past the known speeds.
std::int32_t PauseSeconds(std::int32_t extra) {
    // Speed 2 with an extra of 1 waits 3 seconds. A speed of 5, or a negative one, counts as 3 and
    // waits 4.
    const std::int32_t speed = CardSpeed();
    return speed >= 0 && speed <= 2 ? speed + extra : 3 + extra;
}

std::int32_t PanelResult(TablePanel panel) {
    TableScreensService* screens = TableScreens();
    // Without the screens the result is the same -1 as for a closed panel, so the polling states
    // do not wait forever.
    return screens ? screens->PanelResult(panel) : -1;
}

// Checks the range first, so it can be asked about any seat number.
bool HasTarget(std::int32_t s) { return s >= 0 && s < 8 && CurrentStudHand().passTarget[s] >= 0; }

// A seat's hand rebuilt from its discard choice: the discards leave play, the kept cards end
// in the list as kept 4, 3, 2, 1, 0 (so the rolls turn them in order 0 to 4).
void RebuildTrashHand(PokerTable& table, PlayerSeat& seat, const TrashDiscards& choice) {
    ObjectList* list = seat.GetHandList();
    if (!list) return;
    CardSprite* discards[2] = {};
    CardSprite* kept[5] = {};
    // The cards are looked up before any is removed, because a removal would shift the indices of
    // those behind it.
    for (std::int32_t i = 0; i < 2; ++i) discards[i] = static_cast<CardSprite*>(list->At(choice.discardIndex[i]));
    for (std::int32_t k = 0; k < 5; ++k) kept[k] = static_cast<CardSprite*>(list->At(choice.keptIndex[k]));
    for (CardSprite* card : discards) {
        if (!card) continue;
        if (card->GetSprite()) card->GetSprite()->Hide();
        list->Remove(card);
        if (ObjectList* pile = table.GetDiscardPile()) pile->PushBack(card);
    }
    // Pushing each card to the front reverses them: kept 0 goes in first and ends up last.
    for (CardSprite* card : kept) {
        if (!card) continue;
        list->Remove(card);
        list->PushFront(card);
    }
}

}  // namespace

// Baseball's three: match the pot or fold.

void StudHandScript::AskMatchPot(PokerTable& table) {
    // A three has been dealt face up: the human is asked through the panel, with advice in
    // tutorial mode, and a computer decides at once and may have its character comment.
    const StudHandState& hand = CurrentStudHand();
    PlayerSeat* seat = Current(table);
    if (seat && seat->GetKind() == kSeatHuman) {
        const std::int32_t suggestion =
            Tutorial(table) ? (ComputerPlayers().DecideMatchPot(hand.street) ? kMatch : kFold) : 0;
        TableScreensService* screens = TableScreens();
        // Without the panel the human stays in.
        Go(screens && screens->OpenMatchPotPanel(suggestion) ? 21 : 23, 0);
        return;
    }
    const bool match = ComputerPlayers().DecideMatchPot(hand.street) != 0;
    // Set ahead of the reaction, which carries the script on to the match or the fold.
    SetNextState(match ? 23 : 22);
    if (TableCharacter* character = ComputerCharacter(table, table.GetCurrentSeat())) {
        if (match)
            character->ReactMatchPot(this);
        else
            character->ReactDeclineMatchPot(this);
    } else {
        AdvanceAfter(0);
    }
}

void StudHandScript::ReadMatchPotPanel(PokerTable&) {
    // A panel that has gone counts as matching, in line with staying in when it cannot be opened.
    // Unknown results keep polling.
    const std::int32_t result = PanelResult(TablePanel::MatchPot);
    if (result == kFold)
        Go(22, 0);
    else if (result == kMatch || result == -1)
        Go(23, 0);
    else
        Go(21, 0);
}

// Folds the seat in the middle of the deal. If others remain, the round opened for this is run to
// its end so that nothing of it is left for the next real one.
void StudHandScript::FoldOnThree(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    BettingRound& round = table.GetBettingRound();
    PlayerSeat* seat = Current(table);
    if (!seat) {
        Go(24, 45);
        return;
    }
    // A round opened only to record the fold.
    round.StartBettingRound(static_cast<std::int16_t>(seat->GetBettingPosition()), -1);
    seat->SetHandState(kHandFolded);
    seat->HideCards();
    seat->ShowActionBubble(kBubbleFold, 0);
    std::int32_t result = round.Fold();
    --hand.playersIn;
    // The last player left wins without a showdown, so dealing does not resume.
    if (result == BettingRound::kOnePlayerLeft) {
        Go(54, 45);
        return;
    }
    // Checks for the remaining players until the result turns negative. The guard, 16 steps with
    // eight seats, stops the loop if it does not.
    for (std::int32_t guard = 0; result >= 0 && guard < 2 * PokerTable::kSeats; ++guard) result = round.Check();
    if (result == BettingRound::kNobodyToAct) {
        ReturnUncalledBet(table);
        hand.noBetting = 1;
    }
    Go(24, 45);
}

void StudHandScript::MatchOnThree(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    hand.moveResult = StudMatchPot();
    table.PlayChipSound();
    // Matching can leave nobody able to act. The uncalled part is then returned and later betting
    // rounds are skipped.
    if (hand.moveResult == BettingRound::kNobodyToAct) {
        ReturnUncalledBet(table);
        hand.noBetting = 1;
    }
    Go(24, 45);
}

// The redeal: the pot, the folds and the commitments stay; the players still in ante again.

void StudHandScript::QueenCue(PokerTable& table) {
    SetNextState(26);
    if (TableCharacter* character = ComputerCharacter(table, DrawSeat(table, LiveComputer))) {
        character->ReactQueenOfSpadesShown(this);
        return;
    }
    // With no computer to react, the pause follows the card speed instead.
    WaitSeconds(PauseSeconds(0));
}

// Clears the cards and the redeal counters for both causes of a redeal, the queen and the empty
// deck.
void StudHandScript::ClearForRedeal(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    table.ResetHand(0);
    ComputerPlayers().ResetStudSeatMarkers(-1);
    hand.redealCards = 0;
    hand.redealPasses = 0;
    // If it stayed set, the first street card after the redeal would not move on from the button.
    hand.extraCard = 0;
    table.GetBettingRound().ClearHandCounters();
    Go(28, 0);
}

void StudHandScript::RedealShuffle(PokerTable& table) {
    if (table.GetDeck()) table.GetDeck()->Shuffle();
    table.SetCurrentSeat(table.GetDealerSeat());
    // A new ante needs two players who can still act. With fewer, the ante states are skipped and
    // the cards are dealt straight away.
    if (table.GetBettingRound().CountPlayersToAct() >= 2) {
        CurrentAfterButton(table, Live);
        Go(29, 0);
    } else {
        CurrentAfterButton(table, Playing);
        Go(32, 0);
    }
}

// Takes one player's ante per visit; ReadRedealAnte returns here until the round has no next
// position.
void StudHandScript::RedealAnte(PokerTable& table) {
    CurrentStudHand().moveResult = StudAnte();
    table.PlayChipSound();
    Go(31, 15);
}

void StudHandScript::ReadRedealAnte(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t result = hand.moveResult;
    // A position of 0 or more is the next to ante. A negative result means the ante is over.
    if (result >= 0) {
        table.SetCurrentSeat(table.SeatOfPosition(result));
        Go(30, 0);
        return;
    }
    if (result == BettingRound::kNobodyToAct) {
        ReturnUncalledBet(table);
        hand.noBetting = 1;
    }
    // The ante moved the current seat, so dealing is set to start after the button again.
    CurrentAfterButton(table, Playing);
    Go(32, 0);
}

// Deals one down card per visit. The receiving seat is taken first and the current seat moved on
// at once, so the next visit finds its receiver ready.
void StudHandScript::RedealCard(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    PlayerSeat* seat = Current(table);
    const std::int32_t next = SeatAfter(table, table.GetCurrentSeat(), Playing);
    if (next >= 0) table.SetCurrentSeat(next);
    // A pass is complete after as many cards as there are players in: three players in a
    // seven-card game get 2 passes of 3 cards, 6 in all. These are the cards NoteDeal counts as
    // already dealt.
    if (++hand.redealCards >= table.GetBettingRound().CountPlayersIn()) {
        hand.redealCards = 0;
        ++hand.redealPasses;
    }
    SetNextState(hand.redealPasses < (SevenCard(table) ? 2 : 1) ? 32 : 33);
    // No card is on its way if the seat is missing or the deck is empty, so the script must be
    // advanced by hand.
    if (!seat || table.DealCards(seat, 1, 0, this, 0, 0, 0) == 3) AdvanceAfter(0);
}

// Pass the Trash: each player passes three cards to the next player still in.

void StudHandScript::PassTargets(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        const PlayerSeat* seat = table.GetSeat(s);
        hand.passTarget[s] = seat && Playing(*seat) ? SeatAfter(table, s, Playing) : -1;
        // A lone player would be their own target and so passes nothing. With seats 1, 4 and 6
        // playing, the targets are 4, 6 and 1.
        if (hand.passTarget[s] == s) hand.passTarget[s] = -1;
    }
    hand.seatCounter = 0;
    Go(35, 0);
}

// Collects one seat's choice without moving a card. Choices are made in displayed slots and stored
// as hand-list indices, which is why the card count is needed.
void StudHandScript::AskPass(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t s = hand.seatCounter;
    PlayerSeat* seat = table.GetSeat(s);
    if (!seat || !HasTarget(s)) {
        Go(37, 0);
        return;
    }
    const std::int32_t count = seat->GetHandList() ? seat->GetHandList()->Count() : 0;
    // These slots stand for a human when the panel cannot be opened and there is no tutorial
    // advice to replace them.
    std::int32_t slots[3] = {2, 1, 0};
    if (seat->GetKind() == kSeatHuman) {
        if (Tutorial(table)) ComputerPlayers().ChooseTrashToPass(s, slots);
        // The panel shows the current seat's cards.
        table.SetCurrentSeat(s);
        TableScreensService* screens = TableScreens();
        if (screens && screens->OpenPassCardsPanel(Tutorial(table) ? slots : nullptr)) {
            Go(36, 0);
            return;
        }
    } else {
        ComputerPlayers().ChooseTrashToPass(s, slots);
    }
    PassIndicesFromSlots(slots, 3, count, hand.passed[s]);
    Go(37, 0);
}

void StudHandScript::ReadPassPanel(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t result = PanelResult(TablePanel::PassCards);
    if (result != kPanelOk && result != -1) {
        Go(36, 0);
        return;
    }
    const std::int32_t s = hand.seatCounter;
    const PlayerSeat* seat = table.GetSeat(s);
    const std::int32_t count = seat && seat->GetHandList() ? seat->GetHandList()->Count() : 0;
    std::int32_t slots[7] = {};
    std::int32_t marked = 0;
    TableScreensService* screens = TableScreens();
    // Stops at the third mark. If the panel has gone, the loop does not run and the conversion
    // below gets no marked slots.
    for (std::int32_t k = 0; result == kPanelOk && screens && k < 7 && marked < 3; ++k)
        if (screens->PassMark(k)) slots[marked++] = k;
    PassIndicesFromSlots(slots, marked, count, hand.passed[s]);
    Go(37, 0);
}

void StudHandScript::NextPasser(PokerTable&) {
    StudHandState& hand = CurrentStudHand();
    // Cards move once the last seat has chosen, so nobody can choose with received cards in hand.
    Go(++hand.seatCounter >= PokerTable::kSeats ? 38 : 35, 0);
}

// Carries out all the stored passes, then lays the hands out again. A seat holding seven cards
// receives its three at 7 to 9, so its stored indices from 0 to 6 still fit.
void StudHandScript::PassCards(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        PlayerSeat* target = HasTarget(s) ? table.GetSeat(hand.passTarget[s]) : nullptr;
        if (!seat || !target || !seat->GetHandList() || !target->GetHandList()) continue;
        // All three found before any moves: received cards go to the end, so a seat's own
        // indices hold after the seats before it have passed.
        CardSprite* cards[3] = {};
        for (std::int32_t i = 0; i < 3; ++i) cards[i] = static_cast<CardSprite*>(seat->GetHandList()->At(hand.passed[s][i]));
        for (CardSprite* card : cards) {
            if (!card) continue;
            card->ShowBack(0);
            seat->GetHandList()->Remove(card);
            target->GetHandList()->PushBack(card);
        }
    }
    // A separate loop, because a hand is complete again when both its passing and its receiving
    // are done.
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table.GetSeat(s);
        if (!seat || !HasTarget(s)) continue;
        if (seat->GetKind() == kSeatHuman) {
            seat->LayOutHandInFront(1);
            seat->SortAndLayOutHand();
        } else {
            seat->LayOutHandInFront(0);
        }
    }
    Go(39, 0);
}

void StudHandScript::AfterPassing(PokerTable& table) {
    // Makes EndRound follow the coming betting round with the discards rather than another
    // passing.
    CurrentStudHand().street = 8;
    SetNextState(3);
    const auto computerIn = [](const PlayerSeat& s) { return IsComputer(s) && Playing(s) && Dealt(s); };
    if (TableCharacter* character = ComputerCharacter(table, DrawSeat(table, computerIn))) {
        character->ReactTrashPassed(this);
        return;
    }
    WaitSeconds(PauseSeconds(1));
}

// Asks one seat for its two discards and the order of the five kept cards. A computer's hand is
// rebuilt here, a human's in ReadPickerPanel once the panel has answered.
void StudHandScript::AskDiscards(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t s = hand.seatCounter;
    PlayerSeat* seat = table.GetSeat(s);
    if (!seat || !Playing(*seat)) {
        Go(43, 0);
        return;
    }
    const std::int32_t count = seat->GetHandList() ? seat->GetHandList()->Count() : 0;
    std::int32_t flags[7] = {};
    std::int16_t order[7] = {};
    if (seat->GetKind() == kSeatHuman) {
        std::int32_t orderValues[7] = {};
        if (Tutorial(table)) {
            ComputerPlayers().ChooseTrashDiscards(s, flags, order);
            // The service gives 16-bit values and the panel takes 32-bit ones, so the order is
            // copied.
            for (std::int32_t k = 0; k < 7; ++k) orderValues[k] = order[k];
        }
        table.SetCurrentSeat(s);
        TableScreensService* screens = TableScreens();
        if (screens && screens->OpenCardPickerPanel(Tutorial(table) ? flags : nullptr,
                                                    Tutorial(table) ? orderValues : nullptr)) {
            Go(42, 0);
            return;
        }
    } else {
        ComputerPlayers().ChooseTrashDiscards(s, flags, order);
    }
    // Also reached by a human whose panel did not open; the tutorial advice is then played if
    // there is any, otherwise the zeros set above.
    RebuildTrashHand(table, *seat, TrashDiscardsFromSlots(flags, order, count));
    seat->LayOutHandInFront(seat->GetKind() == kSeatHuman ? 1 : 0);
    Go(43, 0);
}

void StudHandScript::ReadPickerPanel(PokerTable& table) {
    const std::int32_t result = PanelResult(TablePanel::CardPicker);
    if (result != kPanelOk && result != -1) {
        Go(42, 0);
        return;
    }
    const std::int32_t s = CurrentStudHand().seatCounter;
    PlayerSeat* seat = table.GetSeat(s);
    if (!seat) {
        Go(43, 0);
        return;
    }
    std::int32_t flags[7] = {};
    // These starting values are what the conversion gets if the panel has gone without an answer.
    std::int16_t order[7] = {-1, -1, -1, -1, -1, -1, -1};
    if (TableScreensService* screens = TableScreens(); screens && result == kPanelOk) {
        for (std::int32_t k = 0; k < 7; ++k) {
            flags[k] = screens->CardPickerDiscard(k) ? 1 : 0;
            order[k] = screens->CardPickerOrder(k);
        }
    }
    const std::int32_t count = seat->GetHandList() ? seat->GetHandList()->Count() : 0;
    RebuildTrashHand(table, *seat, TrashDiscardsFromSlots(flags, order, count));
    seat->LayOutHandInFront(1);
    Go(43, 0);
}

void StudHandScript::NextDiscarder(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    // The button chooses last. The street restarts at 0 because BeginRoll adds one, which numbers
    // the rolls 1 to 5.
    if (hand.seatCounter == table.GetDealerSeat()) {
        hand.street = 0;
        Go(44, 0);
        return;
    }
    hand.seatCounter = (hand.seatCounter + 1) % PokerTable::kSeats;
    Go(41, 0);
}

void StudHandScript::BeginRoll(PokerTable& table) {
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table.GetSeat(s)) seat->HideStatusBubble();
    ++CurrentStudHand().street;
    // RollCard steps on before it turns a card, so the seat after the button rolls first.
    table.SetCurrentSeat(table.GetDealerSeat());
    Go(45, 0);
}

// Turns one seat's card per visit. Only computer seats have a card turned, and seats with nothing
// to turn pass without a pause.
void StudHandScript::RollCard(PokerTable& table) {
    const StudHandState& hand = CurrentStudHand();
    table.NextSeat();
    PlayerSeat* seat = Current(table);
    std::int32_t wait = 0;
    if (seat && seat->GetKind() == kSeatComputer && Playing(*seat) && Dealt(*seat) && seat->GetHandList()) {
        // RebuildTrashHand stored the kept cards backwards: roll 1 takes index 4, which is kept 0,
        // and roll 5 takes index 0, kept 4.
        if (auto* card = static_cast<CardSprite*>(seat->GetHandList()->At(5 - hand.street))) {
            card->ShowFace();
            wait = 15;
        }
        seat->LayOutHandInFront(1);
    }
    if (table.GetCurrentSeat() != table.GetDealerSeat()) {
        Go(45, wait);
        return;
    }
    // The fifth roll goes straight to the showdown. The earlier ones open a betting round, and the
    // declarations come after the fourth.
    Go(hand.street >= 5 ? 51 : 3, wait);
}

void StudHandScript::AskDeclaration(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t s = hand.seatCounter;
    const PlayerSeat* seat = table.GetSeat(s);
    if (!seat || seat->GetKind() != kSeatHuman || !Playing(*seat) || !Dealt(*seat)) {
        Go(49, 0);
        return;
    }
    std::int32_t suggestion = 1;
    if (Tutorial(table) && ComputerPlayers().ChooseStudDeclaration(s) == 0) suggestion = 2;
    // Stored before the panel opens, so the suggestion, high unless the tutorial advises low,
    // stands if the panel fails to open or disappears.
    hand.declaration[s] = suggestion;
    TableScreensService* screens = TableScreens();
    Go(screens && screens->OpenStudDeclarePanel(suggestion) ? 48 : 49, 0);
}

void StudHandScript::ReadDeclarePanel(PokerTable&) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t result = PanelResult(TablePanel::StudDeclare);
    if (result == kPanelOk) {
        TableScreensService* screens = TableScreens();
        const std::int32_t choice = screens ? screens->StudDeclareChoice() : 1;
        // Any choice other than 2 is recorded as high.
        hand.declaration[hand.seatCounter] = choice == 2 ? 2 : 1;
        Go(49, 0);
    } else {
        // Gone: the suggestion stands.
        Go(result == -1 ? 49 : 48, 0);
    }
}

// Runs after all the humans have declared and skips them, then leads to the fifth roll.
void StudHandScript::ComputersDeclare(PokerTable& table) {
    StudHandState& hand = CurrentStudHand();
    const std::int32_t s = hand.seatCounter;
    const PlayerSeat* seat = table.GetSeat(s);
    if (seat && seat->GetKind() != kSeatHuman && Playing(*seat) && Dealt(*seat))
        hand.declaration[s] = ComputerPlayers().ChooseStudDeclaration(s) == 0 ? 2 : 1;
    Go(++hand.seatCounter >= PokerTable::kSeats ? 44 : 50, 0);
}
