// The client's panels: hidden objects are not drawn, a modal panel gives the modal slot back to
// the one it took it from, and popups are placed in view coordinates.
#pragma once

#include "engine/panel/Panel.h"

class ClientPanel : public Panel {
public:
    // Without a window the panel gets a client popup window of its own.
    ClientPanel(MainWindow* window, bool modal);
    ~ClientPanel() override = default;

    void DrawAll(const RECT& clip) override;
    void Hide() override;
    // The strip at the top of a popup by which the user drags it.
    void SetDragStripHeight(std::int32_t height);

protected:
    // Remembers the panel that held the slot and gives it back.
    void TakeModalSlot(Room& room) override;
    void ReleaseModalSlot(Room& room) override;
    // x, y in view coordinates also for popups; the popup stays fully on the screen.
    POINT WindowPlace(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const override;

private:
    Panel* previousModal_ = nullptr;
};
