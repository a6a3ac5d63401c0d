// A virtual X server of the test's own (Xvfb) and a look at it from outside the program under test:
// its top-level windows, their titles, the screen's pixels, and real pointer input (XTEST).
// libX11 and libXtst are loaded at run time, so the suite needs neither to link.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "BackendTestSupport.h"

namespace backendtest {

// Xvfb on a free display with one screen of this size; stopped when this goes.
class VirtualX {
public:
    VirtualX(int width, int height);
    ~VirtualX();
    VirtualX(const VirtualX&) = delete;
    VirtualX& operator=(const VirtualX&) = delete;
    bool Running() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;  // ":N"
};

struct XTop {
    unsigned long id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string title;  // _NET_WM_NAME (UTF-8), else WM_NAME
};

// One connection to an X server.
class XProbe {
public:
    explicit XProbe(const std::string& display);
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;
    // False when libX11 (or, for input, libXtst) is missing or the server cannot be reached.
    bool Connected() const { return display_ != nullptr; }
    bool CanSendInput() const;

    std::vector<XTop> MappedTopWindows();
    // Waits up to `ms` for a mapped top-level window; false when none came.
    bool WaitForTopWindow(XTop& out, int ms);
    // The whole screen as the server holds it.
    bool Screen(Image& out);
    // A left click at a screen point, through the server's own input path.
    void Click(int x, int y);
    void MoveResize(unsigned long window, int x, int y, int width, int height);
    // What a window manager sends when its close button is pressed.
    void RequestClose(unsigned long window);

private:
    void* display_ = nullptr;
};

// Waits up to `ms` for a log line (without its time) that starts with `prefix`; empty when none came.
std::string WaitForLogLine(const std::string& path, const std::string& prefix, int ms);

}  // namespace backendtest
