/*
 * Drives the client's room changes, its menu commands for leaving and its check of the user file,
 * all through the manager that Manager() hands out and builds again after a test has deleted it. A
 * room is entered in two steps: RequestRoom records a pending number and SwitchRoom acts on it, so
 * a test can look at either stage. Message boxes go to AnswerBox, which leaves its texts in
 * g_boxes and answers with g_answer, and attempts to start a program are looked up in the loop
 * log. Sessions, command line and box handler are global state, so tests set them and put them
 * back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "client/game/CardGameRoom.h"
#include "client/game/ClientMenuCommands.h"
#include "client/game/StartRoom.h"
#include "client/wexo/WexoServices.h"
#include "client/window/ClientMainWindow.h"
#include "tests/client/game/ClientGameTestSupport.h"

namespace {

using namespace clientgametest;

// A card room whose game has begun (or not), for the leave question.
class GameRoom : public CardGameRoom {
public:
    // With no session in room 10, a value of 1 lets ConfirmLeaveGame answer 1 without a box, and
    // the default 0 makes it ask.
    std::int32_t MayStartNewGameWithoutAsking() override { return notStarted_; }
    std::int32_t notStarted_ = 0;
};

class ClientRoomsTest : public ClientGameFixture {
protected:
    void SetUp() override {
        ClientGameFixture::SetUp();
        app_->SetWindow(&window_);
        // These globals outlive a test, so boxes and answers left by an earlier one must be reset
        // before anything can raise a box.
        g_boxes.clear();
        g_answer = IDYES;
        SetGameMessageBox(AnswerBox);
        Manager().SetTick(10);
    }
    void TearDown() override {
        // The manager goes first, while the window and the box handler it may use are still in
        // place. The pointer is cleared because a later Manager() call would otherwise hand out
        // the deleted object.
        delete manager_;
        manager_ = nullptr;
        app_->SetWindow(nullptr);
        SetGameMessageBox(nullptr);
        SetClientCommandLine("");
        ClientGameFixture::TearDown();
    }
    // Enters the room as the main loop would.
    void Enter(std::int32_t number) {
        // Requesting alone only sets the pending number; the room object is made by the switch,
        // which may itself leave a new request behind, as room 9002 does with 9008.
        Manager().RequestRoom(number);
        Manager().SwitchRoom();
    }

    ClientMainWindow window_;
};

TEST_F(ClientRoomsTest, TheStartRoomLeadsOnWithTheUserFileAndQuitsWithoutIt) {
    Enter(9002);
    EXPECT_NE(CurrentStartRoom(), nullptr);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"Error|Your copy of Kelvo Rallon is corrupted.  Please reinstall."});
    EXPECT_TRUE(Manager().IsQuitting());

    // The first manager is already quitting, so the second half needs a new one to show that a
    // good file leaves that state unset.
    delete manager_;
    manager_ = nullptr;
    g_boxes.clear();
    WriteRecordFile("velkuser.log", "You");
    Enter(9002);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_FALSE(Manager().IsQuitting());
    EXPECT_EQ(Manager().GetPendingRoom(), 9008);
}

TEST_F(ClientRoomsTest, CheckUserFileTakesOnlyTheOwnRecordAndAcceptsAShortOne) {
    const struct {
        const char* name;
        std::size_t size;
        std::int32_t result;
    } cases[] = {{nullptr, 0, 0}, {"Bob", 4864, 0}, {"you", 4864, 0}, {"You", 4864, 1}, {"You", 100, 1}, {"You", 0, 0}};
    for (const auto& c : cases) {
        // The file of the previous case must go, or the row without a name would find it.
        std::filesystem::remove("velkuser.log");
        if (c.name) WriteRecordFile("velkuser.log", c.name, c.size);
        UserRecord& current = Manager().GetUserRecord();
        // The pattern makes both outcomes visible: a refused file must leave every byte it had,
        // here seen at byte 0, while an accepted one must replace even the bytes it does not
        // contain.
        std::memset(current.Bytes(), 0x77, kUserRecordSize);
        EXPECT_EQ(StartRoom::CheckUserFile(), c.result) << (c.name ? c.name : "missing") << " " << c.size;
        char name[16];
        Manager().GetUserName(name);
        if (c.result) {
            EXPECT_STREQ(name, "You");
            // The part the file lacks is 0, not what the record held before.
            EXPECT_EQ(current.GetByte(4863), 0);
            // This field lies beyond the first 100 bytes. A whole file brings its default of 1,
            // and the file of 100 bytes leaves it 0.
            EXPECT_EQ(current.GetInt32(UserRecord::kGameFlags), c.size > 100 ? 1 : 0);
        } else {
            EXPECT_EQ(current.GetByte(0), 0x77);
        }
    }
}

TEST_F(ClientRoomsTest, RoomNineThousandGoesToTheEntryRoomWithASessionAndElseToTheLastRoom) {
    FakeSession session;
    SetCurrentNetworkSession(&session);
    Manager().RequestRoom(9000);
    EXPECT_EQ(Manager().GetPendingRoom(), 9008);
    // The session lives on the stack, so the global pointer is cleared before the test ends. It
    // also shows that 9000 is turned into 9008 at the request only while a session exists; without
    // one it stays pending as 9000.
    SetCurrentNetworkSession(nullptr);
    Manager().RequestRoom(9000);
    EXPECT_EQ(Manager().GetPendingRoom(), 9000);

    WriteRecordFile("velkuser.log", "You");
    Manager().GetUserRecord().SetInt32(UserRecord::kLastRoom, 9010);
    // Here the switch, not the request, replaces 9000 with the last room in the record, which is
    // why the record can still be changed after RequestRoom.
    Manager().SwitchRoom();
    EXPECT_EQ(Manager().GetRoomNumber(), 9010);
    EXPECT_NE(CurrentStartRoom(), nullptr);
    // The network rooms stand in as plain client rooms until they are built.
    Enter(9008);
    EXPECT_EQ(CurrentStartRoom(), nullptr);
    EXPECT_EQ(Manager().GetRoomNumber(), 9008);
    EXPECT_NE(Manager().GetRoom(), nullptr);
}

TEST_F(ClientRoomsTest, RoomNineThousandWritesTheRecordToItsOwnFileOrSkipsAnUnwritableOne) {
    WriteRecordFile("velkuser.log", "Ann");  // the start room will not take it: its box is answered
    UserRecord& record = Manager().GetUserRecord();
    record.SetText(UserRecord::kName, UserRecord::kNameSize, "Ann");
    record.SetText(UserRecord::kFileName, UserRecord::kFileNameSize, "user3.log");
    record.SetInt32(UserRecord::kTalkativeness, 12);
    Enter(9000);
    const std::vector<std::uint8_t> written = ReadBytes("user3.log");
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kUserRecordSize));
    EXPECT_EQ(std::memcmp(written.data(), record.Bytes(), kUserRecordSize), 0);

    // A directory of that name cannot be opened as a file for writing, which makes the save fail
    // on purpose.
    std::filesystem::create_directory("user4.log");
    record.SetText(UserRecord::kFileName, UserRecord::kFileNameSize, "user4.log");
    g_boxes.clear();
    delete manager_;
    manager_ = nullptr;
    // The rebuilt manager starts with a record of its own, so the file name has to be set again
    // before entering.
    Manager().GetUserRecord().SetText(UserRecord::kFileName, UserRecord::kFileNameSize, "user4.log");
    Enter(9000);
    EXPECT_EQ(Manager().GetRoomNumber(), 9000);
    // Only the start room's own box: the failed write says nothing.
    EXPECT_EQ(g_boxes.size(), 1u);
}

TEST_F(ClientRoomsTest, LeavePokerRestartsTheMainProgramUnlessALaterExitReplacedIt) {
    // The command line is what gets started on leaving. No program has this name, so the test
    // relies on the attempt written to the log and not on a running process.
    SetClientCommandLine("nosuch-main-program -relogin");
    OnClientMenuCommand(40051);
    EXPECT_EQ(GetLastLeaveCommand(), 40051);
    g_answer = IDNO;
    // Answering No cancels the quit but keeps 40051 as the last leave command; only the later
    // 40011 replaces it, and with that one the quit starts nothing.
    Manager().ConfirmQuit(false);
    EXPECT_EQ(GetLastLeaveCommand(), 40051);
    EXPECT_FALSE(Manager().IsQuitting());
    OnClientMenuCommand(40011);
    EXPECT_EQ(GetLastLeaveCommand(), 40011);
    g_answer = IDYES;
    const std::size_t mark = looptest::LogMark();
    Manager().ConfirmQuit(false);
    EXPECT_TRUE(Manager().IsQuitting());
    EXPECT_EQ(looptest::LogSince(mark).find("\texec\t"), std::string::npos);

    for (std::int32_t command : {40051, 40009}) {
        delete manager_;
        manager_ = nullptr;
        // Called only to build the new manager, since OnClientMenuCommand takes none and needs a
        // current one.
        Manager();
        int deleted = 0;
        // On the heap because command 40009 deletes the session itself, which the counter then
        // proves.
        SetCurrentNetworkSession(new CountedSession(&deleted));
        const std::size_t before = looptest::LogMark();
        OnClientMenuCommand(command);
        // Command 40051 still needs the quit to be confirmed, while 40009 has to be quitting by
        // the time it returns.
        if (command == 40051) Manager().ConfirmQuit(false);
        EXPECT_TRUE(Manager().IsQuitting()) << command;
        EXPECT_NE(looptest::LogSince(before).find("\texec\tnosuch-main-program -relogin\t"), std::string::npos) << command;
        // A lost connection deletes the session and asks nothing.
        if (command == 40009) {
            EXPECT_EQ(deleted, 1);
            EXPECT_EQ(CurrentNetworkSession(), nullptr);
        } else {
            delete CurrentNetworkSession();
        }
    }
    // Without a restart command nothing is started.
    SetClientCommandLine("");
    delete manager_;
    manager_ = nullptr;
    Manager();
    const std::size_t before = looptest::LogMark();
    OnClientMenuCommand(40009);
    EXPECT_EQ(looptest::LogSince(before).find("\texec\t"), std::string::npos);
}

TEST_F(ClientRoomsTest, LeavingAGameAsksOnlyWhenOneIsInProgress) {
    auto* room = new GameRoom;
    // Sets the pending room to -1, so that a command which is refused can be told from one that
    // requested a room.
    Manager().RequestRoom(-1);
    Manager().Install(room);
    Manager().SetCurrentRoomNumber(10);
    room->notStarted_ = 1;
    EXPECT_EQ(ConfirmLeaveGame(), 1);
    EXPECT_TRUE(g_boxes.empty());
    room->notStarted_ = 0;
    g_answer = IDNO;
    EXPECT_EQ(ConfirmLeaveGame(), 0);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Leaving|You have a game of Poker in progress.  Are you sure you want\nto leave?");
    // With No as the answer the command must drop its request, so -1 remains. The same question
    // answered Yes lets 40066 through to room 1.
    OnClientMenuCommand(40047);
    EXPECT_EQ(Manager().GetPendingRoom(), -1);
    g_answer = IDYES;
    OnClientMenuCommand(40066);  // Cribbage
    EXPECT_EQ(Manager().GetPendingRoom(), 1);

    // A network game's poker room leaves at once; elsewhere it asks even with a session.
    FakeSession session;
    SetCurrentNetworkSession(&session);
    g_boxes.clear();
    EXPECT_EQ(ConfirmLeaveGame(), 1);
    OnClientMenuCommand(40047);
    EXPECT_EQ(Manager().GetPendingRoom(), 9008);
    // The box names the game by room number, 3 for Spades, although the installed room object is
    // the same. The single entry in g_boxes also proves that the two leaves from room 10 just
    // before asked nothing.
    Manager().SetCurrentRoomNumber(3);
    room->notStarted_ = 1;
    EXPECT_EQ(ConfirmLeaveGame(), 1);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"Leaving|You have a game of Spades in progress.  Are you sure you want\nto leave?"});
    SetCurrentNetworkSession(nullptr);
}

TEST_F(ClientRoomsTest, RoomCommandsRequestTheirRooms) {
    const struct {
        std::int32_t command, room;
    } cases[] = {{40002, 9008}, {40008, 9000}, {40092, 9006}, {40056, 3}, {40064, 11}, {40065, 8}, {40067, 7},
                 {40068, 6},    {40069, 2},    {40070, 0},    {40071, 4}, {40072, 10}, {40073, 5}, {40075, 9}};
    for (const auto& c : cases) {
        // Without this reset a command that does nothing could pass on the room left by the row
        // before. No session is set, so 40008 keeps its 9000.
        Manager().RequestRoom(-1);
        OnClientMenuCommand(c.command);
        EXPECT_EQ(Manager().GetPendingRoom(), c.room) << c.command;
    }
    EXPECT_TRUE(g_boxes.empty());  // no room of a game in progress
}

}  // namespace
