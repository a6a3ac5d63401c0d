// What the benchmarks of whole headless hands share: a program without a real window (a back
// buffer to draw into, a library without packs: views without pictures still glide and land;
// or the build's pack, for a figure with drawing),
// the program's computer players with characters that cue at once, CardSpeed 0 and Attitude 0,
// and a table of computer seats whose hand scripts run with the clock jumped to each sleeping
// script's next wake and the changed rectangles dropped after each pass (no drawing), or drawn
// into the back buffer.
#pragma once

#include <unistd.h>

#include <cstdint>

#include "bench/ZarnInstall.h"
#include "engine/app/Application.h"
#include "engine/game/PokerGameManager.h"
#include "engine/game/Room.h"
#include "engine/graphics/Picture.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/window/DirtyRects.h"
#include "engine/window/MainWindow.h"
#include "engine/script/Script.h"
#include "opponents/OpponentPlayers.h"
#include "poker/cards/HandEvaluator.h"
#include "poker/players/StandInComputerPlayers.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"

namespace zarnbench {

class QuietPlayers : public OpponentPlayers {
public:
    TableCharacter* MakeTableCharacter(std::int32_t seat, std::int32_t id) override {
        return new StandInTableCharacter(seat, id);
    }
};

class HandManager : public PokerGameManager {
public:
    HandManager() { g_gameManager = this; }
    ~HandManager() override {
        if (g_gameManager == this) g_gameManager = nullptr;
    }
    void Tick(std::int32_t t) { tick_ = t; }
    void Install(Room* room) { InstallRoom(room); }
};

class HandCycle : public Script {};

class HeadlessApp : public PokerApplication {
public:
    // With `withPack`, the library of the build's pack (found from the build's installation).
    explicit HeadlessApp(bool withPack = false) {
        g_application = this;
        mainWindow_.SetViewRect(RECT{0, 0, 640, 480});
        mainWindow_.SetClientRect(RECT{0, 0, 640, 480});
        mainWindow_.SetBackBuffer(new Picture(640, 480, 8));
        window_ = &mainWindow_;
        const bool installed = withPack && chdir(BinFolder().c_str()) == 0;
        defaultLibrary_ = new ResourceLibrary(installed ? nullptr : "no such folder\\no such pack");
    }
    bool HasPack() const { return defaultLibrary_->PackCount() > 0; }

private:
    MainWindow mainWindow_;
};

class HeadlessTable {
public:
    HeadlessTable() {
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
    ~HeadlessTable() {
        for (std::int32_t s = 0; s < 8; ++s) table_->GetSeat(s)->SetKind(kSeatEmpty);
        delete table_;
        SetComputerPlayers(nullptr);
    }
    // The game at stake level 3, computer seats 0 to players - 1 with $1,000 each, the rest empty.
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
    // One script of the hand, as the hand cycle's child, run to its end.
    template <class FamilyScript>
    void Run() {
        auto* cycle = new HandCycle;
        room_->SetScript(cycle);
        cycle->SetChild(new FamilyScript(cycle));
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
                DeleteDirtyRects(window->DirtyList());  // what a paint would take away
        }
    }
    // Each pass's changed rectangles drawn into the back buffer instead of dropped.
    void Draw(bool drawn) { drawn_ = drawn; }
    PokerTable* Table() const { return table_; }

private:
    QuietPlayers players_;
    HandManager manager_;
    Room* room_ = nullptr;
    PokerTable* table_ = nullptr;
    std::int32_t tick_ = 1;
    bool drawn_ = false;
};

}  // namespace zarnbench
