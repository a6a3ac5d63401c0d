/*
 * Converts a table record to and from a fixed binary layout, in a file or in memory. One template,
 * Walk, visits the fields in layout order; a side type decides whether each is read or written,
 * and a byte source or sink moves the bytes. The first failed transfer ends the walk. Reading does
 * not judge the values: IsValid does that separately, after a complete read.
 */
#include "poker/table/SavedTable.h"

#include <cstring>

namespace {

constexpr std::int32_t kBuyIns[5] = {1000, 5000, 25000, 100000, 500000};

bool In(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; }

// Moves one field at a time between the record and a byte source or sink; each step reports
// whether the whole field went.
struct FileReader {
    HANDLE file;
    bool Bytes(void* p, std::size_t n) {
        DWORD got = 0;
        // ReadFile also succeeds at the end of the file with fewer bytes, so the count must be
        // compared as well.
        return ReadFile(file, p, static_cast<DWORD>(n), &got, nullptr) && got == n;
    }
};

struct FileWriter {
    HANDLE file;
    bool Bytes(const void* p, std::size_t n) {
        DWORD put = 0;
        return WriteFile(file, p, static_cast<DWORD>(n), &put, nullptr) && put == n;
    }
};

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t left;
    bool Bytes(void* p, std::size_t n) {
        // Tested before copying, so a short buffer fails without being read past its end.
        if (left < n) return false;
        std::memcpy(p, data, n);
        data += n;
        left -= n;
        return true;
    }
};

// Has no limit of its own: the caller must supply room for the whole record.
struct MemoryWriter {
    std::uint8_t* out;
    bool Bytes(const void* p, std::size_t n) {
        std::memcpy(out, p, n);
        out += n;
        return true;
    }
};

// Integers are stored low byte first whatever the machine's own order: bytes 10 27 00 00 in hex
// give 10000. The bytes are widened to unsigned before shifting, so the top one cannot shift into
// a sign bit. On failure the value is unchanged.
template <typename Reader>
bool ReadInt(Reader& r, std::int32_t& v) {
    std::uint8_t b[4];
    if (!r.Bytes(b, 4)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                  static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

template <typename Writer>
bool WriteInt(Writer& w, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    return w.Bytes(b, 4);
}

// One walk serves reading and writing, so the two cannot drift apart in order.
struct ReadSide {
    template <typename R>
    static bool Int(R& r, std::int32_t& v) { return ReadInt(r, v); }
    template <typename R>
    static bool Block(R& r, std::uint8_t* p, std::size_t n) { return r.Bytes(p, n); }
    template <typename R>
    static bool Name(R& r, char* name) {
        // The stored name has no terminator when it uses all ten bytes, so one is added here, even
        // after a failed read. The buffer needs one byte more than kNameBytes.
        const bool ok = r.Bytes(name, SavedTable::kNameBytes);
        name[SavedTable::kNameBytes] = '\0';
        return ok;
    }
};

struct WriteSide {
    // Takes a non-const reference only to match ReadSide, so that Walk can call either.
    template <typename W>
    static bool Int(W& w, std::int32_t& v) { return WriteInt(w, v); }
    template <typename W>
    static bool Block(W& w, std::uint8_t* p, std::size_t n) { return w.Bytes(p, n); }
    // Zeros after the terminator, so no stale bytes reach the file.
    template <typename W>
    static bool Name(W& w, char* name) {
        char out[SavedTable::kNameBytes] = {};
        // Bounded by the field width, so a ten-letter name is stored in full without a terminator.
        const std::size_t n = strnlen(name, SavedTable::kNameBytes);
        std::memcpy(out, name, n);
        return w.Bytes(out, sizeof out);
    }
};

}  // namespace

SavedTable::SavedTable() = default;

// The order of these calls is the file format. The name and three integers take 22 bytes, each
// seat 16 plus its block, and the tail 40, which is kFileSize. A change here must be matched there
// and makes existing files unreadable.
template <typename Transfer>
bool SavedTable::Walk(Transfer& t) {
    using Side = typename Transfer::Side;
    auto& io = t.io;
    if (!Side::Name(io, playerName_)) return false;
    if (!Side::Int(io, gameType_) || !Side::Int(io, stakeLevel_) || !Side::Int(io, stakesMultiplier_)) return false;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        if (!Side::Int(io, seatKind_[i]) || !Side::Int(io, characterId_[i]) || !Side::Int(io, cash_[i]) ||
            !Side::Int(io, reserve_[i]) || !Side::Block(io, block_[i], kBlockSize))
            return false;
    }
    // Written in this order after the seats; each entry adds four bytes to the tail.
    std::int32_t* tail[10] = {&buttonSeat_, &homePosition_, &casinoPosition_, &firstDealer_, &tournament_,
                              &handsPlayed_, &hands_,       &buyIn_,          &savedStakeLevel_, &savedMultiplier_};
    for (std::int32_t* field : tail) {
        if (!Side::Int(io, *field)) return false;
    }
    return true;
}

namespace {
// Pairs a direction with a source or sink for Walk. It holds only a reference, so the reader or
// writer must outlive it.
template <typename S, typename IO>
struct Walker {
    using Side = S;
    IO& io;
};
}  // namespace

int SavedTable::Read(HANDLE file) {
    FileReader r{file};
    Walker<ReadSide, FileReader> w{r};
    return Walk(w) ? 1 : 0;
}

int SavedTable::Write(HANDLE file) const {
    FileWriter fw{file};
    Walker<WriteSide, FileWriter> w{fw};
    // The walk is shared with reading; writing changes nothing.
    return const_cast<SavedTable*>(this)->Walk(w) ? 1 : 0;
}

int SavedTable::ReadFrom(const std::uint8_t* data, std::size_t size) {
    // Null data counts as zero bytes, so the first field fails instead of being copied from null.
    // Bytes beyond the record are ignored.
    MemoryReader r{data, data ? size : 0};
    Walker<ReadSide, MemoryReader> w{r};
    return Walk(w) ? 1 : 0;
}

void SavedTable::WriteTo(std::uint8_t out[kFileSize]) const {
    MemoryWriter mw{out};
    Walker<WriteSide, MemoryWriter> w{mw};
    // The result can be dropped because MemoryWriter never reports failure.
    const_cast<SavedTable*>(this)->Walk(w);
}

bool SavedTable::IsValid() const {
    if (!In(gameType_, 0, 23) || !In(stakeLevel_, 1, 10) || !In(stakesMultiplier_, 1, 4)) return false;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        if (!In(seatKind_[i], 0, 2)) return false;
        // The id of an empty seat is not checked, since the table stores -1 there.
        if (seatKind_[i] != 0 && !In(characterId_[i], 1, 12)) return false;
    }
    if (!In(buttonSeat_, 0, 7) || !In(firstDealer_, 0, 7)) return false;
    if (!In(homePosition_, -1, 7) || !In(casinoPosition_, -1, 7)) return false;
    if (!In(tournament_, 0, 1)) return false;
    // Outside a tournament the remaining fields are not examined, so leftovers in them do not
    // reject the record.
    if (tournament_ == 1) {
        if (handsPlayed_ < 0 || handsPlayed_ > hands_) return false;
        bool known = false;
        for (std::int32_t b : kBuyIns) known = known || b == buyIn_;
        if (!known || !In(savedStakeLevel_, 1, 10) || !In(savedMultiplier_, 1, 4)) return false;
    }
    return true;
}

// The cast is unchecked, so the object must really be a SavedTable. The returned name lies inside
// the record and lasts only as long as it does.
const char* SavedTablePlayerName(EngineObject* table) {
    return table ? static_cast<SavedTable*>(table)->playerName_ : "";
}

bool WriteSavedTable(EngineObject* table, HANDLE file) {
    return table && static_cast<SavedTable*>(table)->Write(file) == 1;
}

// The caller owns the returned record. A short file yields null and the partly filled record is
// deleted; a complete one is returned without a call to IsValid.
EngineObject* ReadSavedTable(HANDLE file) {
    auto* table = new SavedTable;
    if (!table) return nullptr;
    if (table->Read(file) != 1) {
        delete table;
        return nullptr;
    }
    return table;
}
