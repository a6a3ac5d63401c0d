#include "platform/backend/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/KeyMap.h"

namespace platform {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A decimal number within [low, high]; false for anything else, however long (no wrapping).
bool ParseNumber(const std::string& s, long long low, long long high, long long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end || errno == ERANGE || v < low || v > high) return false;
    out = v;
    return true;
}

// Coordinates far outside any screen are pinned to a range that the desktop arithmetic cannot
// overflow; the desktop then keeps the pointer on the screen.
constexpr long long kCoordinateLimit = 32767;
bool ParseCoordinate(const std::string& s, int& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end) return false;
    v = std::clamp(v, -kCoordinateLimit - 1, kCoordinateLimit);
    out = static_cast<int>(v);
    return true;
}

// The latest "at": the clock since start stays well within 32 bits.
constexpr long long kLatestStep = 2147483647;

void Report(const std::string& what) {
    std::fprintf(stderr, "platform: input script: %s\n", what.c_str());
    LogFields("script", {what});
}

RawInput Make(RawInput::Kind kind, unsigned mods) {
    RawInput e;
    e.kind = kind;
    e.mods = mods;
    e.x = TheDesktop().cursorPos.x;
    e.y = TheDesktop().cursorPos.y;
    return e;
}

void QueueKey(int vk, bool down, unsigned mods) {
    RawInput e = Make(down ? RawInput::KeyDown : RawInput::KeyUp, mods);
    e.vk = vk;
    QueueInput(e);
}

unsigned ModOfKey(int vk) { return vk == VK_SHIFT ? kModShift : vk == VK_CONTROL ? kModCtrl : vk == VK_MENU ? kModAlt : 0; }

// A key with the modifiers held around it, as fingers would do it.
void QueueStroke(int vk, unsigned mods) {
    const int order[3] = {VK_CONTROL, VK_MENU, VK_SHIFT};
    unsigned held = 0;
    for (int m : order) {
        if ((mods & ModOfKey(m)) && m != vk) {
            held |= ModOfKey(m);
            QueueKey(m, true, held);
        }
    }
    QueueKey(vk, true, held | ModOfKey(vk));
    QueueKey(vk, false, held);
    for (int i = 2; i >= 0; --i) {
        if (held & ModOfKey(order[i])) {
            held &= ~ModOfKey(order[i]);
            QueueKey(order[i], false, held);
        }
    }
}

POINT ToDesktop(int x, int y) {
    // Script coordinates are those of the main window's client area (the 640 x 480 view).
    if (Window* m = TheMainWindow()) {
        const POINT o = ClientOrigin(*m);
        return POINT{o.x + x, o.y + y};
    }
    return POINT{x, y};
}

}  // namespace

std::unique_ptr<InputScript> InputScript::FromSwitch() {
    const std::string path = Switch("PLATFORM_INPUT");
    if (path.empty()) return nullptr;
    auto script = std::make_unique<InputScript>();
    std::ifstream in(path);
    if (!in) {
        Report("cannot read " + path);
        return script;
    }
    std::string line, error;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!script->AddLine(line, error)) Report(path + " line " + std::to_string(number) + ": " + error);
    }
    return script;
}

bool InputScript::Parse(std::string_view raw, bool& empty, Step& step, std::string& error) {
    empty = false;
    std::string line(raw);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#') {
        empty = true;
        return true;
    }
    word = Lower(word);
    if (word == "at") {
        std::string t;
        long long ms = 0;
        if (!(in >> t) || !ParseNumber(t, 0, kLatestStep, ms)) {
            error = "\"at\" needs a time in milliseconds (0-2147483647)";
            return false;
        }
        step.timed = true;
        step.at = static_cast<std::uint32_t>(ms);
        if (!(in >> word)) {
            error = "a step is missing after the time";
            return false;
        }
        word = Lower(word);
    }
    // The rest of the line, for "type"; elsewhere "#" after a blank starts a comment.
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    if (word == "type") {
        step.kind = Step::Type;
        step.text = rest;
        for (char c : rest) {
            int vk = 0;
            bool shift = false;
            if (!KeyForChar(c, vk, shift)) {
                error = std::string("cannot type the character '") + c + "'";
                return false;
            }
        }
        return true;
    }
    if (const std::size_t hash = rest.find(" #"); hash != std::string::npos) rest.erase(hash);
    if (!rest.empty() && rest[0] == '#') rest.clear();
    std::istringstream args(rest);
    std::vector<std::string> a;
    for (std::string s; args >> s;) a.push_back(s);

    auto mouse = [&](Step::Kind kind) {
        step.kind = kind;
        if (a.size() < 2 || !ParseCoordinate(a[0], step.x) || !ParseCoordinate(a[1], step.y)) {
            error = "\"" + word + "\" needs x and y";
            return false;
        }
        for (std::size_t i = 2; i < a.size(); ++i) {
            const std::string m = Lower(a[i]);
            if (m == "right") step.button = 1;
            else if (m == "left") step.button = 0;
            else if (m == "shift") step.mods |= kModShift;
            else if (m == "ctrl" || m == "control") step.mods |= kModCtrl;
            else if (m == "alt") step.mods |= kModAlt;
            else {
                error = "unknown word \"" + a[i] + "\" after the position";
                return false;
            }
        }
        return true;
    };
    if (word == "click") return mouse(Step::Click);
    if (word == "move") return mouse(Step::Move);
    if (word == "press") return mouse(Step::Press);
    if (word == "release") return mouse(Step::Release);
    if (word == "key") {
        step.kind = Step::Key;
        if (a.size() != 1 || !KeyByName(a[0], step.vk, step.mods)) {
            error = "\"key\" needs one key, such as Enter, Tab, F5, a, Alt+3";
            return false;
        }
        return true;
    }
    if (word == "command") {
        step.kind = Step::Command;
        if (a.size() != 1 || !ParseNumber(a[0], 0, 0xFFFF, step.number)) {
            error = "\"command\" needs a command id (0-65535)";
            return false;
        }
        return true;
    }
    if (word == "close") {
        step.kind = Step::Close;
        if (!a.empty()) {
            error = "\"close\" takes nothing more";
            return false;
        }
        return true;
    }
    if (word == "screenshot") {
        step.kind = Step::Screenshot;
        if (a.size() != 1) {
            error = "\"screenshot\" needs a name";
            return false;
        }
        step.text = a[0];
        return true;
    }
    if (word == "answer") {
        step.kind = Step::Answer;
        if (a.size() != 1) {
            error = "\"answer\" needs yes, no, ok, cancel or retry";
            return false;
        }
        step.text = Lower(a[0]);
        if (step.text != "yes" && step.text != "no" && step.text != "ok" && step.text != "cancel" && step.text != "retry") {
            error = "\"answer\" needs yes, no, ok, cancel or retry";
            return false;
        }
        return true;
    }
    if (word == "eject" || word == "insert") {
        step.kind = word == "eject" ? Step::Eject : Step::Insert;
        if (a.size() != 1 || a[0].size() != 1 || !std::isalpha(static_cast<unsigned char>(a[0][0]))) {
            error = "\"" + word + "\" needs a drive letter";
            return false;
        }
        step.text = Lower(a[0]);
        return true;
    }
    if (word == "quit") {
        step.kind = Step::Quit;
        step.number = 0;
        if (a.size() > 1 || (a.size() == 1 && !ParseNumber(a[0], 0, 255, step.number))) {
            error = "\"quit\" takes at most an exit code (0-255)";
            return false;
        }
        return true;
    }
    error = "unknown step \"" + word + "\"";
    return false;
}

bool InputScript::AddLine(std::string_view line, std::string& error) {
    Step step;
    bool empty = false;
    if (!Parse(line, empty, step, error)) return false;
    if (!empty) steps_.push_back(step);
    return true;
}

bool InputScript::Inject(std::string_view line, std::string& error) {
    Step step;
    bool empty = false;
    if (!Parse(line, empty, step, error)) return false;
    if (empty) return true;
    if (step.timed) {
        steps_.push_back(step);
        RunDue(ElapsedMs());
    } else {
        Execute(step);
    }
    return true;
}

bool InputScript::NextDue(std::uint32_t& elapsedMs) const {
    if (next_ >= steps_.size()) return false;
    elapsedMs = steps_[next_].timed ? steps_[next_].at : 0;
    return true;
}

void InputScript::Schedule() const {
    if (next_ < steps_.size() && steps_[next_].timed) WakeAt(kStartMs + steps_[next_].at);
}

void InputScript::RunDue(std::uint32_t elapsedMs) {
    if (running_) return;
    running_ = true;
    while (next_ < steps_.size()) {
        const Step step = steps_[next_];
        if (step.timed && step.at > elapsedMs) {
            // A long sleep stops here, so the step happens on time.
            WakeAt(kStartMs + step.at);
            break;
        }
        ++next_;
        Execute(step);
    }
    running_ = false;
}

void InputScript::Execute(const Step& step) {
    Desktop& d = TheDesktop();
    switch (step.kind) {
    case Step::Click:
    case Step::Move:
    case Step::Press:
    case Step::Release: {
        const POINT p = ToDesktop(step.x, step.y);
        RawInput move = Make(RawInput::MouseMove, step.mods);
        move.x = p.x;
        move.y = p.y;
        QueueInput(move);
        if (step.kind == Step::Move) break;
        RawInput button = move;
        button.button = step.button;
        if (step.kind != Step::Release) {
            button.kind = RawInput::ButtonDown;
            QueueInput(button);
        }
        if (step.kind != Step::Press) {
            button.kind = RawInput::ButtonUp;
            QueueInput(button);
        }
        break;
    }
    case Step::Key: QueueStroke(step.vk, step.mods); break;
    case Step::Type:
        for (char c : step.text) {
            int vk = 0;
            bool shift = false;
            if (KeyForChar(c, vk, shift)) QueueStroke(vk, shift ? kModShift : 0);
        }
        break;
    case Step::Command:
        if (d.mainWindow) PostTo(d.mainWindow->handle, WM_COMMAND, static_cast<WPARAM>(step.number), 0);
        else Report("command " + std::to_string(step.number) + ": there is no main window");
        break;
    case Step::Close:
        if (d.mainWindow) PostTo(d.mainWindow->handle, WM_CLOSE, 0, 0);
        else Report("close: there is no main window");
        break;
    case Step::Screenshot: WriteScreenshot(step.text); break;
    case Step::Answer: d.answers.push_back(step.text); break;
    case Step::Eject:
    case Step::Insert: {
        RawInput e = Make(RawInput::DeviceChange, 0);
        e.code = step.kind == Step::Eject ? DBT_DEVICEREMOVECOMPLETE : DBT_DEVICEARRIVAL;
        e.unitMask = 1u << (step.text[0] - 'a');
        // The drive's files go with the medium, before anyone hears of it.
        SetDriveMediumPresent(step.text[0], step.kind == Step::Insert);
        QueueInput(e);
        break;
    }
    case Step::Quit:
        LogFields("exit", {std::to_string(step.number), "quit"});
        std::fflush(nullptr);
        std::_Exit(static_cast<int>(step.number));
    }
}

}  // namespace platform

PLATFORM_API BOOL PlatformInjectInput(LPCSTR step) {
    if (!step) return FALSE;
    platform::Desktop& d = platform::TheDesktop();
    if (!d.script) d.script = std::make_unique<platform::InputScript>();
    std::string error;
    if (!d.script->Inject(step, error)) {
        platform::Report(std::string(step) + ": " + error);
        return FALSE;
    }
    return TRUE;
}
