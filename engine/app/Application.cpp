/*
 * Sets up what the program needs for its whole life and runs it. The constructor makes the random
 * pool, the library list and the settings store; Run adds the clock, window, default library,
 * mixer and game manager, enters the main loop and deletes them again. On each pass Idle services
 * the mixer, handles at most one window message and reports a pointer that has left the view. Both
 * parts reach each other through g_application and g_gameManager, the latter being set only while
 * Run is active.
 */
#include "engine/app/Application.h"

#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramPath.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/Memory.h"
#include "engine/core/PointerArray.h"
#include "engine/core/PurgeCache.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/settings/GameClock.h"
#include "engine/settings/IniSettingsStore.h"
#include "engine/settings/RandomPool.h"
#include "engine/sound/SoundMixer.h"
#include "engine/window/MainWindow.h"
#include "platform/mmsystem.h"

PokerApplication* g_application = nullptr;

HWND MainWindowHandle() {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    return window ? window->Handle() : nullptr;
}
GameManager* g_gameManager = nullptr;

namespace {

void PurgeLibraries(std::int64_t limit) { PurgeCache(limit); }

}  // namespace

Application::Application(bool makePool) {
    const ProgramInfo& program = Program();
    if (makePool) {
        pool_ = new RandomPool;
        if (pool_) pool_->Seed(PlatformTime());
    }
    g_gameManager = nullptr;
    libraries_ = new PointerArray;

    GetProgramFolder(programFolder_, sizeof programFolder_);
    char path[MAX_PATH];
    JoinPath(path, sizeof path, programFolder_, program.iniFile);
    settings_ = new IniSettingsStore(path, "Settings");
    // The cast keeps a letter code above 127 from being stored as a negative number.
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
    // Taken out before anything is deleted, so no purge can start while the members are going
    // away.
    MemSetPurgeFunction(nullptr);
    delete settings_;
    settings_ = nullptr;
    delete pool_;
    pool_ = nullptr;
    delete libraries_;
    libraries_ = nullptr;
}

MainWindow* Application::CreateMainWindow() { return new MainWindow; }

GameManager* Application::CreateGameManager() { return new PokerGameManager; }

int Application::Run() {
    clock_ = new GameClock;
    window_ = CreateMainWindow();
    // A failure here doesn't stop the steps below; it only keeps the main loop from running, and
    // the same cleanup follows.
    const bool windowMade = window_ && window_->Create();
    defaultLibrary_ = new ResourceLibrary(nullptr);
    CreateMixer();
    g_gameManager = CreateGameManager();

    // Without a clock, a window or a manager there is nothing to run (the allocator has told
    // the user already); the program ends with exit code 0.
    if (clock_ && windowMade && g_gameManager) g_gameManager->RunMainLoop();

    DeleteMixer();
    // Deleted while the default library, window and clock still exist, and the global is cleared
    // only after the destructor has finished.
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
    // Cleared before the delete, so Mixer() and Idle find null while the destructor runs.
    mixer_ = nullptr;
    delete mixer;
}

void Application::CreateMixer() {
    // An existing mixer is kept, so a repeated call changes nothing.
    if (!mixer_) mixer_ = new SoundMixer;
}

void Application::Idle() {
    if (mixer_) mixer_->Service();
}

void Application::RequestQuit() { quitRequest_ = 1; }

void Application::ShowWaitCursor() {}

void Application::ShowNormalCursor() {}

std::uint32_t Application::DrawRandom(std::uint32_t n) { return pool_ ? pool_->Draw(n) : 0; }

PokerApplication::PokerApplication(bool makePool) : Application(makePool), instance_(g_instance) {}

void PokerApplication::PumpOneMessage(bool handleQuit) {
    MSG msg;
    // Returns at once when the queue is empty; otherwise one message is taken and the rest wait
    // for later passes.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return;
    if (handleQuit && msg.message == WM_QUIT) {
        quitRequest_ = 1;
        // For WM_QUIT, wParam is the code given to PostQuitMessage, and Run returns it.
        exitCode_ = static_cast<std::int32_t>(msg.wParam);
        if (g_gameManager) g_gameManager->ConfirmQuit(false);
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
    // The same outside point is sent only once; a pointer resting at 700,100 causes one move, not
    // one per pass.
    if (outside && (p.x != lastSyntheticMove_.x || p.y != lastSyntheticMove_.y)) {
        MSG move = {};
        move.hwnd = window_->Handle();
        move.message = WM_MOUSEMOVE;
        move.wParam = 0;
        // The WORD casts keep the bits of negative positions: -5 becomes 0xFFFB, which reads back
        // as -5 when taken as signed.
        move.lParam = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
        DispatchMessageA(&move);
        lastSyntheticMove_ = p;
    }
}

void PokerApplication::PaceFrame() {
    const DWORD now = timeGetTime();
    const DWORD due = passStart_ + 10;
    // The signed difference stays right when the timer wraps. A pass begun at 1000 is due at 1010:
    // at 1004 it sleeps 6 ms, at 1009 it doesn't, and at 1015 the result is -5.
    const std::int32_t ahead = static_cast<std::int32_t>(due - now);
    if (ahead >= 2) Sleep(static_cast<DWORD>(ahead));
}
