// The main program's room base (table, waiting, ATM and credits rooms): a room with two panel
// slots, empty when built, whose panels are made on first use and go with the room.
#pragma once

#include <cstdint>

#include "engine/game/Room.h"

class Panel;

class PokerRoom : public Room {
public:
    static constexpr std::int32_t kStatisticsSlot = 0;
    static constexpr std::int32_t kControlsSlot = 1;

    PokerRoom() = default;
    // A slot's panel that left the room's panel list is deleted here; the others go with the room.
    ~PokerRoom() override;

    Panel* GetSlot(std::int32_t slot) const { return slot == 0 || slot == 1 ? slots_[slot] : nullptr; }
    void SetSlot(std::int32_t slot, Panel* panel);

private:
    Panel* slots_[2] = {nullptr, nullptr};
};

// The current room when it is a PokerRoom, else null.
PokerRoom* CurrentPokerRoom();
