// A redis-server of the test's own on a free loopback port, without persistence. It can be
// killed, stopped, resumed and restarted on the same port. Without redis-server the test fails.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/gaming/RedisLink.h"

extern char** environ;

namespace gaming_test {

class RedisServer {
public:
    ~RedisServer() { Kill(); }

    // Starts on a random free port, trying others when one is taken. False when none answers.
    bool Start() {
        std::random_device seed;
        std::mt19937 pick(seed());
        for (int attempt = 0; attempt < 20; ++attempt) {
            port_ = 20000 + static_cast<int>(pick() % 30000);
            if (Launch()) return true;
        }
        return false;
    }
    bool Restart() {
        Kill();
        return Launch();
    }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGCONT);
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    void Stop() { ::kill(pid_, SIGSTOP); }
    void Resume() { ::kill(pid_, SIGCONT); }
    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    bool Launch() {
        const std::string port = std::to_string(port_);
        const char* argv[] = {"redis-server", "--port", port.c_str(), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                              "--daemonize", "no", "--loglevel", "warning", "--logfile", "/dev/null", nullptr};
        if (::posix_spawnp(&pid_, "redis-server", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            pid_ = -1;
            return false;
        }
        // Wait (bounded) for PING; a server that exits found its port taken.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            gaming::BlockingLink link;
            if (link.Connect("127.0.0.1", port_, 200)) {
                gaming::ReplyPtr r = link.Command({"PING"});
                if (r && gaming::ReplyText(r.get()) == "PONG") return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Kill();
        return false;
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace gaming_test
