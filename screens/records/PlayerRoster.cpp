/*
 * Keeps up to twenty player profiles in memory and on disk, along with hall entries and a saved
 * table stored beside a profile's record. LoadAll fills the slots from the *.KPK files; the
 * setters change a slot's record and mark it dirty, and SaveDirty or SaveWithSavedGame writes it
 * back through WriteRecordFile and ReplaceFile. Hall entries pass through the scratch slot, so
 * listing or writing them does not disturb the profiles; RecordHallEntry then resets the player.
 * Listing a hall also deletes its oldest files beyond fifty. Methods that return a slot number use
 * negative codes for failure.
 */
#include "screens/records/PlayerRoster.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/app/Application.h"
#include "engine/app/ProgramPath.h"
#include "engine/window/MainWindow.h"
#include "screens/records/SavedGameFormat.h"

namespace {

// Four bytes without a terminator, so sizeof gives exactly the length written at the head of a
// side file and compared in TakeSavedGame.
constexpr char kSideTag[4] = {'K', 'P', 'K', 'S'};
// One company per bit of the 16-bit loanMask; a higher number would shift past the mask.
constexpr std::int32_t kCompanies = 16;

std::int32_t Clamp32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Ignores case. Eleven bytes cover ten characters and the terminator, so a name that is merely the
// start of another does not match it.
bool SameName(const char* a, const char* b) { return strncasecmp(a, b, 11) == 0; }

// Cuts the name at ten characters and zeroes the rest, so the result is terminated even when all
// ten are used and can be copied as a fixed 11-byte block.
void CopyName(char* out, const char* name) {
    std::memset(out, 0, kPlayerNameBytes + 1);
    std::memcpy(out, name, strnlen(name, kPlayerNameBytes));
}

// "Bob1.KPK" → "Bob1.KPS".
bool SideFileName(const char* recordName, char* out) {
    const std::size_t length = std::strlen(recordName);
    // Five is the shortest form, one character plus ".KPK"; twelve is the longest that fits the
    // 13-byte buffers. An empty file name, as on a profile never saved, is refused here too.
    if (length < 5 || length > 12) return false;
    std::memcpy(out, recordName, length - 3);
    // Four bytes, so the terminator is copied along with the new extension.
    std::memcpy(out + length - 3, "KPS", 4);
    return true;
}

// Turns a record in cents into whole dollars without losing the odd cents: those left over from
// cash are added to the bank before it is divided. Cash 12345 and bank 12355 give 123 and (12355 +
// 45) / 100 = 124, together the full $247.
void FillRowValues(const PlayerRecordFields& r, StatisticsRow* row) {
    const std::int64_t cashDollars = r.cash / 100;
    const std::int64_t bankDollars = (static_cast<std::int64_t>(r.bank) + r.cash % 100) / 100;
    const std::int64_t debt = -10000 * static_cast<std::int64_t>(r.loans);
    CopyName(row->name, r.name);
    row->cash = Clamp32(cashDollars);
    row->bank = Clamp32(bankDollars);
    row->loanDebt = Clamp32(debt);
    // The 10000 is the starting $1,000 plus $9,000, so a fresh record shows 0. With one loan and
    // the borrowed $10,000 still in hand it shows 0 as well.
    row->netResult = Clamp32(cashDollars + bankDollars + debt - 10000);
    row->casinoWinnings = RoundCentsToDollars(r.winnings[1]);
    row->homeWinnings = RoundCentsToDollars(r.winnings[2]);
    row->tournamentResult =
        Clamp32(static_cast<std::int64_t>(RoundCentsToDollars(r.winnings[0])) - r.tournamentWinnings);
    row->tournamentWinnings = r.tournamentWinnings;
    row->tournamentsWon = r.tournamentsWon;
    row->tournamentsLost = r.tournamentsLost;
    row->dateStamp = r.dateStamp;
}

}  // namespace

// One table that lives until the program ends, so the pointer a roster holds in calls_ stays
// valid. ReplaceFile alone writes through it; reading, searching and deleting call the platform
// directly.
const RecordFileCalls& PlatformRecordFileCalls() {
    static const RecordFileCalls calls = {CreateFileA, WriteFile, FlushFileBuffers, CloseHandle, MoveFileExA};
    return calls;
}

// Month × 32 + day is at most 415, so it never spills into the year's digits, and a larger stamp
// means a later day. 15 March 2024, 14:30 gives (2024000 + 96 + 15) × 100 + 870 % 100 = 202411170.
// A year above 9999 counts as 0, which keeps the result within 32 bits.
std::int32_t HallDateStamp(const SYSTEMTIME& utc) {
    const std::int64_t year = utc.wYear > 9999 ? 0 : utc.wYear;
    const std::int64_t minutes = (static_cast<std::int64_t>(utc.wHour) * 60 + utc.wMinute) % 100;
    return Clamp32((year * 1000 + utc.wMonth * 32 + utc.wDay) * 100 + minutes);
}

// Integer division cuts towards zero, so the half is added with the sign of the amount: 150 gives
// 2, 149 gives 1 and -150 gives -2.
std::int32_t RoundCentsToDollars(std::int64_t cents) { return Clamp32(cents >= 0 ? (cents + 50) / 100 : (cents - 50) / 100); }

// Sets just the folder and the file calls; the slots stay empty until LoadAll or AddPlayer fills
// them.
PlayerRoster::PlayerRoster(const char* programFolder) : calls_(&PlatformRecordFileCalls()) {
    if (programFolder) std::snprintf(folder_, sizeof folder_, "%s", programFolder);
    else GetProgramFolder(folder_, sizeof folder_);
}

// A non-empty name is what marks a slot as used, so clearing its first byte frees the slot. The
// scratch slot is never valid here, which keeps it out of the player methods.
bool PlayerRoster::IsValid(std::int16_t player) const {
    return player >= 0 && player < kRosterProfiles && slots_[player].record.name[0] != '\0';
}

const char* PlayerRoster::GetRecordFileName(std::int16_t slot) const {
    return slot >= 0 && slot <= kRosterScratchSlot ? slots_[slot].fileName : "";
}

// Accepts the scratch slot and unused slots as well. The pointer leads into the slot itself, so
// later changes show through it.
const PlayerRecordFields* PlayerRoster::Record(std::int16_t slot) const {
    return slot >= 0 && slot <= kRosterScratchSlot ? &slots_[slot].record : nullptr;
}

bool PlayerRoster::PathOf(const char* name, char* out) const { return JoinPath(out, MAX_PATH, folder_, name); }

// The name and sex are wiped before StartingRecord, which would otherwise carry them over.
void PlayerRoster::ClearRecord(std::int16_t slot) {
    slots_[slot].record = PlayerRecordFields{};
    StartingRecord(slot);
}

// Keeps the name and sex and resets everything else, loans and winnings included. It leaves the
// dirty flag and file name alone; a caller that wants the change saved must set the flag.
void PlayerRoster::StartingRecord(std::int16_t slot) {
    PlayerRecordFields& r = slots_[slot].record;
    const std::int32_t sex = r.sex;
    char name[kPlayerNameBytes + 1];
    std::memcpy(name, r.name, sizeof name);
    r = PlayerRecordFields{};
    std::memcpy(r.name, name, sizeof name);
    r.sex = sex;
    r.cash = kStartingCash;
    r.bank = kStartingBank;
}

// ---------------------------------------------------------------- files

bool PlayerRoster::FileNameTaken(const char* name, std::int16_t except) const {
    // Slots count even if their file is not on disk yet: MakeFileName assigns the name before the
    // first write, and a failed write keeps it.
    for (std::int16_t s = 0; s <= kRosterScratchSlot; ++s)
        if (s != except && strcasecmp(slots_[s].fileName, name) == 0) return true;
    return false;
}

// Builds the file name from up to five characters of the player's name and the first free number:
// "Al Baker" becomes "Al_Ba1.KPK", then "Al_Ba2.KPK". Five characters, three digits and the
// extension make twelve, which fills the 13-byte buffer with its terminator.
bool PlayerRoster::MakeFileName(std::int16_t slot, std::int32_t kind) {
    char base[6] = {};
    const char* name = slots_[slot].record.name;
    for (int i = 0; i < 5 && name[i]; ++i) base[i] = IsCharAlphaNumericA(name[i]) ? name[i] : '_';
    for (int n = 1; n <= 999; ++n) {
        char candidate[13];
        std::snprintf(candidate, sizeof candidate, "%s%d.%s", base, n, PlayerRecordExtension(kind));
        if (FileNameTaken(candidate, slot)) continue;
        char path[MAX_PATH];
        if (!PathOf(candidate, path)) return false;
        // Only a name that does not exist is free: one that merely cannot be read would be
        // overwritten.
        if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND) {
            std::memcpy(slots_[slot].fileName, candidate, sizeof candidate);
            return true;
        }
    }
    return false;
}

bool PlayerRoster::ReplaceFile(const char* name, const std::uint8_t* head, DWORD headSize, EngineObject* savedTable) {
    // The temporary name ends in "~", so no search for the record or side files finds it.
    char tempName[13];
    // "Bob1.KPK" and "Bob1.KPS" both become "Bob1.KP~". They can share it because WriteRecordFile
    // finishes one replacement before it starts the next.
    std::snprintf(tempName, sizeof tempName, "%s", name);
    const std::size_t length = std::strlen(tempName);
    if (length == 0) return false;
    tempName[length - 1] = '~';
    char temp[MAX_PATH], target[MAX_PATH];
    if (!PathOf(tempName, temp) || !PathOf(name, target)) return false;

    HANDLE file = calls_->create(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A short write counts as a failure, even when the call itself reports success.
    bool ok = calls_->write(file, head, headSize, &written, nullptr) && written == headSize;
    // The table follows the head in the same open file. The format is not checked for null here;
    // WriteRecordFile does that before passing a table.
    if (ok && savedTable) ok = GetSavedGameFormat()->write(savedTable, file);
    // Flushed before the rename, so the new contents are handed to the disk before they take the
    // place of the old file.
    ok = ok && calls_->flush(file);
    // Closing comes first in the expression, so the handle is released after a failed write too,
    // and the file can then be moved or deleted.
    ok = calls_->close(file) && ok;
    ok = ok && calls_->move(temp, target, MOVEFILE_REPLACE_EXISTING);
    if (!ok) DeleteFileA(temp);
    return ok;
}

// Writes the side file first if a table is given, then the record. A failed side file does not
// stop the record from being saved: the dirty flag is cleared, yet the file error is still
// returned. A slot without a file name gets one here, on its first save.
std::int16_t PlayerRoster::WriteRecordFile(std::int16_t slot, std::int32_t kind, EngineObject* savedTable) {
    Slot& s = slots_[slot];
    if (s.fileName[0] == '\0' && !MakeFileName(slot, kind)) return kRosterFileError;

    bool sideFailed = false;
    char sideName[13];
    if (savedTable && SideFileName(s.fileName, sideName)) {
        sideFailed = !GetSavedGameFormat() ||
                     !ReplaceFile(sideName, reinterpret_cast<const std::uint8_t*>(kSideTag), sizeof kSideTag, savedTable);
    }

    std::uint8_t bytes[kPlayerRecordSize];
    EncodePlayerRecord(s.record, kind, bytes);
    // A failed write keeps the old file, the name and the dirty flag: the next save tries again.
    if (!ReplaceFile(s.fileName, bytes, sizeof bytes, nullptr)) return kRosterFileError;
    s.dirty = 0;
    return sideFailed ? kRosterFileError : kRosterOk;
}

std::int16_t PlayerRoster::ReadRecordFile(std::int16_t slot, std::int32_t kind) {
    Slot& s = slots_[slot];
    s.dirty = 0;
    // The slot counts as unused from here on, so each early return leaves it invalid. The file
    // name stays; LoadAll clears it after a failure.
    s.record.name[0] = '\0';
    char path[MAX_PATH];
    if (!PathOf(s.fileName, path)) return kRosterFileError;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return kRosterFileError;
    // One byte more than a record, so a longer file shows as damaged.
    std::uint8_t bytes[kPlayerRecordSize + 1];
    DWORD got = 0;
    const BOOL read = ReadFile(file, bytes, sizeof bytes, &got, nullptr);
    CloseHandle(file);
    if (!read) return kRosterFileError;
    PlayerRecordFields fields;
    // A record of another kind also ends here because its tag differs; ReadHallRow relies on that
    // to tell the halls apart.
    if (DecodePlayerRecord(bytes, got, kind, &fields) != RecordDecode::Ok) return kDamaged;
    // Hall entries may repeat a name, but profiles may not, since FindPlayer returns the first
    // match. The check runs before the record is stored, so a duplicate never becomes valid.
    if (kind == kRecordProfile && fields.name[0] != '\0') {
        for (std::int16_t other = 0; other < kRosterProfiles; ++other)
            if (other != slot && IsValid(other) && SameName(slots_[other].record.name, fields.name)) return kRosterNameExists;
    }
    s.record = fields;
    return kRosterOk;
}

void PlayerRoster::ReportDamaged(const char* names) const {
    char text[1200];
    std::snprintf(text, sizeof text, "These player files could not be read and were left as they are:\n\n%s", names);
    MessageBoxA(MainWindowHandle(), text, "Player Records", MB_OK | MB_ICONWARNING);
}

// ---------------------------------------------------------------- loading and saving

std::int32_t PlayerRoster::LoadAll() {
    // Unsaved changes in the profile slots are dropped; the scratch slot is left as it is.
    for (std::int16_t s = 0; s < kRosterProfiles; ++s) slots_[s] = Slot{};
    char pattern[MAX_PATH];
    if (!PathOf("*.KPK", pattern)) return kRosterFileError;
    std::int32_t result = kRosterOk;
    char damaged[1000] = {};
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    // No matching file is an empty roster, not an error.
    if (search == INVALID_HANDLE_VALUE) return kRosterOk;
    do {
        // A continue in this loop still runs FindNextFileA in the condition, so skipped entries do
        // not stall the search.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        // Slots hold 12 characters, so a longer file name is replaced by its short 8.3 alias.
        const char* name = std::strlen(found.cFileName) <= 12 ? found.cFileName : found.cAlternateFileName;
        // A long name without a short one cannot be kept as a record file name.
        if (name[0] == '\0' || std::strlen(name) > 12) continue;
        // Searched anew for each file, so a slot freed by a failed read is used by the next one.
        std::int16_t slot = 0;
        while (slot < kRosterProfiles && IsValid(slot)) ++slot;
        // Reached when twenty profiles are loaded and another candidate file remains. This code
        // replaces an earlier file error, though the damaged names collected so far are still
        // shown.
        if (slot == kRosterProfiles) {
            result = kRosterFull;
            break;
        }
        slots_[slot].dirty = 0;
        std::snprintf(slots_[slot].fileName, sizeof slots_[slot].fileName, "%s", name);
        const std::int16_t read = ReadRecordFile(slot, kRecordProfile);
        if (read == kRosterOk && IsValid(slot)) continue;
        slots_[slot].fileName[0] = '\0';
        slots_[slot].record.name[0] = '\0';
        // The first file found with a name wins; a later one whose name differs at most in case is
        // deleted.
        if (read == kRosterNameExists) {
            char path[MAX_PATH];
            if (PathOf(name, path)) DeleteFileA(path);
        } else if (read == kRosterFileError || read == kDamaged) {
            // Damaged or unreadable files stay on disk and are named in one box; the rest load.
            const std::size_t used = std::strlen(damaged);
            // The 2 stands for the line break and the terminator. A name that no longer fits is
            // left out whole, not cut.
            if (used + std::strlen(name) + 2 < sizeof damaged) std::snprintf(damaged + used, sizeof damaged - used, "%s\n", name);
            if (result == kRosterOk) result = kRosterFileError;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    if (damaged[0] != '\0') ReportDamaged(damaged);
    return result;
}

// Stops at the first failure. Slots not yet written stay dirty, so the next call takes them up
// again.
std::int32_t PlayerRoster::SaveDirty() {
    for (std::int16_t s = 0; s < kRosterProfiles; ++s) {
        if (!IsValid(s) || !slots_[s].dirty) continue;
        const std::int16_t r = WriteRecordFile(s, kRecordProfile, nullptr);
        if (r != kRosterOk) return r;
    }
    return kRosterOk;
}

// Accepts a table only if its player name matches the slot's. The tests run left to right, so
// playerName is not called without a valid slot, a table and a format.
std::int32_t PlayerRoster::SaveWithSavedGame(std::int16_t player, EngineObject* savedTable) {
    const SavedGameFormat* format = GetSavedGameFormat();
    const bool ours = IsValid(player) && savedTable && format &&
                      SameName(format->playerName(savedTable), slots_[player].record.name);
    if (!ours) {
        // The profiles are saved all the same; only the table is refused.
        const std::int32_t r = SaveDirty();
        return r != kRosterOk ? r : kRosterBadPlayer;
    }
    for (std::int16_t s = 0; s < kRosterProfiles; ++s) {
        // The table's player is written even when clean, because the side file is created as part
        // of writing the record.
        if (!IsValid(s) || (!slots_[s].dirty && s != player)) continue;
        const std::int16_t r = WriteRecordFile(s, kRecordProfile, s == player ? savedTable : nullptr);
        if (r != kRosterOk) return r;
    }
    return kRosterOk;
}

// ---------------------------------------------------------------- players

std::int16_t PlayerRoster::AddPlayer(const char* name, std::int32_t sexFlag) {
    if (!name || name[0] == '\0') return kRosterBadPlayer;
    // FindPlayer compares the cut name, so "Christopher" is refused when "Christophe" exists.
    if (FindPlayer(name) >= 0) return kRosterNameExists;
    for (std::int16_t s = 0; s < kRosterProfiles; ++s) {
        if (IsValid(s)) continue;
        slots_[s] = Slot{};
        CopyName(slots_[s].record.name, name);
        slots_[s].record.sex = sexFlag != 0 ? 1 : 0;
        // Runs after the name and sex are set, since it keeps those two and fills in the rest.
        StartingRecord(s);
        slots_[s].dirty = 1;
        return s;
    }
    return kRosterFull;
}

// Expects a slot number already checked by the caller. A profile that was never saved has no file
// name, and then nothing is deleted.
void PlayerRoster::DiscardSavedGame(std::int16_t player) {
    char sideName[13], path[MAX_PATH];
    if (SideFileName(slots_[player].fileName, sideName) && PathOf(sideName, path)) DeleteFileA(path);
}

std::int16_t PlayerRoster::DeletePlayer(std::int16_t player) {
    if (!IsValid(player)) return kRosterBadPlayer;
    // Must come before the slot is cleared, because both paths are derived from its file name.
    // Other players keep their slot numbers.
    DiscardSavedGame(player);
    char path[MAX_PATH];
    if (slots_[player].fileName[0] != '\0' && PathOf(slots_[player].fileName, path)) DeleteFileA(path);
    slots_[player] = Slot{};
    return kRosterOk;
}

// The side file goes at once, while the fresh record reaches the disk at the next save. The file
// name is kept, so that save overwrites the old record.
std::int16_t PlayerRoster::ResetPlayer(std::int16_t player) {
    if (!IsValid(player)) return kRosterBadPlayer;
    DiscardSavedGame(player);
    StartingRecord(player);
    slots_[player].dirty = 1;
    return kRosterOk;
}

std::int16_t PlayerRoster::ResetPlayerByName(const char* name) {
    const std::int16_t player = FindPlayer(name);
    // FindPlayer's negative code is passed on, so an unknown name and an empty one stay
    // distinguishable.
    return player < 0 ? player : ResetPlayer(player);
}

std::int16_t PlayerRoster::FindPlayer(const char* name) const {
    if (!name || name[0] == '\0') return kRosterBadPlayer;
    // Stored names are cut at 10 characters; the name looked for is cut the same way.
    char wanted[kPlayerNameBytes + 1];
    CopyName(wanted, name);
    for (std::int16_t s = 0; s < kRosterProfiles; ++s)
        if (IsValid(s) && SameName(slots_[s].record.name, wanted)) return s;
    return kRosterUnknownName;
}

void PlayerRoster::GetName(std::int16_t player, char* out) const {
    if (!out || player < 0 || player >= kRosterProfiles) return;
    std::memcpy(out, slots_[player].record.name, kPlayerNameBytes + 1);
}

// Unused slots are skipped, so an entry's position need not be its slot number; FindPlayer gives
// the slot for a name.
void PlayerRoster::ListNames(char* out) const {
    std::int32_t n = 0;
    for (std::int16_t s = 0; s < kRosterProfiles; ++s)
        if (IsValid(s)) std::memcpy(out + 11 * n++, slots_[s].record.name, 11);
    std::memset(out + 11 * n, 0, 11);
}

std::int32_t PlayerRoster::GetSex(std::int16_t p) const { return IsValid(p) ? slots_[p].record.sex : 0; }
std::int32_t PlayerRoster::GetCash(std::int16_t p) const { return IsValid(p) ? slots_[p].record.cash : 0; }
std::int32_t PlayerRoster::GetBank(std::int16_t p) const { return IsValid(p) ? slots_[p].record.bank : 0; }
std::int32_t PlayerRoster::GetLoanCount(std::int16_t p) const { return IsValid(p) ? slots_[p].record.loans : 0; }

std::int32_t PlayerRoster::HasLoanFrom(std::int16_t p, std::int32_t company) const {
    if (!IsValid(p) || company < 0 || company >= kCompanies) return 0;
    return (slots_[p].record.loanMask >> company) & 1;
}

void PlayerRoster::SetSex(std::int16_t p, std::int32_t flag) {
    if (!IsValid(p)) return;
    const std::int32_t sex = flag != 0 ? 1 : 0;
    if (slots_[p].record.sex == sex) return;
    slots_[p].record.sex = sex;
    slots_[p].dirty = 1;
}

// Books the difference between the new and old cash as winnings of the category. Going from 100000
// to 112500 in category 1 adds 12500 cents to the casino total; category -1 moves cash without
// booking anything. The sum is made in 64 bits, so extreme values clamp instead of overflowing.
void PlayerRoster::SetCash(std::int16_t p, std::int32_t cents, std::int32_t category) {
    if (!IsValid(p) || category < -1 || category > 2) return;
    PlayerRecordFields& r = slots_[p].record;
    if (r.cash == cents) return;
    if (category >= 0)
        r.winnings[category] = Clamp32(static_cast<std::int64_t>(r.winnings[category]) + cents - static_cast<std::int64_t>(r.cash));
    // Stored after the winnings are updated, since the difference needs the old cash.
    r.cash = cents;
    slots_[p].dirty = 1;
}

void PlayerRoster::SetBank(std::int16_t p, std::int32_t cents) {
    if (!IsValid(p) || slots_[p].record.bank == cents) return;
    slots_[p].record.bank = cents;
    slots_[p].dirty = 1;
}

// Takes whole dollars, unlike the cent amounts of SetCash. FillRowValues subtracts this sum from
// the rounded tournament winnings to get the tournament result.
void PlayerRoster::AddTournamentWinnings(std::int16_t p, std::int32_t dollars, std::int32_t slot) {
    if (!IsValid(p) || slot != 0 || dollars <= 0) return;
    PlayerRecordFields& r = slots_[p].record;
    r.tournamentWinnings = Clamp32(static_cast<std::int64_t>(r.tournamentWinnings) + dollars);
    slots_[p].dirty = 1;
}

void PlayerRoster::CountTournament(std::int16_t p, std::int32_t won, std::int32_t slot) {
    if (!IsValid(p) || slot != 0) return;
    std::int32_t& count = won ? slots_[p].record.tournamentsWon : slots_[p].record.tournamentsLost;
    // Stays at the largest value instead of wrapping to a negative count.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    slots_[p].dirty = 1;
}

// A second loan from the same company is ignored, so the count rises just when a new bit is set:
// company 3 sets bit 8 of the mask. No money moves here; cash and bank are set separately.
void PlayerRoster::TakeLoan(std::int16_t p, std::int32_t company) {
    if (!IsValid(p) || company < 0 || company >= kCompanies || HasLoanFrom(p, company)) return;
    slots_[p].record.loanMask = static_cast<std::uint16_t>(slots_[p].record.loanMask | (1u << company));
    ++slots_[p].record.loans;
    slots_[p].dirty = 1;
}

// The mirror of TakeLoan: without the company's bit it does nothing, so repeated calls cannot
// lower the count twice.
void PlayerRoster::RepayLoan(std::int16_t p, std::int32_t company) {
    if (!IsValid(p) || company < 0 || company >= kCompanies || !HasLoanFrom(p, company)) return;
    slots_[p].record.loanMask = static_cast<std::uint16_t>(slots_[p].record.loanMask & ~(1u << company));
    --slots_[p].record.loans;
    slots_[p].dirty = 1;
}

// Returns 1 or 2, the same values as kRecordHallOfFame and kRecordHallOfShame, or 0 for neither.
// Loans count as $10,000 of debt each, so borrowed money does not help towards the upper limit.
std::int32_t PlayerRoster::CheckHallStatus(std::int16_t p) {
    if (!IsValid(p)) return 0;
    const PlayerRecordFields& r = slots_[p].record;
    const std::int64_t total = (static_cast<std::int64_t>(r.cash) + r.bank) / 100 - 10000 * static_cast<std::int64_t>(r.loans);
    // $5,010,000 is a gain of five million over the starting $10,000.
    if (total >= 5010000) return 1;
    // Cash and bank are tested separately in whole dollars: 9999 cents is 99 and passes, 10000
    // cents is 100 and does not. Exactly three loans are required.
    if (r.cash / 100 < 100 && r.bank / 100 < 100 && r.loans == 3) return 2;
    return 0;
}

// ---------------------------------------------------------------- halls

std::int16_t PlayerRoster::WriteHallRecord(std::int16_t player, std::int32_t kind) {
    Slot& scratch = slots_[kRosterScratchSlot];
    // The cleared file name makes WriteRecordFile pick a new one, so an earlier entry is not
    // overwritten. The stamp goes into the copy, leaving the player's own record unchanged.
    scratch = Slot{};
    scratch.record = slots_[player].record;
    SYSTEMTIME now;
    GetSystemTime(&now);
    scratch.record.dateStamp = HallDateStamp(now);
    return WriteRecordFile(kRosterScratchSlot, kind, nullptr);
}

std::int16_t PlayerRoster::RecordHallEntry(std::int16_t player, std::int32_t kind) {
    if (kind < kRecordHallOfFame || kind > kRecordUnlisted || !IsValid(player)) return kRosterBadPlayer;
    const std::int16_t r = WriteHallRecord(player, kind);
    // The player is reset after the entry is on disk; if writing fails, the profile and its saved
    // table remain.
    if (r != kRosterOk) return r;
    ResetPlayer(player);
    return kRosterOk;
}

// False for an unreadable file, the other hall's tag or an empty name; the row is then left
// untouched. The scratch slot is overwritten either way.
bool PlayerRoster::ReadHallRow(const char* fileName, StatisticsRow* row, std::int32_t kind) {
    Slot& scratch = slots_[kRosterScratchSlot];
    scratch = Slot{};
    std::snprintf(scratch.fileName, sizeof scratch.fileName, "%s", fileName);
    if (ReadRecordFile(kRosterScratchSlot, kind) != kRosterOk || scratch.record.name[0] == '\0') return false;
    *row = StatisticsRow{};
    FillRowValues(scratch.record, row);
    std::snprintf(row->fileName, sizeof row->fileName, "%s", fileName);
    return true;
}

// Reads all *.KPR files and inserts each matching row in place, newest stamp first and equal
// stamps by name. Both halls share the extension, so the tag decides which rows belong. Files of
// this hall that fall out of the fifty rows are deleted as the list is built.
void PlayerRoster::ListHall(StatisticsRow rows[kHallRows], std::int32_t kind) {
    for (std::int32_t i = 0; i < kHallRows; ++i) rows[i] = StatisticsRow{};
    char pattern[MAX_PATH];
    if (!PathOf("*.KPR", pattern)) return;
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    std::int32_t count = 0;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const char* name = std::strlen(found.cFileName) <= 12 ? found.cFileName : found.cAlternateFileName;
        if (name[0] == '\0' || std::strlen(name) > 12) continue;
        StatisticsRow row;
        if (!ReadHallRow(name, &row, kind)) continue;
        std::int32_t place = 0;
        while (place < count && !(rows[place].dateStamp < row.dateStamp ||
                                  (rows[place].dateStamp == row.dateStamp && strcasecmp(rows[place].name, row.name) > 0)))
            ++place;
        char path[MAX_PATH];
        if (place >= kHallRows) {
            // Older than every kept record.
            if (PathOf(row.fileName, path)) DeleteFileA(path);
            continue;
        }
        // The last row's file must be deleted before the shift overwrites its name. Lowering the
        // count to 49 keeps the shift from writing past the array.
        if (count == kHallRows) {
            if (PathOf(rows[kHallRows - 1].fileName, path)) DeleteFileA(path);
            --count;
        }
        for (std::int32_t i = count; i > place; --i) rows[i] = rows[i - 1];
        rows[place] = row;
        ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // Leaves no old hall entry behind in the scratch slot, which Record and GetRecordFileName can
    // still reach.
    slots_[kRosterScratchSlot] = Slot{};
}

void PlayerRoster::ListHallOfFame(StatisticsRow rows[kHallRows]) { ListHall(rows, kRecordHallOfFame); }
void PlayerRoster::ListHallOfShame(StatisticsRow rows[kHallRows]) { ListHall(rows, kRecordHallOfShame); }

// Packs the used slots into the first rows and sorts them by net result, highest first, with ties
// by name. Unused rows stay empty at the end.
void PlayerRoster::GetStandings(StatisticsRow rows[kRosterProfiles]) {
    for (std::int32_t i = 0; i < kRosterProfiles; ++i) rows[i] = StatisticsRow{};
    std::int32_t count = 0;
    for (std::int16_t s = 0; s < kRosterProfiles; ++s) {
        if (!IsValid(s)) continue;
        FillRowValues(slots_[s].record, &rows[count]);
        // Sorting moves the rows, so this number is the way back to the profile.
        rows[count].slot = s;
        ++count;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t best = i;
        for (std::int32_t j = i + 1; j < count; ++j) {
            if (rows[j].netResult > rows[best].netResult ||
                (rows[j].netResult == rows[best].netResult && strcasecmp(rows[j].name, rows[best].name) < 0))
                best = j;
        }
        if (best != i) {
            const StatisticsRow t = rows[i];
            rows[i] = rows[best];
            rows[best] = t;
        }
    }
}

// ---------------------------------------------------------------- saved game

EngineObject* PlayerRoster::TakeSavedGame(std::int16_t player) {
    char sideName[13], path[MAX_PATH];
    if (!IsValid(player) || !SideFileName(slots_[player].fileName, sideName) || !PathOf(sideName, path)) return nullptr;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    const SavedGameFormat* format = GetSavedGameFormat();
    char tag[4] = {};
    DWORD got = 0;
    const bool tagged = ReadFile(file, tag, sizeof tag, &got, nullptr) && got == sizeof tag && std::memcmp(tag, kSideTag, 4) == 0;
    // Reading goes on right after the four tag bytes, where ReplaceFile placed the table.
    EngineObject* table = tagged && format ? format->read(file) : nullptr;
    CloseHandle(file);
    // Without a format the file cannot be judged, so it is kept and not reported as damaged.
    if (!format) return nullptr;
    if (!table) {
        // A damaged side file is kept and named, as damaged profiles are.
        char names[16];
        std::snprintf(names, sizeof names, "%s\n", sideName);
        ReportDamaged(names);
        return nullptr;
    }
    // Comes after CloseHandle, because the file was opened without delete sharing and could not be
    // removed while open.
    DeleteFileA(path);
    if (SameName(format->playerName(table), slots_[player].record.name)) return table;
    // The table is still owned here when the names differ, so it is freed instead of returned.
    delete table;
    return nullptr;
}
