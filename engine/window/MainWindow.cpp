/*
 * Creates the program's window, turns Windows messages into game events and repaints the view.
 * Dispatch ties the window handle to its object at WM_CREATE and hands later messages to
 * HandleMessage. Changed areas gather in dirty_ through Invalidate; Flush redraws them in the back
 * buffer and copies a rectangle to the window, either for WM_PAINT or at once through RedrawAll.
 * Events and dirty rectangles are relative to the corner of view_, while Windows counts from the
 * client area's corner, so positions are shifted by view_ on the way in and out.
 */
#include "engine/window/MainWindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/ProgramServices.h"
#include "engine/game/Room.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/graphics/GraphicsOptions.h"
#include "engine/graphics/Picture.h"
#include "engine/window/DirtyRects.h"
#include "engine/window/WindowRules.h"

namespace {

constexpr std::int32_t kAltDigitSoundBase = 9202;
constexpr std::int32_t kPlaySoundMessage = 128;

Room* CurrentRoom() { return g_gameManager ? g_gameManager->GetRoom() : nullptr; }

HINSTANCE Instance() { return g_application ? g_application->Instance() : nullptr; }

std::uint32_t ModifierFlags() {
    std::uint32_t flags = 0;
    // GetKeyState sets the top bit of its result while the key is down, which makes it negative.
    if (GetKeyState(VK_SHIFT) < 0) flags |= InputEvent::kShift;
    if (GetKeyState(VK_CONTROL) < 0) flags |= InputEvent::kCtrl;
    if (GetKeyState(VK_MENU) < 0) flags |= InputEvent::kAlt;
    return flags;
}

void ReadSetting(const char* key, const char* defaultText, char* buffer, std::int32_t size) {
    SettingsStore* settings = g_application ? g_application->Settings() : nullptr;
    if (settings) settings->GetString(key, defaultText, buffer, size);
    else std::snprintf(buffer, static_cast<std::size_t>(size), "%s", defaultText);
}

RECT WholeView(const DisplayWindow& window) { return RECT{0, 0, window.ViewWidth(), window.ViewHeight()}; }

void FillBlack(HDC dc, const RECT& rect) {
    // The dc can still be null when a message arrives before Create has fetched it, and a border
    // is empty when the view reaches that edge.
    if (dc && !RectEmpty(rect)) FillRect(dc, &rect, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace

MainWindow::~MainWindow() {
    if (hwnd_) {
        WinHelpA(hwnd_, g_helpFilePath, HELP_QUIT, 0);
        if (dc_) ReleaseDC(hwnd_, dc_);
        dc_ = nullptr;
        // The object is unhooked before the window is destroyed, so the messages DestroyWindow
        // sends go to the default handling in Dispatch and not to an object half torn down.
        SetWindowObject(hwnd_, nullptr);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
    DeleteDirtyRects(dirty_);
}

void MainWindow::PlaceWindow(bool fullScreen, DWORD* style, RECT* frame) const {
    const std::int32_t screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const std::int32_t screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (fullScreen) {
        *style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZE;
        *frame = RECT{0, 0, screenWidth, screenHeight};
        return;
    }
    RECT work = {0, 0, screenWidth, screenHeight};
    // The work area leaves out the taskbar; if it cannot be read the whole screen stands in.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) work = RECT{0, 0, screenWidth, screenHeight};
    *style = WS_OVERLAPPEDWINDOW;
    RECT outer = {0, 0, 640, 480};
    // Grows the 640 x 480 client size by frame, caption and, through TRUE, one menu row.
    AdjustWindowRect(&outer, *style, TRUE);
    const std::int32_t width = outer.right - outer.left;
    const std::int32_t height = outer.bottom - outer.top;
    // An outer width of 656 in a work area from 0 to 1024 gives x = 184.
    std::int32_t x = work.left + ((work.right - work.left) - width) / 2;
    std::int32_t y = work.top + ((work.bottom - work.top) - height) / 2;
    // A window larger than the work area would start at a negative offset; it is held at the left
    // and top so that its caption stays in reach.
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
    *frame = RECT{x, y, x + width, y + height};
}

int MainWindow::Create() {
    // Room for four characters and the terminating zero.
    char gamma[5] = {};
    ReadSetting("Gamma", "1.1", gamma, sizeof gamma);
    SetDisplayGamma(std::atof(gamma));
    char fullScreen[5] = {};
    ReadSetting("FullScreen", "No", fullScreen, sizeof fullScreen);

    // A first value only: once the client area's size is known the view is centred in it.
    view_ = RECT{0, 0, 640, 480};
    SetBackBuffer(new Picture(640, 480, BackBufferBits()));
    // Has to come before the class is filled in, since ClassCursor returns the arrow cursor loaded
    // here.
    LoadWindowCursors();

    char className[256];
    std::snprintf(className, sizeof className, "%s Class", Program().title);
    WNDCLASS wc = {};
    wc.style = ClassStyle();
    wc.lpfnWndProc = MainWindowProc;
    wc.cbWndExtra = 4;
    wc.hInstance = Instance();
    wc.hIcon = LoadIconA(Instance(), MAKEINTRESOURCE(103));
    wc.hCursor = ClassCursor();
    wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszMenuName = MAKEINTRESOURCE(Program().mainMenuId);
    wc.lpszClassName = className;
    RegisterClassA(&wc);

    DWORD style = 0;
    RECT frame = {};
    fullScreen_ = WantsFullScreenWindow(fullScreen, GetSystemMetrics(SM_CXSCREEN));
    PlaceWindow(fullScreen_, &style, &frame);
    // WM_CREATE arrives before this call returns, and Dispatch takes the object from the last
    // argument and sets hwnd_, which is what the check below relies on.
    CreateWindowExA(0, className, Program().title, style, frame.left, frame.top, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, nullptr, Instance(), this);
    if (!hwnd_) return 0;
    GetClientRect(hwnd_, &client_);
    view_ = CentredView(client_.right - client_.left, client_.bottom - client_.top);
    // Kept until the destructor releases it; borders and palette changes use it outside WM_PAINT.
    dc_ = GetDC(hwnd_);
    Show();
    // Ten times a second WM_TIMER lets the sound mixer do its work.
    SetTimer(hwnd_, 1, 100, nullptr);
    return 1;
}

void MainWindow::LoadWindowCursors() { LoadCursors(102); }

UINT MainWindow::ClassStyle() const { return 0; }

HCURSOR MainWindow::ClassCursor() const { return arrowCursor_; }

void MainWindow::Show() {
    if (!hwnd_) return;
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void MainWindow::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
    // Hiding uncovers what lay underneath, so the panels' windows and the main window are redrawn
    // at once and do not wait for WM_PAINT.
    if (Room* room = CurrentRoom()) {
        for (std::int32_t i = 0; i < room->Panels().Count(); ++i) {
            auto* panel = static_cast<Panel*>(room->Panels().At(i));
            if (panel && panel->GetWindow()) panel->GetWindow()->RedrawAll();
        }
    }
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
}

void MainWindow::Invalidate(const RECT& rect) {
    // With the view at 80, 60 a rectangle starting at 10, 10 is invalidated from 90, 70 in the
    // window. The dirty list keeps the view's own coordinates.
    const RECT atWindow = {rect.left + view_.left, rect.top + view_.top, rect.right + view_.left, rect.bottom + view_.top};
    if (hwnd_) InvalidateRect(hwnd_, &atWindow, FALSE);
    AddDirtyRect(dirty_, rect);
}

void MainWindow::Clear() { FillBlack(dc_, view_); }

void MainWindow::Flush(const RECT& rect) {
    // The waiting rectangles are redrawn whether or not they lie inside rect, which limits only
    // the copy to the window. The backdrop comes first because it wipes the old pixels the panel
    // then draws over.
    while (dirty_.Count() > 0) {
        auto* dirty = static_cast<DirtyRect*>(dirty_.At(0));
        CopyBackdrop(dirty->rect_);
        DrawPanel(dirty->rect_);
        dirty_.Remove(dirty);
        delete dirty;
    }
    if (backBuffer_) backBuffer_->DrawToWindow(this, rect, rect);
}

void MainWindow::RedrawAll() { Flush(WholeView(*this)); }

void MainWindow::PaintBorders() {
    const RECT& c = client_;
    const RECT& v = view_;
    // Top and bottom bands take the full client width, the side bands only the view's height, so
    // none overlap. For an 800 x 600 client and a view of 80, 60, 720, 540 they are 60 high above
    // and below and 80 wide at the sides.
    FillBlack(dc_, RECT{c.left, c.top, c.right, v.top});
    FillBlack(dc_, RECT{c.left, v.bottom, c.right, c.bottom});
    FillBlack(dc_, RECT{c.left, v.top, v.left, v.bottom});
    FillBlack(dc_, RECT{v.right, v.top, c.right, v.bottom});
}

void MainWindow::RouteMouse(std::int32_t kind, LPARAM lParam, std::uint32_t flags) {
    if (!g_gameManager) return;
    InputEvent event;
    event.SetKind(kind);
    event.SetFlags(flags);
    // The macros keep the sign, so a captured mouse left of or above the view gives negative
    // positions.
    event.SetPosition(GET_X_LPARAM(lParam) - view_.left, GET_Y_LPARAM(lParam) - view_.top);
    event.SetTarget(panel_);
    g_gameManager->RouteEvent(event);
}

void MainWindow::RouteKey(std::uint8_t key, std::uint32_t flags) {
    if (!g_gameManager) return;
    InputEvent event;
    event.SetKind(InputEvent::KindKey());
    event.SetKey(key);
    event.SetFlags(flags);
    event.SetPosition(0, 0);
    event.SetTarget(panel_);
    g_gameManager->RouteEvent(event);
}

void MainWindow::OnKeyMessage(UINT message, WPARAM wParam) {
    // A typed character arrives as WM_KEYDOWN and again as WM_CHAR. Characters go on as they are,
    // key downs only if PassesKeyDown lets them through, and both end as one byte in the same kind
    // of event.
    if (message == WM_CHAR || PassesKeyDown(wParam)) RouteKey(static_cast<std::uint8_t>(wParam));
}

void MainWindow::OnMouseMove(LPARAM lParam, std::uint32_t flags) {
    // A handler that pumps messages can bring in another move before the first is finished; the
    // inner one is dropped, not nested.
    if (inMouseMove_) return;
    inMouseMove_ = true;
    RouteMouse(InputEvent::KindMove(), lParam, flags);
    inMouseMove_ = false;
}

void MainWindow::OnDeviceChange(WPARAM wParam, LPARAM lParam) {
    if (wParam != DBT_DEVICEREMOVECOMPLETE || !lParam) return;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    // What lParam points at depends on the device type in the common header, so the type is
    // checked before the data is read as a volume.
    if (header->dbch_devicetype != DBT_DEVTYP_VOLUME) return;
    const auto* volume = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lParam);
    const char letter = g_cdDriveLetter;
    if (!IsCdVolume(volume->dbcv_unitmask, letter)) return;
    char pack[MAX_PATH];
    std::snprintf(pack, sizeof pack, "%c:\\%s", letter, Program().packFile);
    // Asks again after each No until the pack file can be opened, the player says Yes or the box
    // fails to appear.
    for (;;) {
        if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
        SetForegroundWindow(hwnd_);
        const int answer = MessageBoxA(hwnd_, "Do you want to quit?\n\nIf not, re-insert the CD and click <No>",
                                       "CD ejected!", MB_YESNO | MB_TASKMODAL);
        if (answer == IDYES) {
            if (g_gameManager) g_gameManager->ConfirmQuit(true);
            return;
        }
        // A box that could not be shown asks nothing more.
        if (answer != IDNO) return;
        // Gives the drive five seconds to read the disc; this thread handles no messages
        // meanwhile.
        Sleep(5000);
        // Opening the pack file is the test that the disc is back, so the handle is closed
        // straight away.
        const HANDLE file = CreateFileA(pack, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return;
        }
    }
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOVE:
        position_ = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            // Marks the palette as due, so that the next WM_ACTIVATEAPP with a palette realises it
            // again and repaints. The view is left alone, as a minimised window has no useful
            // client size.
            g_paletteRefresh = 1;
        } else {
            view_ = CentredView(LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam)));
            GetClientRect(hwnd_, &client_);
            PaintBorders();
        }
        RedrawAll();
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CLOSE:
    case WM_QUIT:
        // The window is not destroyed here: the game manager decides, told whether the game is
        // already in the exit room.
        if (g_gameManager) g_gameManager->ConfirmQuit(g_gameManager->GetRoomNumber() == kRoomExit);
        return 0;
    case WM_ERASEBKGND:
        // Only the borders are blackened, since the back buffer covers the view. Returning 1 tells
        // Windows the erasing is done, which avoids a black flash.
        PaintBorders();
        return 1;
    case WM_ACTIVATEAPP:
        if (wParam && g_paletteRefresh && CurrentSystemPalette()) {
            CurrentSystemPalette()->RealizeOn(dc_);
            InvalidateRect(hwnd_, nullptr, FALSE);
            RedrawAll();
            g_paletteRefresh = 0;
        }
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_HELP:
        WinHelpA(hwnd_, g_helpFilePath, HELP_CONTENTS, 0);
        return 1;
    case WM_NCHITTEST:
        // While a modal panel is open the main window refuses clicks.
        if (CurrentRoom() && CurrentRoom()->GetModalPanel()) return HTERROR;
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_CHAR:
        OnKeyMessage(message, wParam);
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is set when Alt was down as the key was pressed.
        if (wParam >= '0' && wParam <= '9' && (((lParam >> 29) & 1) || GetKeyState(VK_MENU) < 0)) {
            // Alt+3 gives 9202 + 3 = 9205, sent below lowest byte first as F5 23 00 00. The digit
            // key still goes on to the default handling.
            const std::int32_t sound = kAltDigitSoundBase + static_cast<std::int32_t>(wParam - '0');
            if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(sound);
            if (NetworkSession* session = CurrentNetworkSession()) {
                const std::uint8_t payload[4] = {static_cast<std::uint8_t>(sound), static_cast<std::uint8_t>(sound >> 8),
                                                 static_cast<std::uint8_t>(sound >> 16), static_cast<std::uint8_t>(sound >> 24)};
                session->SendMessage(kPlaySoundMessage, payload, 4);
            }
        }
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_COMMAND:
        DispatchMenuCommand(hwnd_, wParam);
        return 0;
    case WM_TIMER:
        if (g_application && g_application->Mixer()) g_application->Mixer()->Service();
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam, ModifierFlags());
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(hwnd_);
        RouteMouse(InputEvent::KindPress(), lParam, InputEvent::kLeftButton | ModifierFlags());
        return 0;
    case WM_LBUTTONUP:
        ReleaseCapture();
        RouteMouse(InputEvent::KindRelease(), lParam, InputEvent::kLeftButton | ModifierFlags());
        return 0;
    case WM_RBUTTONDOWN:
        RouteMouse(InputEvent::KindPress(), lParam, InputEvent::kRightButton | ModifierFlags());
        return 0;
    case WM_RBUTTONUP:
        RouteMouse(InputEvent::KindRelease(), lParam, InputEvent::kRightButton | ModifierFlags());
        return 0;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        if (Room* room = CurrentRoom()) {
            // The system's menu loop gets the arrow cursor; leaving the menu brings the game's
            // sprite cursor back.
            MouseCursor* cursor = room->GetRoomPanel() ? room->GetRoomPanel()->GetCursor() : nullptr;
            if (cursor && message == WM_ENTERMENULOOP) cursor->UseArrowCursor(false);
            else if (cursor) cursor->UseSpriteCursor(false);
        }
        return 0;
    case WM_DEVICECHANGE:
        OnDeviceChange(wParam, lParam);
        return 1;
    case WM_QUERYNEWPALETTE:
        if (CurrentSystemPalette()) {
            DebugTrace("QueryNewPalette\n");
            const HDC dc = GetDC(hwnd_);
            CurrentSystemPalette()->RealizeOn(dc);
            ReleaseDC(hwnd_, dc);
            // After realising, the counter holds the number of changed entries, so a palette that
            // came through unchanged needs no repaint.
            if (g_paletteRefresh) InvalidateRect(hwnd_, nullptr, FALSE);
            g_paletteRefresh = 0;
        }
        return 0;
    case WM_PALETTECHANGED:
        // wParam names the window that caused the change; reacting to its own would make this
        // window realise without end.
        if (reinterpret_cast<HWND>(wParam) != hwnd_ && CurrentSystemPalette()) {
            DebugTrace("PaletteChanged\n");
            CurrentSystemPalette()->RealizeOn(dc_);
            // Matches the pixels already on screen to the new system palette until the full redraw
            // below replaces them.
            if (g_paletteRefresh) UpdateColors(dc_);
            InvalidateRect(hwnd_, nullptr, FALSE);
            RedrawAll();
            g_paletteRefresh = 0;
        }
        return 0;
    case kSoundEndMessage:
        if (IsSoundEndMessage(message, wParam, lParam)) {
            DebugTrace("Received END_SAMPLE.\n");
            if (g_application && g_application->Mixer()) g_application->Mixer()->StopBySampleHandle(SoundEndSampleHandle(lParam), 0);
        }
        return 0;
    default:
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

void MainWindow::Paint() {
    PAINTSTRUCT ps = {};
    BeginPaint(hwnd_, &ps);
    // The paint rectangle is in client coordinates: with the view at 80 a left edge of 100 becomes
    // 20.
    const RECT r = {ps.rcPaint.left - view_.left, ps.rcPaint.top - view_.top, ps.rcPaint.right - view_.left,
                    ps.rcPaint.bottom - view_.top};
    // Set only around Flush, so that pictures draw through the paint dc, and cleared before
    // EndPaint, after which that dc is no longer valid.
    g_paintDC = ps.hdc;
    Flush(r);
    g_paintDC = nullptr;
    EndPaint(hwnd_, &ps);
}

LRESULT MainWindow::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        auto* window = create ? static_cast<MainWindow*>(create->lpCreateParams) : nullptr;
        SetWindowObject(hwnd, window);
        // Stored here, not after CreateWindowExA returns, because handlers for the messages that
        // follow already use hwnd_.
        if (window) window->hwnd_ = hwnd;
        return 0;
    }
    auto* window = static_cast<MainWindow*>(GetWindowObject(hwnd));
    // Windows sends some messages before WM_CREATE, when no object is attached yet, and the
    // destructor detaches it again before the last ones.
    if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
    return window->HandleMessage(message, wParam, lParam);
}

LRESULT MainWindow::MainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Dispatch(hwnd, message, wParam, lParam);
}
