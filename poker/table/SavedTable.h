// A snapshot of the card table that outlives it: the player's name, game and stakes, every
// seat's occupant, money and opponent model, the dealer positions and a running tournament. The
// game manager keeps one while the player is at the ATM or the credits; the roster writes one
// into the player's saved-game side file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class SavedTable : public EngineObject {
public:
    static constexpr std::int32_t kSeats = 8;
    static constexpr std::int32_t kNameBytes = 10;
    static constexpr std::int32_t kBlockSize = 3752;  // a seat's opponent model, as it stands
    static constexpr std::int32_t kSeatStride = 16 + kBlockSize;
    static constexpr std::int32_t kFileSize = 22 + kSeats * kSeatStride + 40;  // 30206

    // Every field 0, the name empty, the eight blocks zero.
    SavedTable();
    ~SavedTable() override = default;

    // Field by field in the file's order; 0 at the first short transfer (the rest is not
    // transferred; fields read so far stay filled). Reading stores a zero as the 11th name byte.
    int Read(HANDLE file);
    int Write(HANDLE file) const;
    // The same walk over memory: Read takes at most size bytes; Write fills kFileSize bytes.
    int ReadFrom(const std::uint8_t* data, std::size_t size);
    void WriteTo(std::uint8_t out[kFileSize]) const;

    // Whether every field lies where the table can use it: type 0-23, level 1-10, multiplier 1-4,
    // kinds 0-2, ids 1-12 on occupied seats, button and first dealer 0-7, positions -1 to 7, and
    // in a tournament 0 <= played <= hands, a known buy-in and a saved level and multiplier in
    // range. The resuming table drops a record that fails this like a name or money mismatch.
    bool IsValid() const;

    char playerName_[kNameBytes + 1] = {};
    std::int32_t gameType_ = 0;
    std::int32_t stakeLevel_ = 0;
    std::int32_t stakesMultiplier_ = 0;
    std::int32_t seatKind_[kSeats] = {};
    std::int32_t characterId_[kSeats] = {};
    std::int32_t cash_[kSeats] = {};
    std::int32_t reserve_[kSeats] = {};
    std::uint8_t block_[kSeats][kBlockSize] = {};
    std::int32_t buttonSeat_ = 0;
    std::int32_t homePosition_ = 0;
    std::int32_t casinoPosition_ = 0;
    std::int32_t firstDealer_ = 0;
    std::int32_t tournament_ = 0;
    std::int32_t handsPlayed_ = 0;
    std::int32_t hands_ = 0;
    std::int32_t buyIn_ = 0;
    std::int32_t savedStakeLevel_ = 0;
    std::int32_t savedMultiplier_ = 0;

private:
    template <typename Transfer>
    bool Walk(Transfer& transfer);
};

// The three operations the roster's side file needs (see screens' SavedGameFormat): the record's
// player name, its write, and a new record read from the file (null when it is cut short).
const char* SavedTablePlayerName(EngineObject* table);
bool WriteSavedTable(EngineObject* table, HANDLE file);
EngineObject* ReadSavedTable(HANDLE file);
