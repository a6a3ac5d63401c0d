/*
 * Shared work for the main window and the popups. An invalidated rectangle goes into the window's
 * dirty list and also widens one changed area; FlushChangedWindows later visits the shown windows,
 * and each passes its changed area to its own Flush. Keys are turned into navigation codes or
 * characters here, and popups get the origin from which they measure their position.
 */
#include "client/window/ClientDisplay.h"

#include "client/window/ClientChildWindow.h"
#include "client/window/ClientMainWindow.h"
#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/graphics/Bitmap.h"
#include "engine/panel/Panel.h"
#include "engine/window/DirtyRects.h"
#include "engine/window/MainWindow.h"

namespace {

// The windows of the current room that are shown, then the main window.
// (The room panel lies on the main window.)
template <class Visit>
void ForEachShownWindow(Visit visit) {
    MainWindow* main = g_application ? g_application->Window() : nullptr;
    if (Room* room = g_gameManager ? g_gameManager->GetRoom() : nullptr) {
        for (std::int32_t i = 0; i < room->Panels().Count(); ++i) {
            auto* panel = static_cast<Panel*>(room->Panels().At(i));
            // The main window is left out here because it is visited last, so panels lying on it
            // don't cause a second visit.
            if (panel && panel->IsShown() && panel->GetWindow() && panel->GetWindow() != main) visit(panel->GetWindow());
        }
    }
    if (main) visit(main);
}

}  // namespace

void AddClientDirtyRect(ObjectList& list, ClientDirtyState& state, const RECT& rect, const RECT& wholeView) {
    if (RectEmpty(rect)) return;
    // Widened before the list is merged or collapsed, so the area covers the rectangle whatever
    // happens to the list.
    state.changed = RectsUnion(state.changed, rect);
    auto* dirty = new DirtyRect(rect);
    if (!dirty) return;
    list.PushBack(dirty);
    MergeDirtyRects(list, DirtyMerge::kIntoFirst);
    // Counted after merging: ten separate rectangles stay as they are, an eleventh replaces them
    // all with the whole view.
    if (list.Count() <= 10) return;
    DeleteDirtyRects(list);
    if (auto* whole = new DirtyRect(wholeView)) list.PushBack(whole);
}

POINT ViewOriginOnScreen() {
    MainWindow* main = g_application ? g_application->Window() : nullptr;
    POINT origin = {0, 0};
    if (!main || !main->Handle()) return origin;
    // Turns the client area's corner into screen coordinates; the view's offset inside the client
    // area is added next. A corner at 100,80 and a view starting at 0,20 give 100,100.
    ClientToScreen(main->Handle(), &origin);
    origin.x += main->ViewRect().left;
    origin.y += main->ViewRect().top;
    return origin;
}

std::uint8_t NavigationCode(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_UP: return 1;
    case VK_DOWN: return 2;
    case VK_LEFT: return 3;
    case VK_RIGHT: return 4;
    case VK_HOME: return 5;
    case VK_END: return 6;
    case VK_PRIOR: return 7;
    case VK_NEXT: return 8;
    case 0x7A: return 19;  // F11
    case 0x7B: return 20;  // F12
    // F1 gives 9 and F9 gives 17; 18 is left out, so F10 returns 0.
    default:
        // F1 to F9; F10 belongs to the menu.
        if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 8) return static_cast<std::uint8_t>(9 + (virtualKey - VK_F1));
        return 0;
    }
}

void RedrawEveryWindow() {
    ForEachShownWindow([](MainWindow* window) { window->RedrawAll(); });
}

void FlushChangedWindows() {
    ForEachShownWindow([](MainWindow* window) {
        if (auto* main = dynamic_cast<ClientMainWindow*>(window)) main->FlushChanged();
        else if (auto* child = dynamic_cast<ClientChildWindow*>(window)) child->FlushChanged();
    });
}

bool RouteClientKey(MainWindow& window, UINT message, WPARAM wParam) {
    // Characters must be tested first, since their codes overlap the virtual keys: '%' is 0x25,
    // which is also VK_LEFT.
    if (message == WM_CHAR) {
        window.RouteKey(static_cast<std::uint8_t>(wParam), 0);
        return true;
    }
    const std::uint8_t code = NavigationCode(wParam);
    if (code == 0) return false;
    window.RouteKey(code, InputEvent::kNavigationKey);
    return true;
}

void FlushChangedArea(MainWindow& window, ClientDirtyState& state) {
    const RECT changed = state.changed;
    if (RectEmpty(changed)) return;
    // Cleared before the flush, so anything invalidated while drawing starts a new area instead of
    // being wiped afterwards.
    state.changed = RECT{0, 0, 0, 0};
    window.Flush(changed);
}

void RestoreCursorAfterFlush() {
    if (g_application && g_application->WaitCursorShown()) g_application->ShowNormalCursor();
}

void InvalidateClientWindow(MainWindow& window, ObjectList& list, ClientDirtyState& state, const RECT& rect) {
    Panel* panel = window.GetPanel();
    if (!panel || !panel->IsShown()) return;
    AddClientDirtyRect(list, state, rect, RECT{0, 0, window.ViewWidth(), window.ViewHeight()});
}
