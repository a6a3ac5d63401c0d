// What the benchmarks of whole headless hands share: a program without a real window (a back
// buffer for the table to draw into), a table of computer seats with the program's computer
// players and characters that cue at once (CardSpeed 0, Attitude 0), and a driver that runs a
// family's script with the clock jumped to each sleeping script's next wake.
#pragma once

#include <unistd.h>

#include <cstdint>

#include "bench/ZarnInstall.h"
#include "engine/app/Application.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/graphics/Picture.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/script/Script.h"
#include "engine/window/DirtyRects.h"
#include "engine/window/MainWindow.h"
#include "opponents/OpponentPlayers.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace headless {

class QuietPlayers : public OpponentPlayers {
public:
    TableCharacter* MakeTableCharacter(std::int32_t seat, std::int32_t id) override {
        return new StandInTableCharacter(seat, id);
    }
};

class Manager : public PokerGameManager {
public:
    Manager() { g_gameManager = this; }
    ~Manager() override {
        if (g_gameManager == this) g_gameManager = nullptr;
    }
    void Tick(std::int32_t t) { tick_ = t; }
    void Install(Room* room) { InstallRoom(room); }
};

class Cycle : public Script {};

// Without the build's pack (or when asked for none), views without pictures still glide and land.
class BenchApp : public PokerApplication {
public:
    explicit BenchApp(bool withPack) {
        g_application = this;
        mainWindow_.SetViewRect(RECT{0, 0, 640, 480});
        mainWindow_.SetClientRect(RECT{0, 0, 640, 480});
        mainWindow_.SetBackBuffer(new Picture(640, 480, 8));
        window_ = &mainWindow_;
        const bool installed = withPack && chdir(zarnbench::BinFolder().c_str()) == 0;
        defaultLibrary_ = new ResourceLibrary(installed ? nullptr : "no such folder\\no such pack");
    }
    bool HasPack() const { return defaultLibrary_->PackCount() > 0; }

private:
    MainWindow mainWindow_;
};

class Table {
public:
    Table() {
        HandEvaluator::PrepareTables();
        SetComputerPlayers(&players_);
        manager_.SetCardSpeed(0);
        manager_.SetAttitude(0);
        manager_.Tick(1);
        room_ = new Room;
        manager_.Install(room_);
        table_ = new PokerTable;
        SetCurrentTable(table_);
        table_->SetUpTable();
        room_->SetModalPanel(nullptr);
    }
    ~Table() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        delete table_;
        SetComputerPlayers(nullptr);
    }
    // The game at stake level 3, seats 0 up to `players` computers with $1,000 each, the rest empty.
    void Lay(std::int32_t game, std::int32_t players) {
        table_->SetGameType(game);
        table_->SetStakeLevel(3);
        for (std::int32_t s = 0; s < 8; ++s) {
            PlayerSeat* seat = table_->GetSeat(s);
            if (s < players && seat->GetKind() != kSeatComputer) {
                seat->SetCharacterId(1 + s);
                seat->SetKind(kSeatComputer);
                seat->Setup();
            } else if (s >= players && seat->GetKind() != kSeatEmpty) {
                seat->SetKind(kSeatEmpty);
            }
            if (s < players) seat->SetCash(1000);
        }
    }
    // After each pass the changed rectangles are drawn into the back buffer, or dropped as a
    // paint would take them away (the drawing itself not measured).
    void Draw(bool drawn) { drawn_ = drawn; }
    template <class Family>
    void Run() {
        auto* cycle = new Cycle;
        room_->SetScript(cycle);
        cycle->SetChild(new Family(cycle));
        for (std::int32_t passes = 0; passes < 1000000 && cycle->GetChild(); ++passes) {
            Script* s = cycle->GetChild();
            const std::int32_t wake = s->GetWakeTick();
            tick_ = wake > tick_ + 1 ? wake : tick_ + 1;
            manager_.Tick(tick_);
            room_->Update();
            MainWindow* window = g_application->Window();
            if (!window) continue;
            if (drawn_)
                window->Flush(RECT{0, 0, 640, 480});
            else
                DeleteDirtyRects(window->DirtyList());
        }
    }

private:
    QuietPlayers players_;
    Manager manager_;
    Room* room_ = nullptr;
    PokerTable* table_ = nullptr;
    std::int32_t tick_ = 1;
    bool drawn_ = false;
};

}  // namespace headless
