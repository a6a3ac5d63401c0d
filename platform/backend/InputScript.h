// Scripted input (PLATFORM_INPUT): timed mouse and key input, menu commands, answers to message
// boxes, screenshots and quit, in the format described in platform/README.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/ScriptParser.h"

namespace platform {

class InputScript {
public:
    // The script named by PLATFORM_INPUT; null when the switch is not set.
    static std::unique_ptr<InputScript> FromSwitch();

    // Parses one line and appends it. False (and a reason) when it does not parse; blank and
    // comment lines parse to nothing.
    bool AddLine(std::string_view line, std::string& error);
    // Runs one line at once when it has no time, else appends it. False when it does not parse.
    bool Inject(std::string_view line, std::string& error);
    // Runs every step that is due at this time since start.
    void RunDue(std::uint32_t elapsedMs);
    // Asks the clock to stop when the next timed step falls due, so a long sleep cannot pass it.
    void Schedule() const;
    // The time since start at which the next step falls due; false when none is left.
    bool NextDue(std::uint32_t& elapsedMs) const;

private:
    using Step = ScriptStep;

    // Reads the log file from where this process's lines begin, one line at a time.
    class LogFollower {
    public:
        ~LogFollower();
        // True when a line after the last one taken holds `text` (its tabs read as blanks); the
        // lines up to it are taken. `noLog` when there is no log to read.
        bool Take(const std::string& text, bool& noLog);

    private:
        bool opened_ = false;
        int fd_ = -1;
        long long offset_ = 0;
        std::string unread_;  // read from the file, not yet looked at
    };

    // An "after" step: true once its line is in the log; gives up past the limit.
    bool AfterDone(const Step& step, std::uint32_t elapsedMs);

    void Execute(const Step& step);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool running_ = false;
    LogFollower log_;
    long long waitingSince_ = -1;  // when the "after" step in front began to wait
};

}  // namespace platform
