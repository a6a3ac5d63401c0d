// Binding the two libraries by name: every outcome with its box or silence, for both revisions.
#include <unistd.h>

#include <fstream>

#include "tests/client/wexo/WexoTestSupport.h"

namespace {

using wexotest::g_boxes;
using wexotest::Handler;
using wexotest::WexoTest;

using wexotest::MainSession;

// A folder holding the fake validation library and a network library that cannot be loaded.
std::string BrokenNetworkFolder() {
    // mkdir's result is ignored because the folder may remain from an earlier run.
    const std::string folder = std::string(ZARN_FAKE_GAMING_DIR) + "/broken";
    ::mkdir(folder.c_str(), 0755);
    // symlink refuses a name that already exists, so the old link has to go first. The link gives
    // this folder a working validation library, which leaves the network library as the only cause
    // of failure.
    const std::string validation = folder + "/libkvtvalid.so";
    ::unlink(validation.c_str());
    EXPECT_EQ(::symlink((std::string(ZARN_FAKE_GAMING_DIR) + "/full/libkvtvalid.so").c_str(), validation.c_str()), 0);
    // The file exists but holds plain text, so loading it fails in a different way from a missing
    // file, and the message differs too. The temporary stream closes at the end of the statement,
    // before anything tries to load the file.
    std::ofstream(folder + "/libmarbeknw.so") << "not a library";
    return "broken";
}

TEST_F(WexoTest, BindingOutcomesOfBothRevisions) {
    struct Case {
        const char* what;
        std::string folder;
        int validateResult;
        int initializeResult;
        bool clientConnects, mainConnects;
        const char* clientBox;  // text and caption, "" for silence
        const char* clientCaption;
        const char* mainLog;  // the main program's plain box in the platform log, "" for none
    };
    // The 17-entry row is the one where the two programs part: the main session connects and the
    // client does not. Validation results 1 and 0 both let the session connect, while -1 stops it
    // without a box.
    const Case cases[] = {
        {"all 22 entries", "full", 1, 1, true, true, "", "", ""},
        {"the 19 required", "required", 1, 1, true, true, "", "", ""},
        {"17: enough for the main program only", "main", 1, 1, false, true, "", "", ""},
        {"a required entry missing", "short", 1, 1, false, false, "", "", ""},
        {"no validation entry", "novalidate", 1, 1, false, false, "", "", ""},
        {"validation failed", "full", -1, 1, false, false, "", "", ""},
        {"validation says anything else: go on", "full", 0, 1, true, true, "", "", ""},
        {"not initialised", "full", 1, 0, false, false, "", "", ""},
        {"no libraries", "absent", 1, 1, false, false, "Internet features can't be found.  Re-run Setup.", "Kelvo Rallon",
         "msgbox\tKelvo Brendle Poker\tInternet features can't be found. Re-run Setup."},
        {"no network library", "nonet", 1, 1, false, false, "MarbekNW.DLL could not be found.", "Network Error",
         "msgbox\tKelvo Brendle Poker\tMarbekNW.DLL could not be found."},
        {"a network library that does not load", BrokenNetworkFolder(), 1, 1, false, false,
         "Unknown error loading MarbekNW.DLL.", "Network Error", "msgbox\tNetwork Error\tUnknown error loading MarbekNW.DLL\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset has to come before the results are set and before the libraries are chosen,
        // because the close count checked below would otherwise include the previous row's
        // sessions.
        FakeGaming().Reset();
        FakeGaming().validateResult = c.validateResult;
        FakeGaming().initializeResult = c.initializeResult;
        UseLibraries(c.folder);
        g_boxes.clear();
        WEXO* client = new WEXO("KelvoPoker2", "-relogin");
        EXPECT_EQ(client->IsConnected(), c.clientConnects);
        // The session registers itself as the current one even when binding failed, so a non-null
        // current session does not mean a connected one.
        EXPECT_EQ(CurrentNetworkSession(), client);
        if (c.clientBox[0]) {
            ASSERT_EQ(g_boxes.size(), 1u);
            EXPECT_EQ(g_boxes[0].text, c.clientBox);
            EXPECT_EQ(g_boxes[0].caption, c.clientCaption);
            EXPECT_EQ(g_boxes[0].flags, MB_TASKMODAL);
        } else {
            EXPECT_TRUE(g_boxes.empty());
        }
        if (c.clientConnects) {
            EXPECT_EQ(FakeGaming().block, "fake-block");
        }
        delete client;
        EXPECT_EQ(CurrentNetworkSession(), nullptr);
        // Closing the library is paired with a successful connection: a session that never
        // connected must not close it.
        EXPECT_EQ(FakeGaming().closeCalls, c.clientConnects ? 1 : 0);

        // Zeroed so that the count checked at the end of the row belongs to the main session
        // alone.
        FakeGaming().closeCalls = 0;
        // Only log text written after this mark is searched, which keeps earlier rows' boxes out
        // of the result.
        const std::size_t mark = looptest::LogMark();
        MainSession* main = new MainSession;
        EXPECT_EQ(main->IsConnected(), c.mainConnects);
        const std::string log = looptest::LogSince(mark);
        if (c.mainLog[0]) {
            EXPECT_NE(log.find(c.mainLog), std::string::npos) << log;
        } else {
            EXPECT_EQ(log.find("msgbox"), std::string::npos) << log;
        }
        EXPECT_TRUE(g_boxes.size() <= 1u);  // the main program's boxes are the system's
        delete main;
        EXPECT_EQ(FakeGaming().closeCalls, c.mainConnects ? 1 : 0);
    }
}

TEST_F(WexoTest, ValidationGetsTheGameNameFolderAndRelaunchCommand) {
    struct Case {
        const char* commandLine;
        const char* expectedTail;
    };
    // The relaunch command joins program and arguments with exactly one space: "-relogin" gains
    // one, " -relogin" keeps its own, and an empty command line still leaves a single trailing
    // space.
    const Case cases[] = {{"-relogin", " -relogin"}, {" -relogin", " -relogin"}, {"", " "}};
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, path, sizeof path), 0u);
    const std::string program(path);
    const std::string folder = program.substr(0, program.rfind('\\') + 1);
    for (const Case& c : cases) {
        // Validation runs inside the constructor, so creating and deleting a session is enough for
        // the fake to record its arguments.
        delete new WEXO("KelvoPoker2", c.commandLine);
        EXPECT_EQ(FakeGaming().gameName, "KelvoPoker2");
        EXPECT_EQ(FakeGaming().folder, folder);
        EXPECT_EQ(FakeGaming().relaunch, program + c.expectedTail) << c.commandLine;
    }
    delete new MainSession;
    EXPECT_EQ(FakeGaming().gameName, "KelvoPoker");
    EXPECT_EQ(FakeGaming().relaunch, program + " -startNetPoker");
    EXPECT_EQ(FakeGaming().folder, folder);
}

// Kept at namespace scope because the hook below is a lambda without captures.
bool g_flagSeen = false;

TEST_F(WexoTest, TheClientRaisesTheValidationFlagAroundValidationAndAMinusTwoQuits) {
    FakeGaming().duringValidate = [] { g_flagSeen = ValidationRunning(); };
    delete new WEXO("KelvoPoker2", "");
    EXPECT_TRUE(g_flagSeen);
    EXPECT_FALSE(ValidationRunning());
    // Cleared so that the false expected after the main session comes from that session's
    // validation, which does not raise the flag.
    g_flagSeen = false;
    delete new MainSession;
    EXPECT_FALSE(g_flagSeen);

    FakeGaming().duringValidate = nullptr;
    // -2 does more than fail the connection: it also makes the manager quit, and no box is shown.
    FakeGaming().validateResult = -2;
    WEXO* session = new WEXO("KelvoPoker2", "");
    EXPECT_FALSE(session->IsConnected());
    EXPECT_TRUE(manager_.IsQuitting());
    EXPECT_TRUE(g_boxes.empty());
    delete session;
}

TEST_F(WexoTest, ResetCloseGameAndAReplacedHandler) {
    WEXO* session = Client();
    int closed = 0;
    // The counter belongs to the test, so it can still be read once the handler has been replaced.
    handler_->closed = &closed;
    // Futures go back to their handler before it closes.
    const std::string state("\x05\x00\x00\x00", 4);
    session->AddFutureState(reinterpret_cast<const std::uint8_t*>(state.data()), 4);
    EXPECT_EQ(handler_->liveNodes, 1);
    // Replacing a handler closes the old one and drops its future states, but it does not close
    // the game in the library. That happens in Reset below.
    Handler* next = new Handler;
    session->SetGameHandler(next);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(session->FutureStateCount(), 0);
    EXPECT_EQ(FakeGaming().gameCloseCalls, 0);

    session->AddIntParameter("A", 1);
    // The address only has to be non-null, so that the null check after Reset shows that the
    // window was cleared.
    session->SetChatWindow(reinterpret_cast<WexoChatWindow*>(&closed));
    session->Reset();
    EXPECT_EQ(FakeGaming().gameCloseCalls, 1);
    EXPECT_EQ(session->GetGameHandler(), nullptr);
    EXPECT_EQ(session->GetPlayerCount(), 0);
    EXPECT_EQ(session->IsPlayerPresent(1), 0);
    EXPECT_STREQ(session->GetPlayerName(1), "");
    EXPECT_EQ(session->Parameters().Length(), 0);
    EXPECT_EQ(session->GetChatWindow(), nullptr);
    // Reset ends the game and empties the player table, yet the library connection stays up.
    EXPECT_TRUE(session->IsConnected());
    session->CloseGame();  // no handler: nothing
    EXPECT_EQ(FakeGaming().gameCloseCalls, 1);
    delete session;
}

}  // namespace
