/*
 * Converts player records between PlayerRecordFields and a fixed block of kPlayerRecordSize bytes
 * that opens with a four-letter tag for the kind. Encoder and decoder move a cursor through the
 * same sequence of fields, so a change of order or width must be made in both.
 */
#include "screens/records/PlayerRecord.h"

#include <cstring>

namespace {

// Writes the low byte first on any machine and moves the caller's cursor on by four; 258 becomes
// 02 01 00 00. The unsigned copy keeps the shifts well defined for negative values.
void Put32(std::uint8_t*& at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) *at++ = static_cast<std::uint8_t>(v >> (8 * i));
}

void Put16(std::uint8_t*& at, std::uint16_t value) {
    *at++ = static_cast<std::uint8_t>(value);
    *at++ = static_cast<std::uint8_t>(value >> 8);
}

std::int32_t Get32(const std::uint8_t*& at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(*at++) << (8 * i);
    return static_cast<std::int32_t>(v);
}

std::uint16_t Get16(const std::uint8_t*& at) {
    const auto v = static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    at += 2;
    return v;
}

std::int32_t NotNegative(std::int32_t v) { return v < 0 ? 0 : v; }

}  // namespace

// An unknown kind gives null: the encoder then falls back to the profile tag, while the decoder
// refuses the record.
const char* PlayerRecordTag(std::int32_t kind) {
    switch (kind) {
        case kRecordProfile: return "KPKA";
        case kRecordHallOfFame: return "KPKR";
        case kRecordHallOfShame: return "KPKP";
        case kRecordUnlisted: return "KPKT";
        default: return nullptr;
    }
}

const char* PlayerRecordExtension(std::int32_t kind) { return kind == kRecordProfile ? "KPK" : "KPR"; }

// Values are written as they stand. The decoder raises some negatives to zero, so a negative cash
// does not survive the round trip.
void EncodePlayerRecord(const PlayerRecordFields& f, std::int32_t kind, std::uint8_t out[kPlayerRecordSize]) {
    std::memset(out, 0, kPlayerRecordSize);
    std::uint8_t* at = out;
    const char* tag = PlayerRecordTag(kind);
    std::memcpy(at, tag ? tag : "KPKA", 4);
    at += 4;
    // strnlen keeps the zeros after the name's terminator.
    std::memcpy(at, f.name, strnlen(f.name, kPlayerNameBytes));
    at += kPlayerNameBytes;
    Put32(at, f.sex);
    Put32(at, f.cash);
    Put32(at, f.bank);
    for (std::int32_t w : f.winnings) Put32(at, w);
    Put32(at, f.dateStamp);
    Put32(at, f.tournamentWinnings);
    Put16(at, static_cast<std::uint16_t>(f.loans));
    Put16(at, f.loanMask);
    Put32(at, f.tournamentsWon);
    Put32(at, f.tournamentsLost);
}

// Fills a local copy first, so *out is untouched unless the result is Ok.
RecordDecode DecodePlayerRecord(const std::uint8_t* bytes, std::size_t size, std::int32_t kind, PlayerRecordFields* out) {
    if (!bytes || size != kPlayerRecordSize) return RecordDecode::WrongSize;
    const char* tag = PlayerRecordTag(kind);
    if (!tag || std::memcmp(bytes, tag, 4) != 0) return RecordDecode::WrongTag;
    PlayerRecordFields f{};
    const std::uint8_t* at = bytes + 4;
    std::memcpy(f.name, at, kPlayerNameBytes);
    // A name that uses all its bytes has no terminator in the record, so one is added before the
    // length is measured.
    f.name[kPlayerNameBytes] = '\0';
    // What follows the terminator carries no meaning.
    const std::size_t length = strnlen(f.name, kPlayerNameBytes);
    std::memset(f.name + length, 0, sizeof f.name - length);
    at += kPlayerNameBytes;
    f.sex = Get32(at);
    f.cash = NotNegative(Get32(at));
    // The bank, like the winnings, keeps its sign.
    f.bank = Get32(at);
    for (std::int32_t& w : f.winnings) w = Get32(at);
    f.dateStamp = NotNegative(Get32(at));
    f.tournamentWinnings = NotNegative(Get32(at));
    // Read as signed, so 0xFFFF is -1 and becomes 0 loans.
    const auto loans = static_cast<std::int16_t>(Get16(at));
    f.loans = loans < 0 ? std::int16_t{0} : loans;
    f.loanMask = Get16(at);
    f.tournamentsWon = NotNegative(Get32(at));
    f.tournamentsLost = NotNegative(Get32(at));
    *out = f;
    return RecordDecode::Ok;
}
