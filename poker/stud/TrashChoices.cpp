/*
 * Turns slot choices into hand-list indices in two stages: acceptable answers are taken first,
 * then the lowest free slots fill the gaps. Both functions mark the slots they have used, so no
 * card is named twice, and pad with index 7 when the hand is too short.
 */
#include "poker/stud/TrashChoices.h"

namespace {

constexpr std::int32_t kSlots = 7;

// Slot k stands for index 6 - k, so a short hand loses its low slots: with 5 cards, slots 0 and 1
// (indices 6 and 5) are invalid.
bool ValidSlot(std::int32_t slot, std::int32_t handCount) {
    return slot >= 0 && slot < kSlots && kSlots - 1 - slot < handCount;
}

}  // namespace

// With seven cards, slots {2, 2, 9} give index 4 for the first 2, skip the repeat and the 9, then
// fill from slots 0 and 1: out is {4, 6, 5}. Null slots go straight to the fill.
void PassIndicesFromSlots(const std::int32_t* slots, std::int32_t n, std::int32_t handCount, std::int32_t out[3]) {
    bool used[kSlots] = {};
    std::int32_t taken = 0;
    for (std::int32_t i = 0; slots && i < n && taken < 3; ++i) {
        const std::int32_t slot = slots[i];
        // The range test must come first, because it guards the read of used[slot].
        if (!ValidSlot(slot, handCount) || used[slot]) continue;
        used[slot] = true;
        out[taken++] = kSlots - 1 - slot;
    }
    for (std::int32_t slot = 0; slot < kSlots && taken < 3; ++slot) {
        if (used[slot] || !ValidSlot(slot, handCount)) continue;
        used[slot] = true;
        out[taken++] = kSlots - 1 - slot;
    }
    // A hand of fewer than three cards: the rest point past it and move nothing.
    while (taken < 3) out[taken++] = kSlots;
}

TrashDiscards TrashDiscardsFromSlots(const std::int32_t flags[7], const std::int16_t order[7], std::int32_t handCount) {
    TrashDiscards choice{};
    bool discarded[kSlots] = {};
    std::int32_t discards = 0;
    // A third flag is ignored, and its card is kept like an unflagged one.
    for (std::int32_t slot = 0; slot < kSlots && discards < 2; ++slot) {
        if (flags && flags[slot] && ValidSlot(slot, handCount)) {
            discarded[slot] = true;
            choice.discardIndex[discards++] = kSlots - 1 - slot;
        }
    }
    for (std::int32_t slot = 0; slot < kSlots && discards < 2; ++slot) {
        if (discarded[slot] || !ValidSlot(slot, handCount)) continue;
        discarded[slot] = true;
        choice.discardIndex[discards++] = kSlots - 1 - slot;
    }
    while (discards < 2) choice.discardIndex[discards++] = kSlots;
    // Kept slots by their order value; values out of range or repeated rank after the rest.
    bool placed[kSlots] = {};
    bool valueUsed[5] = {};
    std::int32_t kept = 0;
    // With slots 0 and 1 discarded and order values 1, 0, 0, 3, 9 on slots 2 to 6, this places
    // slots 3, 2 and 5; the loop after it adds 4 and 6, so keptIndex is {3, 4, 1, 2, 0}.
    for (std::int32_t value = 0; value < 5; ++value) {
        for (std::int32_t slot = 0; slot < kSlots; ++slot) {
            if (discarded[slot] || placed[slot] || !ValidSlot(slot, handCount)) continue;
            if (!order || order[slot] != value || valueUsed[value]) continue;
            valueUsed[value] = true;
            placed[slot] = true;
            choice.keptIndex[kept++] = kSlots - 1 - slot;
        }
    }
    for (std::int32_t slot = 0; slot < kSlots && kept < 5; ++slot) {
        if (discarded[slot] || placed[slot] || !ValidSlot(slot, handCount)) continue;
        placed[slot] = true;
        choice.keptIndex[kept++] = kSlots - 1 - slot;
    }
    while (kept < 5) choice.keptIndex[kept++] = kSlots;
    return choice;
}
