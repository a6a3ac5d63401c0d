/*
 * Keeps one entry per seat for the whole program and hands out references, so one caller's writes
 * are what the next reads.
 */
#include "opponents/community/CommunitySeatMemory.h"

namespace {

CommunitySeatMemory gMemory[kCommunitySeats];
CommunitySeatMemory gScratch;

}  // namespace

CommunitySeatMemory& GetCommunitySeatMemory(int seat) {
    if (seat < 0 || seat >= kCommunitySeats) {
        // Cleared on every out-of-range call, so nothing written through an earlier such reference
        // survives.
        gScratch = CommunitySeatMemory();
        return gScratch;
    }
    return gMemory[seat];
}

void StartCommunitySeatHand(int seat) { GetCommunitySeatMemory(seat).lastBoardCount = -1; }

void ResetCommunitySeatMemory() {
    for (CommunitySeatMemory& m : gMemory) m = CommunitySeatMemory();
}
