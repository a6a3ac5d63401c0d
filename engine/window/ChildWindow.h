// The popup window of a panel that has one of its own, over the main window, dragged by its bar.
#pragma once

#include <cstdint>

#include "engine/window/MainWindow.h"

class ChildWindow : public MainWindow {
public:
    static constexpr std::int32_t kDragBarHeight = 20;

    ChildWindow() = default;
    ~ChildWindow() override = default;

    int Create() override;
    // Shown over the main window; a modal panel's window takes the activation.
    void Show() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetDragBarHeight(std::int32_t height) { dragBarHeight_ = height; }
    std::int32_t DragBarHeight() const { return dragBarHeight_; }

    static LRESULT ChildWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    std::int32_t dragBarHeight_ = kDragBarHeight;
};
