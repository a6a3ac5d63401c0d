// The 58-byte record file of one roster slot (a profile or a hall entry): little-endian, packed,
// read and written field by field. Pure byte work, so the reader can be fuzzed on its own.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t kPlayerRecordSize = 58;
constexpr std::size_t kPlayerNameBytes = 10;

// Record kinds: 0 profile, 1 hall of fame, 2 hall of shame, 3 listed by neither hall.
constexpr std::int32_t kRecordProfile = 0;
constexpr std::int32_t kRecordHallOfFame = 1;
constexpr std::int32_t kRecordHallOfShame = 2;
constexpr std::int32_t kRecordUnlisted = 3;

struct PlayerRecordFields {
    char name[kPlayerNameBytes + 1];
    std::int32_t sex;
    std::int32_t cash;
    std::int32_t bank;
    std::int32_t winnings[3];  // tournament, casino, home game
    std::int32_t dateStamp;
    std::int32_t tournamentWinnings;
    std::int16_t loans;
    std::uint16_t loanMask;
    std::int32_t tournamentsWon;
    std::int32_t tournamentsLost;
};

// "KPKA", "KPKR", "KPKP", "KPKT" (four bytes, no terminator); null for another kind.
const char* PlayerRecordTag(std::int32_t kind);
// "KPK" for profiles, "KPR" for the hall kinds.
const char* PlayerRecordExtension(std::int32_t kind);

// The record of the kind; the name's bytes after its terminator are zeros.
void EncodePlayerRecord(const PlayerRecordFields& fields, std::int32_t kind, std::uint8_t out[kPlayerRecordSize]);

enum class RecordDecode { Ok, WrongSize, WrongTag };
// A record is exactly 58 bytes with the kind's tag. The name is cut at 10 bytes; negative cash,
// date stamp, tournament winnings, loans and tournament counts read as 0.
RecordDecode DecodePlayerRecord(const std::uint8_t* bytes, std::size_t size, std::int32_t kind, PlayerRecordFields* out);
