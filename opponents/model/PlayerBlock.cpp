/*
 * Locates, counts, ages and restores the counters by plain byte offsets into the caller's buffer.
 * SectionOf turns a family into its array offsets, Entry turns seat and table size into an index
 * from 0 to 55, and Word and SetWord do the two-byte access. The Note methods spread one hand over
 * neighbouring table sizes, and a showdown can also halve what the deal, flop and uncontested
 * counts have gathered for its entry. Restoring ends in Clamp, so loaded counters meet the bounds
 * that counting keeps.
 */
#include "opponents/model/PlayerBlock.h"

#include <cstring>
#include <initializer_list>

namespace {

// Eight seats times the seven table sizes; seat 7 with eight players gives 7 * 7 + 6 = 55, the
// last index.
constexpr int kEntries = 56;

// A hand counts for its own table size and the neighbouring ones within 2-8, so that a size
// seldom played still has counts.
template <typename Count>
void ForEntryAndNeighbours(std::int16_t n, Count count) {
    // Five players count under 5, 4 and 6; two count under 2 and 3, and eight under 8 and 7. One
    // hand therefore raises two or three entries, and a sum over n counts it more than once.
    count(n);
    if (n > 2) count(n - 1);
    if (n < 8) count(n + 1);
}

}  // namespace

// Variant 1 is plain stud only when both other codes are 0; either one set moves it to the
// split-pot section. Variant 0 is Draw unless hiLoMode is 1, while unlisted variants are Draw
// whatever the mode.
OpponentFamily FamilyForRules(std::int32_t variant, std::int32_t hiLoMode, std::int32_t splitRule) {
    switch (variant) {
        case 1: return hiLoMode == 0 && splitRule == 0 ? OpponentFamily::kStud : OpponentFamily::kSplitStud;
        case 2: return OpponentFamily::kFiveStud;
        case 3: return OpponentFamily::kHoldem;
        case 4: return hiLoMode == 2 ? OpponentFamily::kOmahaHiLo : OpponentFamily::kOmaha;
        case 5: return OpponentFamily::kCincinnati;
        case 6: return OpponentFamily::kCrissCross;
        case 7: return OpponentFamily::kPassTrash;
        default: return variant == 0 && hiLoMode == 1 ? OpponentFamily::kLowball : OpponentFamily::kDraw;
    }
}

// These offsets are the stored layout, so moving one makes saved blocks read wrongly. A word array
// takes 56 * 2 = 112 bytes, a showdown array 56 and the Hold'em class array 8 * 42 = 336, so Omaha
// starts at 392 + 336 = 728 and the last section ends at 3696 + 56 = 3752. Rows follow the enum
// order because the family value is the index.
const PlayerBlock::Section& PlayerBlock::SectionOf(OpponentFamily family) {
    static const Section kSections[kOpponentFamilyCount] = {
        {0, 112, 224, 336, 392},         // Hold'em
        {728, 840, 952, 1064, -1},       // Omaha
        {1120, 1232, 1344, 1456, -1},    // Omaha Hi-Lo
        {1512, -1, 1624, 1736, -1},      // seven-card stud
        {1792, -1, 1904, 2016, -1},      // 5 Card Stud
        {2072, -1, 2184, 2296, -1},      // split-pot stud
        {2352, -1, 2464, 2576, -1},      // 5 Card Draw
        {2632, -1, 2744, 2856, -1},      // Lowball
        {2912, -1, 3024, 3136, -1},      // Cincinnati
        {3192, -1, 3304, 3416, -1},      // Criss Cross
        {3472, -1, 3584, 3696, -1},      // Pass the Trash
    };
    // A value outside the enumeration reads the Draw row instead of indexing past the table.
    const int i = static_cast<int>(family);
    return kSections[i >= 0 && i < kOpponentFamilyCount ? i : static_cast<int>(OpponentFamily::kDraw)];
}

// Building the word from single bytes gives the same value on any host byte order and needs no
// alignment of the buffer.
std::uint16_t PlayerBlock::Word(int offset) const {
    return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

void PlayerBlock::SetWord(int offset, std::uint16_t v) {
    bytes_[offset] = static_cast<std::uint8_t>(v);
    bytes_[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The count stops at the limit instead of wrapping to 0, and a word already above the limit is
// pulled down to it.
void PlayerBlock::CountWord(int offset) {
    const std::uint16_t v = Word(offset);
    SetWord(offset, v >= kCounterLimit ? kCounterLimit : static_cast<std::uint16_t>(v + 1));
}

// A negative offset marks an array the family lacks; this is how NoteFlop does nothing for the
// stud and draw games.
void PlayerBlock::CountEntries(int arrayOffset, std::int16_t s, std::int16_t n) {
    if (arrayOffset < 0 || !Valid(s, n)) return;
    ForEntryAndNeighbours(n, [&](int size) { CountWord(arrayOffset + 2 * Entry(s, size)); });
}

void PlayerBlock::NoteDeal(OpponentFamily family, std::int16_t s, std::int16_t n) {
    CountEntries(SectionOf(family).dealt, s, n);
}

void PlayerBlock::NoteFlop(OpponentFamily family, std::int16_t s, std::int16_t n) {
    CountEntries(SectionOf(family).flop, s, n);
}

void PlayerBlock::NoteUncontested(OpponentFamily family, std::int16_t s, std::int16_t n) {
    CountEntries(SectionOf(family).uncontested, s, n);
}

// Runs once for each table size the hand is spread over, so each entry reaches its halving on its
// own count. For seat 2, class 3 and five players the class counter lies at 392 + 84 + 14 + 3 =
// 493.
void PlayerBlock::CountShowdown(const Section& section, int s, int n, std::int16_t startClass) {
    const int k = Entry(s, n);
    std::uint8_t& showdowns = bytes_[section.showdowns + k];
    if (showdowns < 255) ++showdowns;
    const bool classed = section.startClasses >= 0 && startClass >= 1 && startClass <= 6;
    if (classed) {
        std::uint8_t& count = bytes_[section.startClasses + 42 * s + 7 * (startClass - 1) + (n - 2)];
        if (count < 255) ++count;
    }
    // Older hands weigh half after every 40 further showdowns (a restored count of 80 halves
    // at the next one).
    if (showdowns < kShowdownHalving) return;
    // The entry's counters halve together so that their ratios hold: 30 uncontested of 200 dealt
    // become 15 of 100. Odd counts round down.
    SetWord(section.dealt + 2 * k, Word(section.dealt + 2 * k) >> 1);
    if (section.flop >= 0) SetWord(section.flop + 2 * k, Word(section.flop + 2 * k) >> 1);
    SetWord(section.uncontested + 2 * k, Word(section.uncontested + 2 * k) >> 1);
    showdowns = static_cast<std::uint8_t>(showdowns >> 1);
    if (section.startClasses >= 0) {
        for (int c = 0; c < 6; ++c) {
            std::uint8_t& count = bytes_[section.startClasses + 42 * s + 7 * c + (n - 2)];
            count = static_cast<std::uint8_t>(count >> 1);
        }
    }
}

void PlayerBlock::NoteShowdown(OpponentFamily family, std::int16_t s, std::int16_t n, std::int16_t startClass) {
    if (!Valid(s, n)) return;
    const Section& section = SectionOf(family);
    ForEntryAndNeighbours(n, [&](int size) { CountShowdown(section, s, size, startClass); });
}

void PlayerBlock::ClearHistory(OpponentFamily family, std::int16_t s) {
    if (s < 0 || s > 7) return;
    const Section& section = SectionOf(family);
    for (int n = 2; n <= 8; ++n) {
        const int k = Entry(s, n);
        SetWord(section.dealt + 2 * k, 0);
        if (section.flop >= 0) SetWord(section.flop + 2 * k, 0);
        SetWord(section.uncontested + 2 * k, 0);
        bytes_[section.showdowns + k] = 0;
    }
    // One seat's six classes times seven table sizes are 42 adjacent bytes.
    if (section.startClasses >= 0) std::memset(bytes_ + section.startClasses + 42 * s, 0, 42);
}

void PlayerBlock::ClearSeat(std::int16_t s) {
    for (int f = 0; f < kOpponentFamilyCount; ++f) ClearHistory(static_cast<OpponentFamily>(f), s);
}

void PlayerBlock::SwapOpponentSeats(std::int16_t a, std::int16_t b) {
    if (a < 0 || a > 7 || b < 0 || b > 7 || a == b) return;
    auto swapBytes = [&](int x, int y, int length) {
        for (int i = 0; i < length; ++i) {
            const std::uint8_t t = bytes_[x + i];
            bytes_[x + i] = bytes_[y + i];
            bytes_[y + i] = t;
        }
    };
    for (int f = 0; f < kOpponentFamilyCount; ++f) {
        const Section& section = SectionOf(static_cast<OpponentFamily>(f));
        // Entries of one seat lie together: seven words or bytes for n = 2-8.
        swapBytes(section.dealt + 14 * a, section.dealt + 14 * b, 14);
        if (section.flop >= 0) swapBytes(section.flop + 14 * a, section.flop + 14 * b, 14);
        swapBytes(section.uncontested + 14 * a, section.uncontested + 14 * b, 14);
        swapBytes(section.showdowns + 7 * a, section.showdowns + 7 * b, 7);
        if (section.startClasses >= 0) swapBytes(section.startClasses + 42 * a, section.startClasses + 42 * b, 42);
    }
}

// A 0 from the getters can mean no hands counted or a seat or size out of range; callers can't
// tell these apart.
std::uint16_t PlayerBlock::GetDealt(OpponentFamily family, std::int16_t s, std::int16_t n) const {
    return Valid(s, n) ? Word(SectionOf(family).dealt + 2 * Entry(s, n)) : 0;
}

std::uint16_t PlayerBlock::GetFlops(OpponentFamily family, std::int16_t s, std::int16_t n) const {
    const int flop = SectionOf(family).flop;
    return Valid(s, n) && flop >= 0 ? Word(flop + 2 * Entry(s, n)) : 0;
}

std::uint16_t PlayerBlock::GetUncontested(OpponentFamily family, std::int16_t s, std::int16_t n) const {
    return Valid(s, n) ? Word(SectionOf(family).uncontested + 2 * Entry(s, n)) : 0;
}

std::uint8_t PlayerBlock::GetShowdowns(OpponentFamily family, std::int16_t s, std::int16_t n) const {
    return Valid(s, n) ? bytes_[SectionOf(family).showdowns + Entry(s, n)] : 0;
}

std::uint8_t PlayerBlock::GetStartClassCount(std::int16_t s, std::int16_t startClass, std::int16_t n) const {
    if (!Valid(s, n) || startClass < 1 || startClass > 6) return 0;
    return bytes_[SectionOf(OpponentFamily::kHoldem).startClasses + 42 * s + 7 * (startClass - 1) + (n - 2)];
}

// Showdowns are cut first because the class counts are then held to the result: 90 showdowns with
// 85 of one class become 80 and 80. Counting keeps the same bound, as a class rises only along
// with its showdowns and halves with them.
void PlayerBlock::Clamp() {
    for (int f = 0; f < kOpponentFamilyCount; ++f) {
        const Section& section = SectionOf(static_cast<OpponentFamily>(f));
        for (int k = 0; k < kEntries; ++k) {
            for (int array : {section.dealt, section.flop, section.uncontested}) {
                if (array >= 0 && Word(array + 2 * k) > kCounterLimit) SetWord(array + 2 * k, kCounterLimit);
            }
            std::uint8_t& showdowns = bytes_[section.showdowns + k];
            if (showdowns > kShowdownHalving) showdowns = kShowdownHalving;
            if (section.startClasses < 0) continue;
            const int s = k / 7;
            // This n is the table size less 2, so the offset below adds it directly.
            const int n = k % 7;
            for (int c = 0; c < 6; ++c) {
                std::uint8_t& count = bytes_[section.startClasses + 42 * s + 7 * c + n];
                if (count > showdowns) count = showdowns;
            }
        }
    }
}

void PlayerBlock::ReadFrom(const std::uint8_t source[kSize]) {
    std::memcpy(bytes_, source, kSize);
    Clamp();
}

void PlayerBlock::WriteTo(std::uint8_t target[kSize]) const { std::memcpy(target, bytes_, kSize); }

int PlayerBlock::Read(std::FILE* file) {
    // The separate buffer keeps a short read from overwriting part of the block, though the file
    // position has moved by then.
    std::uint8_t buffer[kSize];
    if (!file || std::fread(buffer, 1, kSize, file) != static_cast<std::size_t>(kSize)) return 0;
    ReadFrom(buffer);
    return 1;
}

int PlayerBlock::Write(std::FILE* file) const {
    if (!file) return 0;
    return std::fwrite(bytes_, 1, kSize, file) == static_cast<std::size_t>(kSize) ? 1 : 0;
}
