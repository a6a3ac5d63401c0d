// The main program's game manager: start room, player roster, player options and the room factory.
#pragma once

#include <cstdint>

#include "engine/game/GameManager.h"

class PlayerRosterService;

class PokerGameManager : public GameManager {
public:
    PokerGameManager();
    // Saves the options and the roster (with a waiting saved game).
    ~PokerGameManager() override;

    // Hall test, then the room the factory builds for the number.
    void EnterRoom(std::int32_t number) override;

    void LoadSettings();
    void SaveSettings();

    PlayerRosterService* GetRoster() const { return roster_; }
    std::int16_t GetCurrentPlayer() const { return currentPlayer_; }
    const char* GetPlayerName() const { return playerName_; }
    // Index and name go together; -1 and null for none.
    void SetCurrentPlayer(std::int16_t index, const char* name);

    // The record to write with the roster when the program ends (owned; replaces and deletes
    // a previous one).
    void SetSavedGame(EngineObject* savedTable);
    EngineObject* GetSavedGame() const { return savedGame_; }
    // The snapshot handed to the next card-table room (owned until taken).
    void SetTableSnapshot(EngineObject* savedTable);
    EngineObject* TakeTableSnapshot();
    EngineObject* GetTableSnapshot() const { return tableSnapshot_; }
    bool SnapshotFromAtm() const { return snapshotFromAtm_; }
    void SetSnapshotFromAtm(bool fromAtm) { snapshotFromAtm_ = fromAtm; }

    std::int32_t GetCardSpeed() const { return cardSpeed_; }
    void SetCardSpeed(std::int32_t speed) { cardSpeed_ = speed; }
    std::int32_t GetAttitude() const { return attitude_; }
    void SetAttitude(std::int32_t attitude) { attitude_ = attitude; }
    std::int32_t GetSex() const { return sex_; }
    void SetSex(std::int32_t sex) { sex_ = sex; }

private:
    PlayerRosterService* roster_ = nullptr;
    std::int16_t currentPlayer_ = -1;
    char playerName_[11] = {};
    EngineObject* savedGame_ = nullptr;
    EngineObject* tableSnapshot_ = nullptr;
    bool snapshotFromAtm_ = false;
    std::int32_t cardSpeed_ = 2;
    std::int32_t attitude_ = 4;
    std::int32_t sex_ = 1;
};

// Set by the manager's constructor, cleared when the player roster screen confirms a player.
extern bool g_noPlayerChosen;
// The hall status that PokerGameManager::EnterRoom leaves for the table room (0 none).
extern std::int16_t g_hallResult;
