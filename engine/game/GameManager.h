// The game manager: owns the current room and runs the main loop. (First cut.)
#pragma once

#include "engine/core/CountedObject.h"

class GameManager : public EngineObject {
public:
    GameManager() = default;
    ~GameManager() override = default;
    virtual void RunMainLoop() {}
};

class PokerGameManager : public GameManager {};
