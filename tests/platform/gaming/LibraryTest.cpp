// The two libraries loaded by name, as the programs load them, playing against a client of the
// library's core in this process.
#include <cstring>

#include "tests/platform/gaming/GamingFixture.h"

namespace gaming_test {

namespace {

using Library = GamingTest;

// Outside the test because the chat callback is passed as a plain function pointer and cannot
// capture a local.
std::vector<std::pair<std::string, int>> chatLines;

// Bob plays through the loaded libraries and Alice through a client object, both in this process,
// so each side's frames and departure are checked from the other. Validation comes first, because
// its results are what the connecting call takes.
TEST_F(Library, BoundByNameTheyValidateConnectAndCarryFramesAndChat) {
    ::setenv("PLATFORM_LIBRARY_DIR", ZARN_BIN_DIR, 1);
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    ::setenv("PLATFORM_GAMING_SERVER", server_.Address().c_str(), 1);
    ::setenv("PLATFORM_GAMING_TICKET", gaming::FormatTicket(Seat(game, "Bob")).c_str(), 1);

    HMODULE validation = LoadLibraryA("KVTValid.DLL");
    ASSERT_NE(validation, nullptr);
    auto validate = reinterpret_cast<KVTValidateFn>(GetProcAddress(validation, "KVTValidate"));
    ASSERT_NE(validate, nullptr);
    char block[GAMING_BLOCK_SIZE];
    int a = 0, b = 0;
    // This fills block, a and b, which go unchanged into InitializeDLL further down. They are the
    // test's own variables, so they survive the unloading of the validation library.
    EXPECT_EQ(validate("KelvoPoker2", block, &a, &b, "C:\\KELVO\\", "C:\\KELVO\\Velkin.exe C:\\KELVO\\zarn.exe -relogin", nullptr), 1);
    FreeLibrary(validation);

    HMODULE net = LoadLibraryA("MarbekNW.DLL");
    ASSERT_NE(net, nullptr);
    const char* entries[] = {"InitializeDLL", "CloseDLL", "SendTCPMessage", "CheckForAnyTCPMessage", "PeekForTCPMessage",
                             "RecvTCPMessage", "GetNumberOfPlayers", "GetMyPlayerNumber", "GetPlayerXName",
                             "CheckGameConnectStatus", "GameClose", "GetGameOption", "CheckPlayerConnectStatus",
                             "ActivateNewPlayerX", "GetNewPlayersIndex", "WasGameRunning", "SetGameState",
                             "TellMeChatMessReceived", "TellMeSpecialChatReceived", "SetGameServerBufferData",
                             "GetGameServerBufferData", "GetGatheringPlaceHwnd"};
    // Programs look these names up at run time, so a missing or decorated export would show up
    // only there; here each one is named in the failure.
    for (const char* e : entries) EXPECT_NE(GetProcAddress(net, e), nullptr) << e;
    EXPECT_EQ(GetProcAddress(net, "Validate"), nullptr) << "only the entries are exported";
    auto init = reinterpret_cast<InitializeDLLFn>(GetProcAddress(net, "InitializeDLL"));
    auto closeDll = reinterpret_cast<CloseDLLFn>(GetProcAddress(net, "CloseDLL"));
    auto send = reinterpret_cast<SendTCPMessageFn>(GetProcAddress(net, "SendTCPMessage"));
    auto check = reinterpret_cast<CheckForAnyTCPMessageFn>(GetProcAddress(net, "CheckForAnyTCPMessage"));
    auto peek = reinterpret_cast<PeekForTCPMessageFn>(GetProcAddress(net, "PeekForTCPMessage"));
    auto recv = reinterpret_cast<RecvTCPMessageFn>(GetProcAddress(net, "RecvTCPMessage"));
    auto status = reinterpret_cast<CheckGameConnectStatusFn>(GetProcAddress(net, "CheckGameConnectStatus"));
    auto mine = reinterpret_cast<GetMyPlayerNumberFn>(GetProcAddress(net, "GetMyPlayerNumber"));
    auto option = reinterpret_cast<GetGameOptionFn>(GetProcAddress(net, "GetGameOption"));
    auto chat = reinterpret_cast<TellMeChatFn>(GetProcAddress(net, "TellMeChatMessReceived"));
    auto hwnd = reinterpret_cast<GetGatheringPlaceHwndFn>(GetProcAddress(net, "GetGatheringPlaceHwnd"));

    chatLines.clear();
    // The callback is registered before there is a connection, and the registration has to hold
    // once InitializeDLL has made one.
    EXPECT_EQ(chat(1, [](const char* text, int player) { chatLines.push_back({text, player}); }, 0, 0), 1);
    EXPECT_EQ(init(block, a, b), 1);
    // The refused second call must leave the first connection working, as everything after it
    // still uses that one.
    EXPECT_EQ(init(block, a, b), 0) << "one connection a process";
    // Alice was seated first and has 0, so Bob is 1. The slot numbers in the frame calls below
    // follow from this.
    EXPECT_EQ(mine(), 1);
    char value[256];
    EXPECT_EQ(option("Money", value), 1);
    EXPECT_STREQ(value, "3");
    EXPECT_EQ(hwnd(), nullptr);
    EXPECT_EQ(status(), 0);
    ASSERT_TRUE(g_.Start(game, 2, 5000));
    ASSERT_TRUE(Until([&] { return status() == 1; }));

    // The message holds three zero bytes and one above 0x7F, eight in all, so it arrives whole
    // only if the length is used and not a terminating NUL.
    EXPECT_EQ(send("\x03\0\0\0\x80hey", 8), 1);
    EXPECT_EQ(NextFrame(*alice, 1), std::string("\x03\0\0\0\x80hey", 8));
    ASSERT_EQ(alice->Send("back", 4), 1);
    ASSERT_TRUE(Until([&] { return check() == 0; }));
    char head[256];
    EXPECT_EQ(peek(head, 256, 0), 4);
    // Slot 1 is Bob's own, which gives -2, while a slot that merely has no frame waiting gives -1.
    EXPECT_EQ(peek(head, 256, 1), -2);
    char frame[4];
    EXPECT_EQ(recv(frame, 4, 0), 4);
    EXPECT_EQ(std::string(frame, 4), "back");

    ASSERT_TRUE(g_.Say(game, 0, "good luck"));
    // Chat is delivered during the library's calls, so the loop has to keep calling check for the
    // line to arrive.
    ASSERT_TRUE(Until([&] {
        check();
        return !chatLines.empty();
    }));
    EXPECT_EQ(chatLines[0], (std::pair<std::string, int>{"good luck", 0}));

    // Closing comes before the unloading: the entries are still called afterwards, and status then
    // answers -1. Alice must see Bob gone within a second.
    EXPECT_EQ(closeDll(), 1);
    EXPECT_EQ(status(), -1);
    EXPECT_TRUE(Until([&] { return alice->PlayerStatus(1) == -1; }, 1000));
    FreeLibrary(net);
    ::unsetenv("PLATFORM_GAMING_SERVER");
    ::unsetenv("PLATFORM_GAMING_TICKET");
}

}  // namespace

}  // namespace gaming_test
