// The gathering place: makes games on a server, seats players and starts, closes and watches
// games. The command-line tool `gathering` is a thin main over these; tests use them directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gaming {
class BlockingLink;
struct ServerAddress;
struct Ticket;
}  // namespace gaming

namespace gathering {

class Gathering {
public:
    Gathering();
    ~Gathering();
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

    bool Connect(const gaming::ServerAddress& server);
    const std::string& Error() const { return error_; }

    // A new game of the kind ("KelvoPoker2" the client's, "KelvoPoker" the main program's) with
    // its options ("game", "Money"); 0 on failure.
    std::uint32_t Create(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& options);
    // A seat for a player: the first free slot, or the one given; false when none is free.
    bool Seat(std::uint32_t game, const std::string& name, int slot, gaming::Ticket& ticket);
    // Starts the game, after waiting (at most timeoutMs) until n players are present when n > 0.
    bool Start(std::uint32_t game, int whenConnected, int timeoutMs);
    // Seats the player of a slot in another game and tells its library to follow.
    bool Reseat(std::uint32_t game, int slot, std::uint32_t into, gaming::Ticket& ticket);
    bool Say(std::uint32_t game, int from, const std::string& text);
    bool Special(std::uint32_t game);
    // Takes the slot from its player: its presence and its token go.
    bool Kick(std::uint32_t game, int slot);
    bool Close(std::uint32_t game);
    int Present(std::uint32_t game);
    std::string Status(std::uint32_t game);
    // Restricted server users, one per slot, for players of other machines (see README).
    bool AddSlotUser(const gaming::Ticket& ticket);

    gaming::BlockingLink& Link() { return *link_; }

private:
    bool Ok(const void* reply, const char* what);

    std::unique_ptr<gaming::BlockingLink> link_;
    std::string error_;
};

// A fresh token: 15 letters and digits from the system's random source.
std::string NewToken();

}  // namespace gathering
