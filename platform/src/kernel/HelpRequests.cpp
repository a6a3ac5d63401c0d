// WinHelp: there is no help viewer. Each request opens the help file (a small text format of the
// project's own, see README-kernel.md), finds what would be shown and records it in the platform
// log: the topic's title, "contents", or "missing: " with the reason.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/src/internal/Internal.h"
#include "platform/win32.h"

namespace {

// Answers a help request by scanning a text file line by line. WinHelpA hands the request to
// FindTopic, which requires this first line and then takes the first later line that fits: one
// starting with "contents", or "topic " with the wanted number. The text it leaves in shown is
// logged whether or not something was found, and the caller gets only TRUE or FALSE. The file is
// opened and closed within each request, so nothing carries over.
constexpr const char* kHelpMagic = "ZARN HELP 1";

std::string CommandName(UINT command) {
    switch (command) {
        case HELP_CONTEXT: return "HELP_CONTEXT";
        case HELP_QUIT: return "HELP_QUIT";
        case HELP_CONTENTS: return "HELP_CONTENTS";
        case HELP_HELPONHELP: return "HELP_HELPONHELP";
        case HELP_FINDER: return "HELP_FINDER";
        default: return std::to_string(command);
    }
}

// The file is read in binary mode, so "\r\n" arrives whole; without this the first line of such a
// file would not equal kHelpMagic.
std::string TrimLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// What the viewer would show for the request; false with the reason in `shown` when nothing.
bool FindTopic(const char* file, UINT command, std::uintptr_t data, std::string& shown) {
    // This command and the next are answered before the file checks, as they need no file.
    if (command == HELP_QUIT) {
        shown = "closed";
        return true;
    }
    if (command == HELP_HELPONHELP) {
        shown = "missing: no help on help";
        return false;
    }
    if (!file || !*file) {
        shown = "missing: no file named";
        return false;
    }
    const std::string path = platform::HostPath(file);
    std::FILE* in = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!in) {
        shown = std::string("missing: cannot open ") + file;
        return false;
    }
    char buffer[512];
    std::string line;
    bool first = true;
    bool found = false;
    const bool contents = command == HELP_CONTENTS || command == HELP_FINDER;
    // The presumed answer, which stands unless a line below replaces it.
    shown = "missing: no topic " + std::to_string(data);
    while (std::fgets(buffer, sizeof buffer, in)) {
        line = TrimLineEnd(buffer);
        if (first) {
            first = false;
            if (line != kHelpMagic) {
                shown = "missing: not a help file";
                break;
            }
            continue;
        }
        // rfind with position 0 tests only the start of the line.
        if (contents && line.rfind("contents", 0) == 0) {
            shown = "contents";
            found = true;
            break;
        }
        if (!contents && line.rfind("topic ", 0) == 0) {
            std::size_t end = 0;
            const std::string rest = line.substr(6);
            std::uint64_t id = 0;
            // Ten digits cover every 32-bit number, and 64 bits hold them without overflow. "topic
            // 12  Setup" gives id 12 with end 2; the title then starts at 4, and shown becomes
            // "Setup".
            while (end < rest.size() && end < 10 && rest[end] >= '0' && rest[end] <= '9') {
                id = id * 10 + static_cast<std::uint64_t>(rest[end] - '0');
                ++end;
            }
            // Without the digit check, a line such as "topic x" would pass as topic 0.
            if (end == 0 || id != data) continue;
            std::size_t title = end;
            while (title < rest.size() && rest[title] == ' ') ++title;
            shown = rest.substr(title);
            found = true;
            break;
        }
    }
    // Still true only when no line could be read, as with an empty file.
    if (first) shown = "missing: not a help file";
    // Rewords just the presumed answer; "not a help file" is kept.
    if (contents && !found && shown.rfind("missing: no topic", 0) == 0) shown = "missing: no contents";
    std::fclose(in);
    return found;
}

}  // namespace

PLATFORM_API BOOL WinHelpA(HWND, LPCSTR file, UINT command, std::uintptr_t data) {
    std::string shown;
    const bool found = FindTopic(file, command, data, shown);
    // A null file name is logged as an empty field.
    platform::LogFields("help", {file ? file : "", CommandName(command), std::to_string(data), shown});
    return found ? TRUE : FALSE;
}
