// What a seat has seen of the players at the table: for every watched seat (0-7), number of
// players dealt (2-8) and game family, the hands dealt, flops seen, pots won uncontested and
// showdowns (and in Hold'em the start classes shown). The counters live in a 3752-byte block,
// kept as little-endian data so that it is saved and restored as it stands; this class is a
// view over that block and owns nothing.
#pragma once

#include <cstdint>
#include <cstdio>

// The block's sections in their order.
enum class OpponentFamily : int {
    kHoldem,
    kOmaha,
    kOmahaHiLo,
    kStud,  // seven-card stud without a split pot
    kFiveStud,
    kSplitStud,
    kDraw,
    kLowball,
    kCincinnati,
    kCrissCross,
    kPassTrash,
};
inline constexpr int kOpponentFamilyCount = 11;

// The section a hand is counted in, from the played game's rule codes (variant, hi-lo mode,
// split rule); the network draw game (-1) and the draw games count as 5 Card Draw, Lowball in
// its own section.
OpponentFamily FamilyForRules(std::int32_t variant, std::int32_t hiLoMode, std::int32_t splitRule);

class PlayerBlock {
public:
    static constexpr int kSize = 3752;
    static constexpr std::uint16_t kCounterLimit = 12287;
    static constexpr std::uint8_t kShowdownHalving = 80;

    explicit PlayerBlock(std::uint8_t* bytes) : bytes_(bytes) {}

    // Counting for watched seat s with n players dealt, also for n - 1 and n + 1 where they lie
    // within 2-8. A seat outside 0-7 or n outside 2-8 counts nothing. The flop counts only in
    // the community-card families with a flop.
    void NoteDeal(OpponentFamily family, std::int16_t s, std::int16_t n);
    void NoteFlop(OpponentFamily family, std::int16_t s, std::int16_t n);
    void NoteUncontested(OpponentFamily family, std::int16_t s, std::int16_t n);
    // The 80th showdown of an entry halves all its counters. In Hold'em startClass (1-6) is also
    // counted; any other class counts the showdown only.
    void NoteShowdown(OpponentFamily family, std::int16_t s, std::int16_t n, std::int16_t startClass = 0);
    // Every counter of s in the section, for every n.
    void ClearHistory(OpponentFamily family, std::int16_t s);
    // Every section.
    void ClearSeat(std::int16_t s);
    void SwapOpponentSeats(std::int16_t a, std::int16_t b);

    std::uint16_t GetDealt(OpponentFamily family, std::int16_t s, std::int16_t n) const;
    std::uint16_t GetFlops(OpponentFamily family, std::int16_t s, std::int16_t n) const;
    std::uint16_t GetUncontested(OpponentFamily family, std::int16_t s, std::int16_t n) const;
    std::uint8_t GetShowdowns(OpponentFamily family, std::int16_t s, std::int16_t n) const;
    std::uint8_t GetStartClassCount(std::int16_t s, std::int16_t startClass, std::int16_t n) const;

    // Whole block transfers: 1 when all 3752 bytes went. A short read leaves the block as it was;
    // a complete one has its counters held to what counting can reach.
    int Read(std::FILE* file);
    int Write(std::FILE* file) const;
    // The same from and to memory (the saved-table record carries the block).
    void ReadFrom(const std::uint8_t source[kSize]);
    void WriteTo(std::uint8_t target[kSize]) const;

    std::uint8_t* Bytes() { return bytes_; }
    const std::uint8_t* Bytes() const { return bytes_; }

private:
    struct Section {
        int dealt;
        int flop;  // -1: none
        int uncontested;
        int showdowns;
        int startClasses;  // -1: none
    };
    static const Section& SectionOf(OpponentFamily family);
    static bool Valid(std::int16_t s, std::int16_t n) { return s >= 0 && s <= 7 && n >= 2 && n <= 8; }
    static int Entry(int s, int n) { return 7 * s + (n - 2); }

    std::uint16_t Word(int offset) const;
    void SetWord(int offset, std::uint16_t v);
    void CountWord(int offset);
    void CountEntries(int arrayOffset, std::int16_t s, std::int16_t n);
    void CountShowdown(const Section& section, int s, int n, std::int16_t startClass);
    void Clamp();

    std::uint8_t* bytes_;
};
