// The keys of one game on the server. Every key of game G carries the hash tag {G}, so a Redis
// Cluster keeps a game on one shard and a transaction may span all of its keys.
#pragma once

#include <cstdint>
#include <string>

namespace gaming {

inline constexpr int kSlots = 8;

struct GameKeys {
    std::uint32_t game = 0;

    std::string Prefix() const { return "kvt:{" + std::to_string(game) + "}:"; }
    std::string Game() const { return Prefix() + "game"; }
    std::string Slot(int s) const { return Prefix() + "slot:" + std::to_string(s); }
    std::string Alive(int s) const { return Prefix() + "alive:" + std::to_string(s); }
    std::string Frames(int s) const { return Prefix() + "frames:" + std::to_string(s); }
    std::string Buffer() const { return Prefix() + "buffer"; }
    std::string Arrivals() const { return Prefix() + "arrivals"; }
    std::string Chat() const { return Prefix() + "chat"; }
};

}  // namespace gaming
