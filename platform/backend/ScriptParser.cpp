// The input script's lines, each parsed on its own (platform/README.md has the format).
#include "platform/backend/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/src/user/KeyMap.h"

namespace platform {
namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // unsigned char cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A decimal number within [low, high]; false for anything else, however long (no wrapping).
bool ParseNumber(const std::string& s, long long low, long long high, long long& out) {
    // strtoll turns an empty string into 0 with nothing left over, so without this it would pass
    // as a number.
    if (s.empty()) return false;
    // strtoll sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // "12x" stops at the x and fails on *end. A number too long for long long fails on ERANGE. In
    // both cases `out` keeps its old value.
    if (*end || errno == ERANGE || v < low || v > high) return false;
    out = v;
    return true;
}

// Coordinates far outside any screen are pinned to a range that the desktop arithmetic cannot
// overflow; the desktop then keeps the pointer on the screen.
bool ParseCoordinate(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // "100000" becomes 32767 and "-100000" becomes -32768. strtoll returns its own extreme for
    // longer numbers, which the clamp pins the same way, so errno needs no check here.
    const long long v = std::clamp<long long>(std::strtoll(s.c_str(), &end, 10), -kScriptCoordinateLimit - 1LL, kScriptCoordinateLimit);
    if (*end) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// Reads an optional "at" time, then the step word, then the arguments in the way that step needs.
// Only the fields a step uses are written, and modifiers are only added, so the caller passes a
// fresh ScriptStep. After a failure the step may be partly filled.
bool ParseScriptLine(std::string_view raw, bool& empty, ScriptStep& step, std::string& error) {
    empty = false;
    std::string line(raw);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::istringstream in(line);
    std::string word;
    // The test looks at the first character of the word, so "#note" is a comment as well as "#
    // note". The step stays untouched.
    if (!(in >> word) || word[0] == '#') {
        empty = true;
        return true;
    }
    word = Lower(word);
    // "at" is a prefix, not a step: "at 1500 click 10 20" sets the time to 1500, and then `word`
    // becomes "click" for the tests below.
    if (word == "at") {
        std::string t;
        long long ms = 0;
        if (!(in >> t) || !ParseNumber(t, 0, kLatestScriptStep, ms)) {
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
    // The rest of the line, for "type" and "after"; elsewhere "#" after a blank starts a comment.
    std::string rest;
    std::getline(in, rest);
    // Extraction stopped right before the separator, so `rest` still begins with it. Only that one
    // blank goes: further blanks belong to the text of "type".
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    if (word == "type") {
        step.kind = ScriptStep::Type;
        step.text = rest;
        // The key and shift found here are thrown away. The loop only makes sure that the whole
        // text can be typed before the step is accepted.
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
    if (word == "after") {
        // Log lines may hold '#'; a blank matches the tab between two fields.
        step.kind = ScriptStep::After;
        const std::size_t first = rest.find_first_not_of(" \t");
        const std::size_t last = rest.find_last_not_of(" \t");
        if (first == std::string::npos) {
            error = "\"after\" needs the text of a log line to wait for";
            return false;
        }
        // Blanks and tabs at both ends are dropped, those inside stay: for "  ab c " first is 2
        // and last is 5, which gives the four characters "ab c".
        step.text = rest.substr(first, last - first + 1);
        std::replace(step.text.begin(), step.text.end(), '\t', ' ');
        return true;
    }
    // "10 20 # go" is cut at the blank to "10 20", while a "#" inside a word, as in "a#b", stays.
    if (const std::size_t hash = rest.find(" #"); hash != std::string::npos) rest.erase(hash);
    // In "close # done" the blank before "#" was already removed as the separator, so the search
    // above cannot find this comment.
    if (!rest.empty() && rest[0] == '#') rest.clear();
    std::istringstream args(rest);
    std::vector<std::string> a;
    for (std::string s; args >> s;) a.push_back(s);

    // Shared by the four mouse steps. The words after the position may come in any order:
    // modifiers add up, and of "left" and "right" the last one wins. Without either, the button
    // stays as the caller set it, 0 by default.
    auto mouse = [&](ScriptStep::Kind kind) {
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
    if (word == "click") return mouse(ScriptStep::Click);
    if (word == "move") return mouse(ScriptStep::Move);
    if (word == "press") return mouse(ScriptStep::Press);
    if (word == "release") return mouse(ScriptStep::Release);
    if (word == "key") {
        step.kind = ScriptStep::Key;
        if (a.size() != 1 || !KeyByName(a[0], step.vk, step.mods)) {
            error = "\"key\" needs one key, such as Enter, Tab, F5, a, Alt+3";
            return false;
        }
        return true;
    }
    if (word == "command") {
        step.kind = ScriptStep::Command;
        if (a.size() != 1 || !ParseNumber(a[0], 0, 0xFFFF, step.number)) {
            error = "\"command\" needs a command id (0-65535)";
            return false;
        }
        return true;
    }
    if (word == "close") {
        step.kind = ScriptStep::Close;
        if (!a.empty()) {
            error = "\"close\" takes nothing more";
            return false;
        }
        return true;
    }
    if (word == "screenshot") {
        step.kind = ScriptStep::Screenshot;
        if (a.size() != 1) {
            error = "\"screenshot\" needs a name";
            return false;
        }
        // The name keeps its case, unlike the reply word of "answer".
        step.text = a[0];
        return true;
    }
    if (word == "answer") {
        step.kind = ScriptStep::Answer;
        if (a.size() != 1) {
            error = "\"answer\" needs yes, no, ok, cancel or retry";
            return false;
        }
        // Lowered before the comparison, so "YES" is accepted and stored as "yes".
        step.text = Lower(a[0]);
        if (step.text != "yes" && step.text != "no" && step.text != "ok" && step.text != "cancel" && step.text != "retry") {
            error = "\"answer\" needs yes, no, ok, cancel or retry";
            return false;
        }
        return true;
    }
    if (word == "eject" || word == "insert") {
        step.kind = word == "eject" ? ScriptStep::Eject : ScriptStep::Insert;
        // Exactly one letter is accepted, so "D" is stored as "d" and "D:" is refused.
        if (a.size() != 1 || a[0].size() != 1 || !std::isalpha(static_cast<unsigned char>(a[0][0]))) {
            error = "\"" + word + "\" needs a drive letter";
            return false;
        }
        step.text = Lower(a[0]);
        return true;
    }
    if (word == "quit") {
        step.kind = ScriptStep::Quit;
        // Without an argument the exit code is 0.
        step.number = 0;
        if (a.size() > 1 || (a.size() == 1 && !ParseNumber(a[0], 0, 255, step.number))) {
            error = "\"quit\" takes at most an exit code (0-255)";
            return false;
        }
        return true;
    }
    // Each known step has returned by now, so only an unknown word gets here.
    error = "unknown step \"" + word + "\"";
    return false;
}

}  // namespace platform
