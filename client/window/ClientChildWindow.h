// The client's popup windows: the client's dirty lists, navigation keys and popups placed in view
// coordinates.
#pragma once

#include "client/window/ClientDisplay.h"
#include "engine/window/ChildWindow.h"
#include "engine/window/MainWindow.h"

class ClientChildWindow : public ChildWindow {
public:
    ClientChildWindow() = default;
    ~ClientChildWindow() override = default;

    void Invalidate(const RECT& rect) override;
    void Flush(const RECT& rect) override;
    void FlushChanged();
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    const RECT& ChangedArea() const { return dirtyState_.changed; }

protected:
    void OnKeyMessage(UINT message, WPARAM wParam) override;

private:
    ClientDirtyState dirtyState_;
};
