/*
 * Gives the back-end tests a controlled process to run in, and a way to run the same test program
 * again as a child. Before main, a static initialiser either points the platform layer at a fresh
 * scratch folder or, in a child, leaves the inherited switches alone. The folder paths and the log
 * reader are shared state, made on first use, so the log mark set by one call holds for the next.
 * For a child, StartChild builds the environment and spawns, and WaitChild must then collect the
 * process it returned.
 */
#include "BackendTestSupport.h"

#include "../PlatformTestSupport.h"

#include <dlfcn.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/win32.h"

// POSIX leaves it to the program to declare this; StartChild copies the parent's variables from
// it.
extern char** environ;

namespace backendtest {
namespace {

namespace fs = std::filesystem;

// A static inside a function is built at the first call, so the initialiser below can use it
// whatever the order of static initialisation. The accessors return references into this one
// object.
const platformtest::SuiteFolders& Folders() {
    static const platformtest::SuiteFolders folders = platformtest::MakeSuiteFolders("platform_backend");
    return folders;
}

// Before main: this process runs headless on the virtual clock; a child gets its switches from
// its parent and keeps them.
const bool environmentSet = [] {
    // A child leaves before any folder is made. Going on would overwrite the switches that
    // StartChild passed, since UseTestSwitches replaces existing values.
    if (!ChildScenario().empty()) return true;
    platformtest::UseTestSwitches(LogPath(), CaptureFolder());
    platformtest::RemoveAtExit(Scratch());
    return true;
}();

// One shared reader, because the mark that ForgetLog sets lives in the object and LogLines has to
// start from it.
platformtest::LogReader& Log() {
    static platformtest::LogReader log(LogPath());
    return log;
}

}  // namespace

const std::string& Scratch() { return Folders().scratch; }
const std::string& LogPath() { return Folders().log; }
const std::string& CaptureFolder() { return Folders().capture; }

std::vector<std::string> LogLines(const std::string& kind) { return Log().Lines(true, kind); }

void ForgetLog() { Log().Forget(); }

// The functions are looked up at run time among the libraries already loaded, so a missing one
// gives false here and not a link error. `out` is written only after the whole picture has been
// decoded.
bool ReadPng(const std::string& path, Image& out) {
    using Begin = int (*)(png_imagep, const char*);
    using Finish = int (*)(png_imagep, png_const_colorp, void*, png_int_32, void*);
    using Free = void (*)(png_imagep);
    auto begin = reinterpret_cast<Begin>(::dlsym(RTLD_DEFAULT, "png_image_begin_read_from_file"));
    auto finish = reinterpret_cast<Finish>(::dlsym(RTLD_DEFAULT, "png_image_finish_read"));
    auto release = reinterpret_cast<Free>(::dlsym(RTLD_DEFAULT, "png_image_free"));
    if (!begin || !finish || !release) return false;
    png_image image;
    // libpng's simplified reading needs a zeroed structure with its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!begin(&image, path.c_str())) return false;
    // The first call has filled in the size from the header. The format must be chosen before
    // PNG_IMAGE_SIZE, which works out the buffer from it: three bytes a pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!finish(&image, nullptr, bytes.data(), 0, nullptr)) {
        release(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height);
    // A row stride of 0 above means rows without padding, so pixel i starts at byte 3 * i. Bytes
    // 33, 00, B4 (hex) become 0x3300B4.
    for (std::size_t i = 0; i < out.rgb.size(); ++i)
        out.rgb[i] = (static_cast<std::uint32_t>(bytes[3 * i]) << 16) | (static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
    release(&image);
    return true;
}

std::string ChildScenario() {
    const char* v = std::getenv("ZARN_PLATFORM_CHILD");
    return v ? std::string(v) : std::string();
}

bool HaveProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string p = path;
    std::size_t start = 0;
    // The test is <= so that a PATH ending in a colon still ends properly: start then equals the
    // size, the piece is empty and is skipped, and the missing next colon breaks the loop.
    while (start <= p.size()) {
        const std::size_t end = p.find(':', start);
        const std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

int StartChild(const std::string& scenario, const std::map<std::string, std::string>& env, bool underXvfb) {
    char self[4096] = {};
    // readlink adds no terminating zero, so one byte is kept free for it. Failure returns 0, which
    // WaitChild takes as not started.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 0;
    self[n] = '\0';
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        // The parent's own switches are dropped, so the child sees just those named in `env`. The
        // next line drops variables that `env` replaces, to keep a name from appearing twice.
        if (v.rfind("PLATFORM_", 0) == 0 || v.rfind("ZARN_PLATFORM_CHILD=", 0) == 0) continue;
        if (env.count(v.substr(0, v.find('=')))) continue;
        vars.push_back(v);
    }
    vars.push_back("ZARN_PLATFORM_CHILD=" + scenario);
    for (const auto& [k, v] : env) vars.push_back(k + "=" + v);
    // The pointers are taken after `vars` is complete, because a later push_back could move the
    // strings. `vars` and `args` must outlive the spawn call.
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args;
    // -a picks a free display number, and the text after -s is one argument handed to the X
    // server. The test program follows as the command to run.
    if (underXvfb) args = {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"};
    args.push_back(self);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = underXvfb ? ::posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, argv.data(), envp.data())
                                  : ::posix_spawn(&pid, self, nullptr, nullptr, argv.data(), envp.data());
    // posix_spawn returns an error number, not -1, so anything but 0 is a failure.
    return spawned == 0 ? pid : 0;
}

// The result tells three ends apart: not started, started but timed out or killed by a signal
// (code stays -1), and exited with a code.
ChildResult WaitChild(int pid, int seconds) {
    ChildResult result;
    if (pid <= 0) return result;
    result.started = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child runs. Asking before looking at the clock means a child
        // that has already ended is collected even when the time is up. After a kill, the blocking
        // wait collects it too.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    }
    return result;
}

ChildResult RunChild(const std::string& scenario, const std::map<std::string, std::string>& env, bool underXvfb,
                     int seconds) {
    return WaitChild(StartChild(scenario, env, underXvfb), seconds);
}

// WS_VISIBLE shows the window as it is created, so no ShowWindow is needed. The 300 x 200 is the
// outer size, frame included.
void ShowPlainMainWindow(const char* className) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    CreateWindowExA(0, className, className, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace backendtest
