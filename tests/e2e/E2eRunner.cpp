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
#include <signal.h>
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
#include <utility>
#include <vector>

namespace {

struct Check {
    enum Kind { kExpect, kCount, kAbsent, kFileContains, kFileAbsent } kind;
    std::string text;
    std::string file;
    int count = 0;
    int line = 0;
};

struct Case {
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
    return lower.size() > 4 && lower.compare(lower.size() - 4, 3, ".kp") == 0;
}

// "\t" in a case file stands for a tab. In a check "\n" stays as it is (the log writes line feeds
// that way); in a file's content it stands for a line feed.
std::string Unescape(const std::string& s, bool lineFeeds = false) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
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
    if (!text.empty() && text[0] == '^') return line.compare(0, text.size() - 1, text, 1, std::string::npos) == 0;
    return line.find(text) != std::string::npos;
}

// Splits "word rest of line".
std::pair<std::string, std::string> Split(const std::string& s) {
    const std::size_t space = s.find(' ');
    if (space == std::string::npos) return {s, ""};
    return {s.substr(0, space), s.substr(space + 1)};
}

bool Fail(const std::string& why) {
    std::fprintf(stderr, "e2e: %s\n", why.c_str());
    return false;
}

bool ReadCase(const std::string& path, Case& c) {
    std::ifstream in(path);
    if (!in) return Fail("cannot read " + path);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ')) raw.pop_back();
        if (raw.empty() || raw[0] == '#') continue;
        auto [word, rest] = Split(raw);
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
            auto [name, text] = Split(rest);
            c.checks.push_back({word == "file-contains" ? Check::kFileContains : Check::kFileAbsent, Unescape(text), name, 0, lineNo});
        } else {
            return Fail(path + ":" + std::to_string(lineNo) + ": unknown word '" + word + "'");
        }
    }
    if (c.program.empty()) return Fail(path + ": no program");
    return true;
}

bool RemoveTree(const std::string& path) {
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
        return ::rmdir(path.c_str()) == 0;
    }
    return ::unlink(path.c_str()) == 0;
}

bool MakeDirs(const std::string& path) {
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
    return ::chmod(to.c_str(), 0755) == 0;
}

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
        if (name == program) ok = CopyFile(from, to) && ok;
        else if (::symlink(from.c_str(), to.c_str()) != 0) ok = false;
    }
    ::closedir(dir);
    return ok ? true : Fail("cannot install the program into " + programDir);
}

int Run(const Case& c, const std::string& programDir, const std::string& runDir, const std::string& scratch, bool& timedOut) {
    timedOut = false;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (::chdir(runDir.c_str()) != 0) ::_exit(126);
        ::setenv("PLATFORM_VIDEO", "headless", 1);
        ::setenv("PLATFORM_CLOCK", "virtual", 1);
        ::setenv("PLATFORM_LOG", (scratch + "/platform.log").c_str(), 1);
        if (!c.input.empty()) ::setenv("PLATFORM_INPUT", (scratch + "/input.txt").c_str(), 1);
        else ::unsetenv("PLATFORM_INPUT");
        for (char d = 'a'; d <= 'z'; ++d) {
            const std::string var = std::string("PLATFORM_ROOT_") + static_cast<char>(d - 'a' + 'A');
            ::setenv(var.c_str(), (scratch + "/drives/" + d).c_str(), 1);
        }
        for (const std::string& e : c.env) {
            const std::size_t eq = e.find('=');
            if (eq != std::string::npos) ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        const std::string path = programDir + "/" + c.program;
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    // A safety net only: the program runs on the virtual clock and normally ends by itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(c.timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            timedOut = true;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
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
        lines.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    return lines;
}

}  // namespace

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
    const std::string programDir = scratch + "/bin";
    const std::string runDir = scratch + "/run";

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
    for (const auto& [name, content] : c.programFiles) {
        ::unlink((programDir + "/" + name).c_str());
        WriteFile(programDir + "/" + name, content);
    }
    for (const auto& f : c.driveFiles) {
        if (!WriteFile(scratch + "/drives/" + f.letter + "/" + f.name, f.copy ? ReadAll(binDir + "/" + f.name) : "")) {
            Fail("cannot write " + f.name + " on drive " + f.letter);
            return 1;
        }
    }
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
    if (timedOut) ok = Fail("the program did not end within " + std::to_string(c.timeoutSeconds) + " s");
    else if (!c.anyExit && code != c.exitCode)
        ok = Fail("exit code " + std::to_string(code) + ", expected " + std::to_string(c.exitCode));

    std::size_t next = 0;  // expect lines match in order
    for (const Check& check : c.checks) {
        const std::string where = std::string(argv[1]) + ":" + std::to_string(check.line) + ": ";
        switch (check.kind) {
        case Check::kExpect: {
            std::size_t i = next;
            while (i < lines.size() && !Holds(lines[i], check.text)) ++i;
            if (i == lines.size()) ok = Fail(where + "no log line (in order) holds: " + check.text);
            else next = i + 1;
            break;
        }
        case Check::kCount:
        case Check::kAbsent: {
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
    // The check programs look at what the run left (screenshots, the log) once the log holds.
    if (ok) {
        for (const std::string& check : c.checkPrograms) {
            const std::string command = "'" + testDir + "/" + check + "' '" + scratch + "'";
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
