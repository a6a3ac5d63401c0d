// The open menu: the layer draws menu bars and their popups and operates them with the mouse and
// the keyboard, while the program's timers and painting go on.
#pragma once

#include <vector>

#include "platform/backend/Backend.h"
#include "platform/src/user/Menu.h"
#include "platform/src/user/Window.h"

namespace platform {

class Canvas;

class MenuTracker {
public:
    static MenuTracker& Get();

    bool Active() const { return owner_ != nullptr; }
    Window* Owner() const { return owner_; }

    // A press on the menu bar of `owner` at a screen point.
    void StartWithMouse(Window* owner, POINT screen);
    // Alt (mnemonic 0: the bar's first item is highlighted) or Alt+letter.
    void StartWithKey(Window* owner, char mnemonic);
    void HandleMouse(const RawInput& e);
    void HandleKey(int vk);
    void Cancel();
    // A menu that goes away must not stay open.
    void Forget(HMENU menu);

    void DrawBar(Canvas& canvas, const Window& w) const;
    void DrawPopups(Canvas& canvas) const;

    // Screen rectangles of the items of a window's menu bar.
    static std::vector<RECT> BarItemRects(const Window& w);

private:
    struct Level {
        HMENU menu = nullptr;
        RECT rect{};
        std::vector<RECT> items;
        int selected = -1;
    };

    MenuTracker() = default;
    void Begin(Window* owner, bool keyboard);
    void OpenBarItem(int index, bool selectFirst);
    void OpenSubmenu(std::size_t level, int item, bool selectFirst);
    void End(UINT command);
    Level Layout(HMENU menu, POINT at, const RECT& avoid) const;
    int BarItemAt(POINT p) const;
    bool PopupItemAt(POINT p, int& level, int& item) const;
    void Select(std::size_t level, int item);
    void Step(int direction);
    void StepBar(int direction);
    void Activate(std::size_t level, int item);

    Window* owner_ = nullptr;
    HMENU bar_ = nullptr;
    int barSelected_ = -1;
    bool keyboard_ = false;
    bool pressOnBar_ = false;
    std::vector<Level> popups_;
};

}  // namespace platform
