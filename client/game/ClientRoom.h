// The client's rooms: the room panel without the loading picture, modal panels that claim what
// they are given, panels that come and go without touching the modal slot, and a hook for rooms
// that follow the modal slot.
#pragma once

#include "engine/game/Room.h"

class ClientRoom : public Room {
public:
    // Events given to the modal panel are claimed.
    ClientRoom();
    // The listed panels go first, then the room panel.
    ~ClientRoom() override;

    void Init() override;
    void AddPanel(Panel* panel) override;
    void RemovePanel(Panel* panel) override;
    void SetModalPanel(Panel* panel) override;
    // Called whenever a modal panel is set.
    virtual void OnModalPanelSet();
};
