// A main program's game manager with a roster in a scratch folder, settings in memory and a
// main window, for the screens' suites.
#pragma once

#include <string>

#include "engine/game/PokerGameManager.h"
#include "engine/game/ProgramServices.h"
#include "engine/window/MainWindow.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/screens/records/RosterTestSupport.h"

namespace screenstest {

inline std::string& RosterFolder() {
    static std::string folder;
    return folder;
}
inline PlayerRosterService* MakeScratchRoster(const char*) { return new PlayerRoster(RosterFolder().c_str()); }

class ScreensFixture {
public:
    // Without a room the test installs its own.
    explicit ScreensFixture(const std::string& lastPlayer = "", bool withRoom = true) {
        app_.SetWindow(&window_);
        if (!lastPlayer.empty()) app_.Memory().values_["LastPlayer"] = lastPlayer;
        RosterFolder() = dir_.Folder();
        SetPlayerRosterFactory(MakeScratchRoster);
        manager_ = new looptest::DrivenManager<PokerGameManager>;
        if (withRoom) manager_->Install(new Room);
    }
    ~ScreensFixture() {
        delete manager_;
        SetPlayerRosterFactory(nullptr);
        app_.SetWindow(nullptr);
    }
    PlayerRoster& Roster() { return *TheRoster(); }
    looptest::DrivenManager<PokerGameManager>& Manager() { return *manager_; }
    looptest::MemorySettings& Settings() { return app_.Memory(); }
    const rostertest::ScratchFolder& Dir() const { return dir_; }

private:
    rostertest::ScratchFolder dir_;
    looptest::TestApplication app_;
    MainWindow window_;
    looptest::DrivenManager<PokerGameManager>* manager_ = nullptr;
};

}  // namespace screenstest
