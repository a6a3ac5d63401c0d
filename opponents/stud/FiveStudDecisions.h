// 5 Card Stud (one down card, four up) and Pass the Trash: the bets of the table's current seat,
// the rating of every seat's board before a betting round, and Pass the Trash's passes, discards
// with the roll order, and declaration.
#pragma once

#include <cstdint>

#include "poker/cards/CardSet.h"
#include "poker/players/BetAction.h"

BetAction DecideFiveStudAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn,
                               std::int32_t bringIn);
// The supporting steps, for the current seat after its street analysis.
double EstimateFiveStudWinChance(std::int32_t cardsDealt, std::int32_t playersDealt);
std::int32_t ChooseFiveStudPlan(std::int32_t cardsDealt, std::int32_t playersIn);
// The weight of a completion category (StudCategoryCount order) in the drawing value.
double FiveStudDrawingWeight(std::int32_t category);
// Every seat's board value (its up cards with one more card not showing).
void RateFiveStudBoards();

BetAction DecidePassTrashAction(std::int32_t cardsDealt, std::int32_t playersDealt, std::int32_t playersIn);
// Pass the Trash's pass of a hand: slots (6 - index in the hand list) descending, the passed
// cards and the hand without them. With five different ranks the cards outside the four lowest
// of the best low go; otherwise slots 2, 1, 0.
void ChooseTrashCards(const CardSet& hand, std::int32_t slots[3], CardSet& passed, CardSet& kept);
// The same for a seat's hand cards, recorded as the seat's passed and kept cards.
// The slots (slot k = hand-list index 6 - k) of the three cards to pass, descending.
void ChooseTrashToPass(std::int32_t seat, std::int32_t slots[3]);
// By slot: 1 for the two discards; the roll order 0-4 of the five kept cards, -1 for discards.
void ChooseTrashDiscards(std::int32_t seat, std::int32_t flags[7], std::int16_t order[7]);
// 1 high, 0 low.
std::int32_t ChooseStudDeclaration(std::int32_t seat);
