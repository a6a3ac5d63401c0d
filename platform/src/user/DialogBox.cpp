// Modal dialog boxes from registered dialog resources, and the few controls they hold: push
// buttons, check boxes, radio buttons, group boxes, static texts and edit fields that show a text.
// The layer draws them; the dialog procedure sees WM_INITDIALOG and the controls' WM_COMMAND.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/src/gdi/Canvas.h"
#include "platform/src/gdi/UiFont.h"
#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

// Dialog units of the dialogs' 8-point font, in pixels: 6 across per 4 units, 13 down per 8.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;
constexpr int kBoxSize = 13;  // check box square, radio circle

// One control of a template. `units` holds edges, not a size, and is in dialog units until
// DialogBoxParamA converts it.
struct DialogItem {
    std::string className;
    DWORD style = 0;
    RECT units{};
    int id = 0;
    std::string text;
};

// The size is that of the client area in dialog units. No position is kept, because a dialog is
// centred when it opens.
struct DialogTemplate {
    std::string caption;
    int cx = 0, cy = 0;
    std::vector<DialogItem> items;
};

// Created on the first call, so dialogs can be registered even from static initialisers.
std::map<int, DialogTemplate>& Templates() {
    static std::map<int, DialogTemplate> templates;
    return templates;
}

// Lives on the stack of DialogBoxParamA and is reached through the dialog's window object.
// EndDialog fills it in, and the modal loop there watches `done`.
struct DialogState {
    DLGPROC proc = nullptr;
    bool done = false;
    INT_PTR result = 0;
};

// Owned by its control: allocated in WM_CREATE, deleted in WM_DESTROY. `pressed` lasts from button
// down to button up, while `pressedInside` follows the pointer; the button looks pushed only when
// both are true.
struct ControlState {
    UINT check = BST_UNCHECKED;
    bool pressed = false;
    bool pressedInside = false;
};

bool Inside(HWND hwnd, LPARAM lp) {
    RECT r;
    GetClientRect(hwnd, &r);
    const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void DrawCheckMark(Canvas& c, int x, int y) {
    // Columns 3 to 5 step down one pixel each and columns 6 to 9 step back up, which makes the
    // tick.
    for (int i = 0; i < 3; ++i) {
        c.VLine(x + 3 + i, y + 5 + i, y + 8 + i, ui::kDark);
        c.VLine(x + 6 + i, y + 6 - i, y + 9 - i, ui::kDark);
    }
    c.VLine(x + 9, y + 3, y + 6, ui::kDark);
}

void DrawRadio(Canvas& c, int x, int y, bool checked) {
    const int r = kBoxSize / 2, cx = x + r, cy = y + r;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Squared distances avoid a root. With r = 6, up to 25 is the disc and up to 42 the
            // ring: (5, 0) gives 25 and is disc, (5, 4) gives 41 and is ring, (6, 3) gives 45 and
            // stays untouched. The ring is darker at the upper left, so it looks sunken.
            const int d2 = dx * dx + dy * dy;
            if (d2 <= (r - 1) * (r - 1)) c.Pixel(cx + dx, cy + dy, ui::kLight);
            else if (d2 <= r * r + r) c.Pixel(cx + dx, cy + dy, dy + dx < 0 ? ui::kShadow : ui::kLightFace);
        }
    if (checked) c.Fill(RECT{cx - 2, cy - 2, cx + 2, cy + 2}, ui::kDark);
}

// Draws straight into the window's surface and refills all of it first, because ControlProc
// answers WM_ERASEBKGND without erasing. The text is the window title, so SetDlgItemTextA changes
// what appears here.
void DrawControl(Window& w, const ControlState& s) {
    Canvas c(w.surface.pixels.data(), w.surface.width, w.surface.height);
    const RECT all{0, 0, w.surface.width, w.surface.height};
    const int textY = (all.bottom - UiFont::kRows) / 2;
    const std::string& text = w.title;
    const std::string cls = w.cls ? w.cls->name : "";
    c.Fill(all, ui::kFace);
    if (cls == "EDIT") {
        if (!(w.style & ES_READONLY)) c.Fill(all, ui::kLight);
        c.SunkenEdge(all);
        // Keeps a long text from running over the sunken edge.
        c.SetClip(RECT{2, 2, all.right - 2, all.bottom - 2});
        c.Text(4, textY, text, ui::kText);
        return;
    }
    if (cls == "STATIC") {
        c.MnemonicText(0, 1, text, ui::kText, false);
        return;
    }
    // Reached only after edit fields and static texts have returned, since these style bits name a
    // button kind for buttons alone.
    switch (w.style & BS_TYPEMASK) {
    case BS_GROUPBOX: {
        // The frame starts at half the text height, so the caption sits on its top line.
        const int line = UiFont::kRows / 2;
        c.Bevel(RECT{0, line, all.right, all.bottom}, ui::kShadow, ui::kLight);
        c.Bevel(RECT{1, line + 1, all.right, all.bottom}, ui::kLight, ui::kShadow);
        const int width = UiFont::Get().MnemonicWidth(text);
        // Clears the line behind the caption with two pixels to spare on each side: the text
        // starts at 8, the gap at 6. An empty caption leaves the line whole.
        if (width) c.Fill(RECT{6, 0, 10 + width, UiFont::kRows + 1}, ui::kFace);
        c.MnemonicText(8, 0, text, ui::kText, false);
        return;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: {
        const int y = (all.bottom - kBoxSize) / 2;
        const RECT box{0, y, kBoxSize, y + kBoxSize};
        c.Fill(box, ui::kLight);
        c.SunkenEdge(box);
        if (s.check == BST_CHECKED) DrawCheckMark(c, 0, y);
        c.MnemonicText(kBoxSize + 4, textY, text, ui::kText, false);
        return;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        DrawRadio(c, 0, (all.bottom - kBoxSize) / 2, s.check == BST_CHECKED);
        c.MnemonicText(kBoxSize + 4, textY, text, ui::kText, false);
        return;
    default: {
        RECT r = all;
        const bool down = s.pressed && s.pressedInside;
        // The default button gives its outermost pixel to a dark frame, and the normal edge moves
        // inwards by one.
        if ((w.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            c.Frame(r, ui::kDark);
            r = RECT{1, 1, r.right - 1, r.bottom - 1};
        }
        if (down) c.Frame(r, ui::kShadow);
        else c.RaisedEdge(r);
        // Centres the text and shifts it by one pixel while pushed. For a plain button 75 wide
        // with a text 20 wide, it starts at 37 - 10 = 27, or at 28 when down.
        const int tx = (r.left + r.right) / 2 - UiFont::Get().MnemonicWidth(text) / 2 + (down ? 1 : 0);
        c.MnemonicText(tx, textY + (down ? 1 : 0), text, ui::kText, true);
        return;
    }
    }
}

bool IsRadio(const Window* w) {
    const DWORD kind = w->style & BS_TYPEMASK;
    // The class is compared too, because other classes use the same style bits for other things.
    return w->cls && w->cls->name == "BUTTON" && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

// An automatic radio button's group: the radio buttons around it, up to one that starts a group
// (WS_GROUP) or a control of another kind.
void CheckWithinGroup(Window* w) {
    if (!w->parent) return;
    const std::vector<Window*>& sib = w->parent->children;
    const auto at = std::find(sib.begin(), sib.end(), w);
    if (at == sib.end()) return;
    // Follows the order of the parent's child list. With radio buttons A (WS_GROUP), B, C and D
    // (WS_GROUP), a click on B walks back to A and stops before D, so A and C are cleared and B is
    // set.
    auto first = at;
    while (!((*first)->style & WS_GROUP) && first != sib.begin() && IsRadio(*(first - 1))) --first;
    auto last = at + 1;
    while (last != sib.end() && IsRadio(*last) && !((*last)->style & WS_GROUP)) ++last;
    for (auto it = first; it != last; ++it) SendMessageA((*it)->handle, BM_SETCHECK, *it == w ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Serves all three control classes. The state hangs on the window object, so messages that arrive
// before WM_CREATE or after WM_DESTROY find none and take the default path.
LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FindLiveWindow(hwnd);
    auto* s = static_cast<ControlState*>(GetWindowObject(hwnd));
    if (msg == WM_CREATE) {
        SetWindowObject(hwnd, new ControlState);
        return 0;
    }
    if (!w || !s) return DefWindowProcA(hwnd, msg, wp, lp);
    const bool button = w->cls->name == "BUTTON";
    const DWORD kind = w->style & BS_TYPEMASK;
    switch (msg) {
    case WM_DESTROY:
        // Detached before it is deleted, so that a later message finds null and not freed memory.
        SetWindowObject(hwnd, nullptr);
        delete s;
        return 0;
    // Claims the background as erased; DrawControl fills it during WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        DrawControl(*w, *s);
        EndPaint(hwnd, &ps);
        // The drawing went into the surface directly, so the desktop is told here that a new frame
        // is needed.
        MarkDirty();
        return 0;
    }
    case WM_NCHITTEST:
        // Group boxes and texts let clicks through to what lies under them.
        if (!button || kind == BS_GROUPBOX) return HTTRANSPARENT;
        return HTCLIENT;
    case BM_GETCHECK: return s->check;
    case BM_SETCHECK:
        // Only a real change repaints, so setting a whole radio group costs little.
        if (s->check != wp) {
            s->check = static_cast<UINT>(wp);
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (!button) return 0;
        s->pressed = s->pressedInside = true;
        // With the capture, moves and the release arrive here even when the pointer has left the
        // button.
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE:
        // True only when the pointer crosses the edge, so plain movement causes no repaint.
        if (s->pressed && Inside(hwnd, lp) != s->pressedInside) {
            s->pressedInside = !s->pressedInside;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!s->pressed) return 0;
        s->pressed = false;
        ReleaseCapture();
        InvalidateRect(hwnd, nullptr, FALSE);
        // Letting go outside the button cancels the click: no state changes and no command is
        // sent.
        if (!Inside(hwnd, lp)) return 0;
        // The automatic kinds change before WM_COMMAND goes out, so a dialog procedure that asks
        // IsDlgButtonChecked in its handler reads the new state.
        if (kind == BS_AUTOCHECKBOX) SendMessageA(hwnd, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        if (kind == BS_AUTORADIOBUTTON) CheckWithinGroup(w);
        // Sent last, and `s` is not used afterwards, because the handler may destroy this control
        // and its state.
        if (w->parent)
            SendMessageA(w->parent->handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->childId), BN_CLICKED),
                         reinterpret_cast<LPARAM>(hwnd));
        return 0;
    }
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

// The dialog's own window: the dialog procedure first, then what a dialog does by default.
LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) {
        // The creation parameter is the DialogState of DialogBoxParamA. The dialog procedure does
        // not see messages that come before this point, nor WM_CREATE itself.
        SetWindowObject(hwnd, reinterpret_cast<const CREATESTRUCT*>(lp)->lpCreateParams);
        return 0;
    }
    auto* s = static_cast<DialogState*>(GetWindowObject(hwnd));
    if (s && s->proc) {
        const INT_PTR handled = s->proc(hwnd, msg, wp, lp);
        // A nonzero answer means the dialog procedure has handled the message and the defaults are
        // skipped.
        if (handled) return msg == WM_PAINT ? 0 : handled;
    }
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        if (Window* w = FindLiveWindow(hwnd)) {
            Canvas c(w->surface.pixels.data(), w->surface.width, w->surface.height);
            c.Fill(RECT{0, 0, w->surface.width, w->surface.height}, ui::kFace);
        }
        EndPaint(hwnd, &ps);
        MarkDirty();
        return 0;
    }
    // Closing turns into the Cancel command and leaves the ending to the dialog procedure.
    // DefWindowProcA would destroy the window instead.
    case WM_CLOSE: SendMessageA(hwnd, WM_COMMAND, IDCANCEL, 0); return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

const char* RegisterClasses() {
    static const char* dialogClass = "#PlatformDialog";
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.lpfnWndProc = DialogProc;
        wc.lpszClassName = dialogClass;
        RegisterClassA(&wc);
        // The same WNDCLASS is reused, so the controls keep the arrow cursor and differ only in
        // procedure and name.
        wc.lpfnWndProc = ControlProc;
        for (const char* name : {"BUTTON", "STATIC", "EDIT"}) {
            wc.lpszClassName = name;
            RegisterClassA(&wc);
        }
        registered = true;
    }
    return dialogClass;
}

DialogState* StateOf(HWND dialog) {
    Window* w = FindLiveWindow(dialog);
    // The procedure identifies a dialog. Other windows keep other types in their window object,
    // such as ControlState, and the cast below would misread them.
    if (!w || !w->cls || w->cls->proc != DialogProc) return nullptr;
    return static_cast<DialogState*>(GetWindowObject(dialog));
}

// Climbs the parents, so a key aimed at a control counts as the dialog's own.
bool InDialog(HWND hwnd, HWND dialog) {
    for (Window* w = FindLiveWindow(hwnd); w; w = w->parent)
        if (w->handle == dialog) return true;
    return false;
}

// Changes ASCII letters only. Class names are stored in capitals because the drawing code compares
// them exactly with "EDIT", "STATIC" and "BUTTON".
std::string Upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    return s;
}

}  // namespace
}  // namespace platform

// Copies every text, so the caller's arrays may go away afterwards. Missing class names become
// STATIC, missing texts become empty, and null `items` gives a dialog without controls.
// Registering an id again replaces its template.
PLATFORM_API void PlatformRegisterDialog(int dialogId, LPCSTR caption, short cx, short cy, const PlatformDialogItem* items,
                                         int count) {
    platform::DialogTemplate t;
    t.caption = caption ? caption : "";
    t.cx = cx;
    t.cy = cy;
    for (int i = 0; items && i < count; ++i) {
        const PlatformDialogItem& it = items[i];
        t.items.push_back({platform::Upper(it.className ? it.className : "STATIC"), it.style,
                           RECT{it.x, it.y, it.x + it.cx, it.y + it.cy}, it.id, it.text ? it.text : ""});
    }
    platform::Templates()[dialogId] = std::move(t);
}

// Runs the dialog's own message loop and returns only when the dialog has ended. The answer is -1
// if the name is not an integer id, the id is not registered or the window cannot be created;
// otherwise it is the result given to EndDialog, IDCANCEL on quit, or 0 if the window vanished
// without one.
PLATFORM_API INT_PTR DialogBoxParamA(HINSTANCE inst, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param) {
    using namespace platform;
    Desktop& d = TheDesktop();
    if (!IS_INTRESOURCE(templateName)) return -1;
    const auto found = Templates().find(static_cast<int>(reinterpret_cast<std::uintptr_t>(templateName)));
    if (found == Templates().end()) return -1;
    // A map keeps its entries in place, so this reference survives the registration of other ids
    // while the dialog is open.
    const DialogTemplate& t = found->second;
    const char* cls = RegisterClasses();

    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // A template of 200 by 100 units gives a client area of 300 by 162 pixels, rounded down.
    // AdjustWindowRect then adds the border and caption around it.
    RECT frame{0, 0, t.cx * kBaseX / 4, t.cy * kBaseY / 8};
    AdjustWindowRect(&frame, style, FALSE);
    const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
    RECT over{0, 0, d.width, d.height};
    // Centred over the owner's top-level window if that is visible, else over the main window,
    // else over the desktop.
    if (Window* o = TopLevelOf(FindLiveWindow(owner)); o && IsVisibleOnScreen(*o)) over = ScreenRect(*o);
    else if (d.mainWindow && IsVisibleOnScreen(*d.mainWindow)) over = ScreenRect(*d.mainWindow);
    // The inner max keeps the upper bound from going below 0, which std::clamp requires; a dialog
    // wider than the desktop starts at its left edge.
    const int x = std::clamp((over.left + over.right - fw) / 2, 0, std::max(0, d.width - fw));
    const int y = std::clamp((over.top + over.bottom - fh) / 2, 0, std::max(0, d.height - fh));

    // A menu or caption drag in progress would otherwise go on tracking the mouse beneath the
    // dialog.
    MenuTracker::Get().Cancel();
    CancelLayerDrag();
    DialogState s;
    s.proc = proc;
    Window* ownerWindow = TopLevelOf(FindLiveWindow(owner));
    const HWND ownerTop = ownerWindow ? ownerWindow->handle : nullptr;
    // `s` is a local, so the window must be gone before this function returns; the DestroyWindow
    // after the loop sees to that.
    const HWND dlg = CreateWindowExA(kLayerWindowStyle, cls, t.caption.c_str(), style, x, y, fw, fh, ownerTop, nullptr, inst, &s);
    if (!dlg) return -1;
    HWND firstStop = nullptr;
    for (const DialogItem& it : t.items) {
        const RECT& u = it.units;
        const HWND c = CreateWindowExA(0, it.className.c_str(), it.text.c_str(), WS_CHILD | WS_VISIBLE | it.style,
                                       u.left * kBaseX / 4, u.top * kBaseY / 8, (u.right - u.left) * kBaseX / 4,
                                       (u.bottom - u.top) * kBaseY / 8, dlg,
                                       reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(static_cast<WORD>(it.id))), inst, nullptr);
        if (c && !firstStop && (it.style & WS_TABSTOP)) firstStop = c;
    }
    // Remembered so that an owner which was already disabled, by an outer dialog for example,
    // stays disabled afterwards.
    const bool ownerWasEnabled = ownerTop && IsWindowEnabled(ownerTop);
    if (ownerWasEnabled) EnableWindow(ownerTop, FALSE);
    LogFields("dialog", {t.caption, "opened"});
    // Sent while the dialog is still hidden, so the procedure can fill the controls first. If it
    // calls EndDialog here, the dialog never appears.
    SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstStop), param);
    if (!s.done) {
        ShowWindow(dlg, SW_SHOW);
        SetForegroundWindow(dlg);
    }
    while (!s.done && IsWindow(dlg)) {
        MSG m;
        // Takes messages for all windows, so the others go on painting and receiving timers while
        // the dialog is open.
        if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            WaitForWork(10);
            continue;
        }
        if (m.message == WM_QUIT) {
            // The quit message was meant for the program's own loop, so it is posted again before
            // this one stops.
            PostQuitMessage(static_cast<int>(m.wParam));
            s.result = IDCANCEL;
            break;
        }
        // Enter and Escape within the dialog choose OK and Cancel, as the dialog manager does.
        if (m.message == WM_KEYDOWN && (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE) && InDialog(m.hwnd, dlg)) {
            SendMessageA(dlg, WM_COMMAND, m.wParam == VK_RETURN ? IDOK : IDCANCEL, 0);
            // The key is used up here, so the focused control never receives it.
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    // The owner is enabled before the dialog goes away, because a disabled window cannot take over
    // the activation.
    if (ownerWasEnabled) EnableWindow(ownerTop, TRUE);
    if (IsWindow(dlg)) DestroyWindow(dlg);
    // The owner may have been destroyed during the loop, so its handle is tested again.
    if (ownerTop && IsWindow(ownerTop)) SetActiveWindow(ownerTop);
    else if (d.mainWindow) SetActiveWindow(d.mainWindow->handle);
    MarkDirty();
    LogFields("dialog", {t.caption, "ended", std::to_string(s.result)});
    return s.result;
}

// Only records the result and raises the flag. The window stays alive until the loop in
// DialogBoxParamA sees it, so a handler can go on using the dialog after this call.
PLATFORM_API BOOL EndDialog(HWND dialog, INT_PTR result) {
    platform::DialogState* s = platform::StateOf(dialog);
    if (!s) return FALSE;
    s->result = result;
    s->done = true;
    return TRUE;
}

PLATFORM_API HWND GetDlgItem(HWND dialog, int id) {
    platform::Window* w = platform::FindLiveWindow(dialog);
    if (!w) return nullptr;
    // Looks at direct children only, and the first match wins. Ids are compared as 16-bit values,
    // as they were stored on creation, so -1 finds a control kept as 65535.
    for (platform::Window* c : w->children)
        if (!c->destroyed && c->childId == static_cast<std::uintptr_t>(static_cast<WORD>(id))) return c->handle;
    return nullptr;
}

// Changes the state without a click, so the dialog procedure gets no WM_COMMAND.
PLATFORM_API BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    const HWND c = GetDlgItem(dialog, id);
    if (!c) return FALSE;
    SendMessageA(c, BM_SETCHECK, check, 0);
    return TRUE;
}

PLATFORM_API UINT IsDlgButtonChecked(HWND dialog, int id) {
    const HWND c = GetDlgItem(dialog, id);
    // A missing control reads as 0, the same as an unchecked one.
    return c ? static_cast<UINT>(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

PLATFORM_API BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (!platform::FindLiveWindow(dialog)) return FALSE;
    // Works by id range, not by WS_GROUP, and skips ids that have no control. With 10, 12 and 11
    // it sets 11 and clears 10 and 12; a checkId outside the range clears them all.
    for (int id = firstId; id <= lastId; ++id)
        if (const HWND c = GetDlgItem(dialog, id)) SendMessageA(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

PLATFORM_API BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    const HWND c = GetDlgItem(dialog, id);
    return c ? SetWindowTextA(c, text) : FALSE;
}

PLATFORM_API UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buf, int size) {
    // Emptied first, so the caller has a terminated string even when the control does not exist.
    if (buf && size > 0) buf[0] = '\0';
    const HWND c = GetDlgItem(dialog, id);
    return c ? static_cast<UINT>(GetWindowTextA(c, buf, size)) : 0;
}
