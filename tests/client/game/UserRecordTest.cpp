/*
 * Pins down the layout of the user record and the manager's way of reading, changing, finding and
 * creating it. Most tests write bytes at fixed offsets and read them through an accessor, or the
 * other way round, so moving a field breaks them just as it would break files already on disk. The
 * fixed parts come first, and from byte 1024 follow 15 game blocks of 256 bytes, ending at 1024 +
 * 15 * 256 = 4864. Settings are taken up when a manager is built, so those tests delete it and let
 * Manager() make the next one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/client/game/ClientGameTestSupport.h"

namespace {

using clientgametest::ClientGameFixture;
using clientgametest::WriteRecordFile;

class UserRecordTest : public ClientGameFixture {};

TEST_F(UserRecordTest, ANewRecordHoldsTheDefaultsAtTheirOffsetsAndZeroElsewhere) {
    UserRecord record;
    // The filler shows up any byte that MakeUserRecord fails to write, which a record that was
    // zero already would hide.
    std::memset(record.Bytes(), 0xAB, kUserRecordSize);
    ClientGameManager::MakeUserRecord(record);
    const struct {
        std::int32_t offset, width, value;
    } fields[] = {{16, 1, 255},    {32, 4, 1},     {36, 4, 0},     {40, 4, 1},    {44, 4, 1},    {48, 4, 4},
                  {52, 4, 7},      {56, 4, -1},    {60, 4, 4007},  {64, 4, 27001}, {68, 4, 2800}, {72, 4, 9000},
                  {76, 1, 0},      {77, 1, 1},     {476, 1, 1},    {480, 4, 1},   {556, 4, 1},   {560, 4, 0},
                  {564, 4, 1},     {568, 4, 1},    {572, 2, 30},   {574, 2, 5},   {576, 4, -1},  {580, 4, -1},
                  {688, 4, -1},    {692, 4, -1},   {696, 2, 5},    {724, 2, 5}};
    std::vector<bool> listed(kUserRecordSize, false);
    for (const auto& f : fields) {
        const std::int32_t got = f.width == 1 ? record.GetByte(f.offset)
                                 : f.width == 2 ? record.GetInt16(f.offset)
                                                : record.GetInt32(f.offset);
        EXPECT_EQ(got, f.value) << "offset " << f.offset;
    }
    // Little-endian on disk.
    EXPECT_EQ(record.Bytes()[64], 27001 & 0xFF);
    // 27001 is 105 * 256 + 121, so byte 64 holds 121 and byte 65 holds 105.
    EXPECT_EQ(record.Bytes()[65], 27001 >> 8);
    // Everything the table does not fill stays 0: the texts, the gaps and the game blocks.
    auto mark = [&](std::int32_t from, std::int32_t to) {
        // The end is exclusive: mark(16, 17) covers byte 16 alone.
        for (std::int32_t i = from; i < to; ++i) listed[i] = true;
    };
    // Marked ranges are excused from the zero check. Still checked are bytes 0-15, 17-31, 76,
    // 477-479, 560-563 and everything from 726 on, so a new default in one of these needs a range
    // here as well as a row above.
    mark(16, 17);
    mark(32, 76);
    mark(77, 477);
    mark(480, 560);
    mark(564, 576);
    mark(576, 726);
    for (std::int32_t i = 0; i < kUserRecordSize; ++i) {
        if (!listed[i]) {
            ASSERT_EQ(record.Bytes()[i], 0) << "offset " << i;
        }
    }
}

// In these rows kind 2 gives 20 per step but at least 60: speed 3 gives 60 and speed 4 gives 80.
// Kind 1 has no such floor at speed 0, kind 0 turns from 0 to 1 between speeds 4 and 5, and kinds
// 3 and 12 return the stored number.
TEST_F(UserRecordTest, AnimationSpeedKindsScaleTheStoredSpeed) {
    const struct {
        std::int32_t speed, kind, value;
    } cases[] = {{0, 2, 60}, {1, 2, 60}, {2, 2, 60}, {3, 2, 60}, {4, 2, 80}, {9, 2, 180}, {4, 0, 0}, {5, 0, 1},
                 {3, 1, 60}, {0, 1, 0},  {7, 3, 7},  {7, 12, 7}};
    for (const auto& c : cases) {
        Manager().GetUserRecord().SetInt32(UserRecord::kAnimationSpeed, c.speed);
        EXPECT_EQ(Manager().GetAnimationSpeed(c.kind), c.value) << c.speed << " kind " << c.kind;
    }
}

TEST_F(UserRecordTest, AccessorsReadTheCurrentRecord) {
    ClientGameManager& manager = Manager();
    UserRecord& record = manager.GetUserRecord();
    // A name filling its field without the NUL is cut at the field, never read past it.
    std::memset(record.Bytes(), 'x', 16);
    char name[32];
    manager.GetUserName(name, sizeof name);
    EXPECT_EQ(std::string(name), std::string(16, 'x'));
    record.SetText(UserRecord::kFileName, UserRecord::kFileNameSize, "user12.log");
    char file[16];
    manager.GetUserFileName(file);
    EXPECT_STREQ(file, "user12.log");

    Manager().SetCurrentRoomNumber(10);
    // Each card room has a row of 20 bytes starting at 77, so setting 3 of room 10 is byte 77 +
    // 200 + 3 = 280.
    record.SetByte(77 + 20 * 10 + 3, 9);
    EXPECT_EQ(manager.GetCharacterSetting(3), 9);
    // Taken as a plain offset, 20 would reach byte 297, the first of room 11's row; the accessor
    // answers 0 for it.
    EXPECT_EQ(manager.GetCharacterSetting(20), 0);
    Manager().SetCurrentRoomNumber(9008);
    EXPECT_EQ(manager.GetCharacterSetting(3), 0);  // no row for a room that is not a card room

    const struct {
        std::int32_t game;
        const char* name;
    } games[] = {{0, "Klondike"}, {8, "Crazy 8's"}, {10, "Poker"}, {11, "Bridge"}, {12, "???"}, {-1, "???"}};
    for (const auto& g : games) {
        char text[16];
        manager.GetGameName(g.game, text, sizeof text);
        EXPECT_STREQ(text, g.name) << g.game;
    }
    Manager().SetCurrentRoomNumber(10);
    char current[16];
    manager.GetGameName(-1, current, sizeof current);
    EXPECT_STREQ(current, "Poker");

    const struct {
        std::int32_t back, index;
    } backs[] = {{27008, 0}, {27001, 10}, {27017, 21}, {27023, -1}, {0, -1}};
    for (const auto& b : backs) {
        // The index does not follow the order of the ids: 27008 comes out as 0 and 27001 as 10. An
        // id that is not known gives -1.
        manager.SetCardBack(b.back);
        EXPECT_EQ(manager.GetCardBackIndex(), b.index) << b.back;
    }
}

TEST_F(UserRecordTest, ChatSettingsAndGameBlocksCopyOnlyTheirOwnBytes) {
    ClientGameManager& manager = Manager();
    std::uint8_t chat[kChatSettingsSize];
    manager.GetChatSettings(chat);
    // The chat settings start at byte 560 of the record, so index 4 is byte 564 and index 12 is
    // the low byte of the number at 572.
    EXPECT_EQ(chat[4], 1);   // balloons shown
    EXPECT_EQ(chat[12], 30); // log scroll speed
    std::memset(chat, 7, sizeof chat);
    manager.SetChatSettings(chat);
    const UserRecord& record = manager.GetUserRecord();
    // Bytes 559 and 728 are the neighbours on either side of the 168 bytes copied, and must keep
    // their 0.
    EXPECT_EQ(record.GetByte(559), 0);
    EXPECT_EQ(record.GetByte(560), 7);
    EXPECT_EQ(record.GetByte(727), 7);
    EXPECT_EQ(record.GetByte(728), 0);

    UserRecord target;
    // Block 10 covers bytes 3584 to 3839. Filling it first proves that storing 4 bytes also clears
    // the other 252.
    std::memset(target.Bytes() + 1024 + 256 * 10, 0xEE, 256);
    const std::uint8_t data[4] = {1, 2, 3, 4};
    ClientGameManager::SetGameBlock(10, target, data, 4);
    std::uint8_t block[300];
    std::memset(block, 0x55, sizeof block);
    ClientGameManager::GetGameBlock(10, target, block, 300);  // longer than a block: 256 only
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[3], 4);
    EXPECT_EQ(block[4], 0);  // the rest of the block was cleared
    EXPECT_EQ(block[255], 0);
    EXPECT_EQ(block[256], 0x55);
    EXPECT_EQ(target.GetByte(1024 + 256 * 11), 0);
    // Indices outside 0-14 touch nothing.
    ClientGameManager::SetGameBlock(15, target, data, 4);
    // As a plain offset, -1 would write at 1024 - 256 = 768, inside the record, where the loop
    // below would notice it.
    ClientGameManager::SetGameBlock(-1, target, data, 4);
    for (std::int32_t i = 0; i < kUserRecordSize; ++i) {
        if (i < 1024 + 2560 || i >= 1024 + 2816) {
            ASSERT_EQ(target.Bytes()[i], 0) << i;
        }
    }
}

TEST_F(UserRecordTest, FindUserRecordMatchesTheNameExactlyAndPassesOverShortFiles) {
    WriteRecordFile("user2.log", "Bob");
    WriteRecordFile("user5.log", "Alice", 100);  // cannot be read whole
    WriteRecordFile("user7.log", "Alice");
    WriteRecordFile("user99.log", "Carol");
    WriteRecordFile("user100.log", "Dave");  // past the last number
    char file[32] = "unchanged";
    UserRecord* found = ClientGameManager::FindUserRecord("Alice", file, sizeof file);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(file, "user7.log");
    EXPECT_TRUE(found->NameEquals("Alice"));
    // The record found is a new object that the caller has to delete.
    delete found;
    found = ClientGameManager::FindUserRecord("Carol");
    ASSERT_NE(found, nullptr);
    delete found;
    for (const char* missing : {"alice", "BOB", "Ali", "Dave", ""}) {
        // A search that fails must leave the caller's file name alone, so the buffer gets a known
        // text before each one.
        std::strcpy(file, "unchanged");
        EXPECT_EQ(ClientGameManager::FindUserRecord(missing, file, sizeof file), nullptr) << missing;
        EXPECT_STREQ(file, "unchanged");
    }
}

TEST_F(UserRecordTest, TheFirstRoomFollowsTheSettings) {
    const struct {
        const char* skip;
        const char* autoReturn;
        const char* room;
        std::int32_t first;
    } cases[] = {{nullptr, nullptr, nullptr, 9002}, {"Yes", nullptr, nullptr, 9000}, {"yes", nullptr, nullptr, 9000},
                 {"No", "10", nullptr, 9000},       {"No", nullptr, "10", 10},        {"Yes", nullptr, "9012", 9012}};
    for (const auto& c : cases) {
        app_->Memory().values_.clear();
        if (c.skip) app_->Memory().values_["SkipMovie"] = c.skip;
        if (c.autoReturn) app_->Memory().values_["WEXOAutoReturnRoom"] = c.autoReturn;
        if (c.room) app_->Memory().values_["Room"] = c.room;
        // Runs after the settings are written, yet the row with "10" still starts in 9000, so this
        // does not remove the setting itself.
        ClientGameManager::ClearAutoReturnRoom();
        delete manager_;
        manager_ = nullptr;
        // Room wins over the others and gives its own number, even with SkipMovie at "Yes". An
        // auto-return room leads to 9000 although the movie is not skipped, and 9002 is left for
        // when nothing is set.
        EXPECT_EQ(Manager().GetPendingRoom(), c.first) << (c.skip ? c.skip : "-") << (c.room ? c.room : "-");
        EXPECT_EQ(CurrentClientGameManager(), &Manager());
    }
    app_->Memory().values_ = {{"MegaHabits", "3"}, {"NoHabits", "1"}, {"EstimateAlpha", "0"}};
    delete manager_;
    manager_ = nullptr;
    EXPECT_EQ(Manager().GetMegaHabits(), 3);
    EXPECT_EQ(Manager().GetNoHabits(), 1);
    EXPECT_EQ(Manager().GetEstimateAlpha(), 0);
    delete manager_;
    manager_ = nullptr;
    // The manager makes itself the current one when built and withdraws when deleted, so no stale
    // pointer remains.
    EXPECT_EQ(CurrentClientGameManager(), nullptr);
}

}  // namespace

namespace {

// Ties the shipped file to MakeUserRecord: changing a default there means the installed
// velkuser.log must be made anew, and the failure names the first offset that differs.
TEST(InstalledUserFile, IsANewRecordNamedYouWrittenWhole) {
    const std::vector<std::uint8_t> installed = clientgametest::ReadBytes(std::string(ZARN_BIN_DIR) + "/velkuser.log");
    ASSERT_EQ(installed.size(), static_cast<std::size_t>(kUserRecordSize));
    UserRecord expected;
    ClientGameManager::MakeUserRecord(expected);
    expected.SetText(UserRecord::kName, UserRecord::kNameSize, "You");
    for (std::int32_t i = 0; i < kUserRecordSize; ++i) {
        ASSERT_EQ(installed[i], expected.Bytes()[i]) << "offset " << i;
    }
}

}  // namespace
