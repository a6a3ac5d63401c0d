/*
 * Gives a room two panel slots and, on destruction, deletes a slot's panel only if the room's own
 * list no longer holds it, so none is deleted twice.
 */
#include "poker/room/PokerRoom.h"

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/panel/Panel.h"

PokerRoom::~PokerRoom() {
    for (Panel*& panel : slots_) {
        Panel* owned = panel;
        panel = nullptr;
        if (owned && !panels_.Contains(owned)) delete owned;
    }
}

void PokerRoom::SetSlot(std::int32_t slot, Panel* panel) {
    if (slot == 0 || slot == 1) slots_[slot] = panel;
}

PokerRoom* CurrentPokerRoom() { return g_gameManager ? dynamic_cast<PokerRoom*>(g_gameManager->GetRoom()) : nullptr; }
