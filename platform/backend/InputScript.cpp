/*
 * Turns script lines into queued raw input, posted commands and direct actions on the desktop.
 * FromSwitch and Inject append parsed steps to one list, and RunDue walks it strictly in order, so
 * a step that is not yet due, or an "after" still waiting for its log line, holds back what stands
 * behind it. A step that has to wait asks for a wake-up through WakeAt before RunDue leaves.
 * Execute carries out a single step, and Inject can call it directly, ahead of the list.
 */
#include "platform/backend/InputScript.h"

#include "platform/backend/ScriptParser.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/KeyMap.h"

namespace platform {
namespace {

void Report(const std::string& what) {
    std::fprintf(stderr, "platform: input script: %s\n", what.c_str());
    LogFields("script", {what});
}

// Events start at the current cursor position, which key, close and device events keep; Execute
// overwrites it for mouse steps.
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
    // With A and Ctrl+Shift the queue gets Ctrl down (mods 2), Shift down (3), A down and up (3),
    // Shift up (2), Ctrl up (0).
    unsigned held = 0;
    for (int m : order) {
        if ((mods & ModOfKey(m)) && m != vk) {
            held |= ModOfKey(m);
            QueueKey(m, true, held);
        }
    }
    // A modifier struck as the key itself was skipped above, so it goes down once; its own bit is
    // set on the way down and gone on the way up.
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

// How often a waiting "after" step looks at the log again.
constexpr std::uint32_t kAfterPollMs = 20;

}  // namespace

InputScript::LogFollower::~LogFollower() {
    if (fd_ >= 0) ::close(fd_);
}

bool InputScript::LogFollower::Take(const std::string& text, bool& noLog) {
    if (!opened_) {
        // Set before the attempt, so the log is looked for once; if that fails, later calls report
        // noLog too.
        opened_ = true;
        std::string path;
        if (LogFileStart(path, offset_)) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    noLog = fd_ < 0;
    if (noLog) return false;
    std::size_t from = 0;
    for (;;) {
        for (std::size_t end; (end = unread_.find('\n', from)) != std::string::npos; from = end + 1) {
            std::string line = unread_.substr(from, end - from);
            std::replace(line.begin(), line.end(), '\t', ' ');
            if (line.find(text) != std::string::npos) {
                // Lines after the match stay in the buffer, so the next "after" can still find
                // them.
                unread_.erase(0, end + 1);
                return true;
            }
        }
        unread_.erase(0, from);  // a line still being written stays
        from = 0;
        char chunk[65536];
        // The offset is kept here, so a later call resumes where this one stopped. End of file and
        // a read error both mean "not yet".
        const ssize_t n = ::pread(fd_, chunk, sizeof chunk, offset_);
        if (n <= 0) return false;
        offset_ += n;
        unread_.append(chunk, static_cast<std::size_t>(n));
    }
}

bool InputScript::AfterDone(const Step& step, std::uint32_t elapsedMs) {
    // Below zero means no wait is under way; the limit runs from the first look at the log, not
    // from the start of the script.
    if (waitingSince_ < 0) waitingSince_ = elapsedMs;
    bool noLog = false;
    if (log_.Take(step.text, noLog)) {
        waitingSince_ = -1;
        return true;
    }
    if (noLog || elapsedMs - waitingSince_ >= kAfterWaitLimitMs) {
        // The steps after it assume the line came: running them would only mislead.
        Report("after \"" + step.text + "\": " +
               (noLog ? std::string("there is no log (PLATFORM_LOG) to wait in")
                      : "no log line held it within " + std::to_string(kAfterWaitLimitMs) + " ms") +
               "; the script gives up");
        LogFields("exit", {std::to_string(kAfterGiveUpExitCode), "after"});
        // _Exit does not flush the C streams, so this has to come first.
        std::fflush(nullptr);
        std::_Exit(kAfterGiveUpExitCode);
    }
    WakeAt(kStartMs + elapsedMs + kAfterPollMs);
    return false;
}

std::unique_ptr<InputScript> InputScript::FromSwitch() {
    const std::string path = Switch("PLATFORM_INPUT");
    if (path.empty()) return nullptr;
    auto script = std::make_unique<InputScript>();
    std::ifstream in(path);
    if (!in) {
        Report("cannot read " + path);
        // An unreadable file gives an empty script, not null, which is kept for an unset switch.
        return script;
    }
    std::string line, error;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A bad line is reported and left out; the lines after it still load.
        if (!script->AddLine(line, error)) Report(path + " line " + std::to_string(number) + ": " + error);
    }
    return script;
}

bool InputScript::AddLine(std::string_view line, std::string& error) {
    Step step;
    bool empty = false;
    if (!ParseScriptLine(line, empty, step, error)) return false;
    if (!empty) steps_.push_back(step);
    return true;
}

bool InputScript::Inject(std::string_view line, std::string& error) {
    Step step;
    bool empty = false;
    if (!ParseScriptLine(line, empty, step, error)) return false;
    if (empty) return true;
    // A timed step or an "after" queues behind the steps already there, and RunDue starts it now
    // if its turn has come. Other steps run at once, even while the list is waiting. During a
    // running RunDue the nested call returns and the outer loop reaches the new step.
    if (step.timed || step.kind == Step::After) {
        steps_.push_back(step);
        RunDue(ElapsedMs());
    } else {
        Execute(step);
    }
    return true;
}

bool InputScript::NextDue(std::uint32_t& elapsedMs) const {
    if (next_ >= steps_.size()) return false;
    const Step& step = steps_[next_];
    // An untimed step gives 0, for which Schedule sets no wake-up.
    elapsedMs = step.timed ? step.at : 0;
    // A waiting "after" looks at the log again soon.
    if (step.kind == Step::After) elapsedMs = std::max(elapsedMs, ElapsedMs() + kAfterPollMs);
    return true;
}

void InputScript::Schedule() const {
    std::uint32_t due = 0;
    if (NextDue(due) && due > 0) WakeAt(kStartMs + due);
}

void InputScript::RunDue(std::uint32_t elapsedMs) {
    // Keeps a call made while a step executes from running steps out of order.
    if (running_) return;
    running_ = true;
    while (next_ < steps_.size()) {
        // A copy, because a step appended meanwhile can reallocate the vector.
        const Step step = steps_[next_];
        if (step.timed && step.at > elapsedMs) {
            // A long sleep stops here, so the step happens on time.
            WakeAt(kStartMs + step.at);
            break;
        }
        if (step.kind == Step::After && !AfterDone(step, elapsedMs)) break;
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
        // The pointer moves first, so the button event lands on the step's position. A click then
        // queues down and up, a press only down, a release only up.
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
            // Characters that KeyForChar finds no key for are skipped.
            if (KeyForChar(c, vk, shift)) QueueStroke(vk, shift ? kModShift : 0);
        }
        break;
    case Step::Command:
        if (d.mainWindow) PostTo(d.mainWindow->handle, WM_COMMAND, static_cast<WPARAM>(step.number), 0);
        else Report("command " + std::to_string(step.number) + ": there is no main window");
        break;
    case Step::Close:
        // As the user's close: a main window that a box has disabled takes none.
        if (d.mainWindow) QueueInput(Make(RawInput::CloseRequest, 0));
        else Report("close: there is no main window");
        break;
    case Step::Screenshot: WriteScreenshot(step.text); break;
    case Step::Answer: d.answers.push_back(step.text); break;
    case Step::Eject:
    case Step::Insert: {
        RawInput e = Make(RawInput::DeviceChange, 0);
        e.code = step.kind == Step::Eject ? DBT_DEVICEREMOVECOMPLETE : DBT_DEVICEARRIVAL;
        // One bit per drive letter from a: drive d gives 1 << 3, which is 8.
        e.unitMask = 1u << (step.text[0] - 'a');
        // The drive's files go with the medium, before anyone hears of it.
        SetDriveMediumPresent(step.text[0], step.kind == Step::Insert);
        QueueInput(e);
        break;
    }
    case Step::After: break;  // waited for in RunDue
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
    // Allows injection when no script was set up at start.
    if (!d.script) d.script = std::make_unique<platform::InputScript>();
    std::string error;
    if (!d.script->Inject(step, error)) {
        platform::Report(std::string(step) + ": " + error);
        return FALSE;
    }
    // True says that the line parsed; a queued step may still be waiting.
    return TRUE;
}
