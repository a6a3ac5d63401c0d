// What players see when one of them or the server fails: killed, stopped, flooding, idle, and
// hostile writes straight into the game's keys.
#include <hiredis/hiredis.h>

#include <cstring>

#include "platform/gaming/ServerScripts.h"
#include "tests/platform/gaming/GamingFixture.h"

namespace gaming_test {

namespace {

// Presence of one second (renewed every 200 ms) and a grace of 600 ms, for the peer tests.
class Faults : public GamingTest {
protected:
    // The variable is set before the base fixture starts, so it is in place for everything set up
    // after it.
    void SetUp() override {
        ::setenv("PLATFORM_GAMING_PRESENCE_MS", "1000", 1);
        GamingTest::SetUp();
    }
    // Clears the frame rate too, which single tests set for themselves; otherwise both values
    // would leak into later tests of the same process.
    void TearDown() override {
        ::unsetenv("PLATFORM_GAMING_PRESENCE_MS");
        ::unsetenv("PLATFORM_GAMING_FRAME_RATE");
    }
    // Gets the sender mark that belongs to a ticket by running the mark script on its token. With
    // it a test can write frames that pass as that player's.
    std::string Mark(const gaming::Ticket& t) { return gaming::ReplyText(Raw({"EVAL", gaming::kMarkScript, "0", t.token}).get()); }
    // Takes the int at offset 1 of an 8-byte frame, by memcpy because that offset is not aligned.
    // Any other size gives -1, which matches no expected number.
    static int Number(const std::string& frame) {
        int n = -1;
        if (frame.size() == 8) std::memcpy(&n, frame.data() + 1, sizeof n);
        return n;
    }
};

TEST_F(Faults, AKilledPlayerGoesAndItsFramesAreNeverCreditedToTheNextOccupant) {
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    const gaming::Ticket bobTicket = Seat(game, "Bob");
    Peer bob(server_.Port(), bobTicket, "send 5");
    ASSERT_TRUE(g_.Start(game, 2, 10000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(Number(NextFrame(*alice, 1)), i);
    EXPECT_EQ(alice->PlayerStatus(1), 0);
    bob.Kill();
    EXPECT_TRUE(Until([&] { return alice->PlayerStatus(1) == -1; }, 3000));
    EXPECT_EQ(LogCount("net\tdeparture\t1"), 1);

    // The slot goes to Dave; a frame of Bob's that shows up in its stream now is not Dave's.
    ASSERT_TRUE(g_.Kick(game, 1));
    auto dave = Join(Seat(game, "Dave", 1));
    // The ghost carries Bob's mark and number 6, the one after his five real frames, so the number
    // alone would not give it away; the mark is what tells it from Dave's.
    Raw({"XADD", gaming::GameKeys{game}.Frames(1), "*", "t", Mark(bobTicket), "n", "6", "f", "ghost"});
    ASSERT_EQ(dave->Send("dave", 4), 1);
    ASSERT_TRUE(StatusBecomes(*alice, 2));
    EXPECT_EQ(alice->NewPlayerIndex(), 1);
    EXPECT_EQ(alice->Activate(1), 1);
    // The ghost was added to the stream before Dave's frame, so getting "dave" first shows that it
    // was passed over.
    EXPECT_EQ(NextFrame(*alice, 1), "dave");
    Pause(100);
    alice->CheckAny();
    EXPECT_EQ(alice->Peek(nullptr, 0, 1), -1);
    EXPECT_EQ(alice->PlayerStatus(1), 0);
    EXPECT_GE(LogCount("frames of slot 1 from another sender"), 1);
}

TEST_F(Faults, AStoppedPlayerStaysBelowTheTimeToLiveAndGoesAboveIt) {
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    Peer bob(server_.Port(), Seat(game, "Bob"), "send 60 10");
    ASSERT_TRUE(g_.Start(game, 2, 10000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    ASSERT_EQ(Number(NextFrame(*alice, 1)), 1);
    bob.Stop();
    const auto stopped = std::chrono::steady_clock::now();
    // 400 ms is below both limits: the presence was renewed at most about 200 ms before the stop,
    // so some 400 ms of its second are still left when Bob resumes.
    while (std::chrono::steady_clock::now() - stopped < std::chrono::milliseconds(400)) {
        ASSERT_EQ(alice->PlayerStatus(1), 0);
        Pause(20);
    }
    bob.Resume();
    // Counting goes on from 2 without a gap, so the pause cost no frame.
    for (int i = 2; i <= 60; ++i) ASSERT_EQ(Number(NextFrame(*alice, 1)), i);
    EXPECT_EQ(alice->PlayerStatus(1), 0);

    bob.Stop();
    // One second of presence and 600 ms of grace add up to 1.6 s, well inside the 3 s allowed
    // here.
    EXPECT_TRUE(Until([&] { return alice->PlayerStatus(1) == -1; }, 3000));
    Pause(300);
    bob.Resume();
    EXPECT_EQ(bob.Wait(5000), 3) << "the stopped player finds itself lost";
    EXPECT_EQ(alice->GameStatus(), 1);
}

TEST_F(Faults, APlayerThatStopsReadingHoldsUpNobodyAndLosesTheFlooderWhenTrimmedPast) {
    ::setenv("PLATFORM_GAMING_FRAME_RATE", "1000000/1000000", 1);
    // The very high frame rate set above keeps the rate limit out of this test, so that trimming
    // is what costs Carol the sender.
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    auto bob = Join(Seat(game, "Bob"));
    auto carol = Join(Seat(game, "Carol"));
    ASSERT_TRUE(g_.Start(game, 3, 5000));
    for (auto* c : {alice.get(), bob.get(), carol.get()}) ASSERT_TRUE(StatusBecomes(*c, 1));
    // Carol reads nothing while Alice sends more than a stream keeps; Bob keeps up.
    constexpr int kCount = 30000;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(alice->Send(&i, sizeof i), 1);
        // Bob reads in batches: at i = 999 he takes frames 0 to 999, at 1999 the next thousand. He
        // is therefore never more than 1000 frames behind.
        if (i % 1000 == 999) {
            for (int j = i - 999; j <= i; ++j) {
                const std::string f = NextFrame(*bob, 0);
                int n = -1;
                std::memcpy(&n, f.data(), sizeof n);
                ASSERT_EQ(n, j);
            }
        }
    }
    EXPECT_EQ(bob->PlayerStatus(0), 0);
    // Carol's read position now lies before the oldest frame kept. The missing frames cannot be
    // recovered, so she gives up slot 0 but keeps Bob and the game.
    EXPECT_TRUE(Until([&] {
        carol->CheckAny();
        return carol->PlayerStatus(0) == -1;
    }));
    EXPECT_EQ(carol->PlayerStatus(1), 0);
    EXPECT_EQ(alice->GameStatus(), 1);
    EXPECT_GE(LogCount("net\tdropped\tslot 0 trimmed past the cursor"), 1);
}

TEST_F(Faults, HostileWritesAreDroppedAndOnlyTheFlooderGoes) {
    ::setenv("PLATFORM_GAMING_FRAME_RATE", "200/100", 1);
    const std::uint32_t game = NewGame();
    const gaming::GameKeys keys{game};
    auto alice = Join(Seat(game, "Alice"));
    const gaming::Ticket bobTicket = Seat(game, "Bob");
    auto bob = Join(bobTicket);
    auto carol = Join(Seat(game, "Carol"));
    ASSERT_TRUE(g_.Start(game, 3, 5000));
    for (auto* c : {alice.get(), bob.get(), carol.get()}) ASSERT_TRUE(StatusBecomes(*c, 1));
    const std::string bobMark = Mark(bobTicket);
    // Each row is one raw command and the log text it must cause. The frame rows that test size or
    // number carry Bob's real mark, so the named fault is the one thing wrong with them; the long
    // frame is one byte over GAMING_FRAME_MAX.
    struct Hostile {
        gaming::Args write;
        const char* logged;
    } hostile[] = {
        {{"XADD", keys.Frames(1), "*", "x", "y"}, "frame of slot 1: no frame"},
        {{"XADD", keys.Frames(1), "*", "t", bobMark, "n", "1", "f", ""}, "frame of slot 1: frame size"},
        {{"XADD", keys.Frames(1), "*", "t", bobMark, "n", "1", "f", std::string(GAMING_FRAME_MAX + 1, 'z')}, "frame of slot 1: frame size"},
        {{"XADD", keys.Frames(1), "*", "t", "not a mark", "n", "1", "f", "abc"}, "frame of slot 1: no sender mark"},
        {{"XADD", keys.Frames(1), "*", "t", bobMark, "f", "abc"}, "frame of slot 1: no frame number"},
        {{"XADD", keys.Frames(1), "*", "t", bobMark, "n", "-3", "f", "abc"}, "frame of slot 1: no frame number"},
        {{"XADD", keys.Arrivals(), "*", "slot", "9", "mark", bobMark}, "arrival: slot outside 0-7"},
        {{"XADD", keys.Arrivals(), "*", "slot", "1"}, "arrival: no mark"},
        {{"XADD", keys.Chat(), "*", "from", "1"}, "chat: no text"},
        {{"XADD", keys.Chat(), "*", "from", "x", "text", "hi"}, "chat: sender outside -1..7"},
        {{"HSET", keys.Slot(1), "name", std::string(5000, 'n')}, "name of slot 1 cut"},
    };
    for (const Hostile& h : hostile) {
        SCOPED_TRACE(h.logged);
        // Some rows share a log text, such as the empty and the oversized frame, so a row passes
        // only when the count rises above its value before the write.
        const int before = LogCount(std::string("net\tdropped\t") + h.logged);
        Raw(h.write);
        EXPECT_TRUE(Until([&] {
            alice->CheckAny();
            alice->PlayerStatus(1);
            return LogCount(std::string("net\tdropped\t") + h.logged) > before;
        }));
    }
    // Bob's own frame is the next one Alice gets: none of the forged ones was delivered, and they
    // did not cost Bob his place.
    ASSERT_EQ(bob->Send("legit", 5), 1);
    EXPECT_EQ(NextFrame(*alice, 1), "legit");
    EXPECT_EQ(alice->PlayerStatus(1), 0);

    // Carol floods: above the rate she is gone for the others, and nobody else is.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(carol->Send("flood", 5), 1);
    // 300 frames in a row go over the limit set at the top. Alice and Bob each judge Carol for
    // themselves, which is why at least two log lines are expected below.
    EXPECT_TRUE(Until([&] {
        alice->CheckAny();
        bob->CheckAny();
        return alice->PlayerStatus(2) == -1 && bob->PlayerStatus(2) == -1;
    }));
    EXPECT_EQ(alice->PlayerStatus(1), 0);
    EXPECT_EQ(bob->PlayerStatus(0), 0);
    // Carol is dropped by those who receive from her; in her own view the game and Alice are still
    // there.
    EXPECT_EQ(carol->GameStatus(), 1);
    EXPECT_EQ(carol->PlayerStatus(0), 0);
    EXPECT_GE(LogCount("net\tdropped\tslot 2 over the frame rate"), 2);
}

// Server failures use the normal presence (5 s) and grace (3 s).
using ServerFaults = GamingTest;

TEST_F(ServerFaults, AServerStoppedForTwoSecondsLosesNothing) {
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    auto bob = Join(Seat(game, "Bob"));
    ASSERT_TRUE(g_.Start(game, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    ASSERT_TRUE(StatusBecomes(*bob, 1));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(alice->Send(&i, sizeof i), 1);
    server_.Stop();
    const auto stopped = std::chrono::steady_clock::now();
    long long slowest = 0;
    // Keeps the longest time any wrapped call took, to prove that no call blocks until the server
    // comes back.
    auto timed = [&](const std::function<void()>& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        slowest = std::max<long long>(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    };
    const char written[4] = {'w', 'r', 'i', 't'};
    // Sends made while the server is stopped must still be accepted; frames 50 to 99 are checked
    // for arrival after the resume.
    for (int i = 50; i < 100; ++i) timed([&] { EXPECT_EQ(alice->Send(&i, sizeof i), 1); });
    timed([&] { EXPECT_EQ(alice->WriteBuffer(written, 4, 300), 1); });
    // Two seconds stay below the 5 s presence, so nobody may be reported lost while the server is
    // silent.
    while (std::chrono::steady_clock::now() - stopped < std::chrono::seconds(2)) {
        char seen[4];
        timed([&] { EXPECT_EQ(bob->ReadBuffer(seen, 4, 0), 0); });
        timed([&] { EXPECT_EQ(bob->GameStatus(), 1); });
        timed([&] { EXPECT_EQ(bob->PlayerStatus(0), 0); });
        timed([&] { bob->CheckAny(); });
        timed([&] { EXPECT_EQ(alice->GameStatus(), 1); });
        Pause(20);
    }
    server_.Resume();
    EXPECT_LT(slowest, 600) << "a call waited for the stopped server";
    // The 50 frames sent before the stop and the 50 sent during it must arrive as one unbroken
    // sequence.
    for (int n = 0; n < 100; ++n) {
        const std::string f = NextFrame(*bob, 0);
        int got = -1;
        if (f.size() == 4) std::memcpy(&got, f.data(), 4);
        ASSERT_EQ(got, n);
    }
    // Gives a repeated send time to show up: a frame sent again after the resume would be found by
    // the Peek below.
    Pause(300);
    bob->CheckAny();
    EXPECT_EQ(bob->Peek(nullptr, 0, 0), -1) << "a frame came twice";
    char seen[4] = {};
    EXPECT_TRUE(Until([&] { return bob->ReadBuffer(seen, 4, 300) == 1; }, 1000));
    EXPECT_EQ(std::string(seen, 4), "writ");
    EXPECT_EQ(alice->GameStatus(), 1);
    EXPECT_EQ(bob->GameStatus(), 1);
    EXPECT_EQ(LogCount("net\tlost"), 0);
}

TEST_F(ServerFaults, AKilledServerLosesEveryone) {
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    auto bob = Join(Seat(game, "Bob"));
    ASSERT_TRUE(g_.Start(game, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    server_.Kill();
    char data[17];
    const auto start = std::chrono::steady_clock::now();
    // The first read after the kill must fail quickly instead of waiting for a server that is
    // gone.
    EXPECT_EQ(alice->ReadBuffer(data, 17, 0), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    // Allows 6 s, more than the normal presence of 5 s.
    EXPECT_TRUE(StatusBecomes(*alice, -1, 6000));
    EXPECT_TRUE(StatusBecomes(*bob, -1, 6000));
    // Once lost, calls fail with plain return values, and even Alice's own slot 0 reads as gone.
    EXPECT_EQ(alice->Send("x", 1), 0);
    EXPECT_EQ(alice->ReadBuffer(data, 17, 0), 0);
    EXPECT_EQ(alice->PlayerStatus(0), -1);
    // Lost stays lost until CloseDLL, even with a server on the port again.
    ASSERT_TRUE(server_.Restart());
    Pause(200);
    EXPECT_EQ(alice->GameStatus(), -1);
    EXPECT_EQ(alice->CloseDll(), 1);
    // One line each for Alice and Bob; neither the failed calls nor the restart may add another.
    EXPECT_EQ(LogCount("net\tlost\tserver unreachable"), 2);
}

}  // namespace

}  // namespace gaming_test
