/*
 * Handles the main window's messages and passes those it has no special case for to MainWindow.
 * Invalidated rectangles wait in the dirty list until FlushChanged, while palette and activation
 * messages realize the palette on the window's device context and redraw every shown window at
 * once. Room state matters too: a modal panel's window in the foreground blocks hit testing on
 * this one, and is activated again when the program comes back to the front.
 */
#include "client/window/ClientMainWindow.h"

#include "client/game/ClientServices.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/Room.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/panel/Panel.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundEffect.h"

namespace {

// Added to the digit, so Alt+0 to Alt+9 give sounds 202 to 211.
constexpr std::int32_t kAltDigitSoundBase = 202;
constexpr std::int32_t kSessionSoundMessage = 134;
constexpr int kClassCursor = 109;

Room* CurrentRoom() { return g_gameManager ? g_gameManager->GetRoom() : nullptr; }

void RealizeOn(HDC dc) {
    if (SystemPalette* palette = CurrentSystemPalette()) palette->RealizeOn(dc);
}

}  // namespace

void ClientMainWindow::LoadWindowCursors() {
    const HINSTANCE instance = g_application ? g_application->Instance() : nullptr;
    for (int i = 0; i < kScreenCursorCount; ++i) screenCursors_[i] = LoadCursorA(instance, MAKEINTRESOURCE(kFirstScreenCursor + i));
    waitCursor_ = LoadCursorA(nullptr, IDC_WAIT);
    arrowCursor_ = LoadCursorA(nullptr, IDC_ARROW);
}

// The window keeps one device context of its own, so what is set on it lasts from one use to the
// next.
UINT ClientMainWindow::ClassStyle() const { return CS_OWNDC; }

// Null until LoadWindowCursors has filled the array; 109 is its second entry.
HCURSOR ClientMainWindow::ClassCursor() const { return ScreenCursor(kClassCursor); }

HCURSOR ClientMainWindow::ScreenCursor(int id) const {
    const int index = id - kFirstScreenCursor;
    return (index >= 0 && index < kScreenCursorCount) ? screenCursors_[index] : nullptr;
}

bool ClientMainWindow::Pinned() const { return fullScreen_ && GetSystemMetrics(SM_CXSCREEN) <= 640; }

void ClientMainWindow::Invalidate(const RECT& rect) { InvalidateClientWindow(*this, dirty_, dirtyState_, rect); }

void ClientMainWindow::Flush(const RECT& rect) {
    MainWindow::Flush(rect);
    RestoreCursorAfterFlush();
}

void ClientMainWindow::FlushChanged() { FlushChangedArea(*this, dirtyState_); }

void ClientMainWindow::OnKeyMessage(UINT message, WPARAM wParam) { RouteClientKey(*this, message, wParam); }

void ClientMainWindow::OnAltDigit(int digit) {
    NetworkSession* session = CurrentNetworkSession();
    // Without a session nothing happens at all, not even the local sound.
    if (!session) return;
    const std::int32_t sound = kAltDigitSoundBase + digit;
    // The effect plays only while the user has sound effects on.
    if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(sound);
    // The parameter has to be added before the send, which takes only the message number.
    session->AddIntParameter("SOUND", sound);
    session->SendParameters(kSessionSoundMessage);
    AddChatSoundLine(sound);
}

LRESULT ClientMainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        // Minimizing matches neither value, so the stored choice survives it; full-screen sizes
        // are not stored either.
        if (!fullScreen_ && (wParam == SIZE_MAXIMIZED || wParam == SIZE_RESTORED)) {
            if (SettingsStore* settings = g_application ? g_application->Settings() : nullptr)
                settings->PutInt("MaximizeWindow", wParam == SIZE_MAXIMIZED ? 1 : 0);
        }
        return MainWindow::HandleMessage(message, wParam, lParam);
    case WM_NCHITTEST: {
        Room* room = CurrentRoom();
        Panel* modal = room ? room->GetModalPanel() : nullptr;
        // While the modal panel's window is in the foreground, no point of the main window counts
        // as caption, border or client area.
        if (modal && modal->GetWindow() && modal->GetWindow()->Handle() == GetForegroundWindow()) return HTERROR;
        const LRESULT hit = DefWindowProcA(hwnd_, message, wParam, lParam);
        // Reporting the caption as client area keeps a press on it from starting a drag.
        return (Pinned() && hit == HTCAPTION) ? HTCLIENT : hit;
    }
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off: 0xF012, a
        // drag by the caption, becomes SC_MOVE (0xF010).
        if (Pinned() && ((wParam & 0xFFF0) == SC_SIZE || (wParam & 0xFFF0) == SC_MOVE)) return 0;
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_SETCURSOR:
        if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT) {
            SetCursor((g_application && g_application->WaitCursorShown()) ? waitCursor_ : arrowCursor_);
            return 1;
        }
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_DISPLAYCHANGE:
        DebugTrace("Window WM_DISPLAYCHANGE\n");
        // For this message wParam is the new colour depth in bits per pixel.
        g_bitsPerPixel = static_cast<int>(wParam);
        // The desktop window is named as the sender because the handler below skips messages that
        // name this window; this way the palette is realized and the windows are redrawn.
        SendMessageA(hwnd_, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(GetDesktopWindow()), 0);
        return 0;
    case WM_QUERYNEWPALETTE:
        DebugTrace("Window QueryNewPalette\n");
        RealizeOn(dc_);
        RedrawEveryWindow();
        return 1;
    case WM_PALETTECHANGED:
        // Realizing the palette can send this message back with our own handle; answering that
        // would repeat the work without end.
        if (reinterpret_cast<HWND>(wParam) != hwnd_) {
            DebugTrace("Window PaletteChanged\n");
            RealizeOn(dc_);
            RedrawEveryWindow();
        }
        return 0;
    case WM_ACTIVATEAPP:
        DebugTrace("Window WM_ACTIVATEAPP\n");
        // wParam is nonzero when the program becomes active; losing activation only reaches the
        // default handling.
        if (wParam && CurrentRoom()) {
            BringWindowToTop(hwnd_);
            RealizeOn(dc_);
            RedrawEveryWindow();
            Panel* modal = CurrentRoom()->GetModalPanel();
            if (modal && modal->GetWindow() && modal->GetWindow()->Handle())
                SendMessageA(modal->GetWindow()->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
        }
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is set while Alt is down; the key state is the second way to detect it,
        // negative meaning held.
        if (wParam >= '0' && wParam <= '9' && (((lParam >> 29) & 1) || GetKeyState(VK_MENU) < 0))
            OnAltDigit(static_cast<int>(wParam - '0'));
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        return 0;
    case 0xA000:
        // The kit's music streaming: the client plays through waveOut only, so nothing streams.
        return 0;
    default:
        return MainWindow::HandleMessage(message, wParam, lParam);
    }
}
