// The peer process of the gaming tests: the test program started again with GAMING_TEST_PEER
// set plays one player and never reaches the tests.
//
//   GAMING_TEST_PEER="<port> <ticket> send <n> [<ms>]"
//       joins, waits for the start, sends n frames (8 bytes: 'P' and the number, one every ms),
//       then stays until lost (exit 3) or 30 s pass (exit 0)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "tests/platform/gaming/GamingFixture.h"

extern char** environ;

namespace gaming_test {

namespace {

// A constructor runs before main, so a peer is finished before the test runner starts. Without the
// variable it returns at once and the tests run as usual.
__attribute__((constructor(200))) void PeerMain() {
    const char* spec = std::getenv("GAMING_TEST_PEER");
    if (!spec) return;
    std::istringstream in(spec);
    int port = 0, count = 0, every = 0;
    std::string ticketText, mode;
    in >> port >> ticketText >> mode >> count >> every;
    gaming::Ticket t;
    // Exit codes tell the parent how far the peer came: 10 for a bad ticket, 11 for a failed join,
    // 12 for no start within 20 seconds.
    if (!gaming::ParseTicket(ticketText, t)) ::_exit(10);
    int code = 0;
    {
        gaming::NetworkClient c;
        char block[GAMING_BLOCK_SIZE];
        gaming::EncodeBlock(t, block);
        if (c.Initialize(block, kLoopback, port) != 1) ::_exit(11);
        if (!Until([&] { return c.GameStatus() >= 1; }, 20000)) ::_exit(12);
        for (int i = 1; i <= count; ++i) {
            char frame[8] = {'P'};
            // Byte 0 is 'P', bytes 1 to 4 hold the number, and the last three stay zero.
            std::memcpy(frame + 1, &i, sizeof i);
            c.Send(frame, sizeof frame);
            if (every > 0) {
                c.GameStatus();
                Pause(every);
            }
        }
        const bool lost = Until([&] { return c.GameStatus() == -1; }, 30000);
        code = lost ? 3 : 0;
        c.CloseDll();
    }
    ::_exit(code);
}

}  // namespace

Peer::Peer(int port, const gaming::Ticket& t, const std::string& mode, const std::vector<std::string>& env) {
    const std::string spec = "GAMING_TEST_PEER=" + std::to_string(port) + " " + gaming::FormatTicket(t) + " " + mode;
    // envp only points into these strings, so the vector must be complete before the first pointer
    // is taken.
    std::vector<std::string> vars{spec};
    for (const std::string& e : env) vars.push_back(e);
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    // A peer specification already in the environment is left out, so the new one is the only one.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "GAMING_TEST_PEER=", 17) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    // readlink adds no NUL; the zeroed array and the byte held back supply it.
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return;
    char* argv[] = {self, nullptr};
    if (::posix_spawn(&pid_, self, nullptr, nullptr, argv, envp.data()) != 0) pid_ = -1;
}

Peer::~Peer() { Kill(); }

void Peer::Kill() {
    // Passing -1 to kill would signal every process it may reach.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGCONT);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void Peer::Stop() { ::kill(pid_, SIGSTOP); }
void Peer::Resume() { ::kill(pid_, SIGCONT); }

int Peer::Wait(int ms) {
    int status = 0;
    int code = -1;
    Until(
        [&] {
            if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
            // A peer ended by SIGKILL, signal 9, gives 137.
            code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            // The process is reaped, so a later Kill must not use its number.
            pid_ = -1;
            return true;
        },
        ms);
    return code;
}

}  // namespace gaming_test
