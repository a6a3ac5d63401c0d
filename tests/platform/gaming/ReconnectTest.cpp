// A connection to the server that breaks within the grace: the players keep their seats, nothing
// they sent is lost, doubled or reordered, and reading goes on from its place.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <hiredis/hiredis.h>

#include <cstring>

#include "tests/platform/gaming/GamingFixture.h"

namespace gaming_test {

namespace {

class Reconnect : public GamingTest {
protected:
    void StartGame() {
        const std::uint32_t game = NewGame();
        game_ = game;
        alice_ = Join(Seat(game, "Alice"));
        bob_ = Join(Seat(game, "Bob"));
        ASSERT_TRUE(g_.Start(game, 2, 5000));
        ASSERT_TRUE(StatusBecomes(*alice_, 1));
        ASSERT_TRUE(StatusBecomes(*bob_, 1));
    }

    // Every player's connection is closed by the server, which keeps running.
    void CutEveryone() { Raw({"CLIENT", "KILL", "TYPE", "normal", "SKIPME", "yes"}); }

    // The connection of this process whose last command was `cmd` is swapped for a socket that
    // was never connected: what the server answered on it is gone unread, as when a network fails.
    bool BreakConnectionThatLastRan(const std::string& cmd) {
        const std::string clients = gaming::ReplyText(Raw({"CLIENT", "LIST"}).get());
        int port = 0;
        std::istringstream lines(clients);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" cmd=" + cmd + " ") == std::string::npos) continue;
            const std::size_t addr = line.find(" addr=127.0.0.1:");
            if (addr != std::string::npos) port = std::atoi(line.c_str() + addr + 16);
        }
        if (!port) return false;
        DIR* fds = ::opendir("/proc/self/fd");
        if (!fds) return false;
        bool broken = false;
        while (dirent* e = ::readdir(fds)) {
            const int fd = std::atoi(e->d_name);
            sockaddr_in local{};
            socklen_t len = sizeof local;
            if (fd <= 2 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || local.sin_family != AF_INET ||
                ntohs(local.sin_port) != port)
                continue;
            const int fresh = ::socket(AF_INET, SOCK_STREAM, 0);
            broken = fresh >= 0 && ::dup2(fresh, fd) == fd;
            if (fresh >= 0) ::close(fresh);
            break;
        }
        ::closedir(fds);
        return broken;
    }

    // Alice's frames as Bob receives them: each an int, in order from `from`, until `to`. Alice
    // goes on calling her library meanwhile, as a program in a game does.
    void BobReceives(int from, int to) {
        for (int n = from; n < to; ++n) {
            int got = -1;
            Until([&] {
                alice_->CheckAny();
                bob_->CheckAny();
                char frame[sizeof got];
                if (bob_->Peek(frame, sizeof frame, 0) < 0) return false;
                if (bob_->Recv(frame, sizeof frame, 0) == sizeof got) std::memcpy(&got, frame, sizeof got);
                return true;
            });
            ASSERT_EQ(got, n);
        }
        Pause(300);
        bob_->CheckAny();
        EXPECT_EQ(bob_->Peek(nullptr, 0, 0), -1) << "a frame came twice";
    }

    std::string Buffer(int length) {
        std::string seen(static_cast<std::size_t>(length), '\0');
        Until([&] { return bob_->ReadBuffer(seen.data(), length, 0) == 1; }, 3000);
        return seen;
    }

    std::uint32_t game_ = 0;
    std::unique_ptr<gaming::NetworkClient> alice_, bob_;
};

struct BreakCase {
    const char* name;
    int breaks;  // how many times during the stream
    bool reboot; // the server restarts with its data, else it closes the connections
};

class Breaks : public Reconnect, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(Breaks, NothingIsLostDoubledOrReorderedAndTheSeatsStay) {
    StartGame();
    long long slowest = 0;
    auto timed = [&](const std::function<void()>& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        slowest = std::max<long long>(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    };
    constexpr int kFrames = 600;
    const int every = kFrames / (GetParam().breaks + 1);
    int received = 0;
    for (int i = 0; i < kFrames; ++i) {
        // A buffer write before each frame: a reader holding the frame sees it.
        timed([&] { EXPECT_EQ(alice_->WriteBuffer(&i, sizeof i, 0), 1); });
        timed([&] { EXPECT_EQ(alice_->Send(&i, sizeof i), 1); });
        if (i % every == every - 1 && i + 1 < kFrames) {
            if (GetParam().reboot) ASSERT_TRUE(server_.Reboot());
            else CutEveryone();
            ASSERT_TRUE(g_.Connect({"127.0.0.1", server_.Port()}));
        }
        if (i % 10 == 0) {
            timed([&] { EXPECT_EQ(alice_->GameStatus(), 1); });
            timed([&] { EXPECT_EQ(bob_->GameStatus(), 1); });
            timed([&] { EXPECT_EQ(bob_->PlayerStatus(0), 0); });
            timed([&] { bob_->CheckAny(); });
            char head[4];
            while (bob_->Peek(head, 4, 0) == 4) {
                int got = -1;
                char frame[4];
                bob_->Recv(frame, 4, 0);
                std::memcpy(&got, frame, 4);
                ASSERT_EQ(got, received);
                int written = -1;
                // Reads answer 0 while the connection is made again.
                if (bob_->ReadBuffer(&written, sizeof written, 0) == 1) {
                    EXPECT_GE(written, got);
                }
                ++received;
            }
        }
    }
    BobReceives(received, kFrames);
    const int last = kFrames - 1;
    EXPECT_EQ(Buffer(sizeof last), std::string(reinterpret_cast<const char*>(&last), sizeof last));
    EXPECT_LT(slowest, 600) << "a call waited for the broken connection";
    EXPECT_EQ(alice_->GameStatus(), 1);
    EXPECT_EQ(bob_->GameStatus(), 1);
    EXPECT_EQ(bob_->PlayerStatus(0), 0);
    EXPECT_EQ(alice_->PlayerStatus(1), 0);
    EXPECT_EQ(LogCount("net\tlost"), 0);
    EXPECT_EQ(LogCount("net\tdeparture"), 0);
    EXPECT_GE(LogCount("net\treconnected\t" + std::to_string(game_) + "\t0"), GetParam().breaks);
    EXPECT_GE(LogCount("net\treconnected\t" + std::to_string(game_) + "\t1"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Breaks,
                         ::testing::Values(BreakCase{"connections_closed", 3, false}, BreakCase{"server_rebooted", 1, true}),
                         [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(Reconnect, WritesTheServerAppliedAreNotSentAgain) {
    StartGame();
    EXPECT_EQ(alice_->WriteBuffer("AAAA", 4, 0), 1);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(alice_->Send(&i, sizeof i), 1);
    const std::string stream = "kvt:{" + std::to_string(game_) + "}:frames:0";
    ASSERT_TRUE(Until([&] { return Raw({"XLEN", stream})->integer == 10; }));
    ASSERT_TRUE(BreakConnectionThatLastRan("xadd"));
    // Another player's write after Alice's: hers must not be made again over it.
    Raw({"SETRANGE", "kvt:{" + std::to_string(game_) + "}:buffer", "0", "BOB!"});
    for (int i = 10; i < 20; ++i) ASSERT_EQ(alice_->Send(&i, sizeof i), 1);
    ASSERT_TRUE(Until([&] {
        alice_->GameStatus();
        return LogCount("net\treconnected\t" + std::to_string(game_) + "\t0") == 1;
    }));
    BobReceives(0, 20);
    EXPECT_EQ(Raw({"XLEN", stream})->integer, 20);
    EXPECT_EQ(Buffer(4), "BOB!");
    EXPECT_EQ(LogCount("net\tlost"), 0);
}

TEST_F(Reconnect, AServerThatComesBackEmptyHasNoGameToResume) {
    StartGame();
    ASSERT_TRUE(server_.Restart());
    EXPECT_TRUE(StatusBecomes(*alice_, -1, 3000));
    EXPECT_TRUE(StatusBecomes(*bob_, -1, 3000));
    EXPECT_EQ(LogCount("net\tlost\tgame gone"), 2);
    EXPECT_EQ(alice_->Send("x", 1), 0);
}

}  // namespace

}  // namespace gaming_test
