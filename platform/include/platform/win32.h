// The program-facing half of the platform layer: a small Win32-shaped API.
// Every declaration here is our own, written from what the game code calls.
// Constant values are our own too unless the game depends on a number.
#pragma once

#include <cstddef>
#include <cstdint>

#define PLATFORM_API extern "C" __attribute__((visibility("default")))

// ---------------------------------------------------------------- basic types
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using BOOL = int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = WORD;
using COLORREF = DWORD;
using MMRESULT = UINT;
using LPCSTR = const char*;
using LPSTR = char*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define PLATFORM_HANDLE(name) \
    struct name##__ {         \
        int unused;           \
    };                        \
    using name = name##__*

PLATFORM_HANDLE(HWND);
PLATFORM_HANDLE(HINSTANCE);
PLATFORM_HANDLE(HMENU);
PLATFORM_HANDLE(HDC);
PLATFORM_HANDLE(HPALETTE);
PLATFORM_HANDLE(HCURSOR);
PLATFORM_HANDLE(HICON);
PLATFORM_HANDLE(HBRUSH);
PLATFORM_HANDLE(HGDIOBJ);
using HMODULE = HINSTANCE;
using HANDLE = void*;
using HGLOBAL = void*;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

inline WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline LPARAM MAKELPARAM(WORD lo, WORD hi) { return static_cast<LPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16)); }
inline short GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
inline short GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }
inline COLORREF RGB(BYTE r, BYTE g, BYTE b) { return static_cast<COLORREF>(r | (g << 8) | (b << 16)); }

struct POINT {
    LONG x, y;
};
struct SIZE {
    LONG cx, cy;
};
struct RECT {
    LONG left, top, right, bottom;
};

// ---------------------------------------------------------------- messages
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_KEYF1 0x004D
#define WM_HELP 0x0053
#define WM_NCHITTEST 0x0084
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_INITMENU 0x0116
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_DEVICECHANGE 0x0219
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTECHANGED 0x0311
#define WM_DISPLAYCHANGE 0x007E
#define WM_USER 0x0400
#define WM_APP 0x8000

// WM_SIZE kinds
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// WM_ACTIVATE
#define WA_INACTIVE 0
#define WA_ACTIVE 1

// WM_NCHITTEST answers
#define HTERROR (-2)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2

// WM_MOUSEACTIVATE answers
#define MA_ACTIVATE 1
#define MA_NOACTIVATE 3

// WM_SYSCOMMAND
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// mouse wParam bits
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// virtual keys
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F1 0x70

// WM_DEVICECHANGE
#define DBT_DEVICEARRIVAL 0x8000
#define DBT_DEVICEREMOVECOMPLETE 0x8004
#define DBT_DEVTYP_VOLUME 0x00000002
struct DEV_BROADCAST_HDR {
    DWORD dbch_size;
    DWORD dbch_devicetype;
    DWORD dbch_reserved;
};
struct DEV_BROADCAST_VOLUME {
    DWORD dbcv_size;
    DWORD dbcv_devicetype;
    DWORD dbcv_reserved;
    DWORD dbcv_unitmask;  // bit 0 = drive A
    WORD dbcv_flags;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// ---------------------------------------------------------------- windows
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_OWNDC 0x0020
#define CS_SAVEBITS 0x0800

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;  // a menu id made with MAKEINTRESOURCE, or null
    LPCSTR lpszClassName;
};
inline LPCSTR MAKEINTRESOURCE(int id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id))); }
inline bool IS_INTRESOURCE(LPCSTR p) { return (reinterpret_cast<std::uintptr_t>(p) >> 16) == 0; }

#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_MINIMIZE 0x20000000u
#define WS_VISIBLE 0x10000000u
#define WS_MAXIMIZE 0x01000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_EX_TOPMOST 0x00000008u
#define CW_USEDEFAULT (static_cast<int>(0x80000000u))

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define HWND_TOP (reinterpret_cast<HWND>(0))

#define GWL_USERDATA (-21)

// GetSystemMetrics
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CYMENU 15
#define SM_CXFRAME 32
#define SM_CYFRAME 33

// SystemParametersInfo
#define SPI_GETWORKAREA 0x0030

// WM_CREATE: lParam points at this; lpCreateParams is the last argument of CreateWindowExA.
struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy, cx, y, x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// SetClassLongPtrA: the class's cursor (a HCURSOR cast to the value); returns the previous one.
#define GCL_HCURSOR (-12)
PLATFORM_API std::uintptr_t SetClassLongPtrA(HWND hwnd, int index, std::intptr_t value);

PLATFORM_API ATOM RegisterClassA(const WNDCLASS* wc);
PLATFORM_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE inst);
PLATFORM_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int w, int h,
                                  HWND owner, HMENU menu, HINSTANCE inst, void* param);
PLATFORM_API BOOL DestroyWindow(HWND hwnd);
PLATFORM_API LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
PLATFORM_API LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
PLATFORM_API LONG SetWindowLongA(HWND hwnd, int index, LONG value);
PLATFORM_API LONG GetWindowLongA(HWND hwnd, int index);
// The per-window object pointer (4 extra bytes on the original; a pointer here).
PLATFORM_API void* SetWindowObject(HWND hwnd, void* object);
PLATFORM_API void* GetWindowObject(HWND hwnd);
PLATFORM_API BOOL ShowWindow(HWND hwnd, int cmd);
PLATFORM_API BOOL UpdateWindow(HWND hwnd);
PLATFORM_API BOOL IsWindow(HWND hwnd);
PLATFORM_API BOOL IsWindowVisible(HWND hwnd);
PLATFORM_API BOOL IsIconic(HWND hwnd);
PLATFORM_API BOOL IsZoomed(HWND hwnd);
PLATFORM_API BOOL MoveWindow(HWND hwnd, int x, int y, int w, int h, BOOL repaint);
PLATFORM_API BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int w, int h, UINT flags);
PLATFORM_API BOOL GetClientRect(HWND hwnd, RECT* r);
PLATFORM_API BOOL GetWindowRect(HWND hwnd, RECT* r);
PLATFORM_API BOOL AdjustWindowRect(RECT* r, DWORD style, BOOL menu);
PLATFORM_API BOOL ClientToScreen(HWND hwnd, POINT* p);
PLATFORM_API BOOL ScreenToClient(HWND hwnd, POINT* p);
PLATFORM_API BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
PLATFORM_API int GetWindowTextA(HWND hwnd, LPSTR buf, int size);
PLATFORM_API HWND SetActiveWindow(HWND hwnd);
PLATFORM_API HWND GetActiveWindow();
PLATFORM_API BOOL SetForegroundWindow(HWND hwnd);
PLATFORM_API HWND GetForegroundWindow();
PLATFORM_API BOOL BringWindowToTop(HWND hwnd);
PLATFORM_API HWND SetFocus(HWND hwnd);
PLATFORM_API HWND GetFocus();
PLATFORM_API HWND GetDesktopWindow();
PLATFORM_API HWND GetWindow(HWND hwnd, UINT cmd);
#define GW_OWNER 4
PLATFORM_API BOOL EnableWindow(HWND hwnd, BOOL enable);
PLATFORM_API int GetSystemMetrics(int index);
PLATFORM_API BOOL SystemParametersInfoA(UINT action, UINT param, void* out, UINT winIni);

// ---------------------------------------------------------------- message queue
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

PLATFORM_API BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);
PLATFORM_API BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
PLATFORM_API BOOL TranslateMessage(const MSG* msg);
PLATFORM_API LRESULT DispatchMessageA(const MSG* msg);
PLATFORM_API BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
PLATFORM_API LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
PLATFORM_API void PostQuitMessage(int exitCode);
PLATFORM_API BOOL WaitMessage();

// ---------------------------------------------------------------- timer, mouse, keyboard, cursor
PLATFORM_API UINT SetTimer(HWND hwnd, UINT id, UINT ms, void* unused);
PLATFORM_API BOOL KillTimer(HWND hwnd, UINT id);
PLATFORM_API HWND SetCapture(HWND hwnd);
PLATFORM_API BOOL ReleaseCapture();
PLATFORM_API HWND GetCapture();
PLATFORM_API short GetKeyState(int vk);
PLATFORM_API short GetAsyncKeyState(int vk);
PLATFORM_API BOOL GetCursorPos(POINT* p);
PLATFORM_API BOOL SetCursorPos(int x, int y);

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_WAIT MAKEINTRESOURCE(32514)
PLATFORM_API HCURSOR LoadCursorA(HINSTANCE inst, LPCSTR name);
PLATFORM_API HICON LoadIconA(HINSTANCE inst, LPCSTR name);
PLATFORM_API HCURSOR SetCursor(HCURSOR cursor);
PLATFORM_API int ShowCursor(BOOL show);

// ---------------------------------------------------------------- painting and GDI
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

PLATFORM_API HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
PLATFORM_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
PLATFORM_API BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase);
PLATFORM_API BOOL ValidateRect(HWND hwnd, const RECT* r);
PLATFORM_API HDC GetDC(HWND hwnd);
PLATFORM_API int ReleaseDC(HWND hwnd, HDC dc);
PLATFORM_API HBRUSH CreateSolidBrush(COLORREF color);
PLATFORM_API HGDIOBJ GetStockObject(int which);
#define BLACK_BRUSH 4
PLATFORM_API BOOL DeleteObject(HGDIOBJ obj);
PLATFORM_API int FillRect(HDC dc, const RECT* r, HBRUSH brush);

// GetDeviceCaps
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define RC_PALETTE 0x0100
PLATFORM_API int GetDeviceCaps(HDC dc, int index);

struct RGBQUAD {
    BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // negative: top row first
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];  // the colour table; WORD palette indices with DIB_PAL_COLORS
};
#define BI_RGB 0
#define BI_RLE8 1
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// Copies a rectangle of an 8-bit (palette indices) or 24-bit device-independent bitmap to a DC.
PLATFORM_API int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan,
                                   UINT scanLines, const void* bits, const BITMAPINFO* info, UINT colorUse);

struct PALETTEENTRY {
    BYTE peRed, peGreen, peBlue, peFlags;
};
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
};
PLATFORM_API HPALETTE CreatePalette(const LOGPALETTE* lp);
PLATFORM_API HPALETTE SelectPalette(HDC dc, HPALETTE pal, BOOL background);
PLATFORM_API UINT RealizePalette(HDC dc);
PLATFORM_API UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* entries);
PLATFORM_API UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* entries);
PLATFORM_API UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
PLATFORM_API BOOL AnimatePalette(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* entries);
PLATFORM_API int UpdateColors(HDC dc);

// ---------------------------------------------------------------- menus
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_SEPARATOR 0x0800
#define MFS_GRAYED 0x0003
#define MFS_CHECKED MF_CHECKED

PLATFORM_API HMENU LoadMenuA(HINSTANCE inst, LPCSTR name);
PLATFORM_API HMENU CreateMenu();
PLATFORM_API HMENU CreatePopupMenu();
PLATFORM_API BOOL DestroyMenu(HMENU menu);
PLATFORM_API BOOL SetMenu(HWND hwnd, HMENU menu);
PLATFORM_API HMENU GetMenu(HWND hwnd);
PLATFORM_API HMENU GetSubMenu(HMENU menu, int pos);
PLATFORM_API int GetMenuItemCount(HMENU menu);
PLATFORM_API UINT GetMenuItemID(HMENU menu, int pos);
PLATFORM_API UINT GetMenuState(HMENU menu, UINT id, UINT flags);
PLATFORM_API int GetMenuStringA(HMENU menu, UINT id, LPSTR buf, int size, UINT flags);
PLATFORM_API BOOL DrawMenuBar(HWND hwnd);
PLATFORM_API UINT EnableMenuItem(HMENU menu, UINT id, UINT flags);  // returns the previous state or -1
PLATFORM_API DWORD CheckMenuItem(HMENU menu, UINT id, UINT flags);
PLATFORM_API BOOL ModifyMenuA(HMENU menu, UINT pos, UINT flags, std::uintptr_t newId, LPCSTR text);
PLATFORM_API BOOL InsertMenuA(HMENU menu, UINT pos, UINT flags, std::uintptr_t newId, LPCSTR text);
PLATFORM_API BOOL AppendMenuA(HMENU menu, UINT flags, std::uintptr_t newId, LPCSTR text);
PLATFORM_API BOOL RemoveMenu(HMENU menu, UINT pos, UINT flags);
PLATFORM_API BOOL DeleteMenu(HMENU menu, UINT pos, UINT flags);

// Menu resources are data the program registers at start-up (see platform/README.md).
struct PlatformMenuItem {
    int depth;        // 0 = top-level entry of the bar, 1 = item of its popup, 2 = nested popup item ...
    UINT id;          // command id (0 for popups and separators)
    LPCSTR text;      // "&File", "E&xit\tAlt+F4"; null for a separator
    UINT flags;       // MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
};
PLATFORM_API void PlatformRegisterMenu(int menuId, const PlatformMenuItem* items, int count);

// Cursor and icon resources are registered the same way: a picture of RGBA pixels and a hot spot.
PLATFORM_API void PlatformRegisterCursor(int cursorId, int width, int height, const std::uint32_t* rgba, int hotX, int hotY);

// ---------------------------------------------------------------- message boxes and help
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_ICONERROR 0x00000010u
#define MB_ICONHAND MB_ICONERROR
#define MB_ICONSTOP MB_ICONERROR
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONEXCLAMATION MB_ICONWARNING
#define MB_ICONINFORMATION 0x00000040u
#define MB_ICONASTERISK MB_ICONINFORMATION
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

#define IDOK 1
#define IDCANCEL 2
#define IDRETRY 4
#define IDYES 6
#define IDNO 7

PLATFORM_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// A message box that the program draws itself and waits for in its own loop (platform/README.md):
// the layer treats it as one of its boxes for the input script's answers and the log. Opened when
// it appears; each turn of the program's loop asks for the answer: the id of the button that a
// reached `answer` line names (another word: the first button), the first button once a headless
// box has waited 1000 ms, else 0 after waiting for the next message, timer or script step.
// Closed takes the box off and logs it (`msgbox`).
PLATFORM_API void PlatformOwnBoxOpened(HWND box);
PLATFORM_API int PlatformOwnBoxAnswer(HWND box, const int* buttonIds, int count);
PLATFORM_API void PlatformOwnBoxClosed(HWND box, LPCSTR caption, LPCSTR text, int result);

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_FINDER 0x000B
PLATFORM_API BOOL WinHelpA(HWND hwnd, LPCSTR file, UINT command, std::uintptr_t data);

// F1 posts WM_KEYF1 after its WM_KEYDOWN; DefWindowProc turns that into WM_HELP (lParam a
// HELPINFO*) to the window, and passes a WM_HELP it is left with on to the parent or owner.
#define HELPINFO_WINDOW 0x0001
struct HELPINFO {
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    std::uintptr_t dwContextId;
    POINT MousePos;
};

// ---------------------------------------------------------------- kernel: errors
// The calling thread's last error code, set by the kernel calls that fail.
#define ERROR_SUCCESS 0
#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_TOO_MANY_OPEN_FILES 4
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_BAD_FORMAT 11
#define ERROR_NO_MORE_FILES 18
#define ERROR_GEN_FAILURE 31
#define ERROR_HANDLE_EOF 38
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_DISK_FULL 112
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
#define ERROR_NEGATIVE_SEEK 131
#define ERROR_DIR_NOT_EMPTY 145
#define ERROR_NOT_LOCKED 158
#define ERROR_ALREADY_EXISTS 183
#define ERROR_BAD_EXE_FORMAT 193
PLATFORM_API DWORD GetLastError();
PLATFORM_API void SetLastError(DWORD code);

// ---------------------------------------------------------------- kernel: modules, processes, memory, version
PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buf, DWORD size);
PLATFORM_API HMODULE GetModuleHandleA(LPCSTR name);
PLATFORM_API HMODULE LoadLibraryA(LPCSTR name);
PLATFORM_API void* GetProcAddress(HMODULE module, LPCSTR name);
PLATFORM_API BOOL FreeLibrary(HMODULE module);
// Starts a program without a shell; the command line is split at blanks (quotes group).
PLATFORM_API UINT WinExec(LPCSTR commandLine, UINT show);
PLATFORM_API void ExitProcess(UINT code);

struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    std::uint64_t dwTotalPhys;  // wider than the original so that large machines report truthfully
    std::uint64_t dwAvailPhys;
    std::uint64_t dwTotalPageFile;
    std::uint64_t dwAvailPageFile;
    std::uint64_t dwTotalVirtual;
    std::uint64_t dwAvailVirtual;
};
PLATFORM_API void GlobalMemoryStatus(MEMORYSTATUS* status);

#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2
struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};
PLATFORM_API BOOL GetVersionExA(OSVERSIONINFO* info);
PLATFORM_API DWORD GetVersion();

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
PLATFORM_API HGLOBAL GlobalReAlloc(HGLOBAL mem, std::size_t bytes, UINT flags);
PLATFORM_API void* GlobalLock(HGLOBAL mem);
PLATFORM_API BOOL GlobalUnlock(HGLOBAL mem);
PLATFORM_API HGLOBAL GlobalFree(HGLOBAL mem);
PLATFORM_API std::size_t GlobalSize(HGLOBAL mem);

PLATFORM_API void OutputDebugStringA(LPCSTR text);
PLATFORM_API DWORD GetTickCount();
PLATFORM_API void Sleep(DWORD ms);

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
// The current UTC date and time.
PLATFORM_API void GetSystemTime(SYSTEMTIME* time);
PLATFORM_API BOOL IsCharAlphaNumericA(char c);

// ---------------------------------------------------------------- kernel: files
// Paths are written the Windows way ("..\resource\zarn.prf", "C:\zarn.prf"); the layer maps
// backslashes, case-insensitive names and drive roots (PLATFORM_ROOT_<letter>).
#define MAX_PATH 260
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu

PLATFORM_API HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                                HANDLE templ);
PLATFORM_API BOOL ReadFile(HANDLE file, void* buf, DWORD toRead, DWORD* read, void* overlapped);
PLATFORM_API BOOL WriteFile(HANDLE file, const void* buf, DWORD toWrite, DWORD* written, void* overlapped);
PLATFORM_API DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
PLATFORM_API DWORD GetFileSize(HANDLE file, DWORD* high);
PLATFORM_API BOOL CloseHandle(HANDLE h);
PLATFORM_API BOOL DeleteFileA(LPCSTR name);
// Writes what the file holds through to the disk.
PLATFORM_API BOOL FlushFileBuffers(HANDLE file);
#define MOVEFILE_REPLACE_EXISTING 0x00000001u
// Renames a file; with MOVEFILE_REPLACE_EXISTING over an existing one in one step (a reader sees
// the old file or the new one, never neither).
PLATFORM_API BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
PLATFORM_API BOOL CreateDirectoryA(LPCSTR name, void* security);
PLATFORM_API BOOL RemoveDirectoryA(LPCSTR name);
PLATFORM_API DWORD GetFileAttributesA(LPCSTR name);
PLATFORM_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buf);
PLATFORM_API BOOL SetCurrentDirectoryA(LPCSTR name);
PLATFORM_API UINT GetWindowsDirectoryA(LPSTR buf, UINT size);

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    char cFileName[MAX_PATH];
    char cAlternateFileName[14];  // the 8.3 short name; always empty (the disks here keep none)
};
PLATFORM_API HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATA* data);
PLATFORM_API BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATA* data);
PLATFORM_API BOOL FindClose(HANDLE find);

// Translates a Windows-style path into the host path it stands for (for code that uses stdio).
// Returns the length written, or 0 when the path cannot be mapped (buffer too small).
PLATFORM_API std::size_t PlatformHostPath(LPCSTR windowsPath, char* out, std::size_t outSize);

// ---------------------------------------------------------------- private-profile (INI) files
PLATFORM_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buf, DWORD size, LPCSTR file);
PLATFORM_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
PLATFORM_API UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int def, LPCSTR file);

// ---------------------------------------------------------------- C library pieces with fixed behaviour
// One documented sequence on every machine (peers must shuffle alike).
#define PLATFORM_RAND_MAX 0x7FFF
PLATFORM_API void PlatformSrand(unsigned int seed);
PLATFORM_API int PlatformRand();
// The C library's time(): seconds since 1970 (UTC). Under PLATFORM_CLOCK=virtual it counts from
// the fixed start PLATFORM_VIRTUAL_EPOCH plus the virtual seconds passed, so seeds taken from the
// time are the same on every run.
#define PLATFORM_VIRTUAL_EPOCH 852076800u
PLATFORM_API std::uint32_t PlatformTime();

// ---------------------------------------------------------------- more of the window layer
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_INITMENUPOPUP 0x0117
#define WM_CAPTURECHANGED 0x0215

#define HTTRANSPARENT (-1)
#define HTSYSMENU 3
#define HTMENU 5
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTBORDER 18
#define HTCLOSE 20
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATEANDEAT 4
#define WA_CLICKACTIVE 2
#define SC_KEYMENU 0xF100

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CAPITAL 0x14
#define VK_INSERT 0x2D
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// US keyboard punctuation keys
#define VK_OEM_1 0xBA       // ;:
#define VK_OEM_PLUS 0xBB    // =+
#define VK_OEM_COMMA 0xBC   // ,<
#define VK_OEM_MINUS 0xBD   // -_
#define VK_OEM_PERIOD 0xBE  // .>
#define VK_OEM_2 0xBF       // /?
#define VK_OEM_3 0xC0       // `~
#define VK_OEM_4 0xDB       // [{
#define VK_OEM_5 0xDC       // \|
#define VK_OEM_6 0xDD       // ]}
#define VK_OEM_7 0xDE       // '"

#define WS_DLGFRAME 0x00400000u
#define WS_DISABLED 0x08000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SWP_NOREDRAW 0x0008
#define SWP_HIDEWINDOW 0x0080
#define HWND_BOTTOM (reinterpret_cast<HWND>(static_cast<std::intptr_t>(1)))
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-2)))

// Get/SetWindowLongPtrA: GWLP_USERDATA, GWLP_WNDPROC (a WNDPROC cast to the value), GWL_STYLE,
// GWL_EXSTYLE, GWL_ID.
#define GWL_WNDPROC (-4)
#define GWLP_WNDPROC (-4)
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
PLATFORM_API std::intptr_t SetWindowLongPtrA(HWND hwnd, int index, std::intptr_t value);
PLATFORM_API std::intptr_t GetWindowLongPtrA(HWND hwnd, int index);
#define GCL_HBRBACKGROUND (-10)
PLATFORM_API std::uintptr_t GetClassLongPtrA(HWND hwnd, int index);
PLATFORM_API BOOL IsWindowEnabled(HWND hwnd);
PLATFORM_API HWND GetParent(HWND hwnd);

#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17

#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define NULL_BRUSH 5
#define DEFAULT_PALETTE 15
// A COLORREF that names an entry of the selected palette.
inline COLORREF PALETTEINDEX(WORD index) { return 0x01000000u | index; }
inline BOOL DeleteObject(HBRUSH brush) { return DeleteObject(reinterpret_cast<HGDIOBJ>(brush)); }
inline BOOL DeleteObject(HPALETTE palette) { return DeleteObject(reinterpret_cast<HGDIOBJ>(palette)); }

#define PM_NOYIELD 0x0002

// Runs one step of the input-script language (platform/README.md) at once, as if the script had
// reached it: "click 10 20", "key Enter", "answer yes", "at 5000 eject e" (a timed step waits for
// its time). For tests that drive the layer in-process. FALSE when the step does not parse.
PLATFORM_API BOOL PlatformInjectInput(LPCSTR step);

// ---------------------------------------------------------------- dialog boxes and their controls
// Dialog resources are data that a program registers at start-up, as menus are: the caption, the
// size and one PlatformDialogItem per control, in dialog units (a quarter of the font's average
// character width across, an eighth of its height down).
#define WM_INITDIALOG 0x0110
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BN_CLICKED 0
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CHECKBOX 0x0002
#define BS_AUTOCHECKBOX 0x0003
#define BS_RADIOBUTTON 0x0004
#define BS_GROUPBOX 0x0007
#define BS_AUTORADIOBUTTON 0x0009
#define BS_TYPEMASK 0x000F
#define ES_READONLY 0x0800
#define SS_LEFT 0x0000
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
inline WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16)); }
using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct PlatformDialogItem {
    LPCSTR className;  // "BUTTON", "STATIC" or "EDIT" (any case)
    DWORD style;       // BS_*, ES_READONLY, WS_GROUP ...; WS_CHILD | WS_VISIBLE are implied
    short x, y, cx, cy;
    int id;
    LPCSTR text;
};
PLATFORM_API void PlatformRegisterDialog(int dialogId, LPCSTR caption, short cx, short cy, const PlatformDialogItem* items,
                                         int count);
// Runs the dialog modally (its owner, when there is one, is disabled meanwhile) with a nested
// message loop until EndDialog; returns EndDialog's result, or -1 when the dialog cannot be made.
PLATFORM_API INT_PTR DialogBoxParamA(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
PLATFORM_API BOOL EndDialog(HWND dialog, INT_PTR result);
PLATFORM_API HWND GetDlgItem(HWND dialog, int id);
PLATFORM_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
PLATFORM_API UINT IsDlgButtonChecked(HWND dialog, int id);
PLATFORM_API BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
PLATFORM_API BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
PLATFORM_API UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buf, int size);

// ---------------------------------------------------------------- plain names
inline int MessageBox(HWND o, LPCSTR t, LPCSTR c, UINT f) { return MessageBoxA(o, t, c, f); }
inline BOOL PeekMessage(MSG* m, HWND h, UINT a, UINT b, UINT r) { return PeekMessageA(m, h, a, b, r); }
inline LRESULT DispatchMessage(const MSG* m) { return DispatchMessageA(m); }
inline BOOL PostMessage(HWND h, UINT m, WPARAM w, LPARAM l) { return PostMessageA(h, m, w, l); }
inline LRESULT SendMessage(HWND h, UINT m, WPARAM w, LPARAM l) { return SendMessageA(h, m, w, l); }
inline LRESULT DefWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
inline DWORD GetPrivateProfileString(LPCSTR s, LPCSTR k, LPCSTR d, LPSTR b, DWORD n, LPCSTR f) { return GetPrivateProfileStringA(s, k, d, b, n, f); }
inline BOOL WritePrivateProfileString(LPCSTR s, LPCSTR k, LPCSTR v, LPCSTR f) { return WritePrivateProfileStringA(s, k, v, f); }
inline HMODULE LoadLibrary(LPCSTR n) { return LoadLibraryA(n); }
inline BOOL WinHelp(HWND h, LPCSTR f, UINT c, std::uintptr_t d) { return WinHelpA(h, f, c, d); }
inline BOOL GetVersionEx(OSVERSIONINFO* v) { return GetVersionExA(v); }
inline void OutputDebugString(LPCSTR t) { OutputDebugStringA(t); }
inline DWORD GetModuleFileName(HMODULE m, LPSTR b, DWORD n) { return GetModuleFileNameA(m, b, n); }

// ---------------------------------------------------------------- the layer's own record of events
// One line of the platform log (PLATFORM_LOG): kind, then fields separated by tabs.
// Line feeds inside the fields are written as \n. The clock column is added by the layer.
PLATFORM_API void PlatformLogEvent(LPCSTR kind, LPCSTR fields);
