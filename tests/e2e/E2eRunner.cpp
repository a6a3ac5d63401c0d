// Runs one end-to-end case: a built program, headless on the virtual clock, in a scratch folder of
// its own, then checks its exit code, its platform log and the files it left.
//
//   e2e_runner <case file> <bin folder> <test program folder> <scratch folder>
//
// The program is one of the installation (<bin folder>) or a test build (<test program folder>),
// where the case's check programs are too.
//
// The case file format is described in CMakeLists.txt beside this file.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

// Passed to posix_spawnp so that redis and the helper tools run with the runner's own environment.
// The programs under test are forked instead and adjust their copy in ExecProgram.
extern char** environ;

namespace {

// One condition from the case file. The file name matters only to the two file kinds and the count
// only to kCount; the line number is kept so that a failure can point back into the case file.
struct Check {
    enum Kind { kExpect, kCount, kAbsent, kFileContains, kFileAbsent } kind;
    std::string text;
    std::string file;
    int count = 0;
    int line = 0;
};

// A player of a network case: its program and what is its own (folder, log, input, checks).
struct Player {
    std::string name;
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::vector<std::string> input;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::pair<std::string, std::string>> programFiles;
    std::vector<Check> checks;
    // When set, the exit code is not compared at all; otherwise the program must end with
    // exitCode, 0 unless the case says another.
    bool anyExit = false;
    int exitCode = 0;
};

// A step of a network case, done in file order once the players run.
struct Step {
    // A kWait step does nothing once its condition holds: its whole effect is to hold back the
    // steps after it.
    enum Kind { kStart, kSay, kSignal, kWait } kind;
    std::string who;     // a player's name or "server"
    int signal = 0;
    // Counted from the moment the start step succeeded. With -1 here and no onWho the step runs at
    // once.
    int atMs = -1;       // real milliseconds since the start, or
    std::string onWho;   // a player whose log ...
    std::string onText;  // ... holds this text
    std::string text;
    int line = 0;
};

// Holds either kind of case, and the network flag decides which part is used: players, steps and
// same for RunNetworkCase, or the single program with its files, input and checks for main. The
// env list and the timeout serve both.
struct Case {
    bool network = false;
    std::string gameKind = "KelvoPoker2";
    std::vector<std::string> gameOptions;
    std::vector<Player> players;
    std::vector<Step> steps;
    // Texts whose matching log lines must be the same, in the same order, in the log of each
    // player.
    std::vector<std::string> same;
    std::string program;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> files;         // current folder
    std::vector<std::pair<std::string, std::string>> programFiles;  // beside the program
    struct DriveFile {
        char letter;
        std::string name;
        bool copy;  // the installation's file, else an empty one
    };
    std::vector<DriveFile> driveFiles;
    std::vector<std::string> copies;  // files of the installation copied into the current folder
    std::vector<std::string> env;
    std::vector<std::string> input;
    std::vector<Check> checks;
    std::vector<std::string> checkPrograms;  // run with the scratch folder after the run
    bool anyExit = false;
    int exitCode = 0;
    int timeoutSeconds = 120;
};

// Pairs of hex digits, blanks allowed between them.
bool FromHex(const std::string& hex, std::string& out) {
    auto digit = [](char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    out.clear();
    int high = -1;
    for (char ch : hex) {
        if (ch == ' ') continue;
        const int d = digit(ch);
        if (d < 0) return false;
        if (high < 0) {
            high = d;
        } else {
            out += static_cast<char>(high * 16 + d);
            high = -1;
        }
    }
    return high < 0 && !out.empty();
}

// Files the program writes beside itself are the case's own, never links into the build.
bool KeptOutOfInstall(const std::string& name) {
    std::string lower;
    for (char ch : name) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    if (lower == "poker.ini") return true;
    // Compares three of the last four characters, so any single character may follow ".kp":
    // "Table.KP2" is kept out. The length test asks for at least one character before the dot.
    return lower.size() > 4 && lower.compare(lower.size() - 4, 3, ".kp") == 0;
}

// "\t" in a case file stands for a tab. In a check "\n" stays as it is (the log writes line feeds
// that way); in a file's content it stands for a line feed.
std::string Unescape(const std::string& s, bool lineFeeds = false) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // At the last character next is a zero, so a trailing backslash is copied as it stands,
        // like one before any other letter.
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (s[i] == '\\' && (next == 't' || (lineFeeds && next == 'n'))) {
            out += next == 't' ? '\t' : '\n';
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

// A text starting with '^' must stand at the start of the line.
bool Holds(const std::string& line, const std::string& text) {
    // Compares from the start of the line with the text after the '^': "^exit" holds for "exit 0"
    // but not for "will exit". The lines come from Lines, so the clock column is already gone.
    if (!text.empty() && text[0] == '^') return line.compare(0, text.size() - 1, text, 1, std::string::npos) == 0;
    return line.find(text) != std::string::npos;
}

// Splits "word rest of line".
std::pair<std::string, std::string> Split(const std::string& s) {
    // Cuts at the first blank only, so callers peel off one word at a time: "at 500 deal" gives
    // "at" and "500 deal", and a second call gives "500" and "deal". Without a blank the second
    // part is empty.
    const std::size_t space = s.find(' ');
    if (space == std::string::npos) return {s, ""};
    return {s.substr(0, space), s.substr(space + 1)};
}

// The constant false lets callers report and fail in one expression, as in "return Fail(...)" or
// "ok = Fail(...)".
bool Fail(const std::string& why) {
    std::fprintf(stderr, "e2e: %s\n", why.c_str());
    return false;
}

// The network directives (see CMakeLists.txt); false for any other word.
bool ReadNetworkWord(Case& c, const std::string& word, const std::string& rest, int lineNo, const std::string& path) {
    // ReadCase offers each line here first, so a word taken here can't also serve as a player's or
    // a plain case's word. Only "redis" turns the case into a network case; the other words just
    // fill in its data.
    if (word == "redis") {
        c.network = true;
    } else if (word == "game") {
        c.gameKind = rest;
    } else if (word == "option") {
        c.gameOptions.push_back(rest);
    } else if (word == "player") {
        auto [name, program] = Split(rest);
        Player p;
        p.name = name;
        p.program = program;
        // From now on the player words that follow go to this entry, until the next "player" line.
        c.players.push_back(p);
    } else if (word == "start") {
        c.steps.push_back({Step::kStart});
        c.steps.back().line = lineNo;
    } else if (word == "say" || word == "kill" || word == "stop" || word == "cont" || word == "wait") {
        Step step{word == "say" ? Step::kSay : word == "wait" ? Step::kWait : Step::kSignal};
        step.line = lineNo;
        // For say and wait steps this value has no meaning, since RunNetworkCase reads it only for
        // kSignal steps.
        step.signal = word == "kill" ? SIGKILL : word == "stop" ? SIGSTOP : SIGCONT;
        std::string more = rest;
        // A signal names its target before its condition: "stop p2 at 1500" gives who "p2", then
        // how "at" and 1500 milliseconds.
        if (step.kind == Step::kSignal) std::tie(step.who, more) = Split(more);
        auto [how, tail] = Split(more);
        if (how == "at") {
            auto [ms, text] = Split(tail);
            step.atMs = std::atoi(ms.c_str());
            step.text = text;
        } else if (how == "on" || step.kind == Step::kWait) {
            // For wait the word "on" may be left out: "wait p1 ready" and "wait on p1 ready" both
            // wait for a line holding "ready" in p1's log.
            std::tie(step.onWho, step.onText) = Split(how == "on" ? tail : more);
            step.onText = Unescape(step.onText);
        } else {
            // With neither "at" nor "on", the whole remainder is what a say step sends, with no
            // waiting.
            step.text = more;
        }
        c.steps.push_back(step);
    } else if (word == "same") {
        c.same.push_back(Unescape(rest));
    } else {
        return false;
    }
    (void)path;
    return true;
}

// "file-contains <file> <text>" or "file-lacks <file> <text>".
Check FileCheck(const std::string& word, const std::string& rest, int lineNo) {
    auto [name, text] = Split(rest);
    return {word == "file-contains" ? Check::kFileContains : Check::kFileAbsent, Unescape(text), name, 0, lineNo};
}

// The words that belong to the player above them; false (why empty) for others.
bool ReadPlayerWord(Player& p, const std::string& word, const std::string& rest, int lineNo, std::string& why) {
    if (word == "arg") p.args.push_back(Unescape(rest));
    else if (word == "env") p.env.push_back(rest);
    else if (word == "input") p.input.push_back(rest);
    else if (word == "file" || word == "progfile") {
        auto [name, content] = Split(rest);
        (word == "file" ? p.files : p.programFiles).push_back({name, Unescape(content, true)});
    } else if (word == "progfile-hex") {
        auto [name, hex] = Split(rest);
        std::string bytes;
        // Setting why marks a known word with a bad value. A plain false means the word is unknown
        // here, and ReadCase may still try it as a word of the case.
        if (!FromHex(hex, bytes)) return why = "bad hex", false;
        p.programFiles.push_back({name, bytes});
    } else if (word == "expect") p.checks.push_back({Check::kExpect, Unescape(rest), "", 0, lineNo});
    else if (word == "absent") p.checks.push_back({Check::kAbsent, Unescape(rest), "", 0, lineNo});
    else if (word == "count") {
        auto [n, text] = Split(rest);
        p.checks.push_back({Check::kCount, Unescape(text), "", std::atoi(n.c_str()), lineNo});
    } else if (word == "file-contains" || word == "file-lacks") {
        p.checks.push_back(FileCheck(word, rest, lineNo));
    } else if (word == "exit") {
        if (rest == "any") p.anyExit = true;
        else p.exitCode = std::atoi(rest.c_str());
    } else return false;
    return true;
}

bool ReadCase(const std::string& path, Case& c) {
    std::ifstream in(path);
    if (!in) return Fail("cannot read " + path);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and '#' comments are skipped, so messages give the line an
        // editor shows.
        ++lineNo;
        while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ')) raw.pop_back();
        if (raw.empty() || raw[0] == '#') continue;
        auto [word, rest] = Split(raw);
        if (ReadNetworkWord(c, word, rest, lineNo, path)) continue;
        // Once a player exists, words such as "arg", "env" and "expect" go to the last player.
        // Words it does not know, like "timeout", fall through to the case below. An env line
        // meant for all players must therefore stand above the first player.
        if (!c.players.empty()) {
            std::string why;
            if (ReadPlayerWord(c.players.back(), word, rest, lineNo, why)) continue;
            if (!why.empty()) return Fail(path + ":" + std::to_string(lineNo) + ": " + why);
        }
        if (word == "program") c.program = rest;
        else if (word == "arg") c.args.push_back(Unescape(rest));
        else if (word == "env") c.env.push_back(rest);
        else if (word == "input") c.input.push_back(rest);
        else if (word == "timeout") c.timeoutSeconds = std::atoi(rest.c_str());
        else if (word == "exit") {
            if (rest == "any") c.anyExit = true;
            else c.exitCode = std::atoi(rest.c_str());
        } else if (word == "file" || word == "progfile") {
            auto [name, content] = Split(rest);
            (word == "file" ? c.files : c.programFiles).push_back({name, Unescape(content, true)});
        } else if (word == "progfile-hex" || word == "file-hex" || word == "file-hex-contains") {
            auto [name, hex] = Split(rest);
            std::string bytes;
            if (!FromHex(hex, bytes)) return Fail(path + ":" + std::to_string(lineNo) + ": bad hex");
            // The hex forms end up as ordinary file contents or as a kFileContains check. A
            // std::string can hold zero bytes, so binary data is written and searched like text.
            if (word == "progfile-hex") c.programFiles.push_back({name, bytes});
            else if (word == "file-hex") c.files.push_back({name, bytes});
            else c.checks.push_back({Check::kFileContains, bytes, name, 0, lineNo});
        } else if (word == "copy") {
            c.copies.push_back(rest);
        } else if (word == "drive" || word == "drive-copy") {
            auto [letter, name] = Split(rest);
            if (letter.size() != 1) return Fail(path + ":" + std::to_string(lineNo) + ": drive needs a letter");
            c.driveFiles.push_back({letter[0], name, word == "drive-copy"});
        } else if (word == "expect") {
            c.checks.push_back({Check::kExpect, Unescape(rest), "", 0, lineNo});
        } else if (word == "absent") {
            c.checks.push_back({Check::kAbsent, Unescape(rest), "", 0, lineNo});
        } else if (word == "count") {
            auto [n, text] = Split(rest);
            c.checks.push_back({Check::kCount, Unescape(text), "", std::atoi(n.c_str()), lineNo});
        } else if (word == "check") {
            c.checkPrograms.push_back(rest);
        } else if (word == "file-contains" || word == "file-lacks") {
            c.checks.push_back(FileCheck(word, rest, lineNo));
        } else {
            return Fail(path + ":" + std::to_string(lineNo) + ": unknown word '" + word + "'");
        }
    }
    if (c.network) {
        // A network case returns before the test for a program, since each player names its own.
        if (c.players.empty()) return Fail(path + ": a network case needs players");
        return true;
    }
    if (c.program.empty()) return Fail(path + ": no program");
    return true;
}

bool RemoveTree(const std::string& path) {
    // Uses lstat so that a symbolic link is seen as a link and unlinked, never followed. The
    // scratch bin folder is full of links into the installation, and following one to a folder
    // would delete the installation's files. A path that does not exist counts as removed.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return true;
    if (S_ISDIR(st.st_mode)) {
        DIR* dir = ::opendir(path.c_str());
        if (dir) {
            while (dirent* e = ::readdir(dir)) {
                if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
                RemoveTree(path + "/" + e->d_name);
            }
            ::closedir(dir);
        }
        // Results for the entries are not collected: if one could not be removed, rmdir fails on
        // the non-empty folder and reports it.
        return ::rmdir(path.c_str()) == 0;
    }
    return ::unlink(path.c_str()) == 0;
}

bool MakeDirs(const std::string& path) {
    // Creates each level in turn: "/tmp/s/run" makes "/tmp/", "/tmp/s/" and "/tmp/s/run/". Levels
    // that exist already are accepted, so callers may repeat a path or share its upper part.
    std::string partial;
    std::stringstream parts(path);
    std::string piece;
    if (!path.empty() && path[0] == '/') partial = "/";
    while (std::getline(parts, piece, '/')) {
        if (piece.empty()) continue;
        partial += piece + "/";
        if (::mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return true;
}

bool WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    if (!in || !out) return false;
    out << in.rdbuf();
    out.close();
    // The stream creates the file without execute permission, and the copied program has to be run
    // by execv.
    return ::chmod(to.c_str(), 0755) == 0;
}

// A missing file reads as an empty string. So a "file-lacks" check passes when the file was never
// written, and polling a log that does not exist yet simply finds nothing.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The program folder: a copy of the program (so that the files it keeps beside itself are the
// case's own) and links to everything else of the installation. A test build is copied in from
// the test program folder.
bool Install(const std::string& binDir, const std::string& testDir, const std::string& programDir, const std::string& program) {
    if (!MakeDirs(programDir)) return Fail("cannot make " + programDir);
    // A program of the installation is copied by the loop below when its name comes up; only a
    // test build has to be fetched here.
    if (!Exists(binDir + "/" + program)) {
        if (!Exists(testDir + "/" + program)) return Fail("no program " + program + " in " + binDir + " or " + testDir);
        if (!CopyFile(testDir + "/" + program, programDir + "/" + program)) return Fail("cannot copy " + program);
    }
    DIR* dir = ::opendir(binDir.c_str());
    if (!dir) return Fail("cannot read " + binDir);
    bool ok = true;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string from = binDir + "/" + name;
        const std::string to = programDir + "/" + name;
        if (KeptOutOfInstall(name)) continue;
        // CopyFile stands left of the && so that it runs even when an earlier link failed.
        if (name == program) ok = CopyFile(from, to) && ok;
        else if (::symlink(from.c_str(), to.c_str()) != 0) ok = false;
    }
    ::closedir(dir);
    return ok ? true : Fail("cannot install the program into " + programDir);
}

// In a forked child: the program's folder, switches and command line; never returns.
[[noreturn]] void ExecProgram(const std::string& runDir, const std::string& folder, const char* clock, bool hasInput,
                              const std::vector<const std::vector<std::string>*>& envLists, const std::string& path,
                              const std::vector<std::string>& args) {
    // Ends with _exit so that the forked child does not run the parent's exit handlers or flush
    // its copied output buffers. Code 126 means the run folder could not be entered, 127 that the
    // program could not be executed.
    if (::chdir(runDir.c_str()) != 0) ::_exit(126);
    ::setenv("PLATFORM_VIDEO", "headless", 1);
    ::setenv("PLATFORM_CLOCK", clock, 1);
    ::setenv("PLATFORM_LOG", (folder + "/platform.log").c_str(), 1);
    // The child inherits the runner's environment, so a value already set there must be removed
    // when the case has no input.
    if (hasInput) ::setenv("PLATFORM_INPUT", (folder + "/input.txt").c_str(), 1);
    else ::unsetenv("PLATFORM_INPUT");
    // Gives each letter a folder under this run's own folder: for 'c', PLATFORM_ROOT_C becomes
    // <folder>/drives/c.
    for (char d = 'a'; d <= 'z'; ++d) {
        const std::string var = std::string("PLATFORM_ROOT_") + static_cast<char>(d - 'a' + 'A');
        ::setenv(var.c_str(), (folder + "/drives/" + d).c_str(), 1);
    }
    // Applied after the settings above and in list order, so a later list overrides an earlier one
    // and a case can replace even the defaults. The name ends at the first '=', so a value may
    // contain more of them; an entry without one is skipped.
    for (const std::vector<std::string>* list : envLists) {
        for (const std::string& e : *list) {
            const std::size_t eq = e.find('=');
            if (eq != std::string::npos) ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
    }
    std::vector<char*> argv;
    // The pointers borrow from path and args, which stay alive until execv replaces the process.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
}

// Gives the program's exit code, 128 plus the signal number if a signal ended it, or -1 when it
// could not be forked or ran out of time. The flag timedOut tells those last two apart.
int Run(const Case& c, const std::string& programDir, const std::string& runDir, const std::string& scratch, bool& timedOut) {
    timedOut = false;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) ExecProgram(runDir, scratch, "virtual", !c.input.empty(), {&c.env}, programDir + "/" + c.program, c.args);
    // A safety net only: the program runs on the virtual clock and normally ends by itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(c.timeoutSeconds);
    int status = 0;
    for (;;) {
        // Polls without blocking so that the deadline below can be checked between looks.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The blocking waitpid just before has collected the killed process, so no zombie is
            // left behind.
            timedOut = true;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A crash by signal 11 gives 139, so a case can expect it with "exit 139".
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Drop the clock column: checks see "kind<TAB>fields".
        const std::size_t tab = line.find('\t');
        // Only the first column goes; later tabs stay and can be matched with "\t" in a check. A
        // line without a tab is kept whole.
        lines.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    return lines;
}

// The log and file checks of a run; false (each failure said) when any fails.
bool RunChecks(const std::vector<Check>& checks, const std::vector<std::string>& lines, const std::string& casePath,
               const std::string& scratch, const std::string& runDir) {
    bool ok = true;
    std::size_t next = 0;  // expect lines match in order
    for (const Check& check : checks) {
        const std::string where = casePath + ":" + std::to_string(check.line) + ": ";
        switch (check.kind) {
        case Check::kExpect: {
            std::size_t i = next;
            while (i < lines.size() && !Holds(lines[i], check.text)) ++i;
            // The position moves only on a match. With log lines A, B, C and checks for A, X, C,
            // the missing X is reported and C is still looked for after A.
            if (i == lines.size()) ok = Fail(where + "no log line (in order) holds: " + check.text);
            else next = i + 1;
            break;
        }
        case Check::kCount:
        case Check::kAbsent: {
            // Counts over the whole log, wherever the ordered expect checks have got to.
            int n = 0;
            for (const std::string& line : lines)
                if (Holds(line, check.text)) ++n;
            const int want = check.kind == Check::kAbsent ? 0 : check.count;
            if (n != want) ok = Fail(where + std::to_string(n) + " log lines hold '" + check.text + "', expected " + std::to_string(want));
            break;
        }
        case Check::kFileContains:
        case Check::kFileAbsent: {
            // Names starting with "bin/" lie beside the program, others in the current folder.
            const std::string path = check.file.rfind("bin/", 0) == 0 ? scratch + "/" + check.file : runDir + "/" + check.file;
            const bool has = ReadAll(path).find(check.text) != std::string::npos;
            if (has != (check.kind == Check::kFileContains))
                ok = Fail(where + check.file + (has ? " holds '" : " lacks '") + check.text + "'");
            break;
        }
        }
    }
    return ok;
}

// ------------------------------------------------------------------------------ network cases
// A redis-server of the case's own, the gathering tool of the installation, and players that
// run at once on the real clock, each in <scratch>/<name>/ (bin/, run/, drives/, platform.log).

long long NowMs() {
    // Taken from the steady clock, so a change of the system time cannot stretch or cut a
    // deadline.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs a program to its end (at most timeoutMs) and gives its standard output.
int Capture(const std::vector<std::string>& args, std::string& out, int timeoutMs = 30000) {
    // Only standard output goes through the pipe; what the tool writes to standard error still
    // appears with the runner's own. The result is the exit code, or -1 if the tool could not be
    // spawned, ran out of time or was ended by a signal.
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return -1;
    }
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    out.clear();
    const long long deadline = NowMs() + timeoutMs;
    int status = 0;
    // Reads in each round before testing for the end, because a tool that fills the pipe would
    // block and never exit if nobody emptied it.
    for (;;) {
        char buf[512];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n > 0) out.append(buf, static_cast<std::size_t>(n));
        if (::waitpid(pid, &status, WNOHANG) == pid) break;
        if (NowMs() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ::close(fds[0]);
            return -1;
        }
        // Sleeps only when there was nothing to read, so a long output is taken in without pauses.
        if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Picks up what the tool wrote between the last read above and its exit. The pipe is
    // non-blocking, so this stops when it is empty.
    for (char buf[512];;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // The line ends were cut off just above, so callers can compare "PONG" directly and pass an id
    // or a ticket on unchanged.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Server {
    pid_t pid = -1;
    int port = 0;
    bool Start() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Gives a port from 20000 to 49999. The time, the attempt and the process id all enter
            // into it, so runners working side by side seldom choose the same one and each new
            // attempt tries another.
            port = 20000 + static_cast<int>((NowMs() * 7919 + attempt * 104729 + ::getpid()) % 30000);
            const std::string p = std::to_string(port);
            const char* argv[] = {"redis-server", "--port", p.c_str(), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                                  "--daemonize", "no", "--loglevel", "warning", "--logfile", "/dev/null", nullptr};
            // A failed spawn has nothing to do with the port, so further attempts are pointless.
            if (::posix_spawnp(&pid, "redis-server", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
            for (int i = 0; i < 200; ++i) {
                // The server ended by itself, for instance because the port was taken; go on to
                // the next attempt.
                if (::waitpid(pid, nullptr, WNOHANG) == pid) break;
                std::string pong;
                // A running process may not accept connections yet, so only an answered ping
                // counts as started. With 200 tries and 20 ms between them, a silent server gets
                // at least 4 seconds.
                if (Capture({"redis-cli", "-p", p, "ping"}, pong, 2000) == 0 && pong == "PONG") return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            Stop();
        }
        return false;
    }
    void Stop() {
        // A pid of -1 means there is nothing to stop, as after a "kill server" step, so the call
        // at the end of a case has no effect then.
        if (pid <= 0) return;
        ::kill(pid, SIGCONT);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

// Stands at the same index as its player. The pid stays -1 for a player that was never started
// because an earlier one failed, and code means something only once done is set.
struct Running {
    pid_t pid = -1;
    int code = -1;
    bool done = false;
    std::string dir;
};

bool Reap(Running& r) {
    // A child can be collected only once, so the result is remembered and further calls just
    // repeat it.
    if (r.done) return true;
    int status = 0;
    if (::waitpid(r.pid, &status, WNOHANG) != r.pid) return false;
    r.done = true;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return true;
}

// Reads the whole log afresh on each call, so a line written before the step began also satisfies
// it.
bool LogHolds(const std::string& dir, const std::string& text) {
    for (const std::string& line : Lines(ReadAll(dir + "/platform.log")))
        if (Holds(line, text)) return true;
    return false;
}

// Starts a redis-server, creates a game with the gathering tool, seats and forks each player, then
// carries out the steps in file order. Afterwards it waits for the players, stops the server and
// checks each player's exit code and log. Once players may be running, an error sets ok and leaves
// its loop instead of returning, so that the clean-up further down still happens.
bool RunNetworkCase(const Case& c, const std::string& casePath, const std::string& binDir, const std::string& testDir,
                    const std::string& scratch) {
    RemoveTree(scratch);
    MakeDirs(scratch);
    Server server;
    if (!server.Start()) return Fail("no redis-server could be started (scripts/deps.sh installs it)");
    const std::string address = "127.0.0.1:" + std::to_string(server.port);
    const std::string gathering = binDir + "/gathering";
    std::vector<std::string> create{gathering, "--server", address, "create", c.gameKind};
    for (const std::string& o : c.gameOptions) create.push_back(o);
    std::string game;
    // The tool prints the id of the new game, which the seat, start and say calls below need. The
    // comma stops the server before the failure is returned.
    if (Capture(create, game) != 0 || game.empty()) return server.Stop(), Fail("gathering create failed");

    std::vector<Running> running(c.players.size());
    bool ok = true;
    for (std::size_t i = 0; i < c.players.size() && ok; ++i) {
        const Player& p = c.players[i];
        const std::string dir = scratch + "/" + p.name;
        running[i].dir = dir;
        const std::string programDir = dir + "/bin", runDir = dir + "/run";
        if (!MakeDirs(runDir) || !Install(binDir, testDir, programDir, p.program)) {
            ok = false;
            break;
        }
        for (char d = 'a'; d <= 'z'; ++d) MakeDirs(dir + "/drives/" + d);
        for (const auto& [name, content] : p.files) WriteFile(runDir + "/" + name, content);
        // The name may be a link into the installation, and writing through it would change the
        // installation's own file. Unlinking first makes the new file belong to this player alone.
        for (const auto& [name, content] : p.programFiles) {
            ::unlink((programDir + "/" + name).c_str());
            WriteFile(programDir + "/" + name, content);
        }
        std::string script;
        for (const std::string& line : p.input) script += line + "\n";
        if (!p.input.empty()) WriteFile(dir + "/input.txt", script);
        std::string ticket;
        // The seat is taken before the player starts, because the printed ticket reaches it
        // through its environment.
        if (Capture({gathering, "--server", address, "seat", game, p.name}, ticket) != 0) {
            ok = Fail("gathering seat " + p.name + " failed");
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ok = Fail("cannot start " + p.name);
            break;
        }
        if (pid == 0) {
            // Listed first, so the case's and then the player's own env lines can override the
            // server address or the ticket.
            const std::vector<std::string> seat{"PLATFORM_GAMING_SERVER=" + address, "PLATFORM_GAMING_TICKET=" + ticket};
            ExecProgram(runDir, dir, "real", !p.input.empty(), {&seat, &c.env, &p.env}, programDir + "/" + p.program, p.args);
        }
        running[i].pid = pid;
    }

    // Set once for all the steps and for the players' ending together; a long wait in a step
    // leaves less time for the rest.
    const long long deadline = NowMs() + 1000ll * c.timeoutSeconds;
    // Only provisional: the start step sets it again, and "at" times count from there.
    long long startMs = NowMs();
    auto playerIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < c.players.size(); ++i)
            if (c.players[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (const Step& step : c.steps) {
        if (!ok) break;
        const std::string where = casePath + ":" + std::to_string(step.line) + ": ";
        if (step.kind == Step::kStart) {
            std::string out;
            // The tool is told to wait until all players are connected. Capture gets the same time
            // limit, so a tool that hangs cannot hold up the runner for longer.
            if (Capture({gathering, "--server", address, "start", game, "--when-connected", std::to_string(c.players.size()),
                         "--timeout", std::to_string(c.timeoutSeconds)},
                        out, 1000 * c.timeoutSeconds) != 0)
                ok = Fail(where + "not every player connected");
            startMs = NowMs();
            continue;
        }
        // Wait for the step's time or line.
        const int on = step.onWho.empty() ? -1 : playerIndex(step.onWho);
        if (!step.onWho.empty() && on < 0) {
            ok = Fail(where + "no player " + step.onWho);
            break;
        }
        for (;;) {
            // A step may wait for a time or for a log line; whichever test applies ends the loop,
            // and a step with neither leaves it at once.
            if (step.atMs >= 0 && NowMs() - startMs >= step.atMs) break;
            if (on >= 0 && LogHolds(running[static_cast<std::size_t>(on)].dir, step.onText)) break;
            if (step.atMs < 0 && on < 0) break;
            if (NowMs() > deadline) {
                ok = Fail(where + "waited in vain");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ok) break;
        if (step.kind == Step::kSay) {
            std::string out;
            // The result is not looked at, so a say made while the server is stopped or killed
            // does not fail the case by itself.
            Capture({gathering, "--server", address, "say", game, step.text}, out);
        } else if (step.kind == Step::kSignal) {
            if (step.who == "server") {
                ::kill(server.pid, step.signal);
                // A killed server is collected here and its pid cleared, so the final Stop has
                // nothing left to do. After stop or cont it is still alive and keeps its pid.
                if (step.signal == SIGKILL) {
                    ::waitpid(server.pid, nullptr, 0);
                    server.pid = -1;
                }
            } else {
                const int who = playerIndex(step.who);
                if (who < 0) ok = Fail(where + "no player " + step.who);
                else ::kill(running[static_cast<std::size_t>(who)].pid, step.signal);
            }
        }
    }
    // The players end by themselves once the steps are done.
    for (;;) {
        // Reached after a failed step too, since players already started still have to be
        // collected. They get until the deadline to end by themselves.
        bool all = true;
        for (Running& r : running)
            if (r.pid > 0 && !Reap(r)) all = false;
        if (all) break;
        if (NowMs() > deadline) {
            ok = Fail("the players did not end within " + std::to_string(c.timeoutSeconds) + " s");
            for (Running& r : running) {
                if (r.pid > 0 && !r.done) {
                    ::kill(r.pid, SIGCONT);
                    ::kill(r.pid, SIGKILL);
                    ::waitpid(r.pid, nullptr, 0);
                }
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    server.Stop();

    // One list for each "same" text, filled from the first player's log and used as the pattern
    // for the others.
    std::vector<std::vector<std::string>> sameLines(c.same.size());
    for (std::size_t i = 0; i < c.players.size(); ++i) {
        const Player& p = c.players[i];
        const Running& r = running[i];
        const std::vector<std::string> lines = Lines(ReadAll(r.dir + "/platform.log"));
        // A player killed at the deadline has done unset, so no exit code is compared for it; the
        // timeout has already been reported.
        bool mine = true;
        if (r.done && !p.anyExit && r.code != p.exitCode)
            mine = Fail(p.name + ": exit code " + std::to_string(r.code) + ", expected " + std::to_string(p.exitCode));
        // RunChecks comes first in the expression so that its failures are reported even when the
        // exit code was wrong.
        mine = RunChecks(p.checks, lines, casePath + " (" + p.name + ")", r.dir, r.dir + "/run") && mine;
        for (std::size_t k = 0; k < c.same.size(); ++k) {
            std::vector<std::string> held;
            for (const std::string& line : lines)
                if (Holds(line, c.same[k])) held.push_back(line);
            if (i == 0) sameLines[k] = held;
            else if (held != sameLines[k]) mine = Fail(p.name + " logs other '" + c.same[k] + "' lines than " + c.players[0].name);
            // Without this, logs that all lack such a line would count as the same.
            if (held.empty()) mine = Fail(p.name + " logs no '" + c.same[k] + "' line");
        }
        if (!mine) std::fprintf(stderr, "---- %s's platform log (%s/platform.log)\n%s----\n", p.name.c_str(), r.dir.c_str(),
                                ReadAll(r.dir + "/platform.log").c_str());
        ok = mine && ok;
    }
    return ok;
}

}  // namespace

// Exits with 0 when the case holds, 1 when anything fails and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <case file> <bin folder> <test program folder> <scratch folder>\n", argv[0]);
        return 2;
    }
    Case c;
    if (!ReadCase(argv[1], c)) return 1;
    const std::string binDir = argv[2];
    const std::string testDir = argv[3];
    const std::string scratch = argv[4];
    if (c.network) return RunNetworkCase(c, argv[1], binDir, testDir, scratch) ? 0 : 1;
    const std::string programDir = scratch + "/bin";
    const std::string runDir = scratch + "/run";

    // Starts from an empty folder, so that a log or file left by an earlier run cannot satisfy a
    // check.
    RemoveTree(scratch);
    if (!MakeDirs(runDir)) {
        Fail("cannot make " + runDir);
        return 1;
    }
    if (!Install(binDir, testDir, programDir, c.program)) return 1;
    for (char d = 'a'; d <= 'z'; ++d) MakeDirs(scratch + "/drives/" + d);
    for (const auto& [name, content] : c.files) WriteFile(runDir + "/" + name, content);
    for (const std::string& name : c.copies) {
        // "copy chars/pokrchar.prf" makes chars/ first.
        const std::size_t slash = name.rfind('/');
        if (slash != std::string::npos) MakeDirs(runDir + "/" + name.substr(0, slash));
        if (!WriteFile(runDir + "/" + name, ReadAll(binDir + "/" + name))) {
            Fail("cannot copy " + name);
            return 1;
        }
    }
    // Comes after Install, so the case's content replaces an installed link; as with the players,
    // the link is removed before writing.
    for (const auto& [name, content] : c.programFiles) {
        ::unlink((programDir + "/" + name).c_str());
        WriteFile(programDir + "/" + name, content);
    }
    for (const auto& f : c.driveFiles) {
        // A plain "drive" line only needs the file to exist, so it is written empty; "drive-copy"
        // takes the installation's content.
        if (!WriteFile(scratch + "/drives/" + f.letter + "/" + f.name, f.copy ? ReadAll(binDir + "/" + f.name) : "")) {
            Fail("cannot write " + f.name + " on drive " + f.letter);
            return 1;
        }
    }
    // ExecProgram sets PLATFORM_INPUT under the same condition, so the variable never points to a
    // script that was not written.
    if (!c.input.empty()) {
        std::string script;
        for (const std::string& line : c.input) script += line + "\n";
        WriteFile(scratch + "/input.txt", script);
    }

    bool timedOut = false;
    const int code = Run(c, programDir, runDir, scratch, timedOut);
    const std::string log = ReadAll(scratch + "/platform.log");
    const std::vector<std::string> lines = Lines(log);

    bool ok = true;
    // After a timeout Run gives -1, which says nothing about the program, so the exit code is not
    // compared as well.
    if (timedOut) ok = Fail("the program did not end within " + std::to_string(c.timeoutSeconds) + " s");
    else if (!c.anyExit && code != c.exitCode)
        ok = Fail("exit code " + std::to_string(code) + ", expected " + std::to_string(c.exitCode));

    // Done even after a wrong exit code or a timeout, because the log checks often show how far
    // the program got.
    ok = RunChecks(c.checks, lines, argv[1], scratch, runDir) && ok;
    // The check programs look at what the run left (screenshots, the log) once the log holds.
    if (ok) {
        for (const std::string& check : c.checkPrograms) {
            // Quoted for the shell so that folders with blanks work. The whole name from the case
            // file is inside the quotes, so a check program gets no argument but the scratch
            // folder.
            const std::string command = "'" + testDir + "/" + check + "' '" + scratch + "'";
            // Sends out the runner's buffered output before the check program writes its own,
            // which keeps the two in order.
            std::fflush(stdout);
            if (std::system(command.c_str()) != 0) ok = Fail("check " + check + " failed");
        }
    }
    if (!ok) {
        std::fprintf(stderr, "---- platform log (%s/platform.log)\n%s----\n", scratch.c_str(), log.c_str());
        return 1;
    }
    return 0;
}
