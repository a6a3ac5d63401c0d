// The application object: owns the settings store, the random source and the list of resource
// libraries, and while Run runs the clock, main window, default library, sound mixer and game
// manager.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class GameClock;
class GameManager;
class MainWindow;
class PointerArray;
class RandomPool;
class ResourceLibrary;
class SettingsStore;
class SoundMixer;
class SystemPalette;

class Application : public CountedObject {
public:
    Application() : Application(true) {}
    ~Application() override;

    // Creates the five long-lived objects, runs the main loop, deletes them; returns the exit code.
    virtual int Run();
    // Once per main-loop pass: services the sound mixer.
    virtual void Idle();
    virtual void RequestQuit();
    // The client's wait cursor; the main program shows none.
    virtual void ShowWaitCursor();
    virtual void ShowNormalCursor();
    // A number 0..n-1 from the program's random source (n >= 1); use Random() instead.
    virtual std::uint32_t DrawRandom(std::uint32_t n);

    SoundMixer* Mixer() const { return mixer_; }
    // Deletes the sound mixer and forgets it, so that nothing services it any more.
    void DeleteMixer();
    // Makes the mixer again after DeleteMixer (the intro movie lends the wave device out).
    void CreateMixer();
    GameClock* Clock() const { return clock_; }
    MainWindow* Window() const { return window_; }
    bool QuitRequested() const { return quitRequest_ != 0; }
    void ClearQuitRequest() { quitRequest_ = 0; }
    SystemPalette* Palette() const { return palette_; }
    void SetPalette(SystemPalette* palette) { palette_ = palette; }
    ResourceLibrary* DefaultLibrary() const { return defaultLibrary_; }
    // Every open resource library; a library still listed when the application goes is deleted.
    PointerArray* Libraries() const { return libraries_; }
    SettingsStore* Settings() const { return settings_; }
    RandomPool* Pool() const { return pool_; }
    std::int32_t ExitCode() const { return exitCode_; }
    void SetExitCode(std::int32_t code) { exitCode_ = code; }
    bool WaitCursorShown() const { return waitCursor_; }
    // The folder of the program file, ending in a backslash.
    const char* ProgramFolder() const { return programFolder_; }

protected:
    // Without the pool for a program that draws from a generator of its own.
    explicit Application(bool makePool);

    // The program's main window and game manager (MainWindow and PokerGameManager here).
    virtual MainWindow* CreateMainWindow();
    virtual GameManager* CreateGameManager();

    SoundMixer* mixer_ = nullptr;
    GameClock* clock_ = nullptr;
    MainWindow* window_ = nullptr;
    std::int32_t quitRequest_ = 0;
    SystemPalette* palette_ = nullptr;
    ResourceLibrary* defaultLibrary_ = nullptr;
    PointerArray* libraries_ = nullptr;
    SettingsStore* settings_ = nullptr;
    RandomPool* pool_ = nullptr;
    std::int32_t exitCode_ = 0;
    bool waitCursor_ = false;
    char programFolder_[MAX_PATH] = {};
};

class PokerApplication : public Application {
public:
    PokerApplication() : PokerApplication(true) {}
    ~PokerApplication() override = default;

    // Application::Idle, then one window message (WM_QUIT becomes a quit request), then a
    // synthetic mouse move when the pointer is outside the view.
    void Idle() override;
    // Sleeps until 10 ms after the pass began when that is at least 2 ms away.
    void PaceFrame();
    // The main loop stores each pass's start time (timeGetTime) here.
    void SetPassStartTime(DWORD ms) { passStart_ = ms; }
    HINSTANCE Instance() const { return instance_; }

protected:
    explicit PokerApplication(bool makePool);

    // One PeekMessage step with removal; WM_QUIT becomes a quit request when asked.
    void PumpOneMessage(bool handleQuit);

    HINSTANCE instance_ = nullptr;
    DWORD passStart_ = 0;
    POINT lastSyntheticMove_ = {0, 0};
};

// The one application (the client's application is a PokerApplication too).
extern PokerApplication* g_application;
// The game manager while Application::Run runs.
extern GameManager* g_gameManager;
// The main window's handle; null before the window exists or without an application.
HWND MainWindowHandle();
