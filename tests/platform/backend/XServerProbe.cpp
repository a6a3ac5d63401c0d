/*
 * Starts a private Xvfb process and acts as an X client of it, through library entries looked up
 * at run time. VirtualX owns the process and learns the display name from a pipe; XProbe connects
 * to such a name, reads windows and pixels, and sends pointer input or window requests. Both the
 * connection and the later calls go through one table that X() fills on first use, and when a
 * libX11 entry is missing the probe stays unconnected and its methods do nothing or report
 * failure. Destroy an XProbe before its VirtualX, since Xlib by default ends the process when a
 * connection breaks.
 */
#include "XServerProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace backendtest {
namespace {

// The few Xlib entries the probe uses, bound by name.
struct Xlib {
    // decltype takes the signatures from the headers without using the functions, so no link
    // dependency arises.
    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetWindowAttributes) getAttributes = nullptr;
    decltype(&XGetImage) getImage = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getProperty = nullptr;
    decltype(&XFetchName) fetchName = nullptr;
    decltype(&XMoveResizeWindow) moveResizeWindow = nullptr;
    decltype(&XSendEvent) sendEvent = nullptr;
    decltype(&XSync) sync = nullptr;
    int (*fakeMotion)(::Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(::Display*, unsigned, Bool, unsigned long) = nullptr;
    bool ok = false;
};

// Clears `ok` on a failed lookup and never sets it, so one missing entry spoils the whole table. A
// null `lib` gives a null pointer.
template <typename F>
void Bind(void* lib, const char* name, F& f, bool& ok) {
    f = lib ? reinterpret_cast<F>(::dlsym(lib, name)) : nullptr;
    if (!f) ok = false;
}

// The static is filled once, and the library handles are not closed, so the pointers stay valid
// for the life of the process.
const Xlib& X() {
    static const Xlib x = [] {
        Xlib l;
        void* lib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        l.ok = lib != nullptr;
        Bind(lib, "XOpenDisplay", l.openDisplay, l.ok);
        Bind(lib, "XCloseDisplay", l.closeDisplay, l.ok);
        Bind(lib, "XQueryTree", l.queryTree, l.ok);
        Bind(lib, "XGetWindowAttributes", l.getAttributes, l.ok);
        Bind(lib, "XGetImage", l.getImage, l.ok);
        Bind(lib, "XFree", l.free, l.ok);
        Bind(lib, "XInternAtom", l.internAtom, l.ok);
        Bind(lib, "XGetWindowProperty", l.getProperty, l.ok);
        Bind(lib, "XFetchName", l.fetchName, l.ok);
        Bind(lib, "XMoveResizeWindow", l.moveResizeWindow, l.ok);
        Bind(lib, "XSendEvent", l.sendEvent, l.ok);
        Bind(lib, "XSync", l.sync, l.ok);
        // These lookups leave `ok` alone: without libXtst the windows and the screen can still be
        // read, and CanSendInput() turns false.
        if (void* tst = ::dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL)) {
            l.fakeMotion = reinterpret_cast<decltype(l.fakeMotion)>(::dlsym(tst, "XTestFakeMotionEvent"));
            l.fakeButton = reinterpret_cast<decltype(l.fakeButton)>(::dlsym(tst, "XTestFakeButtonEvent"));
        }
        return l;
    }();
    return x;
}

::Display* D(void* d) { return static_cast<::Display*>(d); }

}  // namespace

VirtualX::VirtualX(int width, int height) {
    if (!HaveProgram("Xvfb")) return;
    // Xvfb picks a free display and writes its number into the pipe once it is ready.
    int fds[2];
    if (::pipe(fds) != 0) return;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child inherits the write end under the same number, since only the read end is marked
    // close-on-exec; that is why the number can be passed as an argument.
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"};
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        // After a failed spawn the value of pid_ is unspecified; zero keeps the destructor from
        // signalling some other process.
        pid_ = 0;
        ::close(fds[0]);
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls in steps of 200 ms so that the 20 s deadline is looked at even when nothing arrives.
    // The digits are read one at a time up to the newline: "99\n" gives ":99". If Xvfb exits
    // early, read returns 0 and ends the loop; this works because the parent has closed its own
    // write end.
    while (std::chrono::steady_clock::now() < deadline && ::poll(&p, 1, 200) >= 0) {
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
}

VirtualX::~VirtualX() {
    // kill with pid 0 would signal the test's own process group. The waitpid below reaps the
    // child, so no zombie is left.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

XProbe::XProbe(const std::string& display) {
    if (X().ok) display_ = X().openDisplay(display.c_str());
}

XProbe::~XProbe() {
    if (display_) X().closeDisplay(D(display_));
}

bool XProbe::CanSendInput() const { return display_ && X().fakeMotion && X().fakeButton; }

// Looks at the direct children of the root window, which XQueryTree lists from bottom to top, so
// the last entry is the topmost window.
std::vector<XTop> XProbe::MappedTopWindows() {
    std::vector<XTop> out;
    if (!display_) return out;
    ::Display* d = D(display_);
    Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!X().queryTree(d, root, &root, &parent, &children, &n)) return out;
    const Atom netName = X().internAtom(d, "_NET_WM_NAME", False), utf8 = X().internAtom(d, "UTF8_STRING", False);
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a{};
        // Override-redirect windows, such as popup menus and tooltips, are passed over, as are
        // windows that are not viewable.
        if (!X().getAttributes(d, children[i], &a) || a.map_state != IsViewable || a.override_redirect) continue;
        XTop t;
        t.id = children[i];
        t.x = a.x, t.y = a.y, t.width = a.width, t.height = a.height;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        // The length of 1024 counts 32-bit units, so up to 4096 bytes of title are read. When the
        // property is not set, the call can succeed with a null value, hence the second test
        // before falling back to WM_NAME.
        if (X().getProperty(d, children[i], netName, 0, 1024, False, utf8, &type, &format, &items, &after, &value) == Success && value) {
            t.title.assign(reinterpret_cast<char*>(value), items);
            X().free(value);
        } else {
            char* name = nullptr;
            if (X().fetchName(d, children[i], &name) && name) {
                t.title = name;
                X().free(name);
            }
        }
        out.push_back(t);
    }
    if (children) X().free(children);
    return out;
}

// The deadline is tested before the first look, so an `ms` of 0 returns false without looking.
// `out` is written only on success.
bool XProbe::WaitForTopWindow(XTop& out, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<XTop> tops = MappedTopWindows();
        if (!tops.empty()) {
            out = tops.front();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool XProbe::Screen(Image& out) {
    if (!display_) return false;
    ::Display* d = D(display_);
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    if (!X().getAttributes(d, root, &a)) return false;
    XImage* image = X().getImage(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!image) return false;
    out.width = a.width;
    out.height = a.height;
    out.rgb.resize(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height));
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            out.rgb[static_cast<std::size_t>(y) * a.width + x] = static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFu);
    // XGetPixel and XDestroyImage are macros that call through pointers inside the image, so they
    // need neither an entry in the table nor a link to libX11.
    XDestroyImage(image);
    return true;
}

void XProbe::Click(int x, int y) {
    if (!CanSendInput()) return;
    ::Display* d = D(display_);
    // Each step is synced so that it leaves Xlib's buffer at once, and the 50 ms pauses give the
    // program time to handle the motion before the press and the press before the release.
    X().fakeMotion(d, 0, x, y, 0);
    X().sync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    X().fakeButton(d, 1, True, 0);
    X().sync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    X().fakeButton(d, 1, False, 0);
    X().sync(d, False);
}

void XProbe::MoveResize(unsigned long window, int x, int y, int width, int height) {
    if (!display_) return;
    X().moveResizeWindow(D(display_), window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    X().sync(D(display_), False);
}

void XProbe::RequestClose(unsigned long window) {
    if (!display_) return;
    ::Display* d = D(display_);
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = X().internAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(X().internAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With no propagation and an empty event mask, the server delivers the event to the client
    // that created the window.
    X().sendEvent(d, window, False, NoEventMask, &e);
    X().sync(d, False);
}

// Reads the file from its start on every round, so a line written before the call also matches.
// The deadline is checked after a read, so even an `ms` of 0 looks once.
std::string WaitForLogLine(const std::string& path, const std::string& prefix, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        std::ifstream in(path);
        for (std::string l; std::getline(in, l);) {
            const std::size_t tab = l.find('\t');
            if (tab != std::string::npos && l.compare(tab + 1, prefix.size(), prefix) == 0) return l.substr(tab + 1);
        }
        if (std::chrono::steady_clock::now() > deadline) return std::string();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace backendtest
