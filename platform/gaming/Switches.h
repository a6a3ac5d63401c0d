// The switches the gaming libraries read (environment variables, like the platform's own).
#pragma once

#include <cstdint>
#include <string>

namespace gaming {

struct ServerAddress {
    std::string host;
    int port = 0;
};

struct Ticket {
    std::uint32_t game = 0;
    int slot = -1;
    std::string token;  // exactly kTokenLength characters
};

inline constexpr int kTokenLength = 15;

// "host:port"; false when it does not parse.
bool ParseServer(const std::string& text, ServerAddress& out);
// "game/slot/token": game a decimal u32, slot 0-7, token 15 printable characters.
bool ParseTicket(const std::string& text, Ticket& out);
std::string FormatTicket(const Ticket& t);
// The server user of a slot where the server restricts players (the token is its password);
// elsewhere the AUTH is refused and the default user goes on.
std::string SlotUser(const Ticket& t);

// PLATFORM_GAMING_SERVER and PLATFORM_GAMING_TICKET.
bool ServerSwitch(ServerAddress& out);
bool TicketSwitch(Ticket& out);

struct Timing {
    int presenceMs = 5000;  // time-to-live of the alive key; renewed every fifth of it
    int graceMs = 3000;     // an unreachable server counts as lost after this
    int waitMs = 250;       // the longest a call waits for an answer
    int frameRate = 200;    // frames a second a sender may keep up ...
    int frameBurst = 20000; // ... after a burst of this many
};
// PLATFORM_GAMING_PRESENCE_MS shortens presence and grace together (tests);
// PLATFORM_GAMING_FRAME_RATE is "rate/burst".
Timing TimingSwitches();

}  // namespace gaming
