/*
 * Plays the movie by polling. The room frees the wave device, attaches the script and puts the
 * palette aside; the script's state 0 opens and starts the movie, and state 1 then repeats until
 * the movie is over and requests the next room. The room, the script and the window procedure
 * share one MovieState, through which a click or key reaches the script as the done flag. Failures
 * to open or find the movie take the same way out, so the next room is requested in those cases
 * too. The destructor undoes what is left, also when the room is left early.
 */
#include "engine/rooms/MovieRoom.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/rooms/MenuBar.h"
#include "engine/settings/SettingsStore.h"
#include "engine/window/MainWindow.h"

namespace {

// The constructor greys and the destructor enables the same number of entries, so both use this
// constant.
constexpr int kMenuEntries = 7;

// Passes left-button presses on to the main window, so that a click on the movie reaches the
// room; everything goes on to the procedure the window was made with.
LRESULT MovieWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MovieState& movie = Movie();
    if (message == WM_LBUTTONDOWN) {
        if (HWND main = MainWindowHandle()) {
            // The position arrives relative to the movie's window and goes by way of the screen to
            // the main window's coordinates: with the movie at (160, 120), a click at (10, 5) is
            // passed on as (170, 125).
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(window, &p);
            ScreenToClient(main, &p);
            SendMessageA(main, message, wParam, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        }
    }
    return movie.originalProc ? CallWindowProcA(movie.originalProc, window, message, wParam, lParam)
                              : DefWindowProcA(window, message, wParam, lParam);
}

// A failed query gives 0, so a length that cannot be read makes Check end the movie at once.
DWORD_PTR StatusItem(DWORD item) {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    if (mciSendCommand(Movie().device, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)) != 0) return 0;
    return status.dwReturn;
}

// Clearing the pointer makes a second call do nothing, so both Check and the destructor may call
// this.
void GiveBackPalette() {
    MovieState& movie = Movie();
    if (!g_application || !movie.palette) return;
    g_application->SetPalette(movie.palette);
    movie.palette->Realize();
    movie.palette = nullptr;
}

// The movie file: in the current folder, one folder up, or in the CD's root.
bool FindMovie(char* path, std::size_t size) {
    const char* places[] = {"poker.avi", "..\\poker.avi"};
    for (const char* place : places) {
        if (GetFileAttributesA(place) != INVALID_FILE_ATTRIBUTES) {
            std::snprintf(path, size, "%s", place);
            return true;
        }
    }
    // A drive letter of 0 skips the CD; the path buffer is then left unwritten and must not be
    // used after a false result.
    if (g_cdDriveLetter) {
        std::snprintf(path, size, "%c:\\poker.avi", g_cdDriveLetter);
        if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return true;
    }
    return false;
}

}  // namespace

MovieState& Movie() {
    // Created at the first call and kept until the program ends; the window procedure, which gets
    // no object pointer, reaches the values this way.
    static MovieState state;
    return state;
}

MovieRoom::MovieRoom() {
    SetPicture(9998);
    // The movie has the wave device to itself.
    if (g_application) g_application->DeleteMixer();
    Movie().done = false;
    SetMenuBarEntriesEnabled(kMenuEntries, false);
}

MovieRoom::~MovieRoom() {
    MovieState& movie = Movie();
    // The application still has no palette here if the room goes before Check has given it back.
    if (g_application && !g_application->Palette()) GiveBackPalette();
    // The device is closed before originalProc is cleared, so messages the movie's window gets
    // during the close still reach its own procedure.
    if (movie.device) mciSendCommand(movie.device, MCI_CLOSE, 0, 0);
    movie.device = 0;
    movie.window = nullptr;
    movie.originalProc = nullptr;
    if (HWND main = MainWindowHandle()) {
        InvalidateRect(main, nullptr, TRUE);
        UpdateWindow(main);
    }
    if (g_application) g_application->CreateMixer();
    SetMenuBarEntriesEnabled(kMenuEntries, true);
}

void MovieRoom::Init() {
    Room::Init();
    SetScript(new MovieScript);
    if (g_application) {
        // The palette must be saved before the next line sets the application's to null, or there
        // would be nothing to give back.
        Movie().palette = g_application->Palette();
        g_application->SetPalette(nullptr);
    }
}

std::int32_t MovieRoom::HandleEvent(InputEvent& event) {
    // Check reads the flag at its next run, so the movie may go on for up to 6 ticks after the
    // press.
    if (event.Kind() == InputEvent::KindPress() || event.Kind() == InputEvent::KindKey()) Movie().done = true;
    return event.Claimed() ? 1 : 0;
}

void MovieScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    // State 0 runs once; Check keeps returning to state 1 through SetNextState.
    if (state == 0) OpenAndPlay();
    else Check();
}

void MovieScript::OpenAndPlay() {
    MovieState& movie = Movie();
    MCI_OPEN_PARMS device{};
    device.lpstrDeviceType = "avivideo";
    // This open names no file, so it fails when the driver itself cannot be opened, before a file
    // is looked for.
    if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&device)) != 0) {
        movie.done = true;
        AdvanceAfter(0);
        return;
    }
    movie.device = device.wDeviceID;
    char path[MAX_PATH];
    const HWND main = MainWindowHandle();
    if (!FindMovie(path, sizeof path)) {
        // The device opened above stays in movie.device, and the room's destructor closes it.
        movie.done = true;
        AdvanceAfter(0);
        return;
    }
    // The movie is opened on a device of its own, a child window of the main window.
    mciSendCommand(movie.device, MCI_CLOSE, 0, 0);
    movie.device = 0;
    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "avivideo";
    open.lpstrElementName = path;
    open.dwStyle = WS_CHILD;
    open.hWndParent = main;
    if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_PARENT | MCI_ANIM_OPEN_WS,
                       reinterpret_cast<DWORD_PTR>(&open)) != 0) {
        movie.done = true;
        AdvanceAfter(0);
        return;
    }
    movie.device = open.wDeviceID;
    MCI_ANIM_WINDOW_PARMS show{};
    show.nCmdShow = SW_SHOW;
    mciSendCommand(movie.device, MCI_WINDOW, MCI_ANIM_WINDOW_STATE, reinterpret_cast<DWORD_PTR>(&show));
    movie.window = reinterpret_cast<HWND>(StatusItem(MCI_ANIM_STATUS_HWND));
    if (movie.window) {
        // The old procedure is kept because MovieWindowProc must hand the messages on to it.
        movie.originalProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(movie.window, GWLP_WNDPROC, reinterpret_cast<std::intptr_t>(&MovieWindowProc)));
    }
    MCI_ANIM_RECT_PARMS where{};
    mciSendCommand(movie.device, MCI_WHERE, MCI_ANIM_WHERE_SOURCE, reinterpret_cast<DWORD_PTR>(&where));
    RECT client{};
    if (main) GetClientRect(main, &client);
    // For the source rectangle MCI gives the width and height in right and bottom, not a corner.
    const LONG width = where.rc.right;
    const LONG height = where.rc.bottom;
    // Centres the movie: a 320 x 240 movie in a 640 x 480 client area lands at (160, 120). A
    // larger movie gets a negative corner and is cut on both sides.
    const LONG left = (client.right - client.left) / 2 - width / 2;
    const LONG top = (client.bottom - client.top) / 2 - height / 2;
    movie.rect = RECT{left, top, left + width, top + height};
    if (movie.window) MoveWindow(movie.window, left, top, width, height, TRUE);
    if (main) {
        InvalidateRect(main, nullptr, TRUE);
        UpdateWindow(main);
    }
    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(main);
    // With MCI_NOTIFY and no MCI_WAIT the command returns at once, so the main loop keeps running
    // and Check can follow the playback.
    mciSendCommand(movie.device, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play));
    movie.length = static_cast<std::uint32_t>(StatusItem(MCI_STATUS_LENGTH));
    AdvanceAfter(0);
}

void MovieScript::Check() {
    MovieState& movie = Movie();
    if (movie.device) {
        movie.position = static_cast<std::uint32_t>(StatusItem(MCI_STATUS_POSITION));
        const auto mode = static_cast<std::int32_t>(StatusItem(MCI_STATUS_MODE));
        if (mode == MCI_MODE_NOT_READY || mode == MCI_MODE_STOP || mode == MCI_MODE_PAUSE) {
            DebugTraceF("%d\n", mode);
            movie.done = true;
        }
    }
    // Without a device the position is not refreshed, but the paths that leave none have set done,
    // which decides first.
    if (!movie.done && movie.position < movie.length) {
        // SetNextState stores 0, and the wake-up adds 1, so state 1 is entered again 6 ticks
        // later, a tenth of a second at 60 ticks a second.
        SetNextState(1);
        AdvanceAfter(6);
        return;
    }
    SettingsStore* settings = g_application ? g_application->Settings() : nullptr;
    // The card table is used both when there is no store and when the key is missing.
    const std::int32_t next = settings ? settings->GetInt("Room", kRoomCardTable) : kRoomCardTable;
    if (g_gameManager) g_gameManager->RequestRoom(next);
    GiveBackPalette();
}
