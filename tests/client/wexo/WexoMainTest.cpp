// The main program's session: the connection check first, one frame a pass, held messages and
// the awaited sender, its own kinds, the version after a refresh, and its player table.
#include "tests/client/wexo/WexoTestSupport.h"

namespace {

using wexotest::Bytes;
using wexotest::Chat;
using wexotest::g_trace;
using wexotest::WexoTest;

using wexotest::MainSession;

class MainTest : public WexoTest {
protected:
    // Makes a main program session that has already read its players. The folder, seats and status
    // are set first because the session and its refresh work from them. The sent list is emptied
    // last, so a test sees only what it causes itself.
    MainSession* Main(std::vector<const char*> names = {"Alice", "Bob", "Carol"}, int own = 0) {
        UseLibraries("main");
        for (std::size_t i = 0; i < names.size(); ++i) FakeGaming().Seat(static_cast<int>(i), names[i]);
        FakeGaming().own = own;
        FakeGaming().connectStatus = 1;
        MainSession* session = new MainSession;
        session->RefreshPlayers();
        FakeGaming().sent.clear();
        return session;
    }
};

TEST_F(MainTest, TheConnectionIsCheckedFirstAndOneFrameIsTakenAPass) {
    MainSession* session = Main();
    for (int i = 0; i < 3; ++i) FakeGaming().Push(1, 50 + i, "");
    FakeGaming().Push(5, 60, "");  // a slot nobody holds is not read
    FakeGaming().connectStatus = 0;  // nothing to do: the pass ends
    // Status 0 ends the pass before any frame is read, so all four are still there.
    Pass(session);
    EXPECT_EQ(FakeGaming().frames.size(), 4u);
    FakeGaming().connectStatus = 1;
    Pass(session);
    EXPECT_EQ(FakeGaming().frames.size(), 3u);
    EXPECT_EQ(session->kinds, (std::vector<int>{50}));
    Pass(session);
    Pass(session);
    // The two passes before took 51 and 52. This one finds only the frame of slot 5, which nobody
    // holds, and leaves it with the library.
    Pass(session);
    EXPECT_EQ(session->kinds, (std::vector<int>{50, 51, 52}));
    EXPECT_EQ(FakeGaming().frames.size(), 1u);
    // Lost: 40041 in any room, the card table's too.
    manager_.SetRoom(9008);
    FakeGaming().connectStatus = -1;
    Pass(session);
    EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{40041});
    delete session;
}

TEST_F(MainTest, HeldMessagesAndTheAwaitedSenderHoldBackOnlyGameMessages) {
    // An awaited value of -1 means that no particular sender is waited for. Any other value lets
    // game messages through from that slot alone.
    struct Case {
        bool hold;
        std::int32_t awaited;
        int sender, kind;
        bool dispatched;
    };
    // Kinds 50 and 127 are held back, while 5 and 130 pass under a hold and 200 passes although
    // another sender is awaited. The row with kind 16 has neither hold nor awaited sender.
    const Case cases[] = {
        {false, -1, 1, 50, true}, {true, -1, 1, 50, false}, {true, -1, 1, 130, true}, {true, -1, 1, 5, true},
        {false, 2, 1, 50, false}, {false, 2, 2, 50, true},  {false, 2, 1, 200, true}, {false, -1, 1, 16, true},
        {true, -1, 1, 127, false},
    };
    for (const Case& c : cases) {
        // A new session for each case, since a message held in one case would still be queued in
        // the next.
        MainSession* session = Main();
        session->HoldMessages(c.hold ? 1 : 0);
        session->awaitedSender = c.awaited;
        FakeGaming().Push(c.sender, c.kind, "");
        Pass(session);
        // An empty queue is the sign of dispatch here. The recorded kinds would not do, because a
        // low kind such as 5 need not reach the game.
        EXPECT_EQ(session->QueuedCount() == 0, c.dispatched) << c.hold << " " << c.awaited << " " << c.sender << " " << c.kind;
        delete session;
    }
    // No players counted: game messages wait.
    MainSession* session = Main();
    // The three seats stay filled and only the library's count is zero, so it is the count that
    // makes the message wait.
    FakeGaming().playerCount = 0;
    session->RefreshPlayers();
    FakeGaming().Push(1, 50, "");
    Pass(session);
    EXPECT_EQ(session->QueuedCount(), 1);
    EXPECT_TRUE(session->kinds.empty());
    delete session;
}

TEST_F(MainTest, ItsOwnKindsSoundVersionAndChatAndTheRestToTheGame) {
    MainSession* session = Main();
    Chat chat;
    session->SetChatPanel(&chat);
    // Four characters and 28 zeros make the 32 bytes a version message must have.
    const std::string version = std::string("1.07") + std::string(28, '\0');
    const std::vector<std::pair<int, std::string>> messages{
        {PLAY_SOUND, std::string("\x21\x24\x00\x00", 4)},
        {VERSION_MESSAGE, version},
        {CHAT_MESSAGE, std::string("hi\0", 3)},
        {3, "low"},
        {130, ""},
        {132, ""},
        {16, ""},
        {255, ""},
    };
    for (const auto& [kind, payload] : messages) {
        FakeGaming().Push(1, kind, payload);
        // One pass for each message, as a pass takes a single frame.
        Pass(session);
    }
    EXPECT_NE(g_trace.find("Player #1 using version 1.07.\n"), std::string::npos);
    EXPECT_EQ(chat.lines, (std::vector<std::string>{"1 hi"}));
    // Four of the eight reach the game. The session uses up sound, version and chat itself, and
    // kind 3 goes neither to the game nor into the queue.
    EXPECT_EQ(session->kinds, (std::vector<int>{130, 132, 16, 255}));
    EXPECT_EQ(session->QueuedCount(), 0);
    delete session;
}

TEST_F(MainTest, ARefreshSendsTheVersionInAThirtyTwoByteField) {
    // Set before the session exists, because the version is sent during a refresh.
    std::snprintf(g_versionText, sizeof g_versionText, "%s", "3.1");
    FakeGaming().wasRunning = 1;
    MainSession* session = Main({"Alice", "Bob"}, 1);
    // Main has already refreshed once and emptied the sent list, so the single frame below belongs
    // to this second refresh.
    session->RefreshPlayers();
    ASSERT_EQ(FakeGaming().sent.size(), 1u);
    // Size 32, the kind byte 0x81, "3.1" and 29 zeros: 5 + 32 = 37 bytes. The literal is split so
    // that the 3 is not read as part of the hex escape.
    EXPECT_EQ(Bytes(FakeGaming().sent[0]), std::string("\x20\x00\x00\x00\x81" "3.1", 8) + std::string(29, '\0'));
    EXPECT_TRUE(session->IsOwnJoinPending());
    EXPECT_EQ(session->GetGameMaster(), 0);
    delete session;
}

TEST_F(MainTest, TheGameMasterIsTheLowestSlotPresentAndNotJoining) {
    MainSession* session = Main({"Alice", "Bob", "Carol"}, 2);
    EXPECT_EQ(session->GetGameMaster(), 0);
    // A slot that is still joining is passed over, though it remains present, so the role moves
    // from 0 to 1. Removing 1 then moves it to 2.
    session->SetJoinPending(0, true);
    EXPECT_EQ(session->GetGameMaster(), 1);
    session->RemovePlayer(1);
    EXPECT_EQ(session->GetGameMaster(), 2);
    session->SetJoinPending(2, true);
    // With 0 and 2 joining and 1 gone nobody qualifies, and the answer is 8, one past the last
    // slot.
    EXPECT_EQ(session->GetGameMaster(), 8);
    EXPECT_TRUE(session->IsOwnJoinPending());
    delete session;
}

TEST_F(MainTest, ThePlayerTableAndAFailedSend) {
    MainSession* session = Main();
    FakeGaming().Push(1, 50, "");
    FakeGaming().connectStatus = 0;
    // The hold keeps the message of slot 1 in the queue, so that there is something for the
    // removal below to discard.
    session->HoldMessages(1);
    FakeGaming().connectStatus = 1;
    Pass(session);
    EXPECT_EQ(session->QueuedCount(), 1);
    // A slot still present is removed (its messages with it) and added again.
    EXPECT_EQ(session->AddPlayer(1), 1);
    EXPECT_EQ(session->QueuedCount(), 0);
    // Removing and adding cancel out, so the count is still three.
    EXPECT_EQ(session->GetPlayerCount(), 3);
    EXPECT_FALSE(session->IsPlayerJoining(1));
    EXPECT_EQ(FakeGaming().activated, std::vector<int>{1});
    // A send the library does not take checks every present slot; a gone player is removed.
    FakeGaming().sendResult = 0;
    FakeGaming().playerStatus[2] = -1;
    FakeGaming().statusChecks.clear();
    session->SendMessage(50, "x", 1);
    // The own slot, 0, is not among those checked.
    EXPECT_EQ(FakeGaming().statusChecks, (std::vector<int>{1, 2}));
    EXPECT_EQ(session->IsPlayerPresent(2), 0);
    EXPECT_EQ(session->GetPlayerCount(), 2);
    // -2 is shown once, as a plain box.
    const std::size_t mark = looptest::LogMark();
    FakeGaming().playerStatus[1] = -2;
    session->CheckPlayer(1);
    session->CheckPlayer(1);
    const std::string log = looptest::LogSince(mark);
    const std::size_t at = log.find("msgbox\tKelvo Brendle Poker\tCheckPlayerConnectStatus returned -2\t");
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("msgbox", at + 1), std::string::npos);
    // Unlike -1, a status of -2 does not remove the player.
    EXPECT_EQ(session->IsPlayerPresent(1), 1);
    session->CloseGame();
    EXPECT_EQ(FakeGaming().gameCloseCalls, 1);
    delete session;
}

}  // namespace
