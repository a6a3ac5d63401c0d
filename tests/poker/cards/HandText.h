// Cards written as text for the tests: "As Kh 10d 9c 2s", "W" a wild card, "X" a joker.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "poker/cards/CardSet.h"
#include "poker/cards/HandEvaluator.h"

// Failures show hand values in hex.
inline void PrintTo(const HandValue& v, std::ostream* os) {
    char text[16];
    // Six digits: category, rank and four kickers. A pair of aces with king, queen and jack is
    // 0x2EDCB0.
    std::snprintf(text, sizeof text, "0x%06X", v.Packed());
    *os << text;
}

namespace handtext {

// The last character is the suit and all before it the rank, so "10d" splits into "10" and d and
// gives 0x20 + 8 = 0x28. A suit letter other than s, h or d counts as clubs, and a rank that is
// neither a known letter nor a number makes std::stoi throw.
inline std::uint8_t ParseCard(const std::string& t) {
    if (t == "W") return 0x6E;
    if (t == "X") return 0x5D;
    const std::string rank = t.substr(0, t.size() - 1);
    const char suit = t.back();
    int index = -1;
    if (rank == "A") index = 12;
    else if (rank == "K") index = 11;
    else if (rank == "Q") index = 10;
    else if (rank == "J") index = 9;
    else if (rank == "T" || rank == "10") index = 8;
    else index = std::stoi(rank) - 2;
    const std::uint8_t s = suit == 's' ? 0x40 : suit == 'h' ? 0x30 : suit == 'd' ? 0x20 : 0x10;
    return static_cast<std::uint8_t>(s + index);
}

// Any run of white space parts the cards, and empty text gives an empty hand.
inline std::vector<std::uint8_t> Parse(const std::string& text) {
    std::vector<std::uint8_t> cards;
    std::istringstream in(text);
    std::string t;
    while (in >> t) cards.push_back(ParseCard(t));
    return cards;
}

inline CardSet SetOf(const std::string& text) {
    CardSet set;
    for (std::uint8_t c : Parse(text)) set.Add(Card(c));
    return set;
}

// Options written as the seven flags in the evaluator's order, e.g. "1111000".
inline HandOptions OptionsOf(const char* flags) {
    // Seven characters are read without a length check, so a shorter string must not be passed.
    // Anything but '1' means off.
    HandOptions o;
    o.high = flags[0] == '1';
    o.acesHigh = flags[1] == '1';
    o.acesLow = flags[2] == '1';
    o.straightsAndFlushes = flags[3] == '1';
    o.fourFlushes = flags[4] == '1';
    o.tigers = flags[5] == '1';
    o.dogs = flags[6] == '1';
    return o;
}

// Goes through CardSet, so a test using it covers the set as well as the evaluator behind it.
inline std::uint32_t Evaluate(const std::string& text, const char* flags) {
    const CardSet set = SetOf(text);
    const HandOptions o = OptionsOf(flags);
    HandValue v;
    set.EvaluateHand(v, o.high, o.acesHigh, o.acesLow, o.straightsAndFlushes, o.fourFlushes, o.tigers, o.dogs);
    return v.Packed();
}

}  // namespace handtext
