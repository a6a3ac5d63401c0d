// Random hole cards and boards for the community-card analysis tests.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "poker/cards/CardMask.h"
#include "poker/cards/CardSet.h"

namespace dealt {

inline std::vector<Card> Deck() {
    std::vector<Card> d;
    CardMask m;
    m.Fill();
    Card c;
    while (m.TakeNext(c)) d.push_back(c);
    return d;
}

// holeCount cards from a shuffled deck, then boardCount more for the board.
inline void Deal(std::mt19937& rng, int holeCount, int boardCount, CardSet& hole, CardSet& board) {
    std::vector<Card> d = Deck();
    std::shuffle(d.begin(), d.end(), rng);
    hole.Clear();
    board.Clear();
    for (int i = 0; i < holeCount; ++i) hole.Add(d[i]);
    for (int i = 0; i < boardCount; ++i) board.Add(d[holeCount + i]);
}

}  // namespace dealt
