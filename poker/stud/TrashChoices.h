// Pass the Trash's choices made sound: the slots a panel or a decider names (slot k is the card
// at index 6 - k of the seat's hand list) become distinct indices inside the hand list, so a bad
// answer never moves a card twice or reads past the list.
#pragma once

#include <cstdint>

// Up to n slots in the given order; missing, repeated or outside ones are replaced by the
// lowest free slots. out: three hand-list indices.
void PassIndicesFromSlots(const std::int32_t* slots, std::int32_t n, std::int32_t handCount, std::int32_t out[3]);

struct TrashDiscards {
    std::int32_t discardIndex[2];
    // The kept cards in roll order 0 to 4.
    std::int32_t keptIndex[5];
};

// The first two flagged slots are discarded (short of two, the lowest unflagged slots make up
// the number); the other five are kept in the order their values give (0-4; a missing or
// repeated value falls behind, in slot order).
TrashDiscards TrashDiscardsFromSlots(const std::int32_t flags[7], const std::int16_t order[7], std::int32_t handCount);
