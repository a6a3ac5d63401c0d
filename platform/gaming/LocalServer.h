// A redis-server of its own on a free loopback port, without persistence, for the tests and the
// benchmark: it can be killed, stopped, resumed and restarted on the same port, empty or (Reboot)
// with what it held.
#pragma once

#include <sys/types.h>

#include <string>

namespace gaming {

class LocalServer {
public:
    LocalServer() = default;
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Starts on a random free port, trying others when one is taken; false when redis-server is
    // missing or never answers PING (each wait is bounded).
    bool Start();
    bool Restart();
    // Shuts down saving its data into a folder of its own and starts again on the port with it.
    bool Reboot();
    void Kill();
    void Stop();
    void Resume();
    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    bool Launch();
    std::string Dump() const { return folder_ + "/dump.rdb"; }

    pid_t pid_ = -1;
    std::string folder_;
    int port_ = 0;
};

}  // namespace gaming
