/*
 * Exercises PlayerRoster against real files in a scratch folder: the record layout, file naming,
 * loading, saving, loans, standings, hall records and saved games. The usual pattern is to change
 * a roster, save it, and then look either at the files or at a second roster loaded from the same
 * folder. Record files are also written by hand to present damaged, duplicate or surplus input. A
 * replaceable set of file calls makes single steps of a write fail, and a seeded random run
 * compares memory with a reload. The saved game format is global state, which the fixture sets
 * before a test and clears after it.
 */
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <functional>
#include <random>

#include "screens/records/PlayerRoster.h"
#include "tests/screens/records/RosterTestSupport.h"

namespace {

using rostertest::FakeSavedTable;
using rostertest::ScratchFolder;

// Builds the bytes of a record file without going through a roster. The kind selects the tag, so a
// test can put a hall record where a profile is expected. Fields not given as arguments are zero.
std::vector<std::uint8_t> RecordBytes(const char* name, std::int32_t kind, std::int32_t cash = kStartingCash,
                                      std::int32_t bank = kStartingBank, std::int32_t stamp = 0) {
    PlayerRecordFields f{};
    std::snprintf(f.name, sizeof f.name, "%s", name);
    f.cash = cash;
    f.bank = bank;
    f.dateStamp = stamp;
    std::vector<std::uint8_t> bytes(kPlayerRecordSize);
    EncodePlayerRecord(f, kind, bytes.data());
    return bytes;
}

// Installs the small fake format, so side files can be tested without a real poker table.
class RosterTest : public ::testing::Test {
protected:
    void SetUp() override { SetSavedGameFormat(&rostertest::kFakeFormat); }
    void TearDown() override { SetSavedGameFormat(nullptr); }
};

TEST_F(RosterTest, RecordIsFiftyEightBytesFieldByField) {
    PlayerRecordFields f{};
    std::snprintf(f.name, sizeof f.name, "Bob");
    f.sex = 1;
    // The values show width and byte order. 0x01020304 must come out as 04 03 02 01 and -2 as FE
    // FF FF FF, so numbers are stored low byte first. The three winnings differ, so that swapped
    // entries would show.
    f.cash = 0x01020304;
    f.bank = -2;
    f.winnings[0] = 5;
    f.winnings[1] = 6;
    f.winnings[2] = 7;
    f.dateStamp = 199716325;
    f.tournamentWinnings = 1000;
    f.loans = 2;
    f.loanMask = 0x0005;
    f.tournamentsWon = 3;
    f.tournamentsLost = 0x11223344;
    std::uint8_t out[kPlayerRecordSize];
    EncodePlayerRecord(f, kRecordProfile, out);
    // The fields add up to 58 bytes: 4 for the tag, 10 for the name, 12 for sex, cash and bank, 12
    // for winnings, 8 for the stamp and tournament winnings, and 12 for loans, mask, won and lost.
    // Loans and mask take two bytes each, the other numbers four.
    const std::uint8_t expected[kPlayerRecordSize] = {
        'K', 'P', 'K', 'A', 'B', 'o', 'b', 0, 0, 0, 0, 0, 0, 0,  // tag, name with zeros after it
        1, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF,  // sex, cash, bank
        5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0,  // winnings
        0xE5, 0x6D, 0xE7, 0x0B, 0xE8, 0x03, 0, 0,  // date stamp, tournament winnings
        2, 0, 5, 0, 3, 0, 0, 0, 0x44, 0x33, 0x22, 0x11};  // loans, mask, won, lost
    EXPECT_EQ(0, std::memcmp(expected, out, sizeof out));

    PlayerRecordFields back;
    ASSERT_EQ(RecordDecode::Ok, DecodePlayerRecord(out, sizeof out, kRecordProfile, &back));
    EXPECT_STREQ("Bob", back.name);
    EXPECT_EQ(-2, back.bank);
    EXPECT_EQ(0x11223344, back.tournamentsLost);
    EXPECT_EQ(RecordDecode::WrongTag, DecodePlayerRecord(out, sizeof out, kRecordHallOfFame, &back));
    EXPECT_EQ(RecordDecode::WrongSize, DecodePlayerRecord(out, sizeof out - 1, kRecordProfile, &back));
    // One byte too many is refused like one too few: the size has to match exactly, not merely be
    // large enough.
    std::uint8_t longer[kPlayerRecordSize + 1] = {};
    std::memcpy(longer, out, sizeof out);
    EXPECT_EQ(RecordDecode::WrongSize, DecodePlayerRecord(longer, sizeof longer, kRecordProfile, &back));

    // A ten-character name fills its bytes and is cut there.
    std::memcpy(out + 4, "ABCDEFGHIJ", 10);
    ASSERT_EQ(RecordDecode::Ok, DecodePlayerRecord(out, sizeof out, kRecordProfile, &back));
    // No terminator is stored for a name of full length, and the byte after it is the 1 of the sex
    // field. The decoder has to end the string itself.
    EXPECT_STREQ("ABCDEFGHIJ", back.name);
}

// The first five characters are kept, those unfit for a file name become underscores, and a number
// follows. "Mr. Lee" is cut to "Mr. L", turns into "Mr__L" and gets a 1. Replacing dots and
// slashes also keeps a name like "../a\b" from leading out of the folder.
TEST_F(RosterTest, FileNamesComeFromTheFirstFiveCharacters) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"Bob", "Bob1.KPK"}, {"Mr. Lee", "Mr__L1.KPK"}, {"../a\\b", "___a_1.KPK"}, {"./a\\b", "__a_b1.KPK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir;
        PlayerRoster roster(dir.Folder().c_str());
        const std::int16_t slot = roster.AddPlayer(c.name, 0);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(kRosterOk, roster.SaveDirty());
        EXPECT_STREQ(c.file, roster.GetRecordFileName(slot));
        EXPECT_EQ(std::vector<std::string>{c.file}, dir.Files(".KPK"));
    }
    // A taken name moves on to the next number, and a file that exists but cannot be read is
    // not taken for free.
    ScratchFolder dir;
    // Bob1 is a readable record of another kind, and Bob2 is a directory that cannot be read as a
    // file. Both names count as taken, so the new player gets number 3.
    dir.Write("Bob1.KPK", RecordBytes("Other", kRecordHallOfFame));
    std::filesystem::create_directory(dir.Path("Bob2.KPK"));
    PlayerRoster roster(dir.Folder().c_str());
    const std::int16_t bob = roster.AddPlayer("Bob", 1);
    ASSERT_EQ(kRosterOk, roster.SaveDirty());
    EXPECT_STREQ("Bob3.KPK", roster.GetRecordFileName(bob));
}

// One case per behaviour of the roster's edge cases, each in a folder of its own.
TEST_F(RosterTest, EdgeCases) {
    // Each case is a function that gets its own folder. A failing ASSERT returns only from that
    // function, so the remaining cases still run.
    const struct {
        const char* what;
        std::function<void(const ScratchFolder&)> run;
    } cases[] = {
        {"21 profile files: the first 20 load, then -1",
         [](const ScratchFolder& dir) {
             // Creates P00 to P20. P19 must end up in slot 19, the last one, so the slots are
             // filled in the order of the names and P20 is the one left out.
             for (int i = 0; i < 21; ++i) {
                 char name[12];
                 std::snprintf(name, sizeof name, "P%02d", i);
                 dir.Write(std::string(name) + "1.KPK", RecordBytes(name, kRecordProfile));
             }
             PlayerRoster roster(dir.Folder().c_str());
             EXPECT_EQ(kRosterFull, roster.LoadAll());
             EXPECT_EQ(19, roster.FindPlayer("P19"));
             EXPECT_EQ(kRosterUnknownName, roster.FindPlayer("P20"));
         }},
        {"Bob and BOB: the one found second is deleted",
         [](const ScratchFolder& dir) {
             // Names are compared without regard to case, so these are two files for one player.
             // In plain byte order BOB2 would come ahead of Bob1; that Bob1 survives shows the
             // files are taken in a different order.
             dir.Write("Bob1.KPK", RecordBytes("Bob", kRecordProfile));
             dir.Write("BOB2.KPK", RecordBytes("BOB", kRecordProfile));
             PlayerRoster roster(dir.Folder().c_str());
             EXPECT_EQ(kRosterOk, roster.LoadAll());
             EXPECT_TRUE(dir.Exists("Bob1.KPK"));
             EXPECT_FALSE(dir.Exists("BOB2.KPK"));
         }},
        {"negative cash loads as 0, a negative bank unchanged",
         [](const ScratchFolder& dir) {
             // Only the cash is raised to 0 on loading. The bank keeps its sign.
             dir.Write("Neg1.KPK", RecordBytes("Neg", kRecordProfile, -5, -7));
             PlayerRoster roster(dir.Folder().c_str());
             roster.LoadAll();
             EXPECT_EQ(0, roster.GetCash(0));
             EXPECT_EQ(-7, roster.GetBank(0));
         }},
        {"SetCash: the same value changes nothing; a change counts as winnings",
         [](const ScratchFolder& dir) {
             PlayerRoster roster(dir.Folder().c_str());
             const std::int16_t p = roster.AddPlayer("Ann", 0);
             ASSERT_EQ(kRosterOk, roster.SaveDirty());
             // Setting the starting value again must not mark the player for saving. Going from
             // 100000 to 150000 adds the difference of 50000 to winnings category 1. With the
             // invalid category 3 the whole call is dropped, including the change of cash.
             roster.SetCash(p, kStartingCash, 1);
             EXPECT_FALSE(roster.IsDirty(p));
             roster.SetCash(p, 150000, 1);
             EXPECT_TRUE(roster.IsDirty(p));
             EXPECT_EQ(50000, roster.Record(p)->winnings[1]);
             roster.SetCash(p, 1, 3);  // no such category
             EXPECT_EQ(150000, roster.GetCash(p));
         }},
        {"a new player's standings row",
         [](const ScratchFolder& dir) {
             PlayerRoster roster(dir.Folder().c_str());
             roster.AddPlayer("New", 1);
             // The rows are in whole dollars, the records in cents: 100000 cents of cash appear as
             // 1000. Starting money is not a gain, so the net result is 0, and rows without a
             // player have an empty name.
             StatisticsRow rows[kRosterProfiles];
             roster.GetStandings(rows);
             EXPECT_STREQ("New", rows[0].name);
             EXPECT_EQ(1000, rows[0].cash);
             EXPECT_EQ(9000, rows[0].bank);
             EXPECT_EQ(0, rows[0].loanDebt);
             EXPECT_EQ(0, rows[0].netResult);
             EXPECT_STREQ("", rows[1].name);
         }},
        {"the cents of the cash count with the bank",
         [](const ScratchFolder& dir) {
             PlayerRoster roster(dir.Folder().c_str());
             const std::int16_t p = roster.AddPlayer("Cents", 1);
             // 12345 cents show as 123 dollars of cash. The remaining 45 cents are added to the
             // bank's 67, which gives 112 cents or 1 dollar in the bank column.
             roster.SetCash(p, 12345, -1);
             roster.SetBank(p, 67);
             StatisticsRow rows[kRosterProfiles];
             roster.GetStandings(rows);
             EXPECT_EQ(123, rows[0].cash);
             EXPECT_EQ(1, rows[0].bank);
         }},
        {"winnings round half away from zero",
         [](const ScratchFolder&) {
             // Halves move away from zero on both sides: -150 gives -2 just as 150 gives 2, while
             // 149 and -149 stay at 1 and -1.
             EXPECT_EQ(-2, RoundCentsToDollars(-150));
             EXPECT_EQ(1, RoundCentsToDollars(149));
             EXPECT_EQ(2, RoundCentsToDollars(150));
             EXPECT_EQ(-1, RoundCentsToDollars(-149));
         }},
        {"hall of fame from $5,010,000 after loans",
         [](const ScratchFolder& dir) {
             PlayerRoster roster(dir.Folder().c_str());
             const std::int16_t p = roster.AddPlayer("Rich", 1);
             roster.TakeLoan(p, 0);
             // Cash is set to 0 after the loan is taken, so that only the bank and the debt count,
             // whatever the loan did to the cash.
             roster.SetCash(p, 0, -1);
             roster.SetBank(p, 501000000);
             // 501000000 cents are exactly $5,010,000, and the outstanding loan pulls the player
             // below that limit. With $10,000 more in the bank the limit is reached despite the
             // loan.
             EXPECT_EQ(0, roster.CheckHallStatus(p));
             roster.SetBank(p, 502000000);
             EXPECT_EQ(1, roster.CheckHallStatus(p));
             // Sums beyond 32 bits neither wrap nor crash.
             roster.SetBank(p, 0x7FFFFFFF);
             // Cash and bank at 2147483647 each add up to 4294967294, which would be -2 in a
             // signed 32-bit integer and turn the net result negative.
             roster.SetCash(p, 0x7FFFFFFF, 1);
             EXPECT_EQ(1, roster.CheckHallStatus(p));
             StatisticsRow rows[kRosterProfiles];
             roster.GetStandings(rows);
             EXPECT_GT(rows[0].netResult, 0);
             // Slot 7 holds no player, and the answer is 0, the same as for a player who does not
             // qualify.
             EXPECT_EQ(0, roster.CheckHallStatus(7));
         }},
        {"the 51st hall-of-fame file: listing deletes the oldest",
         [](const ScratchFolder& dir) {
             // The stamps run from 1000 to 1050 with the file number, so H0 is the oldest.
             for (int i = 0; i < 51; ++i) {
                 char file[13];
                 std::snprintf(file, sizeof file, "H%d.KPR", i);
                 dir.Write(file, RecordBytes("Hall", kRecordHallOfFame, kStartingCash, kStartingBank, 1000 + i));
             }
             dir.Write("Shame1.KPR", RecordBytes("Shame", kRecordHallOfShame));
             PlayerRoster roster(dir.Folder().c_str());
             StatisticsRow rows[kHallRows];
             roster.ListHallOfFame(rows);
             // The newest entry comes first. Fifty rows hold the stamps 1050 down to 1001, and the
             // file with 1000 is removed. The shame record shares the extension but has another
             // tag, so it neither uses up a place nor gets deleted.
             EXPECT_EQ(1050, rows[0].dateStamp);
             EXPECT_EQ(1001, rows[49].dateStamp);
             EXPECT_FALSE(dir.Exists("H0.KPR"));
             EXPECT_TRUE(dir.Exists("H1.KPR"));
             EXPECT_TRUE(dir.Exists("Shame1.KPR"));
             roster.ListHallOfShame(rows);
             EXPECT_STREQ("Shame", rows[0].name);
             EXPECT_STREQ("", rows[1].name);
         }},
        {"the date stamp of 10:25 UTC on 3 May 1997",
         [](const ScratchFolder&) {
             SYSTEMTIME t{};
             t.wYear = 1997;
             t.wMonth = 5;
             t.wDay = 3;
             t.wHour = 10;
             t.wMinute = 25;
             EXPECT_EQ(199716325, HallDateStamp(t));
         }},
        {"adding a name that exists, and adding to a full roster",
         [](const ScratchFolder& dir) {
             PlayerRoster roster(dir.Folder().c_str());
             // "you" and "You" count as the same name, and an empty name is refused as a bad
             // player. The first player takes one slot and the loop fills the others, so the next
             // add meets a full roster.
             roster.AddPlayer("you", 1);
             EXPECT_EQ(kRosterNameExists, roster.AddPlayer("You", 1));
             EXPECT_EQ(kRosterBadPlayer, roster.AddPlayer("", 1));
             for (int i = 1; i < kRosterProfiles; ++i) roster.AddPlayer(("N" + std::to_string(i)).c_str(), 0);
             EXPECT_EQ(kRosterFull, roster.AddPlayer("More", 1));
         }},
        {"a side file written for another name is deleted and gives nothing",
         [](const ScratchFolder& dir) {
             PlayerRoster roster(dir.Folder().c_str());
             const std::int16_t p = roster.AddPlayer("Bob", 1);
             ASSERT_EQ(kRosterOk, roster.SaveDirty());
             // A side file in the fake format: four bytes of tag, ten of name and four of value.
             // The tag is right but the name is Eve, so the game does not belong to Bob although
             // the file name matches his record.
             std::vector<std::uint8_t> side = {'K', 'P', 'K', 'S', 'E', 'v', 'e', 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
             dir.Write("Bob1.KPS", side);
             EXPECT_EQ(nullptr, roster.TakeSavedGame(p));
             EXPECT_FALSE(dir.Exists("Bob1.KPS"));
         }},
        {"a record with a wrong tag or cut short is skipped and kept",
         [](const ScratchFolder& dir) {
             // The first record has the right length but a hall tag, the second only 40 of its 58
             // bytes. Neither becomes a player, and both files stay as they are, so a file that
             // could not be understood is not lost.
             dir.Write("Tag1.KPK", RecordBytes("Tag", kRecordHallOfFame));
             std::vector<std::uint8_t> cut = RecordBytes("Cut", kRecordProfile);
             cut.resize(40);
             dir.Write("Cut1.KPK", cut);
             PlayerRoster roster(dir.Folder().c_str());
             roster.LoadAll();
             EXPECT_EQ(kRosterUnknownName, roster.FindPlayer("Tag"));
             EXPECT_EQ(kRosterUnknownName, roster.FindPlayer("Cut"));
             EXPECT_EQ(40u, dir.Read("Cut1.KPK").size());
             EXPECT_TRUE(dir.Exists("Tag1.KPK"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder dir;
        c.run(dir);
    }
}

TEST_F(RosterTest, SavedGameGoesWithTheProfileAndIsTakenOnce) {
    ScratchFolder dir;
    PlayerRoster roster(dir.Folder().c_str());
    const std::int16_t bob = roster.AddPlayer("Bob", 1);
    const std::int16_t ann = roster.AddPlayer("Ann", 0);
    // The table says "BOB" and the player is "Bob": the owner check ignores case too.
    FakeSavedTable table("BOB", 42);
    EXPECT_EQ(kRosterOk, roster.SaveWithSavedGame(bob, &table));
    // Ann was not the player passed in, but she is no longer dirty, so saving a game writes the
    // other changed profiles as well.
    EXPECT_FALSE(roster.IsDirty(ann));
    const std::vector<std::uint8_t> side = dir.Read("Bob1.KPS");
    // The 18 bytes are the four-byte tag and the fake's own 14 bytes of name and value.
    ASSERT_EQ(18u, side.size());
    EXPECT_EQ(0, std::memcmp(side.data(), "KPKS", 4));

    PlayerRoster again(dir.Folder().c_str());
    ASSERT_EQ(kRosterOk, again.LoadAll());
    // Taking the game passes ownership to the caller and deletes the side file, which is why a
    // second take gives null. A saved game can thus be resumed only once.
    EngineObject* taken = again.TakeSavedGame(again.FindPlayer("bob"));
    ASSERT_NE(nullptr, taken);
    EXPECT_EQ(42, static_cast<FakeSavedTable*>(taken)->value_);
    delete taken;
    EXPECT_FALSE(dir.Exists("Bob1.KPS"));
    EXPECT_EQ(nullptr, again.TakeSavedGame(again.FindPlayer("Bob")));
}

TEST_F(RosterTest, AForeignTableStillSavesTheProfiles) {
    ScratchFolder dir;
    PlayerRoster roster(dir.Folder().c_str());
    const std::int16_t bob = roster.AddPlayer("Bob", 1);
    roster.AddPlayer("Ann", 0);
    FakeSavedTable table("Eve", 1);
    // The error concerns only the saved game. Both profiles are still written, and no side file
    // appears. An empty slot such as 12 gives the same result.
    EXPECT_EQ(kRosterBadPlayer, roster.SaveWithSavedGame(bob, &table));
    EXPECT_EQ((std::vector<std::string>{"Ann1.KPK", "Bob1.KPK"}), dir.Files(".KPK"));
    EXPECT_TRUE(dir.Files(".KPS").empty());
    EXPECT_EQ(kRosterBadPlayer, roster.SaveWithSavedGame(12, &table));
}

TEST_F(RosterTest, AFailedSideFileIsReported) {
    ScratchFolder dir;
    PlayerRoster roster(dir.Folder().c_str());
    const std::int16_t bob = roster.AddPlayer("Bob", 1);
    // A directory with the side file's name makes writing that file fail without any change to
    // permissions.
    std::filesystem::create_directory(dir.Path("Bob1.KPS"));
    FakeSavedTable table("Bob", 1);
    EXPECT_EQ(kRosterFileError, roster.SaveWithSavedGame(bob, &table));
    // The profile itself was written.
    EXPECT_FALSE(roster.IsDirty(bob));
    EXPECT_EQ(kPlayerRecordSize, dir.Read("Bob1.KPK").size());
}

// File calls that fail at one step of a write.
int g_failStep = -1;
// Counts the file calls of a save, so that g_failStep can pick one of them by number. The counter
// goes on after the failure, so any later calls are carried out normally.
int g_step = 0;
// With g_failStep at 2, the first two calls do their real work and the third fails. At -1 none
// fails, since the count starts at 0.
bool Fails() { return g_step++ == g_failStep; }
HANDLE FailingCreate(LPCSTR n, DWORD a, DWORD s, void* sec, DWORD d, DWORD f, HANDLE t) {
    return Fails() ? INVALID_HANDLE_VALUE : CreateFileA(n, a, s, sec, d, f, t);
}
// The failing write reports success but passes on only half the bytes, for example 29 of 58. The
// writer notices this only if it compares the written count with the requested one.
BOOL FailingWrite(HANDLE h, const void* b, DWORD n, DWORD* w, void* o) {
    if (!Fails()) return WriteFile(h, b, n, w, o);
    WriteFile(h, b, n / 2, w, o);  // a short write
    return TRUE;
}
BOOL FailingFlush(HANDLE h) { return Fails() ? FALSE : FlushFileBuffers(h); }
// The handle is closed even when a failure is reported; otherwise it would leak and the file would
// stay open.
BOOL FailingClose(HANDLE h) {
    const bool fail = Fails();
    CloseHandle(h);
    return fail ? FALSE : TRUE;
}
BOOL FailingMove(LPCSTR a, LPCSTR b, DWORD f) { return Fails() ? FALSE : MoveFileExA(a, b, f); }
// The order of the functions has to match the members of RecordFileCalls. It is also the order of
// a write: create 0, write 1, flush 2, close 3, move 4.
const RecordFileCalls kFailingCalls = {FailingCreate, FailingWrite, FailingFlush, FailingClose, FailingMove};

// Lets each of the five steps fail once, in a fresh folder with a fresh roster. The move comes
// last, so up to then the old file must not have been touched.
TEST_F(RosterTest, AFailureAtEachWriteStepKeepsTheOldFile) {
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        ScratchFolder dir;
        PlayerRoster roster(dir.Folder().c_str());
        const std::int16_t p = roster.AddPlayer("Bob", 1);
        // This save uses the normal file calls and creates the old version that has to survive.
        ASSERT_EQ(kRosterOk, roster.SaveDirty());
        const std::vector<std::uint8_t> before = dir.Read("Bob1.KPK");

        // The change makes the player dirty. Without it SaveDirty would have nothing to write and
        // no step could fail.
        roster.SetCash(p, 777, -1);
        roster.SetFileCalls(&kFailingCalls);
        g_failStep = step;
        // The counter has to start at 0 again for each round, or the failing step would be missed.
        g_step = 0;
        EXPECT_EQ(kRosterFileError, roster.SaveDirty());
        EXPECT_EQ(before, dir.Read("Bob1.KPK"));
        // The player stays dirty, so the next save tries again, and he keeps his file name instead
        // of moving on to a new number.
        EXPECT_TRUE(roster.IsDirty(p));
        EXPECT_STREQ("Bob1.KPK", roster.GetRecordFileName(p));
        EXPECT_EQ(std::vector<std::string>{"Bob1.KPK"}, dir.Files(".KPK"));
        // An interrupted write must not leave its temporary file behind.
        EXPECT_TRUE(dir.Files("~").empty());

        // The next save writes the same file.
        roster.SetFileCalls(&PlatformRecordFileCalls());
        EXPECT_EQ(kRosterOk, roster.SaveDirty());
        EXPECT_EQ(std::vector<std::string>{"Bob1.KPK"}, dir.Files(".KPK"));
        PlayerRoster again(dir.Folder().c_str());
        again.LoadAll();
        EXPECT_EQ(777, again.GetCash(again.FindPlayer("Bob")));
    }
}

TEST_F(RosterTest, DamagedFilesAreNamedInOneBoxAndTheOthersLoad) {
    platformtest::LogReader log(std::getenv("PLATFORM_LOG"));
    // Drops the log lines so far, so that the count of boxes below covers only this roster.
    log.Forget();
    ScratchFolder dir;
    // Bob's file is four bytes of junk. Dan's is well formed but has the wrong kind for a profile.
    // Both count as damaged, while Carol and Zed on either side of Dan have to load.
    dir.Write("Bob1.KPK", {'j', 'u', 'n', 'k'});
    dir.Write("Carol1.KPK", RecordBytes("Carol", kRecordProfile));
    dir.Write("Dan1.KPK", RecordBytes("Dan", kRecordHallOfShame));
    dir.Write("Zed1.KPK", RecordBytes("Zed", kRecordProfile));
    const std::vector<std::uint8_t> damaged = dir.Read("Bob1.KPK");
    PlayerRoster roster(dir.Folder().c_str());
    // LoadAll reports the error although it went on to load the readable profiles, so this result
    // does not mean an empty roster.
    EXPECT_EQ(kRosterFileError, roster.LoadAll());
    EXPECT_GE(roster.FindPlayer("Carol"), 0);
    EXPECT_GE(roster.FindPlayer("Zed"), 0);
    EXPECT_EQ(damaged, dir.Read("Bob1.KPK"));
    const std::vector<std::string> boxes = log.Lines(true, "msgbox");
    // One box lists all the damaged files, rather than one box for each of them.
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].find("Player Records"));
    EXPECT_NE(std::string::npos, boxes[0].find("Bob1.KPK"));
    EXPECT_NE(std::string::npos, boxes[0].find("Dan1.KPK"));
    EXPECT_EQ(std::string::npos, boxes[0].find("Carol1.KPK"));

    // A new Bob does not overwrite the damaged file.
    const std::int16_t bob = roster.AddPlayer("Bob", 1);
    ASSERT_EQ(kRosterOk, roster.SaveDirty());
    // The number 1 is taken by the damaged file, so the new Bob is saved under 2.
    EXPECT_STREQ("Bob2.KPK", roster.GetRecordFileName(bob));
    EXPECT_EQ(damaged, dir.Read("Bob1.KPK"));
}

TEST_F(RosterTest, HallEntryResetsThePlayerOnlyAfterItIsWritten) {
    ScratchFolder dir;
    PlayerRoster roster(dir.Folder().c_str());
    const std::int16_t p = roster.AddPlayer("Star", 1);
    roster.SetCash(p, 5000, 1);
    roster.TakeLoan(p, 2);
    // 4 is not a kind of hall record, so the call is refused before anything is written or reset.
    EXPECT_EQ(kRosterBadPlayer, roster.RecordHallEntry(p, 4));
    EXPECT_EQ(kRosterOk, roster.RecordHallEntry(p, kRecordHallOfFame));
    // After the entry is written the player starts afresh: cash back at the starting amount and
    // the loan gone.
    EXPECT_EQ(kStartingCash, roster.GetCash(p));
    EXPECT_EQ(0, roster.GetLoanCount(p));
    EXPECT_EQ(std::vector<std::string>{"Star1.KPR"}, dir.Files(".KPR"));
    StatisticsRow rows[kHallRows];
    roster.ListHallOfFame(rows);
    EXPECT_STREQ("Star", rows[0].name);
    // A hall row also carries the name of the file it came from.
    EXPECT_STREQ("Star1.KPR", rows[0].fileName);
    EXPECT_GT(rows[0].dateStamp, 0);
    EXPECT_EQ(0, roster.GetLoanCount(p));

    // A hall record that cannot be written leaves the player as he was.
    std::filesystem::permissions(dir.Path(""), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Changes memory only, so it works although the folder is now closed to writing.
    roster.SetCash(p, 4000, 1);
    // A process with root rights can still write despite the permission bits. The failure cannot
    // be provoked then, so the check is left out.
    if (::access(dir.Path("").c_str(), W_OK) != 0) {
        EXPECT_EQ(kRosterFileError, roster.RecordHallEntry(p, kRecordHallOfShame));
        EXPECT_EQ(4000, roster.GetCash(p));
    }
    // Write permission is given back so that the scratch folder can be emptied and removed.
    std::filesystem::permissions(dir.Path(""), std::filesystem::perms::owner_all);
}

TEST_F(RosterTest, SettersIgnoreBadPlayersAndLoansCountBits) {
    ScratchFolder dir;
    PlayerRoster roster(dir.Folder().c_str());
    const std::int16_t p = roster.AddPlayer("Lo", 1);
    // Ten characters and the terminator, the longest name a record can hold. A buffer of this size
    // is what GetName expects.
    char name[11] = "keep";
    roster.GetName(25, name);
    roster.GetName(3, name);
    EXPECT_STREQ("", name);  // an empty slot in range copies its empty name
    std::snprintf(name, sizeof name, "keep");
    // A slot out of range leaves the caller's buffer alone, unlike an empty slot in range, which
    // clears it.
    roster.GetName(-1, name);
    EXPECT_STREQ("keep", name);
    roster.SetCash(9, 5, 1);
    // The loan mask is 16 bits wide in the record, so lenders run from 0 to 15 and 16 is ignored.
    // Lender 1 taken twice sets the same bit and counts once.
    roster.TakeLoan(p, 16);
    roster.TakeLoan(p, 1);
    roster.TakeLoan(p, 1);
    EXPECT_EQ(1, roster.GetLoanCount(p));
    EXPECT_EQ(1, roster.HasLoanFrom(p, 1));
    // Nothing is owed to lender 0, so this repayment must not lower the count. Only repaying
    // lender 1 does.
    roster.RepayLoan(p, 0);
    EXPECT_EQ(1, roster.GetLoanCount(p));
    roster.RepayLoan(p, 1);
    EXPECT_EQ(0, roster.GetLoanCount(p));
    EXPECT_EQ(0, roster.HasLoanFrom(p, 1));
    // Three calls end in one win and one loss, so one of them must count nothing.
    roster.CountTournament(p, 1, 1);
    roster.CountTournament(p, 1, 0);
    roster.CountTournament(p, 0, 0);
    // Negative winnings are ignored, so the total is 1000 and not 995.
    roster.AddTournamentWinnings(p, -5, 0);
    roster.AddTournamentWinnings(p, 1000, 0);
    EXPECT_EQ(1, roster.Record(p)->tournamentsWon);
    EXPECT_EQ(1, roster.Record(p)->tournamentsLost);
    EXPECT_EQ(1000, roster.Record(p)->tournamentWinnings);
    EXPECT_EQ(kRosterOk, roster.DeletePlayer(p));
    EXPECT_EQ(kRosterBadPlayer, roster.DeletePlayer(p));
    // A deleted slot is not dirty, so a later save has nothing to write for it.
    EXPECT_FALSE(roster.IsDirty(p));
}

// Compares the fields one by one instead of the raw memory, because bytes after the end of the
// name or padding could differ between equal records.
void ExpectSameRecord(const PlayerRecordFields& a, const PlayerRecordFields& b) {
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.cash, b.cash);
    EXPECT_EQ(a.bank, b.bank);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.winnings[i], b.winnings[i]);
    EXPECT_EQ(a.dateStamp, b.dateStamp);
    EXPECT_EQ(a.tournamentWinnings, b.tournamentWinnings);
    EXPECT_EQ(a.loans, b.loans);
    EXPECT_EQ(a.loanMask, b.loanMask);
    EXPECT_EQ(a.tournamentsWon, b.tournamentsWon);
    EXPECT_EQ(a.tournamentsLost, b.tournamentsLost);
}

// Random operations, saves and reloads: a reload equals memory and each name has one file.
TEST_F(RosterTest, PropertyReloadEqualsMemory) {
    // The fixed seed repeats the same operations on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(20240601);
    for (int round = 0; round < 20; ++round) {
        ScratchFolder dir;
        PlayerRoster roster(dir.Folder().c_str());
        // "Al" and "al" are one name to the roster, so at most eleven players exist at once and
        // its twenty slots never fill up.
        const char* names[] = {"Al", "al", "Bea", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jo", "Kim"};
        for (int op = 0; op < 200; ++op) {
            // Gives -1 to 20, one beyond the valid slots on each side, so the operations also meet
            // bad and empty slots.
            const std::int16_t p = static_cast<std::int16_t>(random() % 22) - 1;
            switch (random() % 9) {
                case 0: roster.AddPlayer(names[random() % 12], static_cast<std::int32_t>(random() % 2)); break;
                case 1: roster.DeletePlayer(p); break;
                // The category runs from -1, which counts no winnings, to 3, which is refused.
                case 2: roster.SetCash(p, static_cast<std::int32_t>(random() % 100000000), static_cast<std::int32_t>(random() % 5) - 1); break;
                case 3: roster.SetBank(p, static_cast<std::int32_t>(random() % 2000000) - 1000); break;
                case 4: roster.TakeLoan(p, static_cast<std::int32_t>(random() % 3)); break;
                case 5: roster.RepayLoan(p, static_cast<std::int32_t>(random() % 3)); break;
                case 6: roster.ResetPlayer(p); break;
                // Saves in the middle of the sequence mean that later changes and deletions have
                // to deal with files already on disk.
                case 7: ASSERT_EQ(kRosterOk, roster.SaveDirty()); break;
                case 8: {
                    ASSERT_EQ(kRosterOk, roster.SaveDirty());
                    PlayerRoster reloaded(dir.Folder().c_str());
                    ASSERT_EQ(kRosterOk, reloaded.LoadAll());
                    std::int32_t players = 0;
                    for (std::int16_t s = 0; s < kRosterProfiles; ++s) {
                        if (!roster.IsValid(s)) continue;
                        ++players;
                        // Players are matched by name, since a reload may put them into other
                        // slots than the ones they have in memory.
                        const std::int16_t r = reloaded.FindPlayer(roster.Record(s)->name);
                        ASSERT_GE(r, 0);
                        ExpectSameRecord(*roster.Record(s), *reloaded.Record(r));
                    }
                    // Equal counts show that deleted players left no file behind and that no
                    // player was written twice.
                    EXPECT_EQ(static_cast<std::size_t>(players), dir.Files(".KPK").size());
                    break;
                }
            }
        }
    }
}

}  // namespace
