#include "client/app/ClientApplication.h"

#include <ctime>

#include "client/app/ClientDebugLog.h"
#include "engine/app/EngineGlobals.h"
#include "engine/settings/RandomGenerator.h"
#include "engine/settings/SettingsStore.h"

ClientApplication::ClientApplication() : PokerApplication(false) {
    generator_ = new RandomGenerator;
    if (generator_) generator_->Seed(static_cast<std::int32_t>(std::time(nullptr)));
    if (settings_) {
        g_use24BitColor = settings_->GetInt("Use24BitColor", 1) != 0;
        g_outputResources = settings_->GetInt("OutputResources", 0) != 0;
        if (g_outputResources) CreateDirectoryA("prfout", nullptr);
        g_listResources = settings_->GetInt("ListResources", 0) != 0;
    }
    InstallClientDebugLog();
}

ClientApplication::~ClientApplication() {
    delete generator_;
    generator_ = nullptr;
}

void ClientApplication::Idle() {
    Application::Idle();
    PumpOneMessage(false);
}

void ClientApplication::ShowWaitCursor() {
    waitCursor_ = true;
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void ClientApplication::ShowNormalCursor() {
    waitCursor_ = false;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

std::uint32_t ClientApplication::DrawRandom(std::uint32_t n) { return generator_ ? generator_->Below(n) : 0; }
