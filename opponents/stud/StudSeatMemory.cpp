/*
 * Holds the stud deciders' state in file-level tables that outlive a single decision. The
 * accessors check the seat number first, so a bad number gives null, a default value or no write
 * instead of an access outside the tables.
 */
#include "opponents/stud/StudSeatMemory.h"

namespace {

constexpr HandValue Lowest() {
    HandValue v;
    v.Set(kCategoryHighCard, kRankNone);
    return v;
}

StudSeatMemoryEntry gMemory[kStudSeats];
Card gHighSpadeInPlay = Card::Compose(kRankIndexAce, kSuitSpades);
HandValue gBoardValue[kStudSeats] = {Lowest(), Lowest(), Lowest(), Lowest(), Lowest(), Lowest(), Lowest(), Lowest()};

bool ValidSeat(std::int32_t seat) { return seat >= 0 && seat < kStudSeats; }

struct TrashSets {
    CardSet passed;
    CardSet kept;
};

TrashSets& Trash(std::int32_t seat) {
    static TrashSets sets[kStudSeats + 1];
    // Bad seat numbers share the spare last element. SetTrashCards refuses them, so the reference
    // the getters return for such a seat stays valid and its sets keep their first state.
    return sets[ValidSeat(seat) ? seat : kStudSeats];
}

}  // namespace

StudSeatMemoryEntry* StudSeatMemory(std::int32_t seat) { return ValidSeat(seat) ? &gMemory[seat] : nullptr; }

void ResetStudSeatMarkers(std::int32_t seat) {
    for (std::int32_t s = 0; s < kStudSeats; ++s) {
        if (ValidSeat(seat) && s != seat) continue;
        // No street has -1 cards, so the next decision must analyse afresh. The other fields keep
        // their old values until then.
        gMemory[s].streetMarker = -1;
        gMemory[s].potMatchStreet = -1;
    }
}

void ClearStudSeatMemory() {
    for (StudSeatMemoryEntry& e : gMemory) e = StudSeatMemoryEntry{};
    for (HandValue& v : gBoardValue) v = Lowest();
    gHighSpadeInPlay = Card::Compose(kRankIndexAce, kSuitSpades);
}

Card GetHighSpadeInPlay() { return gHighSpadeInPlay; }
void SetHighSpadeInPlay(Card card) { gHighSpadeInPlay = card; }

HandValue GetFiveStudBoardValue(std::int32_t seat) { return ValidSeat(seat) ? gBoardValue[seat] : Lowest(); }

void SetFiveStudBoardValue(std::int32_t seat, HandValue value) {
    if (ValidSeat(seat)) gBoardValue[seat] = value;
}

const CardSet& GetTrashPassed(std::int32_t seat) { return Trash(seat).passed; }
const CardSet& GetTrashKept(std::int32_t seat) { return Trash(seat).kept; }

void SetTrashCards(std::int32_t seat, const CardSet& passed, const CardSet& kept) {
    if (!ValidSeat(seat)) return;
    Trash(seat).passed.Assign(passed);
    Trash(seat).kept.Assign(kept);
}
