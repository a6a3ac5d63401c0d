/*
 * Sets up the client's application: the constructor makes and seeds the random generator, passes
 * resource and colour settings on to the engine and installs the trace sink. Two factory methods
 * supply the client's own window and game manager. DrawRandom serves draws from the generator made
 * here.
 */
#include "client/app/ClientApplication.h"

#include "client/game/ClientGameManager.h"
#include "client/window/ClientMainWindow.h"
#include "engine/app/DebugLog.h"
#include "engine/app/EngineGlobals.h"
#include "engine/graphics/TextureDecoder.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/settings/RandomGenerator.h"
#include "engine/settings/SettingsStore.h"

ClientApplication::ClientApplication() : PokerApplication(false) {
    generator_ = new RandomGenerator;
    if (generator_) generator_->Seed(static_cast<std::int32_t>(PlatformTime()));
    if (settings_) {
        g_use24BitColor = settings_->GetInt("Use24BitColor", 1) != 0;
        // The resource libraries copy and list what they load as these say.
        ResourceOptions options = CurrentResourceOptions();
        // The options start from the current ones, so fields not set here keep their values.
        options.outputResources = settings_->GetInt("OutputResources", 0) != 0;
        if (options.outputResources) CreateDirectoryA("prfout", nullptr);
        options.listResources = settings_->GetInt("ListResources", 0) != 0;
        SetResourceOptions(options);
        SetEstimateAlpha(settings_->GetInt("EstimateAlpha", 1));
    }
    InstallDebugLog();
}

ClientApplication::~ClientApplication() {
    delete generator_;
    generator_ = nullptr;
}

void ClientApplication::Idle() {
    Application::Idle();
    PumpOneMessage(false);
}

MainWindow* ClientApplication::CreateMainWindow() { return new ClientMainWindow; }

GameManager* ClientApplication::CreateGameManager() { return new ClientGameManager; }

void ClientApplication::ShowWaitCursor() {
    // The flag is set even when there is no window or cursor to show yet.
    waitCursor_ = true;
    if (window_ && window_->WaitCursor()) SetCursor(window_->WaitCursor());
}

void ClientApplication::ShowNormalCursor() {
    waitCursor_ = false;
    if (window_ && window_->ArrowCursor()) SetCursor(window_->ArrowCursor());
}

// Without a generator each draw is 0.
std::uint32_t ClientApplication::DrawRandom(std::uint32_t n) { return generator_ ? generator_->Below(n) : 0; }
