// The client program's betting round: it shows the pot as empty while no hand's betting state
// exists, so a table that was left mid-hand shows no stale pot.
#pragma once

#include "poker/betting/BettingRound.h"

class ClientBettingRound : public BettingRound {
public:
    // The pot the client's table shows: GetPot while a hand is being bet, else 0.
    std::int32_t GetShownPot() const { return IsActive() ? GetPot() : 0; }
};
