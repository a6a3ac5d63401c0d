// Shared fixtures of the game-loop tests: an application with settings held in memory and a game
// manager whose tick and passes the test drives.
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <map>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/settings/GameClock.h"
#include "engine/settings/SettingsStore.h"

namespace looptest {

// The platform log of this test process (PLATFORM_LOG), from a mark on.
inline std::string LogSince(std::size_t mark = 0) {
    const char* path = std::getenv("PLATFORM_LOG");
    if (!path) return "";
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    const std::string all = s.str();
    return mark < all.size() ? all.substr(mark) : "";
}
inline std::size_t LogMark() { return LogSince().size(); }

class MemorySettings : public SettingsStore {
public:
    MemorySettings() : SettingsStore("memory", "Settings") {}
    std::int32_t GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) override {
        const auto it = values_.find(key);
        const std::string& text = it == values_.end() ? std::string(defaultText ? defaultText : "") : it->second;
        if (size <= 0) return 0;
        const std::size_t n = text.size() < static_cast<std::size_t>(size - 1) ? text.size() : static_cast<std::size_t>(size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = '\0';
        return static_cast<std::int32_t>(n);
    }
    void PutString(const char* key, const char* text) override { values_[key] = text ? text : ""; }
    bool Has(const char* key) const { return values_.count(key) != 0; }
    std::map<std::string, std::string> values_;
};

// The application of a test: settings in memory; no window, clock, library or mixer.
class TestApplication : public PokerApplication {
public:
    TestApplication() {
        delete settings_;
        memory_ = new MemorySettings;
        settings_ = memory_;
        g_application = this;
    }
    ~TestApplication() override {
        delete clock_;
        clock_ = nullptr;
        if (g_application == this) g_application = nullptr;
    }
    MemorySettings& Memory() { return *memory_; }
    void SetWindow(MainWindow* window) { window_ = window; }
    // The game clock on the platform's clock (virtual in the tests).
    void UseClock() {
        delete clock_;
        clock_ = new GameClock;
    }

private:
    MemorySettings* memory_ = nullptr;
};

// Lets a test set the tick and run the parts of a pass.
template <class Base>
class DrivenManager : public Base {
public:
    DrivenManager() { g_gameManager = this; }
    ~DrivenManager() override {
        if (g_gameManager == this) g_gameManager = nullptr;
    }
    void SetTick(std::int32_t tick) { this->tick_ = tick; }
    void SwitchRoom() { this->SwitchRoomIfRequested(); }
    void Pass(std::int32_t tick) { this->RunPass(tick); }
    // Makes the room current without a factory.
    void Install(Room* room) { this->InstallRoom(room); }
    // As if that room had been entered.
    void SetCurrentRoomNumber(std::int32_t number) { this->currentRoom_ = number; }
};

// A room whose Init makes no window panel.
class BareRoom : public Room {
public:
    void Init() override { ++inits_; }
    int inits_ = 0;
};

}  // namespace looptest
