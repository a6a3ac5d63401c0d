#include "engine/app/Application.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/Memory.h"
#include "engine/core/PointerArray.h"
#include "engine/core/PurgeCache.h"
#include "engine/game/GameManager.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/settings/GameClock.h"
#include "engine/settings/IniSettingsStore.h"
#include "engine/settings/RandomPool.h"
#include "engine/sound/SoundMixer.h"
#include "engine/window/MainWindow.h"
#include "platform/mmsystem.h"

PokerApplication* g_application = nullptr;
GameManager* g_gameManager = nullptr;

namespace {

void PurgeLibraries(std::int64_t limit) { PurgeCache(limit); }

// The folder of the running program, up to and including its last backslash.
void ProgramFolderOf(char* folder, std::size_t size) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    char* slash = std::strrchr(path, '\\');
    if (slash) slash[1] = '\0';
    else path[0] = '\0';
    std::snprintf(folder, size, "%s", path);
}

// False when the path does not fit (it is cut short then).
bool JoinPath(char* out, std::size_t size, const char* folder, const char* name) {
    const std::size_t a = std::strlen(folder);
    const std::size_t b = std::strlen(name);
    if (a + b + 1 > size) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, folder, a);
    std::memcpy(out + a, name, b + 1);
    return true;
}

}  // namespace

Application::Application() {
    const ProgramInfo& program = Program();
    pool_ = new RandomPool;
    if (pool_) pool_->Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    g_gameManager = nullptr;
    libraries_ = new PointerArray;

    ProgramFolderOf(programFolder_, sizeof programFolder_);
    char path[MAX_PATH];
    JoinPath(path, sizeof path, programFolder_, program.iniFile);
    settings_ = new IniSettingsStore(path, "Settings");
    if (settings_ && g_cdDriveLetter != 0) settings_->PutInt(program.cdDriveKey, static_cast<unsigned char>(g_cdDriveLetter));

    JoinPath(path, sizeof path, programFolder_, "marbek.inf");
    IniSettingsStore* identity = new IniSettingsStore(path, "Ident");
    if (identity) {
        identity->GetString("PatchVersion", "0.0.0.0", g_versionText, sizeof g_versionText);
        delete identity;
    }
    MemSetPurgeFunction(PurgeLibraries);
}

Application::~Application() {
    MemSetPurgeFunction(nullptr);
    delete settings_;
    settings_ = nullptr;
    delete pool_;
    pool_ = nullptr;
    delete libraries_;
    libraries_ = nullptr;
}

GameManager* Application::CreateGameManager() { return new PokerGameManager; }

int Application::Run() {
    clock_ = new GameClock;
    window_ = new MainWindow;
    if (window_) window_->Create();
    defaultLibrary_ = new ResourceLibrary(nullptr);
    mixer_ = new SoundMixer;
    g_gameManager = CreateGameManager();

    // Without a clock, a window or a manager there is nothing to run (the allocator has told
    // the user already).
    if (clock_ && window_ && g_gameManager) g_gameManager->RunMainLoop();

    DeleteMixer();
    delete g_gameManager;
    g_gameManager = nullptr;
    delete defaultLibrary_;
    defaultLibrary_ = nullptr;
    delete window_;
    window_ = nullptr;
    delete clock_;
    clock_ = nullptr;
    return exitCode_;
}

void Application::DeleteMixer() {
    SoundMixer* mixer = mixer_;
    mixer_ = nullptr;
    delete mixer;
}

void Application::Idle() {
    if (mixer_) mixer_->Service();
}

void Application::RequestQuit() { quitRequest_ = 1; }

void Application::ShowWaitCursor() {}

void Application::ShowNormalCursor() {}

std::uint32_t Application::DrawRandom(std::uint32_t n) { return pool_ ? pool_->Draw(n) : 0; }

PokerApplication::PokerApplication() : instance_(g_instance) {}

void PokerApplication::PumpOneMessage(bool handleQuit) {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return;
    if (handleQuit && msg.message == WM_QUIT) {
        quitRequest_ = 1;
        exitCode_ = static_cast<std::int32_t>(msg.wParam);
        return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void PokerApplication::Idle() {
    Application::Idle();
    PumpOneMessage(true);

    // The drawn cursor parks outside the view when the pointer leaves it.
    if (!window_ || !window_->Handle()) return;
    POINT p;
    if (!GetCursorPos(&p)) return;
    ScreenToClient(window_->Handle(), &p);
    const bool outside = p.x < 0 || p.x > 639 || p.y < 0 || p.y > 479;
    if (outside && (p.x != lastSyntheticMove_.x || p.y != lastSyntheticMove_.y)) {
        MSG move = {};
        move.hwnd = window_->Handle();
        move.message = WM_MOUSEMOVE;
        move.wParam = 0;
        move.lParam = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
        DispatchMessageA(&move);
        lastSyntheticMove_ = p;
    }
}

void PokerApplication::PaceFrame() {
    const DWORD now = timeGetTime();
    const DWORD due = passStart_ + 10;
    const std::int32_t ahead = static_cast<std::int32_t>(due - now);
    if (ahead >= 2) Sleep(static_cast<DWORD>(ahead));
}
