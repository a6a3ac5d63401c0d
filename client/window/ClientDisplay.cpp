#include "client/window/ClientDisplay.h"

#include "client/window/ClientChildWindow.h"
#include "client/window/ClientMainWindow.h"
#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"

namespace {

bool Overlap(const RECT& a, const RECT& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Union(const RECT& a, const RECT& b) {
    if (Empty(a)) return b;
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
                a.bottom > b.bottom ? a.bottom : b.bottom};
}

void DeleteAll(ObjectList& list) {
    while (list.Count() > 0) {
        CountedObject* object = list.At(0);
        list.Remove(object);
        delete object;
    }
}

// The first overlapping pair: the first takes the union, the second goes.
bool MergeOnePair(ObjectList& list) {
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        auto* a = static_cast<DirtyRect*>(list.At(i));
        for (std::int32_t j = i + 1; j < list.Count(); ++j) {
            auto* b = static_cast<DirtyRect*>(list.At(j));
            if (!Overlap(a->rect_, b->rect_)) continue;
            a->rect_ = Union(a->rect_, b->rect_);
            list.Remove(b);
            delete b;
            return true;
        }
    }
    return false;
}

// The windows of the current room that are shown, then the main window.
// (The room panel lies on the main window.)
template <class Visit>
void ForEachShownWindow(Visit visit) {
    MainWindow* main = g_application ? g_application->Window() : nullptr;
    if (Room* room = g_gameManager ? g_gameManager->GetRoom() : nullptr) {
        for (std::int32_t i = 0; i < room->Panels().Count(); ++i) {
            auto* panel = static_cast<Panel*>(room->Panels().At(i));
            if (panel && panel->IsShown() && panel->GetWindow() && panel->GetWindow() != main) visit(panel->GetWindow());
        }
    }
    if (main) visit(main);
}

}  // namespace

void AddClientDirtyRect(ObjectList& list, ClientDirtyState& state, const RECT& rect, const RECT& wholeView) {
    if (Empty(rect)) return;
    state.changed = Union(state.changed, rect);
    auto* dirty = new DirtyRect(rect);
    if (!dirty) return;
    list.PushBack(dirty);
    while (MergeOnePair(list)) {
    }
    if (list.Count() <= 10) return;
    DeleteAll(list);
    if (auto* whole = new DirtyRect(wholeView)) list.PushBack(whole);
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
    if (message == WM_CHAR) {
        window.RouteKey(static_cast<std::uint8_t>(wParam), 0);
        return true;
    }
    const std::uint8_t code = NavigationCode(wParam);
    if (code == 0) return false;
    window.RouteKey(code, InputEvent::kNavigationKey);
    return true;
}

void InvalidateClientWindow(MainWindow& window, ObjectList& list, ClientDirtyState& state, const RECT& rect) {
    Panel* panel = window.GetPanel();
    if (!panel || !panel->IsShown()) return;
    AddClientDirtyRect(list, state, rect, RECT{0, 0, window.ViewWidth(), window.ViewHeight()});
}
