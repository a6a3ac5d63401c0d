// The gaming service on a redis-server of the benchmark's own: frames through two players'
// libraries, a read of the game state's 17-byte header from the shared buffer, and an idle pass
// of the session's polling (CheckForAnyTCPMessage and CheckGameConnectStatus).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/gaming/LocalServer.h"
#include "platform/gaming/NetworkClient.h"
#include "platform/gaming/ServerScripts.h"

namespace {

// Sets up one running two-player game that the benchmarks share through TheGame(). The constructor
// starts the server, writes the game's keys over a plain link, joins both clients and only then
// switches the state from open to running. Any failed step returns early and leaves ok false, so
// each benchmark checks ok before it touches alice or bob.
struct Game {
    gaming::LocalServer server;
    std::unique_ptr<gaming::NetworkClient> alice, bob;
    bool ok = false;

    Game() {
        // Frames here come far faster than a game sends them.
        ::setenv("PLATFORM_GAMING_FRAME_RATE", "100000000/100000000", 1);
        if (!server.Start()) return;
        gaming::BlockingLink link;
        if (!link.Connect("127.0.0.1", server.Port(), 1000)) return;
        const gaming::GameKeys keys{1};
        link.Command({"HSET", keys.Game(), "kind", "KelvoPoker2", "state", "open"});
        link.Command({"SET", keys.Buffer(), std::string(GAMING_BUFFER_SIZE, '\0')});
        // The slot stores what kMarkScript returns for the token, while the client gets the token
        // itself in its block. A client whose Initialize does not return 1 is freed here and comes
        // back as null.
        auto join = [&](int slot, const char* token) {
            const gaming::Ticket t{1, slot, token};
            link.Command({"HSET", keys.Slot(slot), "name", slot ? "Bob" : "Alice",
                          "token", gaming::ReplyText(link.Command({"EVAL", gaming::kMarkScript, "0", token}).get())});
            auto c = std::make_unique<gaming::NetworkClient>();
            char block[GAMING_BLOCK_SIZE];
            gaming::EncodeBlock(t, block);
            return c->Initialize(block, 0x7F000001, server.Port()) == 1 ? std::move(c) : nullptr;
        };
        alice = join(0, "AAAAAAAAAAAAAAA");
        bob = join(1, "BBBBBBBBBBBBBBB");
        if (!alice || !bob) return;
        link.Command({"HSET", keys.Game(), "state", "running"});
        // Waits for both clients to report status 1, at most 5000 sleeps of 1 ms, so about five
        // seconds or a little more. The loop can also end by running out, hence the second look at
        // both below.
        for (int i = 0; i < 5000 && (alice->GameStatus() != 1 || bob->GameStatus() != 1); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ok = alice->GameStatus() == 1 && bob->GameStatus() == 1;
    }
};

Game& TheGame() {
    // Built on the first call, before any timed loop, and once only: a failed setup is not tried
    // again, and every benchmark then skips.
    static Game game;
    return game;
}

void BM_Frames64(benchmark::State& state) {
    Game& g = TheGame();
    if (!g.ok) return state.SkipWithError("no game (redis-server missing?)");
    char frame[64] = {};
    char got[64];
    constexpr int kBatch = 500;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) g.alice->Send(frame, sizeof frame);
        // Counts up only on a received frame, so a pass ends with all 500 taken and none left over
        // for the next pass or for BM_IdlePass.
        for (int received = 0; received < kBatch;) {
            if (g.bob->CheckAny() != 0) continue;
            while (g.bob->Peek(got, 64, 0) > 0 && received < kBatch) {
                g.bob->Recv(got, 64, 0);
                ++received;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
// Wall-clock time, since the server's share of the work is not in this thread's processor time.
BENCHMARK(BM_Frames64)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BufferRead17(benchmark::State& state) {
    Game& g = TheGame();
    if (!g.ok) return state.SkipWithError("no game (redis-server missing?)");
    char header[17];
    for (auto _ : state) {
        if (g.bob->ReadBuffer(header, 17, 0) != 1) return state.SkipWithError("read failed");
    }
}
BENCHMARK(BM_BufferRead17)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_IdlePass(benchmark::State& state) {
    Game& g = TheGame();
    if (!g.ok) return state.SkipWithError("no game (redis-server missing?)");
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.bob->CheckAny());
        benchmark::DoNotOptimize(g.bob->GameStatus());
    }
}
BENCHMARK(BM_IdlePass)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
