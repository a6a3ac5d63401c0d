// The saved human players: 20 profiles, each a record file in the program folder, a scratch
// slot through which the hall records pass, and the lists the statistics screen shows.
#pragma once

#include <cstdint>

#include "engine/game/PlayerRosterService.h"
#include "platform/win32.h"
#include "screens/records/PlayerRecord.h"

constexpr std::int16_t kRosterProfiles = 20;
constexpr std::int16_t kRosterScratchSlot = 20;
constexpr std::int32_t kHallRows = 50;

// Result codes of the roster's operations.
constexpr std::int16_t kRosterOk = 0;
constexpr std::int16_t kRosterFull = -1;
constexpr std::int16_t kRosterBadPlayer = -2;
constexpr std::int16_t kRosterNameExists = -3;
constexpr std::int16_t kRosterUnknownName = -4;
constexpr std::int16_t kRosterFileError = -5;

// Starting record: $1,000.00 cash and $9,000.00 in the bank.
constexpr std::int32_t kStartingCash = 100000;
constexpr std::int32_t kStartingBank = 900000;

// A row of the statistics screen in whole dollars; an empty name marks an unused row.
struct StatisticsRow {
    char name[11];
    char fileName[13];  // hall rows
    std::int16_t slot;  // standings rows
    std::int32_t dateStamp;
    std::int32_t netResult;
    std::int32_t casinoWinnings;
    std::int32_t homeWinnings;
    std::int32_t tournamentResult;
    std::int32_t cash;
    std::int32_t tournamentWinnings;
    std::int32_t bank;
    std::int32_t loanDebt;
    std::int32_t tournamentsWon;
    std::int32_t tournamentsLost;
};

// The file calls the roster writes through; tests put failing ones in their place.
struct RecordFileCalls {
    HANDLE (*create)(LPCSTR name, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags, HANDLE templ);
    BOOL (*write)(HANDLE file, const void* buf, DWORD toWrite, DWORD* written, void* overlapped);
    BOOL (*flush)(HANDLE file);
    BOOL (*close)(HANDLE file);
    BOOL (*move)(LPCSTR from, LPCSTR to, DWORD flags);
};
const RecordFileCalls& PlatformRecordFileCalls();

// The hall-record date stamp: (y × 1000 + month × 32 + day) × 100 + (minutes of the day mod 100).
std::int32_t HallDateStamp(const SYSTEMTIME& utc);
// x / 100 rounded half away from zero.
std::int32_t RoundCentsToDollars(std::int64_t cents);

class PlayerRoster : public PlayerRosterService {
public:
    // The folder with its trailing separator; null takes the running program's folder.
    explicit PlayerRoster(const char* programFolder = nullptr);
    ~PlayerRoster() override = default;

    std::int32_t LoadAll() override;
    std::int32_t SaveDirty() override;
    std::int32_t SaveWithSavedGame(std::int16_t player, EngineObject* savedTable) override;
    std::int32_t CheckHallStatus(std::int16_t player) override;

    std::int16_t AddPlayer(const char* name, std::int32_t sexFlag);
    std::int16_t DeletePlayer(std::int16_t player);
    std::int16_t ResetPlayer(std::int16_t player);
    std::int16_t ResetPlayerByName(const char* name);
    std::int16_t FindPlayer(const char* name) const;
    // Copies the name (11 bytes); nothing for a bad slot.
    void GetName(std::int16_t player, char* out) const;
    // The names in slot order as 11-byte entries, then one empty entry (21 × 11 bytes at most).
    void ListNames(char* out) const;

    std::int32_t GetSex(std::int16_t player) const;
    std::int32_t GetCash(std::int16_t player) const override;
    std::int32_t GetBank(std::int16_t player) const;
    std::int32_t GetLoanCount(std::int16_t player) const;
    std::int32_t HasLoanFrom(std::int16_t player, std::int32_t company) const;
    void SetSex(std::int16_t player, std::int32_t flag);
    // Category -1 none, 0 tournament, 1 casino, 2 home game.
    void SetCash(std::int16_t player, std::int32_t cents, std::int32_t category) override;
    void SetBank(std::int16_t player, std::int32_t cents);
    void AddTournamentWinnings(std::int16_t player, std::int32_t dollars, std::int32_t slot) override;
    void CountTournament(std::int16_t player, std::int32_t won, std::int32_t slot) override;
    void TakeLoan(std::int16_t player, std::int32_t company);
    void RepayLoan(std::int16_t player, std::int32_t company);

    std::int16_t RecordHallEntry(std::int16_t player, std::int32_t kind);
    void GetStandings(StatisticsRow rows[kRosterProfiles]);
    void ListHallOfFame(StatisticsRow rows[kHallRows]);
    void ListHallOfShame(StatisticsRow rows[kHallRows]);
    // The player's saved table (owned by the caller), or null; the side file is consumed.
    EngineObject* TakeSavedGame(std::int16_t player) override;

    bool IsValid(std::int16_t player) const;
    bool IsDirty(std::int16_t slot) const { return slot >= 0 && slot <= kRosterScratchSlot && slots_[slot].dirty != 0; }
    const char* GetRecordFileName(std::int16_t slot) const;
    const PlayerRecordFields* Record(std::int16_t slot) const;
    const char* GetFolder() const { return folder_; }

    void SetFileCalls(const RecordFileCalls* calls) { calls_ = calls; }

protected:
    void ClearRecord(std::int16_t slot);
    // 0, -3 (a duplicate profile name), -5 (cannot be opened) or 1 (damaged: wrong size or tag).
    std::int16_t ReadRecordFile(std::int16_t slot, std::int32_t kind);
    std::int16_t WriteRecordFile(std::int16_t slot, std::int32_t kind, EngineObject* savedTable);
    std::int16_t WriteHallRecord(std::int16_t player, std::int32_t kind);
    bool ReadHallRow(const char* fileName, StatisticsRow* row, std::int32_t kind);

private:
    static constexpr std::int16_t kDamaged = 1;

    struct Slot {
        std::int32_t dirty;
        char fileName[13];
        PlayerRecordFields record;
    };

    void StartingRecord(std::int16_t slot);
    // Deletes the side file outright: a damaged one is not worth reading before it goes.
    void DiscardSavedGame(std::int16_t player);
    void ListHall(StatisticsRow rows[kHallRows], std::int32_t kind);
    bool MakeFileName(std::int16_t slot, std::int32_t kind);
    bool FileNameTaken(const char* name, std::int16_t except) const;
    // The folder joined with a name; false when it does not fit.
    bool PathOf(const char* name, char* out) const;
    // Writes the bytes into a temporary file beside the target, flushes it and renames it over
    // the target; false leaves the target as it was.
    bool ReplaceFile(const char* name, const std::uint8_t* head, DWORD headSize, EngineObject* savedTable);
    void ReportDamaged(const char* names) const;

    Slot slots_[kRosterScratchSlot + 1] = {};
    char folder_[MAX_PATH] = {};
    const RecordFileCalls* calls_;
};
