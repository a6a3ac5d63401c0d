// The fixture of the table tests: a main window's back buffer, a room, the main program's game
// manager over a roster held in memory, table screens that record what they were asked, and a
// pack with the card faces and the seat display's pictures.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/game/PlayerRosterService.h"
#include "engine/game/ProgramServices.h"
#include "engine/objects/CardSprite.h"
#include "engine/panel/Panel.h"
#include "engine/script/Script.h"
#include "poker/table/Deck.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"
#include "tests/engine/game/FakeNetworkSession.h"
#include "tests/engine/text/TextTestSupport.h"

namespace tabletest {

// Records every wake-up asked of it.
class ProbeScript : public Script {
public:
    // The request is passed on to the base class after it is noted, so the script still wakes as
    // usual and a test can watch the timing without changing it.
    void AdvanceAfter(std::int32_t ticks) override {
        wakes_.push_back(ticks);
        Script::AdvanceAfter(ticks);
    }
    std::vector<std::int32_t> wakes_;
};

using FakeSession = looptest::FakeNetworkSession;

// An in-memory roster whose state is static, because the manager gets its instance through a
// factory. A test can therefore fill in cash or a saved game, and read the counters, without
// holding the object.
class FakeRoster : public PlayerRosterService {
public:
    std::int32_t LoadAll() override { return 0; }
    std::int32_t SaveDirty() override {
        ++saves_;
        return 0;
    }
    std::int32_t SaveWithSavedGame(std::int16_t, EngineObject*) override { return 0; }
    std::int32_t CheckHallStatus(std::int16_t) override { return 0; }
    // Looking up a player who has no entry creates one with 0, so unknown players simply have no
    // cash.
    std::int32_t GetCash(std::int16_t player) const override { return cash_[player]; }
    // Counts each write, even one that leaves the amount unchanged. The category starts at -9 in
    // SetUp, so a test can tell whether a write has happened.
    void SetCash(std::int16_t player, std::int32_t cents, std::int32_t category) override {
        cash_[player] = cents;
        lastCategory_ = category;
        ++sets_;
    }
    // Winnings and counts go into one string, which also shows their order: 500 dollars for player
    // 3 in slot 1 adds "win 3 500 1;".
    void AddTournamentWinnings(std::int16_t player, std::int32_t dollars, std::int32_t slot) override {
        tournamentLog_ += "win " + std::to_string(player) + " " + std::to_string(dollars) + " " +
                          std::to_string(slot) + ";";
    }
    void CountTournament(std::int16_t player, std::int32_t won, std::int32_t slot) override {
        tournamentLog_ += "count " + std::to_string(player) + " " + std::to_string(won) + " " +
                          std::to_string(slot) + ";";
    }
    // Hands the saved game over once, whichever player is asked for. Clearing the pointer makes a
    // second call return null and keeps SetUp from deleting an object that now belongs to the
    // caller.
    EngineObject* TakeSavedGame(std::int16_t) override {
        EngineObject* saved = savedGame_;
        savedGame_ = nullptr;
        return saved;
    }
    static inline EngineObject* savedGame_ = nullptr;
    static inline std::map<int, std::int32_t> cash_;
    static inline int saves_ = 0;
    static inline int sets_ = 0;
    static inline std::int32_t lastCategory_ = -9;
    static inline std::string tournamentLog_;
};

// Has the plain function form that the roster factory needs. The argument is ignored, and separate
// instances would still share the static state.
inline PlayerRosterService* MakeFakeRoster(const char*) { return new FakeRoster; }

// A panel of its own for each thing the screens make; calls are written down as text.
class RecordingScreens : public TableScreensService {
public:
    Panel* MakeAntePanel(PlayerSeat&) override {
        calls_.push_back("make ante");
        return Keep(new Panel(nullptr, true));
    }
    // The script is kept so that a test can get at what the table wants woken when the ante panel
    // is done.
    void OpenAntePanel(Panel*, Script* script) override {
        calls_.push_back("open ante");
        anteScript_ = script;
    }
    Panel* MakeDealPanel() override {
        calls_.push_back("make deal");
        return Keep(new Panel(nullptr, false));
    }
    // Notes the request and leaves the panel's visibility alone; a test that needs it visible must
    // show it itself.
    void OpenDealPanel(Panel*) override { calls_.push_back("open deal"); }
    // The three label setters keep the latest text and stay out of the call list, so tests can
    // compare that list exactly while labels change. The text must not be null, since it is
    // assigned to a string.
    void SetDealPanelGameLabel(Panel*, const char* text) override { game_ = text; }
    void SetDealPanelModeLabel(Panel*, const char* text) override { mode_ = text; }
    void SetDealPanelStakesLabel(Panel*, const char* text) override { stakes_ = text; }
    void SetAtmButtonLooks(Panel*, bool enabled, const std::int32_t cels[4]) override {
        atm_ = std::string(enabled ? "enabled " : "disabled ") + Cels(cels);
    }
    ScreenObject* MakeSeatButton(std::int32_t) override {
        auto* button = new ScreenObject;
        button->Init();
        return button;
    }
    void SetSeatButtonLooks(ScreenObject*, const std::int32_t cels[4]) override { seatLooks_ = Cels(cels); }
    // Returning true tells the caller that the panel opened, so the path for a refused opening is
    // not taken with these screens.
    bool OpenDealersChoicePanel() override {
        calls_.push_back("open dealers choice");
        return true;
    }
    // Flattens the panel into one line, such as "title / second | name amount", with five name and
    // amount pairs. All five entries are read, so each must point to text.
    void OpenHighScorePanel(const char* title, const char* second, const char* const names[5],
                            const char* const amounts[5], Script*) override {
        highScores_ = std::string(title) + " / " + second;
        for (int i = 0; i < 5; ++i) highScores_ += std::string(" | ") + names[i] + " " + amounts[i];
    }

    // Writes the four numbers without a separator: 0, 1, 2, 3 becomes "0123".
    static std::string Cels(const std::int32_t cels[4]) {
        return std::to_string(cels[0]) + std::to_string(cels[1]) + std::to_string(cels[2]) + std::to_string(cels[3]);
    }
    // Remembers the panel for later inspection and passes it through; it does not delete it.
    Panel* Keep(Panel* panel) {
        panels_.push_back(panel);
        return panel;
    }
    std::vector<std::string> calls_;
    std::vector<Panel*> panels_;
    Script* anteScript_ = nullptr;
    std::string game_, mode_, stakes_, atm_, seatLooks_, highScores_;
};

// The test application, whose settings a test may swap for a file of its own.
class TableApp : public objtest::TestApp {
public:
    // Returns the previous store so that the test can put it back. Neither store is deleted here,
    // so the caller must see to its own.
    SettingsStore* SwapSettings(SettingsStore* settings) {
        SettingsStore* old = settings_;
        settings_ = settings;
        return old;
    }
};

class TableFixture : public ::testing::Test {
protected:
    // The order matters: window and library come first, then the roster factory, and the manager
    // after that, so that it gets the fake roster. The static roster fields are reset because they
    // outlive each test.
    void SetUp() override {
        window_.SetViewRect(RECT{0, 0, 640, 480});
        window_.SetClientRect(RECT{0, 0, 640, 480});
        window_.SetBackBuffer(new Picture(640, 480, 8));
        app_.SetWindow(&window_);
        // The folder does not exist on purpose, so pictures and fonts come from the pack built in
        // memory and not from the disk.
        library_ = new ResourceLibrary("no such folder\\no such pack");
        library_->AddPack(MakePack());
        app_.SetLibrary(library_);
        delete FakeRoster::savedGame_;
        FakeRoster::savedGame_ = nullptr;
        FakeRoster::cash_.clear();
        FakeRoster::saves_ = 0;
        FakeRoster::sets_ = 0;
        FakeRoster::lastCategory_ = -9;
        SetPlayerRosterFactory(MakeFakeRoster);
        manager_.emplace();
        manager_->SetTick(1);
        manager_->SetCurrentPlayer(0, "Player");
        room_ = new Room;
        manager_->Install(room_);
        SetTableScreens(&screens_);
        CardSprite::SetCurrentBack(2910);
    }
    // The manager is destroyed while the library and window are still in place, and the library is
    // detached from the application before it is deleted.
    void TearDown() override {
        SetTableScreens(nullptr);
        manager_.reset();
        SetPlayerRosterFactory(nullptr);
        app_.SetLibrary(nullptr);
        delete library_;
        app_.SetWindow(nullptr);
    }
    // Builds the pack that stands in for the game's resources. A picture that a new test needs
    // must be added here under its number, as card back 2910 is for SetUp.
    ResourceArchive* MakePack() {
        packmaker::PackWriter pack;
        // One small picture per card, numbered 2800 to 2851.
        for (int p = 0; p < 52; ++p) pack.Add("TEX ", 2800 + p, objtest::CelPicture(12, 16, 1));
        for (int id : {2910, 2911, 3113, 3200, 3470, 3471, 3472, 3473, 3474, 3475, 3476, 3105, 3106, 3107, 3108, 3122})
            pack.Add("TEX ", id, objtest::CelPicture(20, 10, 1));
        // The dealer button and the pot's chips (loose chips 16 wide, kitchen stacks 30).
        pack.Add("TEX ", 3115, objtest::CelPicture(14, 14, 1));
        for (int id : {3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495}) pack.Add("TEX ", id, objtest::CelPicture(16, 10, 1));
        // Numbers 3581 to 3587 get the wider stack picture and the rest of the range the loose
        // chip size, so layout code that measures pictures sees two widths.
        for (int id = 3511; id <= 3596; ++id) {
            const bool stack = id >= 3581 && id <= 3587;
            pack.Add("TEX ", id, stack ? objtest::CelPicture(30, 24, 1) : objtest::CelPicture(16, 10, 1));
        }
        pack.Add("TEX ", 3700, objtest::CelPicture(6, 6, 3));
        pack.Add("TEX ", 3710, objtest::CelPicture(6, 6, 3));
        // The seat display's fonts 1 and 5, and font 2 that a missing one falls back to.
        for (int font : {1, 2, 5}) pack.Add("FONT", font, texttest::FontBytes(texttest::FontParams()));
        // The sheet is made from the same parameters as the fonts above, so their glyph data and
        // the picture agree.
        pack.Add("BTMP", texttest::kSheetId, texttest::SheetBytes(texttest::FontParams()));
        return resource_test::OpenInMemory(pack.Build(packmaker::ByteOrder::Little));
    }
    // The cast is unchecked and holds because SetUp installed the fake factory before making the
    // manager. Call it between SetUp and TearDown, while the manager exists.
    FakeRoster* Roster() { return static_cast<FakeRoster*>(manager_->GetRoster()); }

    TableApp app_;
    MainWindow window_;
    ResourceLibrary* library_ = nullptr;
    // An optional, so that SetUp and TearDown decide when the manager lives, and not the order of
    // the members.
    std::optional<looptest::DrivenManager<PokerGameManager>> manager_;
    Room* room_ = nullptr;
    RecordingScreens screens_;
};

// The fixture with a live table at stake level 3.
class LiveTableFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        table_ = new PokerTable;
        SetCurrentTable(table_);
        // Level 3 gives bets of 25 and 50 before any multiplier, a fixed base for tests that count
        // money.
        table_->SetStakeLevel(3);
    }
    // Deletes the table first, while the screens and manager it was built over still exist.
    void TearDown() override {
        delete table_;
        table_ = nullptr;
        TableFixture::TearDown();
    }
    PokerTable* table_ = nullptr;
};

}  // namespace tabletest
