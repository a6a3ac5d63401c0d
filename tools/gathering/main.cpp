// gathering: the gaming service's gathering place on a Redis server.
//
//   gathering [--server HOST:PORT] COMMAND ...   (the server defaults to PLATFORM_GAMING_SERVER)
//
// See --help, and platform/README.md (The gaming service).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gaming/Switches.h"
#include "tools/gathering/Gathering.h"

namespace {

const char kUsage[] =
    "usage: gathering [--server HOST:PORT] COMMAND ...\n"
    "  create KIND [NAME=VALUE]...        a new game (KIND KelvoPoker2 or KelvoPoker; options game, Money);\n"
    "                                     prints its number\n"
    "  seat GAME NAME [--slot S] [--acl]  a seat; prints the ticket GAME/SLOT/TOKEN (--acl: a server user\n"
    "                                     for the slot, the token its password)\n"
    "  launch GAME NAME PROGRAM [--zarn PATH] [--slot S] [--acl]\n"
    "                                     seats NAME and runs PROGRAM in the current folder with its ticket:\n"
    "                                     zarn with -startNetPoker, Velkin with \"PATH -relogin\", others bare\n"
    "  start GAME [--when-connected N] [--timeout SECONDS]\n"
    "  reseat GAME SLOT INTO              seats the player of SLOT in game INTO; its library follows\n"
    "  say GAME [--from S] TEXT...        a chat line (from -1, the gathering place, by default)\n"
    "  special GAME                       the special chat line\n"
    "  kick GAME SLOT | close GAME | status GAME\n";

// Accepts only a whole decimal number within lo to hi: "12x" fails because parsing stops before
// the end of the text, and a null or empty text fails at once. On failure out is left as it was,
// so the callers' defaults survive a refused value.
bool Number(const char* text, long lo, long hi, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Always returns 1, so that main can report an error and leave in one statement.
int Fail(const std::string& why) {
    std::fprintf(stderr, "gathering: %s\n", why.c_str());
    return 1;
}

std::string Base(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The environment gives the server first; a leading --server then replaces it and is cut off,
    // so that args[0] is the command from here on.
    std::string serverText = std::getenv("PLATFORM_GAMING_SERVER") ? std::getenv("PLATFORM_GAMING_SERVER") : "";
    if (args.size() >= 2 && args[0] == "--server") {
        serverText = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    // Requested help goes to stdout with exit code 0, a missing command to stderr with 2. Both are
    // settled before a server is needed.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    // Options anywhere after the command: --slot, --from, --when-connected, --timeout, --zarn, --acl.
    long slot = -1, from = -1, whenConnected = 0, timeout = 60;
    bool acl = false;
    std::string zarnPath;
    std::vector<std::string> words;
    // Each option that takes a value skips it with the extra ++i. A missing or out-of-range value
    // makes its branch fail, and the word falls through to the last two branches: after a command
    // it is a bad option, but after "say" it is kept as text. So "say 5 --slot 9 hi" keeps
    // "--slot" and "9" in the line, as slots end at 7.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const char* next = i + 1 < args.size() ? args[i + 1].c_str() : nullptr;
        if (a == "--acl") acl = true;
        else if (a == "--slot" && Number(next, 0, 7, slot)) ++i;
        else if (a == "--from" && Number(next, -1, 7, from)) ++i;
        else if (a == "--when-connected" && Number(next, 1, 8, whenConnected)) ++i;
        else if (a == "--timeout" && Number(next, 1, 3600, timeout)) ++i;
        else if (a == "--zarn" && next) zarnPath = args[++i];
        else if (a.rfind("--", 0) == 0 && words.size() > 0 && words[0] != "say") return Fail("bad option " + a + "\n" + kUsage);
        else words.push_back(a);
    }
    if (words.empty()) return Fail(kUsage);
    gaming::ServerAddress server;
    if (!gaming::ParseServer(serverText, server)) return Fail("no server: give --server HOST:PORT or PLATFORM_GAMING_SERVER");
    gathering::Gathering g;
    if (!g.Connect(server)) return Fail(g.Error());

    const std::string& command = words[0];
    long game = 0;
    // For create the second word is a kind, not a number, so the result is only tested once create
    // has returned. The range leaves out 0, which Create uses for failure, and ends at the largest
    // 32-bit value, so the cast below loses nothing.
    const bool hasGame = words.size() >= 2 && Number(words[1].c_str(), 1, 0xFFFFFFFFl, game);
    const std::uint32_t id = static_cast<std::uint32_t>(game);
    if (command == "create") {
        if (words.size() < 2) return Fail(kUsage);
        std::vector<std::pair<std::string, std::string>> options;
        for (std::size_t i = 2; i < words.size(); ++i) {
            // Splits at the first '=', so a value may contain more of them: "game=a=b" gives
            // "game" and "a=b". An empty value passes, an empty name does not.
            const std::size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) return Fail("an option is NAME=VALUE: " + words[i]);
            options.push_back({words[i].substr(0, eq), words[i].substr(eq + 1)});
        }
        const std::uint32_t made = g.Create(words[1], options);
        if (!made) return Fail(g.Error());
        std::printf("%u\n", made);
        return 0;
    }
    if (!hasGame) return Fail(kUsage);
    if (command == "seat" || command == "launch") {
        // The counts include the command word itself: seat GAME NAME is 3, launch adds PROGRAM.
        if (words.size() < (command == "seat" ? 3u : 4u)) return Fail(kUsage);
        gaming::Ticket ticket;
        if (!g.Seat(id, words[2], static_cast<int>(slot), ticket)) return Fail(g.Error());
        if (acl && !g.AddSlotUser(ticket)) return Fail(g.Error());
        const std::string text = gaming::FormatTicket(ticket);
        if (command == "seat") {
            std::printf("%s\n", text.c_str());
            return 0;
        }
        // The program inherits its server and ticket through the environment, which execv keeps.
        // The address is rebuilt from the parsed server, so one given with --server reaches the
        // program too.
        const std::string program = words[3];
        ::setenv("PLATFORM_GAMING_SERVER", (server.host + ":" + std::to_string(server.port)).c_str(), 1);
        ::setenv("PLATFORM_GAMING_TICKET", text.c_str(), 1);
        std::vector<std::string> line{program};
        // Velkin gets the path and the switch as one single argument. Without --zarn the path is
        // zarn in Velkin's own folder: "/opt/Velkin" loses its last 6 characters and becomes
        // "/opt/zarn -relogin".
        const std::string base = Base(program);
        if (base == "zarn") line.push_back("-startNetPoker");
        else if (base == "Velkin") line.push_back((zarnPath.empty() ? program.substr(0, program.size() - base.size()) + "zarn" : zarnPath) + " -relogin");
        // execv wants a null-terminated array of writable pointers. They point into the strings of
        // line, which must not change after this.
        std::vector<char*> argvOut;
        for (std::string& w : line) argvOut.push_back(w.data());
        argvOut.push_back(nullptr);
        // execv replaces the process without flushing stdio, so anything still buffered would be
        // lost.
        std::fflush(stdout);
        ::execv(program.c_str(), argvOut.data());
        // Reached only when execv fails, since on success it does not return.
        return Fail("cannot start " + program + ": " + std::strerror(errno));
    }
    // The remaining commands leave their result here, and the last line turns it into the exit
    // code, with the error text on failure.
    bool ok = false;
    if (command == "start") {
        // Seconds become milliseconds; the limit of 3600 gives 3600000, which fits an int.
        ok = g.Start(id, static_cast<int>(whenConnected), static_cast<int>(timeout * 1000));
    } else if (command == "reseat" && words.size() == 4) {
        long s = 0, into = 0;
        gaming::Ticket ticket;
        if (!Number(words[2].c_str(), 0, 7, s) || !Number(words[3].c_str(), 1, 0xFFFFFFFFl, into)) return Fail(kUsage);
        ok = g.Reseat(id, static_cast<int>(s), static_cast<std::uint32_t>(into), ticket);
        if (ok) std::printf("%s\n", gaming::FormatTicket(ticket).c_str());
    } else if (command == "say" && words.size() >= 3) {
        std::string text;
        // The shell has split the text into words; they are joined again with single spaces, and
        // none before the first.
        for (std::size_t i = 2; i < words.size(); ++i) text += (i > 2 ? " " : "") + words[i];
        ok = g.Say(id, static_cast<int>(from), text);
    } else if (command == "special") {
        ok = g.Special(id);
    } else if (command == "kick" && words.size() == 3) {
        long s = 0;
        if (!Number(words[2].c_str(), 0, 7, s)) return Fail(kUsage);
        ok = g.Kick(id, static_cast<int>(s));
    } else if (command == "close") {
        ok = g.Close(id);
    } else if (command == "status") {
        std::fputs(g.Status(id).c_str(), stdout);
        return 0;
    } else {
        // A known command with the wrong number of words also ends here, because the count is part
        // of its condition.
        return Fail(kUsage);
    }
    return ok ? 0 : Fail(g.Error());
}
