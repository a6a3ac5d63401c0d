// The calls the main program's game manager and the table make on the player roster it holds. The roster of
// the table screens implements them; its other operations are reached through that class.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class PlayerRosterService : public EngineObject {
public:
    PlayerRosterService() = default;
    ~PlayerRosterService() override = default;

    // Reads every saved player; -1 when there were more than fit.
    virtual std::int32_t LoadAll() = 0;
    // Writes every changed profile; 0 or the first error.
    virtual std::int32_t SaveDirty() = 0;
    // Writes the changed profiles and this player's profile with its saved game.
    virtual std::int32_t SaveWithSavedGame(std::int16_t player, EngineObject* savedTable) = 0;
    // 0 normal, 1 broke the bank, 2 lost it all.
    virtual std::int32_t CheckHallStatus(std::int16_t player) = 0;
    // The player's cash in cents; 0 for an index outside 0-19 or an unused profile.
    virtual std::int32_t GetCash(std::int16_t player) const = 0;
    // Stores the cash of a used profile; a category 0 tournament, 1 casino, 2 home game also
    // counts the change in those winnings (-1 none). Nothing when unchanged or out of range.
    virtual void SetCash(std::int16_t player, std::int32_t cents, std::int32_t category) = 0;
    // Adds a positive amount of dollars to the player's tournament winnings (slot 0).
    virtual void AddTournamentWinnings(std::int16_t player, std::int32_t dollars, std::int32_t slot) {
        (void)player;
        (void)dollars;
        (void)slot;
    }
    // Counts a tournament won (won 1) or lost (won 0) for the player (slot 0).
    virtual void CountTournament(std::int16_t player, std::int32_t won, std::int32_t slot) {
        (void)player;
        (void)won;
        (void)slot;
    }
    // The player's saved game, taken out of its side file (the caller's), or null.
    virtual EngineObject* TakeSavedGame(std::int16_t player) {
        (void)player;
        return nullptr;
    }
};
