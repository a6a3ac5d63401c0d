// What a seat reads from, and mirrors into, a network game of the main program. Network play
// registers it while its session exists.
#pragma once

#include <cstdint>

class NetworkSeats {
public:
    virtual ~NetworkSeats() = default;

    // The bankroll every seat made during the session starts with (dollars).
    virtual std::int32_t GetStartingBankroll() = 0;
    // The session's own player number (its seat).
    virtual std::int32_t GetOwnSeat() = 0;
    // The session's copy of the local player's bankroll follows that seat's cash.
    virtual void SetOwnBankroll(std::int32_t dollars) = 0;
    // The name of the player in a slot; null or "" for none.
    virtual const char* GetPlayerName(std::int32_t seatNumber) = 0;
};

// Not owned; null: none.
void SetNetworkSeats(NetworkSeats* seats);
NetworkSeats* CurrentNetworkSeats();
