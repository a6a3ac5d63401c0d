// Frames a hostile or broken peer (or library) can produce, for both revisions: each is
// consumed, dropped and traced, at most one box says so, and the frames after it still arrive.
#include "tests/client/wexo/WexoTestSupport.h"

namespace {

using wexotest::Chat;
using wexotest::g_boxes;
using wexotest::g_trace;
using wexotest::WexoTest;

// One row of a fault table. The bytes go out exactly as written, and a row whose totals are not
// misreported leaves both at -1. The last member is text the trace must contain once the frame has
// been consumed.
struct Hostile {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int peekTotal = -1;
    int recvTotal = -1;
    const char* trace;
};

// Builds a frame whose size field is whatever the caller claims: n as four bytes, lowest first,
// then the kind, then the payload. An honest n counts the payload alone, so Raw(4, kind, "abc" and
// its zero) is 9 bytes long.
std::vector<std::uint8_t> Raw(std::uint32_t n, int kind, const std::string& payload) {
    std::vector<std::uint8_t> b{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
                                static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(kind)};
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

// Frames whose size does not add up; each is dropped with the one box of a session.
std::vector<Hostile> SizeFaults(int chatKind) {
    // With the five bytes of size and kind added, n = 1 claims 6 of the 9 bytes present, and
    // 0xFFFFFFFE wraps in 32 bits to 3, less than the header itself. In the 70000 row n and the
    // peeked total agree (69995 + 5), so only a limit on the frame's length can refuse it.
    return {
        {"n far past the frame", Raw(0xFFFFFFFFu, chatKind, "x"), -1, -1, "its size does not add up"},
        {"n short of the frame", Raw(1, chatKind, std::string("abc\0", 4)), -1, -1, "its size does not add up"},
        {"n wrapping to a small total", Raw(0xFFFFFFFEu, chatKind, ""), -1, -1, "its size does not add up"},
        {"under five bytes", {1, 0, 0}, -1, -1, "its size does not add up"},
        {"a peeked total past one frame", Raw(69995, chatKind, "x"), 70000, -1, "its size does not add up"},
        {"fewer bytes received than peeked", Raw(4, chatKind, std::string("abc\0", 4)), -1, 6, "6 bytes received of 9"},
    };
}

class HostileTest : public WexoTest {
protected:
    // Puts the frame into the fake as it stands, as sent by slot 1, and runs one pass. The good
    // frames that follow come from slot 2, so a line in the chat cannot be mistaken for the faulty
    // sender's.
    void Feed(NetworkSession* session, const Hostile& h) {
        fakegaming::Frame f;
        f.slot = 1;
        f.bytes = h.bytes;
        f.peekTotal = h.peekTotal;
        f.recvTotal = h.recvTotal;
        FakeGaming().frames.push_back(f);
        Pass(session);
    }
};

TEST_F(HostileTest, TheClientDropsEachFaultyFrameOnceBoxedAndGoesOn) {
    WEXO* session = Client();
    Chat chat;
    session->SetChatWindow(&chat);
    std::vector<Hostile> rows = SizeFaults(SM_CHAT);
    // From here on the sizes are right (3 + 5 = 8 bytes here), so these rows get past the size
    // check and test the checks of the single kinds.
    rows.push_back({"a chat text without its end", Raw(3, SM_CHAT, "abc"), -1, -1, "without its end"});
    rows.push_back({"a state without its number", Raw(2, SM_NEWSTATE, "ab"), -1, -1, ""});
    // The literal is split because a hex escape takes every hex digit after it, and the nines
    // would become part of \x01. The payload is 5 + 1 + 5 = 11 bytes, matching n.
    rows.push_back({"parameters without their end", Raw(11, SM_SOUND, "SOUND\x01" "99999"), -1, -1, ""});
    rows.push_back({"a remote string without parameters", Raw(0, SM_REMOTESTRING, ""), -1, -1, "parameter not found: STRING"});
    int good = 0;
    for (const Hostile& h : rows) {
        SCOPED_TRACE(h.what);
        // Cleared for each row, so that text traced for an earlier row cannot satisfy this one.
        g_trace.clear();
        Feed(session, h);
        EXPECT_NE(g_trace.find(h.trace), std::string::npos) << g_trace;
        // The next frame arrives.
        const std::string text = "after " + std::to_string(++good);
        // The number in the text differs for each row, so a line left from the row before cannot
        // pass for this one.
        FakeGaming().Push(2, SM_CHAT, text + '\0');
        Pass(session);
        Pass(session);
        ASSERT_FALSE(chat.lines.empty());
        EXPECT_EQ(chat.lines.back(), "2 " + text);
        EXPECT_TRUE(FakeGaming().frames.empty());
    }
    // Ten faulty frames went through one session, and the boxes are cleared only in SetUp, so this
    // count covers the whole loop.
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Incorrect size of incoming message.");
    EXPECT_EQ(g_boxes[0].caption, "Kelvo Rallon");
    delete session;
}

TEST_F(HostileTest, TheMainProgramDropsEachFaultyFrameOnceBoxedAndGoesOn) {
    // SetUp has already chosen the full folder. The main program's folder must replace it before
    // the session is made.
    UseLibraries("main");
    for (int s = 0; s < 3; ++s) FakeGaming().Seat(s, s == 0 ? "Alice" : s == 1 ? "Bob" : "Carol");
    FakeGaming().connectStatus = 1;
    wexotest::MainSession* session = new wexotest::MainSession;
    session->RefreshPlayers();
    std::vector<Hostile> rows = SizeFaults(CHAT_MESSAGE);
    // The size field is honest in these three rows. What is wrong is the payload: a sound takes
    // four bytes and a version thirty-two.
    rows.push_back({"a sound of two bytes", Raw(2, PLAY_SOUND, "ab"), -1, -1, "sound message of 2 bytes"});
    rows.push_back({"a version of ten bytes", Raw(10, VERSION_MESSAGE, "1234567890"), -1, -1, "version message of 10 bytes"});
    rows.push_back({"a chat text without its end", Raw(3, CHAT_MESSAGE, "abc"), -1, -1, "without its end"});
    // The main program's box is looked for in the log, not in g_boxes, so only what is logged
    // after this mark counts.
    const std::size_t mark = looptest::LogMark();
    int good = 0;
    for (const Hostile& h : rows) {
        SCOPED_TRACE(h.what);
        g_trace.clear();
        Feed(session, h);
        EXPECT_NE(g_trace.find(h.trace), std::string::npos) << g_trace;
        // Each row gets its own kind, 50 for the first and 58 for the ninth. As good has moved on
        // by the time of the check, the kind just sent is 50 + good - 1.
        FakeGaming().Push(2, 50 + good++, "");
        Pass(session);
        Pass(session);
        ASSERT_FALSE(session->kinds.empty());
        EXPECT_EQ(session->kinds.back(), 50 + good - 1);
    }
    const std::string log = looptest::LogSince(mark);
    const std::size_t at = log.find("msgbox\tKelvo Brendle Poker\tIncorrect size of incoming message.\t");
    EXPECT_NE(at, std::string::npos) << log;
    // Searching from one past the first box finds a second one if there is any.
    EXPECT_EQ(log.find("msgbox", at + 1), std::string::npos) << log;
    delete session;
}

TEST_F(HostileTest, AFloodWaitsForLaterPassesAndStopsAtTheQueueLimit) {
    WEXO* session = Client();
    Chat chat;
    session->SetChatWindow(&chat);
    handler_->ready = 0;  // game messages wait in the queue
    for (int i = 0; i < 300; ++i) FakeGaming().Push(1, SM_GAMEMESSAGE1, "");
    Pass(session);
    // One pass takes no more than its share of frames. The rest stay with the library, as the next
    // check shows, so a flood cannot keep the pass from ending.
    EXPECT_EQ(session->QueuedCount(), kWexoFramesPerPass);
    EXPECT_EQ(FakeGaming().frames.size(), 300u - kWexoFramesPerPass);
    // Six passes in all take the 300 frames from the library. The queue still stops at the limit
    // for one sender, and what comes beyond it is dropped with a trace.
    for (int i = 0; i < 5; ++i) Pass(session);
    EXPECT_TRUE(FakeGaming().frames.empty());
    EXPECT_EQ(session->QueuedCount(), kWexoQueuedPerSender);
    EXPECT_NE(g_trace.find("*** Dropping a message of kind 19 from 1: too many of its messages wait"), std::string::npos);
    // Another player is not held up by the flooder.
    FakeGaming().Push(2, SM_CHAT, std::string("still here\0", 11));
    Pass(session);
    // The limit is counted for each sender, and chat does not wait for the handler to be ready.
    // Slot 2's line is therefore shown in one pass while slot 1's messages are still queued.
    EXPECT_EQ(chat.lines, std::vector<std::string>{"2 still here"});
    delete session;
}

TEST_F(HostileTest, ALibraryThatMisreportsCannotHoldThePassOrIndexOutsideTheTable) {
    WEXO* session = Client();
    // The pass has to come back although the library goes on announcing a frame, and nothing may
    // be counted as received.
    FakeGaming().checkAlwaysWaiting = true;  // says a frame waits, has none
    Pass(session);
    EXPECT_EQ(session->GetReceivedCount(), 0);
    FakeGaming().checkAlwaysWaiting = false;
    // An arrival outside the table, or an own number outside it, is a lost connection.
    FakeGaming().connectStatus = 2;
    // The slots run from 0 to 7, so 8 is the first number past the table.
    FakeGaming().newIndex = 8;
    Pass(session);
    EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{40009});
    FakeGaming().connectStatus = 1;
    FakeGaming().own = 9;
    session->RefreshPlayers();
    Pass(session);
    // PostedCommands takes the messages out as it reads them, so this is a second command and not
    // the first seen again.
    EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{40009});
    EXPECT_EQ(session->IsPlayerPresent(9), 0);
    // A slot outside the table gives an empty name, not a null pointer, so callers can use the
    // result as text.
    EXPECT_STREQ(session->GetPlayerName(-1), "");
    // A name the library did not end is cut at the table's width.
    FakeGaming().own = 0;
    FakeGaming().names[1] = std::string(100, 'n');
    session->RefreshPlayers();
    // 63 characters and the ending zero make 64, however long the library's name is.
    EXPECT_EQ(std::string(session->GetPlayerName(1)).size(), 63u);
    delete session;
}

}  // namespace
