// A redis-server of its own on a free loopback port, without persistence, for the tests and the
// benchmark: it can be killed, stopped, resumed and restarted on the same port.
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
    void Kill();
    void Stop();
    void Resume();
    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    bool Launch();

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace gaming
