// The saved table's file form against bytes laid out by hand, its cuts, and the ranges a
// resuming table relies on.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "poker/table/SavedTable.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

// Writes the low byte first. The detour through an unsigned value makes the shift of a negative
// number well defined: -7 becomes F9 FF FF FF. The four bytes from at must lie inside b, since
// nothing checks it.
void Put(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// Two occupied seats (0 and 5), the others empty, a running tournament.
std::unique_ptr<SavedTable> Sample() {
    // A new record is all zero, so the seats not filled in below are empty.
    auto t = std::make_unique<SavedTable>();
    std::strcpy(t->playerName_, "Ann");
    t->gameType_ = 7;
    t->stakeLevel_ = 3;
    t->stakesMultiplier_ = 2;
    t->seatKind_[0] = 1;
    t->characterId_[0] = 4;
    t->cash_[0] = 1500;
    t->reserve_[0] = 0;
    t->seatKind_[5] = 2;
    t->characterId_[5] = 12;
    t->cash_[5] = 1000;
    t->reserve_[5] = -7;
    // The pattern wraps at 256, so k = 37 gives 260 - 256 = 4. Neighbouring bytes differ, which
    // makes a block shifted by one byte show up.
    for (int k = 0; k < SavedTable::kBlockSize; ++k) t->block_[0][k] = static_cast<std::uint8_t>(k * 7 + 1);
    t->block_[5][3751] = 0xEE;
    t->buttonSeat_ = 5;
    t->homePosition_ = -1;
    t->casinoPosition_ = 6;
    t->firstDealer_ = 2;
    t->tournament_ = 1;
    t->handsPlayed_ = 3;
    t->hands_ = 16;
    t->buyIn_ = 25000;
    t->savedStakeLevel_ = 4;
    t->savedMultiplier_ = 1;
    return t;
}

// Lays the file out by hand: 10 name bytes, three numbers from 10, eight seats from 22 and ten
// numbers from 30166. A seat takes 3768 bytes, four numbers and a block of 3752, and 22 + 8 * 3768
// = 30166. The ten closing numbers bring the size to 30206.
std::vector<std::uint8_t> SampleBytes() {
    std::vector<std::uint8_t> b(30206, 0);
    std::memcpy(b.data(), "Ann", 3);
    Put(b, 10, 7);
    Put(b, 14, 3);
    Put(b, 18, 2);
    Put(b, 22, 1);
    Put(b, 26, 4);
    Put(b, 30, 1500);
    for (int k = 0; k < 3752; ++k) b[38 + k] = static_cast<std::uint8_t>(k * 7 + 1);
    // Seat 5 starts at 22 + 18840 = 18862.
    const std::size_t s5 = 22 + 3768 * 5;
    Put(b, s5, 2);
    Put(b, s5 + 4, 12);
    Put(b, s5 + 8, 1000);
    Put(b, s5 + 12, -7);
    b[s5 + 16 + 3751] = 0xEE;
    // The order is button, home, casino, first dealer, tournament flag, hands played, hands,
    // buy-in, saved level and saved multiplier.
    const std::int32_t tail[10] = {5, -1, 6, 2, 1, 3, 16, 25000, 4, 1};
    for (int f = 0; f < 10; ++f) Put(b, 30166 + 4 * f, tail[f]);
    return b;
}

std::vector<std::uint8_t> Bytes(const SavedTable& t) {
    // WriteTo gets no size, so the buffer must hold the full file size.
    std::vector<std::uint8_t> b(SavedTable::kFileSize);
    t.WriteTo(b.data());
    return b;
}

}  // namespace

TEST(SavedTable, FileFormIsByteExact) {
    EXPECT_EQ(30206, SavedTable::kFileSize);
    // Compared with bytes laid out separately, because a round trip alone would not notice a
    // mistake shared by writing and reading.
    EXPECT_EQ(SampleBytes(), Bytes(*Sample()));

    SavedTable back;
    const auto bytes = SampleBytes();
    ASSERT_EQ(1, back.ReadFrom(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes, Bytes(back));
    EXPECT_STREQ("Ann", back.playerName_);
    EXPECT_EQ(-7, back.reserve_[5]);
    EXPECT_EQ(25000, back.buyIn_);
}

TEST(SavedTable, NewRecordIsAllZeroAndStaleNameBytesAreNotWritten) {
    EXPECT_EQ(std::vector<std::uint8_t>(30206, 0), Bytes(SavedTable()));

    SavedTable t;
    // The letters after the zero stand for leftovers of a longer name; the written field must end
    // in zeros after "Bo".
    std::memcpy(t.playerName_, "Bo\0XYZWVU", 10);
    const auto b = Bytes(t);
    EXPECT_EQ(std::vector<std::uint8_t>({'B', 'o', 0, 0, 0, 0, 0, 0, 0, 0}), std::vector<std::uint8_t>(b.begin(), b.begin() + 10));
}

TEST(SavedTable, TenCharacterNameReadsBackTerminated) {
    std::vector<std::uint8_t> b(30206, 0);
    std::memcpy(b.data(), "Maximilian", 10);
    SavedTable t;
    // Ten letters fill the whole field in the file, leaving no room for a terminator. With the
    // array full of x, the end of the string can only have been set by ReadFrom.
    std::memset(t.playerName_, 'x', sizeof t.playerName_);
    ASSERT_EQ(1, t.ReadFrom(b.data(), b.size()));
    EXPECT_STREQ("Maximilian", t.playerName_);
}

TEST(SavedTable, CutAnywhereReadsZero) {
    const auto bytes = SampleBytes();
    // Tries every length from 0 to 30205, so a cut inside any field and one exactly between two
    // fields are both covered.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SavedTable t;
        ASSERT_EQ(0, t.ReadFrom(bytes.data(), cut)) << cut;
    }
}

TEST(SavedTable, FileTransfersStopAtTheFirstShortOne) {
    const std::string folder = platformtest::MakeTempFolder("savedtable");
    platformtest::RemoveAtExit(folder);
    const std::string path = folder + "/t.sav";

    HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, out);
    EXPECT_TRUE(WriteSavedTable(Sample().get(), out));
    // Closed before the file is opened again, so the whole content can be read back.
    CloseHandle(out);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(SampleBytes(), std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));

    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // Returns a new object that the caller must delete.
    EngineObject* read = ReadSavedTable(file);
    CloseHandle(file);
    ASSERT_NE(nullptr, read);
    EXPECT_STREQ("Ann", SavedTablePlayerName(read));
    EXPECT_EQ(SampleBytes(), Bytes(*static_cast<SavedTable*>(read)));
    delete read;

    // A file cut in seat 3's block: the fields before it are filled, the call reports 0.
    std::filesystem::resize_file(path, 22 + 3768 * 3 + 100);
    // The cut leaves 11426 bytes. Seat 3 starts at 11326 and its four numbers take 16, so its
    // block ends after 84 bytes.
    file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SavedTable cut;
    EXPECT_EQ(0, cut.Read(file));
    CloseHandle(file);
    EXPECT_EQ(7, cut.gameType_);
    EXPECT_EQ(0, cut.characterId_[5]);  // seat 5 comes after the cut
    EXPECT_EQ(1500, cut.cash_[0]);
    // Opened afresh to read from the start again. Unlike Read, this function gives no partly
    // filled record but null.
    file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(nullptr, ReadSavedTable(file));
    CloseHandle(file);
}

TEST(SavedTable, RecordsOutsideTheRangesAreInvalid) {
    EXPECT_TRUE(Sample()->IsValid());
    auto plain = Sample();
    plain->tournament_ = 0;
    plain->buyIn_ = 7;  // ignored outside a tournament
    EXPECT_TRUE(plain->IsValid());

    struct Case {
        const char* what;
        void (*spoil)(SavedTable&);
    };
    // Most values lie one step outside a range. The limits differ between fields: -1 is valid for
    // the home position, as the sample shows, but not for the first dealer.
    const Case cases[] = {
        {"type -1", [](SavedTable& t) { t.gameType_ = -1; }},
        {"type 24", [](SavedTable& t) { t.gameType_ = 24; }},
        {"level 0", [](SavedTable& t) { t.stakeLevel_ = 0; }},
        {"level 11", [](SavedTable& t) { t.stakeLevel_ = 11; }},
        {"multiplier 5", [](SavedTable& t) { t.stakesMultiplier_ = 5; }},
        {"kind 3", [](SavedTable& t) { t.seatKind_[2] = 3; }},
        {"kind -1", [](SavedTable& t) { t.seatKind_[2] = -1; }},
        {"id 0 occupied", [](SavedTable& t) { t.characterId_[0] = 0; }},
        {"id 13", [](SavedTable& t) { t.characterId_[5] = 13; }},
        {"button 8", [](SavedTable& t) { t.buttonSeat_ = 8; }},
        {"first dealer -1", [](SavedTable& t) { t.firstDealer_ = -1; }},
        {"home -2", [](SavedTable& t) { t.homePosition_ = -2; }},
        {"casino 8", [](SavedTable& t) { t.casinoPosition_ = 8; }},
        {"flag 2", [](SavedTable& t) { t.tournament_ = 2; }},
        {"played > hands", [](SavedTable& t) { t.handsPlayed_ = 17; }},
        {"played < 0", [](SavedTable& t) { t.handsPlayed_ = -1; }},
        {"buy-in 50,000", [](SavedTable& t) { t.buyIn_ = 50000; }},
        {"saved level 0", [](SavedTable& t) { t.savedStakeLevel_ = 0; }},
        {"saved multiplier 5", [](SavedTable& t) { t.savedMultiplier_ = 5; }},
    };
    for (const Case& c : cases) {
        // A fresh sample each time, so one spoiled field alone decides the result.
        auto t = Sample();
        c.spoil(*t);
        EXPECT_FALSE(t->IsValid()) << c.what;
    }
    // An empty seat's id is not looked at.
    auto empty = Sample();
    empty->characterId_[3] = 99;
    EXPECT_TRUE(empty->IsValid());
}
