// What the table panels do in a network game: the panel sound, and this player's move sent to
// the others, after which received game messages wait until the hand script has applied it.
#pragma once

#include <cstdint>

namespace panelnet {

inline constexpr std::int32_t kAnteMessage = 17;
inline constexpr std::int32_t kBetMessage = 19;

// A network session exists.
bool InNetworkGame();
// Sound 901 in a network game.
void PlayPanelSound();
// int32 values, little-endian, as one message of that kind; nothing offline.
void Send(std::int32_t kind, const std::int32_t* values, std::int32_t count);
// BET_MESSAGE (action, amount), then received game messages are held.
void SendBet(std::int32_t action, std::int32_t amount);

}  // namespace panelnet
