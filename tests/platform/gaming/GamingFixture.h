// A game on a server of the test's own, with the gathering place to make it and players joined
// through the network client (the library's core), in this process or in a peer process.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gaming/NetworkClient.h"
#include "platform/gaming/LocalServer.h"
#include "tools/gathering/Gathering.h"

namespace gaming_test {

constexpr int kLoopback = 0x7F000001;

// Waits (bounded) until the condition holds.
inline bool Until(const std::function<bool()>& done, int ms = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class GamingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Start()) << "no redis-server could be started (scripts/deps.sh installs it)";
        ASSERT_TRUE(g_.Connect({"127.0.0.1", server_.Port()})) << g_.Error();
        logStart_ = LogText().size();
    }

    std::uint32_t NewGame(const std::string& kind = "KelvoPoker2",
                          const std::vector<std::pair<std::string, std::string>>& options = {{"game", "1"}, {"Money", "3"}}) {
        const std::uint32_t game = g_.Create(kind, options);
        EXPECT_NE(game, 0u) << g_.Error();
        return game;
    }

    gaming::Ticket Seat(std::uint32_t game, const std::string& name, int slot = -1) {
        gaming::Ticket t;
        EXPECT_TRUE(g_.Seat(game, name, slot, t)) << g_.Error();
        return t;
    }

    std::unique_ptr<gaming::NetworkClient> Join(const gaming::Ticket& t) {
        auto c = std::make_unique<gaming::NetworkClient>();
        char block[GAMING_BLOCK_SIZE];
        gaming::EncodeBlock(t, block);
        EXPECT_EQ(c->Initialize(block, kLoopback, server_.Port()), 1);
        return c;
    }

    // Game status polled until it reads want.
    static bool StatusBecomes(gaming::NetworkClient& c, int want, int ms = 5000) {
        return Until([&] { return c.GameStatus() == want; }, ms);
    }

    // The next frame of a slot, waiting for it; empty when none comes.
    static std::string NextFrame(gaming::NetworkClient& c, int slot, int ms = 5000) {
        std::string frame;
        Until(
            [&] {
                c.CheckAny();
                char head[256];
                const int total = c.Peek(head, 256, slot);
                if (total <= 0) return false;
                frame.resize(static_cast<std::size_t>(total));
                return c.Recv(frame.data(), static_cast<std::uint16_t>(total), slot) == total;
            },
            ms);
        return frame;
    }

    gaming::ReplyPtr Raw(const gaming::Args& args) { return g_.Link().Command(args); }

    static std::string LogText() {
        const char* log = std::getenv("PLATFORM_LOG");
        std::ifstream in(log ? log : "");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The log lines written since the test began.
    std::string NewLog() const { return LogText().substr(logStart_); }
    int LogCount(const std::string& text) const {
        const std::string log = NewLog();
        int n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }

    gaming::LocalServer server_;
    gathering::Gathering g_;
    std::size_t logStart_ = 0;
};

// A peer process: this test program run again as a player of a game (PeerMain.cpp).
class Peer {
public:
    Peer(int port, const gaming::Ticket& t, const std::string& mode, const std::vector<std::string>& env = {});
    ~Peer();
    void Kill();
    void Stop();
    void Resume();
    // Its exit code, waiting at most ms; -1 when it is still running.
    int Wait(int ms);

private:
    pid_t pid_ = -1;
};

}  // namespace gaming_test
