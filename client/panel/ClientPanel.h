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
    void Show() override;
    void Hide() override;
    // x, y in view coordinates also for popups; the popup stays fully on the screen.
    void MoveTo(std::int32_t x, std::int32_t y, bool repaint) override;
    // The strip at the top of a popup by which the user drags it.
    void SetDragStripHeight(std::int32_t height);

private:
    Panel* previousModal_ = nullptr;
};
