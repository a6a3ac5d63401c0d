/*
 * Runs redis-server as a child process and steers it with signals, waitpid and Redis commands.
 * Start, Restart and Reboot differ in how they treat the old process and its dump, then share
 * Launch, which returns true only after the server has answered. pid_ is -1 while there is no
 * child to signal, and Restart and Reboot keep port_, so clients can reconnect to it.
 */
#include "platform/gaming/LocalServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/gaming/RedisLink.h"

extern char** environ;

namespace gaming {

LocalServer::~LocalServer() {
    Kill();
    if (!folder_.empty()) {
        ::unlink(Dump().c_str());
        ::rmdir(folder_.c_str());
    }
}

bool LocalServer::Start() {
    if (folder_.empty()) {
        char folder[] = "/tmp/kvt-server-XXXXXX";
        if (!::mkdtemp(folder)) return false;
        folder_ = folder;
    }
    std::random_device seed;
    std::mt19937 pick(seed());
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Ports 20000 to 49999; a port in use makes Launch fail and the next round draws another.
        port_ = 20000 + static_cast<int>(pick() % 30000);
        if (Launch()) return true;
    }
    return false;
}

bool LocalServer::Restart() {
    Kill();
    ::unlink(Dump().c_str());
    return Launch();
}

bool LocalServer::Reboot() {
    if (pid_ <= 0) return false;
    {
        BlockingLink link;
        if (link.Connect("127.0.0.1", port_, 1000)) link.Command({"SHUTDOWN", "SAVE"});
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(pid_, nullptr, WNOHANG) != pid_) {
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The loop above has reaped the child, so its number must not be signalled again.
    pid_ = -1;
    return Launch();
}

void LocalServer::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGCONT);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void LocalServer::Stop() {
    // A stopped process keeps its sockets open but answers nothing, unlike a killed one.
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void LocalServer::Resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

bool LocalServer::Launch() {
    const std::string port = std::to_string(port_);
    // No save points: only Reboot writes the dump that the next start reads.
    const char* argv[] = {"redis-server", "--port", port.c_str(), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                          "--dir", folder_.c_str(), "--daemonize", "no", "--loglevel", "warning", "--logfile", "/dev/null",
                          nullptr};
    // "--daemonize no" keeps the server a direct child, which waitpid and the signals rely on.
    if (::posix_spawnp(&pid_, "redis-server", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        pid_ = -1;
        return false;
    }
    // A server that exits found its port taken.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        BlockingLink link;
        if (link.Connect("127.0.0.1", port_, 200)) {
            ReplyPtr r = link.Command({"PING"});
            if (r && ReplyText(r.get()) == "PONG") return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Still running but silent for 5 seconds; ending it frees the port and pid_ for another try.
    Kill();
    return false;
}

}  // namespace gaming
