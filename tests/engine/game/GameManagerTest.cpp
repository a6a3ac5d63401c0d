/*
 * Drives the game manager without its real rooms or player roster and checks which room it picks,
 * what it saves and how it quits. The constructor reads the settings, loads the roster and leaves
 * a pending room; SwitchRoom then has the room factory build it; the destructor writes options and
 * players back. Recording factories and a fake roster note the calls, and settings live in the
 * test application's memory. Settings, switches and factories must therefore be in place before a
 * manager is built, and inner blocks end its life before the written results are checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/game/PlayerRosterService.h"
#include "engine/game/ProgramServices.h"
#include "engine/script/Script.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::BareRoom;
using looptest::DrivenManager;
using looptest::TestApplication;

struct Built {
    int number;
    int scheme;
};
// One entry for each room the factory was asked for, oldest first, holding the number and scheme
// as the manager passed them.
std::vector<Built> g_built;

Room* RecordingFactory(std::int32_t number, std::int32_t scheme) {
    g_built.push_back({number, scheme});
    return new BareRoom;
}

// A roster that remembers what the manager asked of it.
class FakeRoster : public PlayerRosterService {
public:
    std::int32_t LoadAll() override {
        ++loads_;
        return 0;
    }
    std::int32_t SaveDirty() override {
        ++saves_;
        return 0;
    }
    // The table pointer is kept only for comparison. It is dead by the time the test looks at it,
    // so it must not be followed.
    std::int32_t SaveWithSavedGame(std::int16_t player, EngineObject* table) override {
        savedPlayer_ = player;
        savedTable_ = table;
        return 0;
    }
    std::int32_t CheckHallStatus(std::int16_t) override { return hall_; }
    std::int32_t GetCash(std::int16_t) const override { return 0; }
    void SetCash(std::int16_t, std::int32_t, std::int32_t) override {}
    int loads_ = 0;
    // What the last roster saw when it was written (it is deleted with the manager).
    static inline int saves_ = 0;
    // -99 means that no save with a game took place; the tests use players 0 and 3.
    static inline int savedPlayer_ = -99;
    static inline EngineObject* savedTable_ = nullptr;
    static inline std::int32_t hall_ = 0;
    static inline FakeRoster* last_ = nullptr;
};

PlayerRosterService* MakeFakeRoster(const char*) {
    FakeRoster::last_ = new FakeRoster;
    return FakeRoster::last_;
}

class GameManagerTest : public ::testing::Test {
protected:
    // The switches and the roster's static records outlive each test, so they are reset here, and
    // the factories are set before the test body can build a manager.
    void SetUp() override {
        g_built.clear();
        g_relogin = false;
        g_startInNetPlay = false;
        g_win32s = false;
        g_helpFileMissing = false;
        FakeRoster::hall_ = 0;
        FakeRoster::saves_ = 0;
        FakeRoster::savedPlayer_ = -99;
        FakeRoster::savedTable_ = nullptr;
        SetRoomFactory(RecordingFactory);
        SetPlayerRosterFactory(MakeFakeRoster);
    }
    void TearDown() override {
        SetRoomFactory(nullptr);
        SetPlayerRosterFactory(nullptr);
        g_relogin = false;
        g_startInNetPlay = false;
        g_win32s = false;
    }
    // A member of the fixture, so it outlives every manager built in a test body; their
    // destructors still write settings to it.
    TestApplication app_;
};

TEST_F(GameManagerTest, StartRoomFollowsSettingsAndSwitches) {
    struct Case {
        const char* skipMovie;  // null: key absent
        const char* room;       // null: key absent
        bool relogin;
        bool netPoker;
        bool win32s;
        int expected;
    };
    // Each row shows what wins. "yES" skips the movie whatever its case (9008), and without a key
    // the movie room 9002 comes first. A relogin overrides "No". Network play beats a stored room,
    // giving 9020 and not 1234, while a stored 9022 beats SkipMovie. The last two rows show that
    // g_win32s only changes the default: with no key it gives 9008, but an explicit "No" still
    // leads to 9002.
    const Case cases[] = {
        {"yES", nullptr, false, false, false, 9008},   {nullptr, nullptr, false, false, false, 9002},
        {"No", nullptr, true, false, false, 9008},     {nullptr, "1234", false, true, false, 9020},
        {nullptr, "1234", false, false, false, 1234},  {"Yes", "9022", false, false, false, 9022},
        {nullptr, nullptr, false, false, true, 9008},  {"No", nullptr, false, false, true, 9002},
    };
    for (const Case& c : cases) {
        // Clears what the previous row stored, so that a null really means an absent key.
        app_.Memory().values_.clear();
        if (c.skipMovie) app_.Memory().PutString("SkipMovie", c.skipMovie);
        if (c.room) app_.Memory().PutString("Room", c.room);
        g_relogin = c.relogin;
        g_startInNetPlay = c.netPoker;
        g_win32s = c.win32s;
        // A new manager for each row, because the start room is chosen during construction.
        DrivenManager<PokerGameManager> manager;
        EXPECT_EQ(manager.GetPendingRoom(), c.expected) << (c.skipMovie ? c.skipMovie : "-") << " " << (c.room ? c.room : "-");
        EXPECT_TRUE(g_noPlayerChosen);
    }
}

TEST_F(GameManagerTest, UnknownRoomsAndColourSchemesReachTheFactoryAsTheCardTable) {
    app_.Memory().PutString("Room", "1234");
    app_.Memory().PutString("ColorScheme", "7");
    DrivenManager<PokerGameManager> manager;
    manager.SwitchRoom();
    ASSERT_EQ(g_built.size(), 1u);
    EXPECT_EQ(g_built[0].number, 1234);
    // Scheme 7 is replaced by 0, while the room number 1234 reaches the factory unchanged.
    EXPECT_EQ(g_built[0].scheme, 0);
    EXPECT_EQ(manager.GetRoomNumber(), 1234);
    ASSERT_NE(manager.GetRoom(), nullptr);
    EXPECT_EQ(static_cast<BareRoom*>(manager.GetRoom())->inits_, 1);

    // The manager already exists, so getting 3 below shows that the scheme is read at each switch
    // and not once at the start.
    app_.Memory().PutString("ColorScheme", "3");
    manager.RequestRoom(9008);
    manager.SwitchRoom();
    EXPECT_EQ(g_built.back().scheme, 3);
    EXPECT_EQ(manager.GetPreviousRoomNumber(), 1234);
}

TEST_F(GameManagerTest, HallStatusTurnsTheAtmIntoTheCardTable) {
    app_.Memory().PutString("Room", "9022");
    DrivenManager<PokerGameManager> manager;
    manager.SwitchRoom();
    EXPECT_EQ(g_built.back().number, 9022);  // no current player: no hall test

    // The hall test needs both a current player and a nonzero answer. With both, the request for
    // 9022 is turned into 9008, and the answer is kept in g_hallResult.
    FakeRoster::hall_ = 2;
    manager.SetCurrentPlayer(0, "Alice");
    manager.RequestRoom(9022);
    manager.SwitchRoom();
    EXPECT_EQ(g_built.back().number, 9008);
    EXPECT_EQ(manager.GetRoomNumber(), 9008);
    EXPECT_EQ(g_hallResult, 2);

    // Other rooms are not tested.
    manager.RequestRoom(9026);
    manager.SwitchRoom();
    EXPECT_EQ(g_built.back().number, 9026);
}

TEST_F(GameManagerTest, OptionsAreRangeCheckedAndWrittenBackWithTheRoster) {
    app_.Memory().PutString("CardSpeed", "12");
    app_.Memory().PutString("Attitude", "7");
    app_.Memory().PutString("Sex", "5");
    {
        DrivenManager<PokerGameManager> manager;
        // The stored "12" is refused and reads as 2, and "5" for Sex reads as 1, while the
        // attitude of 7 is accepted.
        EXPECT_EQ(manager.GetCardSpeed(), 2);
        EXPECT_EQ(manager.GetAttitude(), 7);
        EXPECT_EQ(manager.GetSex(), 1);
        EXPECT_EQ(FakeRoster::last_->loads_, 1);
        manager.SetCardSpeed(9);
    }
    EXPECT_EQ(app_.Memory().values_["CardSpeed"], "9");
    // The corrected value replaces the stored "5", although the test never set this option.
    EXPECT_EQ(app_.Memory().values_["Sex"], "1");

    // Without the help file the attitude reads 0 and is neither read nor written.
    g_helpFileMissing = true;
    // With the key gone beforehand, its absence at the end proves that the destructor wrote
    // nothing, even after SetAttitude(5).
    app_.Memory().values_.erase("Attitude");
    {
        DrivenManager<PokerGameManager> manager;
        EXPECT_EQ(manager.GetAttitude(), 0);
        manager.SetAttitude(5);
    }
    EXPECT_FALSE(app_.Memory().Has("Attitude"));
}

TEST_F(GameManagerTest, AWaitingSavedGameIsWrittenWithTheCurrentPlayerElseTheChangedPlayers) {
    struct Table : EngineObject {
        // The flag must outlive the manager, which deletes the table in its destructor; both flags
        // are therefore declared outside the inner block.
        explicit Table(bool* d) : d_(d) {}
        ~Table() override { *d_ = true; }
        bool* d_;
    };
    bool savedDeleted = false;
    bool snapshotDeleted = false;
    EngineObject* saved = nullptr;
    {
        DrivenManager<PokerGameManager> manager;
        manager.SetCurrentPlayer(3, "Bob");
        EXPECT_STREQ(manager.GetPlayerName(), "Bob");
        saved = new Table(&savedDeleted);
        manager.SetSavedGame(saved);
        manager.SetTableSnapshot(new Table(&snapshotDeleted));
    }
    EXPECT_EQ(FakeRoster::savedPlayer_, 3);
    EXPECT_EQ(FakeRoster::savedTable_, saved);
    // The two ways of saving exclude each other: with a saved game waiting, SaveDirty is not
    // called. The second manager has none, and there the count goes to 1.
    EXPECT_EQ(FakeRoster::saves_, 0);
    EXPECT_TRUE(savedDeleted);
    EXPECT_TRUE(snapshotDeleted);

    { DrivenManager<PokerGameManager> manager; }
    EXPECT_EQ(FakeRoster::saves_, 1);
}

// A room script attached in Init runs its first step in the same pass.
class InitScript : public Script {
public:
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        ++steps_;
    }
    // Static, so that the count can be reset before any script exists and read without reaching
    // into the room.
    static inline int steps_ = 0;
};

class ScriptedRoom : public BareRoom {
public:
    void Init() override {
        BareRoom::Init();
        // Attached while the room is still being set up, which is the case under test: the first
        // Update after SwitchRoom must already enter state 0, once and not twice.
        SetScript(new InitScript);
    }
};

Room* ScriptedFactory(std::int32_t, std::int32_t) { return new ScriptedRoom; }

TEST_F(GameManagerTest, ARoomScriptSetInInitRunsInThePassThatBuiltTheRoom) {
    SetRoomFactory(ScriptedFactory);
    InitScript::steps_ = 0;
    DrivenManager<PokerGameManager> manager;
    manager.SetTick(300);
    manager.SwitchRoom();
    manager.GetRoom()->Update();
    EXPECT_EQ(InitScript::steps_, 1);
    EXPECT_EQ(manager.GetRoom()->GetScript()->GetState(), 0);
}

}  // namespace

namespace {

int Occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    // Moves on by one character after a match, so overlapping matches would be counted as well.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST_F(GameManagerTest, TheQuitQuestionAnsweredNoStaysAndYesLeadsToTheExitRoomWhereItEndsTheLoop) {
    DrivenManager<PokerGameManager> manager;
    manager.SwitchRoom();
    const std::int32_t room = manager.GetRoomNumber();
    const std::size_t mark = looptest::LogMark();
    app_.RequestQuit();
    // The answer is queued before the question, because ConfirmQuit shows its box and takes the
    // reply within the same call.
    PlatformInjectInput("answer no");
    manager.ConfirmQuit(false);
    EXPECT_FALSE(app_.QuitRequested());
    // -1 means that no room change is waiting. Answering no also withdraws the application's quit
    // request made above.
    EXPECT_EQ(manager.GetPendingRoom(), -1);
    EXPECT_EQ(manager.GetRoomNumber(), room);
    EXPECT_FALSE(manager.IsQuitting());

    PlatformInjectInput("answer yes");
    manager.ConfirmQuit(false);
    // Outside the exit room a yes only requests room 9004. The manager starts quitting when the
    // question is answered yes again in that room.
    EXPECT_EQ(manager.GetPendingRoom(), 9004);
    EXPECT_FALSE(manager.IsQuitting());
    manager.SwitchRoom();
    PlatformInjectInput("answer yes");
    manager.ConfirmQuit(false);  // in the exit room
    EXPECT_TRUE(manager.IsQuitting());
    // Once quitting, nothing more is asked.
    manager.ConfirmQuit(false);
    EXPECT_TRUE(manager.IsQuitting());
    const std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("msgbox\tQuitting\tAre you sure you want to quit?\tno"), std::string::npos) << log;
    // Four calls give three boxes: one answered no and two yes. The last call, made while already
    // quitting, shows none, and so no answer was queued for it.
    EXPECT_EQ(Occurrences(log, "\tmsgbox\t"), 3) << log;
    EXPECT_EQ(Occurrences(log, "quit?\tyes"), 2) << log;
}

TEST_F(GameManagerTest, AForcedQuitAsksNothing) {
    DrivenManager<PokerGameManager> manager;
    const std::size_t mark = looptest::LogMark();
    manager.ConfirmQuit(true);
    // Forcing skips the exit room as well as the question: the manager is quitting at once,
    // without any SwitchRoom.
    EXPECT_TRUE(manager.IsQuitting());
    EXPECT_EQ(looptest::LogSince(mark).find("msgbox"), std::string::npos);
}

}  // namespace
