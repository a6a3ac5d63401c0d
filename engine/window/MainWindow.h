// The program's main window. (First cut: the window classes grow with the display code.)
#pragma once

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class MainWindow : public CountedObject {
public:
    MainWindow() = default;
    ~MainWindow() override = default;
    virtual int Create() { return 1; }
    HWND Handle() const { return hwnd_; }

protected:
    HWND hwnd_ = nullptr;
};
