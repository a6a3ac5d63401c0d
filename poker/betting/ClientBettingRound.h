// The client program's betting round: the pot reads as empty while no hand's betting state
// exists, so a table that was left mid-hand shows no stale pot.
#pragma once

#include "poker/betting/BettingRound.h"

class ClientBettingRound : public BettingRound {
public:
    std::int32_t GetPot() const { return IsActive() ? BettingRound::GetPot() : 0; }
};
