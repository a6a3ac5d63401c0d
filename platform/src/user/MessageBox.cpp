// Message boxes: drawn by the layer over the desktop, task-modal, with a nested message loop in
// which the program's timers and painting go on. Every box is written to the platform log.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/src/gdi/Canvas.h"
#include "platform/src/gdi/UiFont.h"
#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/Menu.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kMaxTextWidth = 400;
// Without a user or a scripted answer, a headless box takes its default after this long.
constexpr std::uint32_t kHeadlessAnswerMs = 1000;

// The rectangle is in client coordinates and stays empty until MessageBoxA knows the size of the
// box.
struct Button {
    int id;
    const char* label;
    RECT rect;
};

// Lives on the stack of MessageBoxA and is shared with the window procedure through the window
// object. MessageBoxA gives it at least one button, which the indexing by focus and defaultIndex
// relies on.
struct BoxState {
    std::string caption;
    std::vector<std::string> lines;
    UINT icon = 0;
    std::vector<Button> buttons;
    int defaultIndex = 0;
    int focus = 0;
    // Index of the button the mouse went down on, -1 for none; pressedInside has a meaning only
    // while this is set.
    int pressed = -1;
    bool pressedInside = false;
    bool done = false;
    int result = 0;
    int textWidth = 0;
};

const char* AnswerName(int id) {
    switch (id) {
    case IDOK: return "ok";
    case IDCANCEL: return "cancel";
    case IDYES: return "yes";
    case IDNO: return "no";
    case IDRETRY: return "retry";
    default: return "none";
    }
}

// The reverse of AnswerName. Unknown words give 0, which is no button of the layer's boxes;
// "close" is handled by the callers before they come here.
int AnswerId(const std::string& word) {
    if (word == "ok") return IDOK;
    if (word == "cancel") return IDCANCEL;
    if (word == "yes") return IDYES;
    if (word == "no") return IDNO;
    if (word == "retry") return IDRETRY;
    return 0;
}

bool Has(const BoxState& s, int id) {
    for (const Button& b : s.buttons)
        if (b.id == id) return true;
    return false;
}

// Escape and the close button give Cancel where there is one, OK on a box with OK alone.
int EscapeAnswer(const BoxState& s) {
    if (Has(s, IDCANCEL)) return IDCANCEL;
    if (s.buttons.size() == 1) return s.buttons[0].id;
    // A Yes/No box has no way out but its buttons: Choose ignores this 0 and the box stays up.
    return 0;
}

// The first answer stands; later ones, and an id of 0, change nothing.
void Choose(BoxState& s, int id) {
    if (!id || s.done) return;
    s.result = id;
    s.done = true;
}

// Breaks the text at newlines and then between words at kMaxTextWidth, and reports the widest
// line. Empty text still gives one empty line.
std::vector<std::string> WrapText(const std::string& text, int& widest) {
    const UiFont& font = UiFont::Get();
    std::vector<std::string> out;
    widest = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        std::string line;
        std::size_t at = 0;
        auto flush = [&]() {
            widest = std::max(widest, font.TextWidth(line));
            out.push_back(line);
            line.clear();
        };
        // A blank paragraph keeps its line, so empty lines in the text remain as spacing.
        if (para.empty()) flush();
        while (at < para.size()) {
            std::size_t next = para.find(' ', at);
            // The word keeps the space after it, so "save the" splits into "save " and "the" and
            // the pieces join again without adding anything.
            std::string word = para.substr(at, next == std::string::npos ? std::string::npos : next - at + 1);
            at = next == std::string::npos ? para.size() : next + 1;
            if (!line.empty() && font.TextWidth(line + word) > kMaxTextWidth) flush();
            // A word longer than a line is cut.
            while (font.TextWidth(word) > kMaxTextWidth && word.size() > 1) {
                // Drops one character at a time until the piece fits, but keeps at least one, so
                // the loop moves forward even if a single glyph were too wide.
                std::size_t cut = word.size() - 1;
                while (cut > 1 && font.TextWidth(word.substr(0, cut)) > kMaxTextWidth) --cut;
                line = word.substr(0, cut);
                flush();
                word = word.substr(cut);
            }
            line += word;
        }
        if (!line.empty()) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            // Runs even if stripping left nothing, so a paragraph of spaces still takes up a line.
            flush();
        }
        if (end == std::string::npos) break;
        // At most the length of the text, which substr accepts: a text that ends in a newline gets
        // a last empty line.
        start = end + 1;
    }
    return out;
}

void DrawIcon(Canvas& c, int x, int y, UINT icon) {
    const UiFont& font = UiFont::Get();
    const int r = kIconSize / 2 - 1, cx = x + kIconSize / 2, cy = y + kIconSize / 2;
    auto disc = [&](std::uint32_t fill) {
        // The limit is r * r + r instead of r * r to fill out the edge. With r = 15 it is 240, so
        // the point (15, 3) at 234 is painted, where 225 would allow just (15, 0) in that column.
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r + r) c.Pixel(cx + dx, cy + dy, fill);
    };
    auto letter = [&](char ch, std::uint32_t ink) {
        // The width at triple size, less one pixel of the advance: an advance of 6 gives 15, and
        // the letter starts 7 left of the centre.
        const int w = (font.GlyphAdvance(static_cast<unsigned char>(ch)) - 1) * 3;
        font.DrawGlyph(c, cx - w / 2, cy - 11, static_cast<unsigned char>(ch), ink, 3);
    };
    switch (icon) {
    case MB_ICONERROR:
        disc(0xFF0000);
        // Two diagonals, each three pixels wide through t, cross at the centre.
        for (int i = -7; i <= 7; ++i)
            for (int t = -1; t <= 1; ++t) {
                c.Pixel(cx + i + t, cy + i, 0xFFFFFF);
                c.Pixel(cx - i + t, cy + i, 0xFFFFFF);
            }
        break;
    case MB_ICONWARNING:
        for (int row = 0; row < kIconSize - 2; ++row) {
            // The triangle widens by one pixel on both sides every second row, from 1 at the top
            // to 15 in row 29.
            const int half = row / 2 + 1;
            c.HLine(cx - half, cx + half + 1, y + 1 + row, 0xFFFF00);
            c.Pixel(cx - half, y + 1 + row, 0x000000);
            c.Pixel(cx + half, y + 1 + row, 0x000000);
        }
        // Closes the base over the last yellow row, from cx - 15 to cx + 16, so it must come after
        // the loop.
        c.HLine(cx - (kIconSize - 3) / 2 - 1, cx + (kIconSize - 3) / 2 + 2, y + kIconSize - 2, 0x000000);
        letter('!', 0x000000);
        break;
    case MB_ICONQUESTION:
        disc(0x0000C0);
        letter('?', 0xFFFFFF);
        break;
    case MB_ICONINFORMATION:
        disc(0x0000C0);
        letter('i', 0xFFFFFF);
        break;
    default: break;
    }
}

// Repeats the margins and the icon column that MessageBoxA used to size the window; change them in
// both places or the text will no longer fit.
void DrawBox(Window& w, BoxState& s) {
    Canvas c(w.surface.pixels.data(), w.surface.width, w.surface.height);
    c.Fill(RECT{0, 0, w.surface.width, w.surface.height}, ui::kFace);
    int textLeft = kMargin;
    if (s.icon) {
        DrawIcon(c, kMargin, kMargin, s.icon);
        textLeft += kIconSize + kMargin;
    }
    const int textHeight = static_cast<int>(s.lines.size()) * UiFont::kLineHeight;
    // Text shorter than the icon is centred beside it: a height of 13 gives 12 + (32 - 13) / 2 + 2
    // = 23.
    int y = kMargin + (s.icon && textHeight < kIconSize ? (kIconSize - textHeight) / 2 : 0) + 2;
    for (const std::string& line : s.lines) {
        c.Text(textLeft, y, line, ui::kText);
        y += UiFont::kLineHeight;
    }
    const UiFont& font = UiFont::Get();
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        const Button& b = s.buttons[i];
        RECT r = b.rect;
        // A held button springs back while the pointer is off it, as letting go there chooses
        // nothing.
        const bool down = s.pressed == static_cast<int>(i) && s.pressedInside;
        c.Fill(r, ui::kFace);
        if (static_cast<int>(i) == s.focus) {
            c.Frame(r, ui::kDark);
            // Shrunk by one pixel so that the edge and the dotted frame fall inside the focus
            // frame.
            r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        }
        if (down) c.Frame(r, ui::kShadow);
        else c.RaisedEdge(r);
        const int tx = (r.left + r.right) / 2 - font.MnemonicWidth(b.label) / 2 + (down ? 1 : 0);
        const int ty = (r.top + r.bottom) / 2 - 4 + (down ? 1 : 0);
        c.MnemonicText(tx, ty, b.label, ui::kText, true);
        if (static_cast<int>(i) == s.focus) c.DottedFrame(RECT{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, ui::kDark);
    }
}

int ButtonAt(const BoxState& s, LPARAM lp) {
    // The signed macros matter: with the mouse captured, positions left of or above the client
    // area are negative.
    const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        const RECT& r = s.buttons[i].rect;
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
    }
    return -1;
}

LRESULT CALLBACK_BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) {
        // The creation parameter is the BoxState that MessageBoxA passed. Messages that arrive
        // before it is attached take the default path below.
        SetWindowObject(hwnd, reinterpret_cast<const CREATESTRUCT*>(lp)->lpCreateParams);
        return 0;
    }
    auto* s = static_cast<BoxState*>(GetWindowObject(hwnd));
    Window* w = FindLiveWindow(hwnd);
    if (!s || !w) return DefWindowProcA(hwnd, msg, wp, lp);
    const int n = static_cast<int>(s->buttons.size());
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        DrawBox(*w, *s);
        EndPaint(hwnd, &ps);
        MarkDirty();
        return 0;
    }
    // Nothing to erase, since DrawBox fills the whole surface.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: {
        const int i = ButtonAt(*s, lp);
        if (i >= 0) {
            s->pressed = i;
            s->pressedInside = true;
            s->focus = i;
            // Capture brings the release here even when it happens outside the box, so a press
            // cannot be left hanging.
            SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s->pressed >= 0) {
            const bool inside = ButtonAt(*s, lp) == s->pressed;
            // Repaints when the pointer crosses the button's edge, not on each move.
            if (inside != s->pressedInside) {
                s->pressedInside = inside;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (s->pressed >= 0) {
            const int i = s->pressed;
            const bool inside = ButtonAt(*s, lp) == i;
            s->pressed = -1;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            // Chosen only if the release is on the button that was pressed; otherwise the press is
            // dropped and the focus stays there.
            if (inside) Choose(*s, s->buttons[static_cast<std::size_t>(i)].id);
        }
        return 0;
    case WM_KEYDOWN:
        switch (wp) {
        case VK_RETURN:
        case VK_SPACE: Choose(*s, s->buttons[static_cast<std::size_t>(s->focus)].id); break;
        case VK_ESCAPE: Choose(*s, EscapeAnswer(*s)); break;
        case VK_TAB:
        case VK_RIGHT:
        case VK_DOWN:
            // Shift+Tab goes back by adding n - 1: with 3 buttons, focus 0 becomes (0 + 2) % 3 =
            // 2.
            s->focus = (s->focus + ((wp == VK_TAB && (GetKeyState(VK_SHIFT) & 0x8000)) ? n - 1 : 1)) % n;
            InvalidateRect(hwnd, nullptr, FALSE);
            break;
        case VK_LEFT:
        case VK_UP:
            s->focus = (s->focus + n - 1) % n;
            InvalidateRect(hwnd, nullptr, FALSE);
            break;
        default: break;
        }
        return 0;
    case WM_CHAR: {
        // Folded to lower case to match what MnemonicOf returns. The test of ch below keeps a zero
        // character from choosing a button that has no mnemonic.
        const char ch = static_cast<char>(wp >= 'A' && wp <= 'Z' ? wp - 'A' + 'a' : wp);
        for (const Button& b : s->buttons)
            if (MnemonicOf(b.label) == ch && ch) Choose(*s, b.id);
        return 0;
    }
    // The window is not destroyed here: the choice ends the loop in MessageBoxA, which then
    // destroys it.
    case WM_CLOSE: Choose(*s, EscapeAnswer(*s)); return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

const char* BoxClass() {
    static bool registered = false;
    static const char* name = "#PlatformMessageBox";
    // The class is registered on first use, and later boxes share it.
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = CALLBACK_BoxProc;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        RegisterClassA(&wc);
        registered = true;
    }
    return name;
}

// Takes at most one scripted answer per call, and only for the topmost box, so a box opened over
// another gets the next answer first.
void TakeAnswer(Desktop& d, BoxState& s, HWND box) {
    if (d.answers.empty() || d.modalBoxes.empty() || d.modalBoxes.back() != box) return;
    const std::string word = d.answers.front();
    d.answers.pop_front();
    if (word == "close") {
        // On a Yes/No box this chooses nothing: the answer is used up and the box stays open.
        Choose(s, EscapeAnswer(s));
        return;
    }
    const int id = AnswerId(word);
    if (Has(s, id)) {
        Choose(s, id);
        return;
    }
    std::fprintf(stderr, "platform: the answer \"%s\" is not a button of the message box \"%s\"; taking its default\n",
                 word.c_str(), s.caption.c_str());
    Choose(s, s.buttons[static_cast<std::size_t>(s.defaultIndex)].id);
}

}  // namespace
}  // namespace platform

// Builds the box, disables the other windows, runs a message loop until something calls Choose,
// then undoes its changes and returns the id. The paths out of the loop without a click or a key
// fall back on the default button.
PLATFORM_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    using namespace platform;
    Desktop& d = TheDesktop();
    BoxState s;
    s.caption = caption ? caption : "Error";
    const std::string body = text ? text : "";
    // The low four bits select the buttons; a value not listed gives OK alone.
    switch (type & 0xF) {
    case MB_OKCANCEL: s.buttons = {{IDOK, "OK", {}}, {IDCANCEL, "Cancel", {}}}; break;
    case MB_YESNOCANCEL: s.buttons = {{IDYES, "&Yes", {}}, {IDNO, "&No", {}}, {IDCANCEL, "Cancel", {}}}; break;
    case MB_YESNO: s.buttons = {{IDYES, "&Yes", {}}, {IDNO, "&No", {}}}; break;
    case MB_RETRYCANCEL: s.buttons = {{IDRETRY, "&Retry", {}}, {IDCANCEL, "Cancel", {}}}; break;
    default: s.buttons = {{IDOK, "OK", {}}}; break;
    }
    const UINT icon = type & 0xF0;
    if (icon == MB_ICONERROR || icon == MB_ICONQUESTION || icon == MB_ICONWARNING || icon == MB_ICONINFORMATION) s.icon = icon;
    // The third hex digit is the default button, limited to those present: MB_DEFBUTTON3 gives 2,
    // which a box with two buttons turns into 1.
    s.defaultIndex = std::min<int>(static_cast<int>((type >> 8) & 0xF), static_cast<int>(s.buttons.size()) - 1);
    s.focus = s.defaultIndex;
    s.lines = WrapText(body, s.textWidth);

    // Layout of the client area.
    const int buttonsWidth = static_cast<int>(s.buttons.size()) * kButtonWidth + (static_cast<int>(s.buttons.size()) - 1) * kButtonGap;
    const int textLeft = kMargin + (s.icon ? kIconSize + kMargin : 0);
    const int textHeight = static_cast<int>(s.lines.size()) * UiFont::kLineHeight;
    const int captionWidth = UiFont::Get().TextWidth(s.caption) + 16;
    // As wide as the widest of buttons, text and caption, and at least 120. OK and Cancel need 2 *
    // 75 + 6 + 2 * 12 = 180.
    const int clientW = std::max({buttonsWidth + 2 * kMargin, textLeft + s.textWidth + kMargin, captionWidth, 120});
    // With an icon and text 13 high this is 12 + 32 + 12 + 23 + 12 = 91, which puts the buttons
    // from 56 to 79.
    const int clientH = kMargin + std::max(s.icon ? kIconSize : 0, textHeight) + kMargin + kButtonHeight + kMargin;
    int bx = (clientW - buttonsWidth) / 2;
    for (Button& b : s.buttons) {
        b.rect = RECT{bx, clientH - kMargin - kButtonHeight, bx + kButtonWidth, clientH - kMargin};
        bx += kButtonWidth + kButtonGap;
    }
    const DWORD style = WS_POPUP | WS_CAPTION;
    RECT frame{0, 0, clientW, clientH};
    // Grows the client size to the outer size that CreateWindowExA expects.
    AdjustWindowRect(&frame, style, FALSE);
    const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
    // Over the owner, else over the main window, else the middle of the screen.
    RECT over{0, 0, d.width, d.height};
    if (Window* o = TopLevelOf(FindLiveWindow(owner)); o && IsVisibleOnScreen(*o)) over = ScreenRect(*o);
    else if (d.mainWindow && IsVisibleOnScreen(*d.mainWindow)) over = ScreenRect(*d.mainWindow);
    int x = (over.left + over.right) / 2 - fw / 2, y = (over.top + over.bottom) / 2 - fh / 2;
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow; a
    // box wider than the desktop starts at 0.
    x = std::clamp(x, 0, std::max(0, d.width - fw));
    y = std::clamp(y, 0, std::max(0, d.height - fh));

    // An open menu, a drag or a mouse capture would otherwise go on taking input meant for the
    // box.
    MenuTracker::Get().Cancel();
    CancelLayerDrag();
    if (d.capture) ReleaseCapture();
    // Kept as a handle, because the window may be destroyed while the box is up.
    const HWND previousActive = d.active ? d.active->handle : nullptr;
    // Task-modal: the program's other windows take no input while the box is up.
    std::vector<HWND> disabled;
    // Done before the box exists, so the box stays enabled. Windows that were already disabled are
    // not recorded and so remain disabled afterwards, which also makes nested boxes unwind
    // properly.
    for (Window* t : d.zOrder) {
        if (t->enabled) {
            disabled.push_back(t->handle);
            t->enabled = false;
        }
    }
    MarkDirty();
    const HWND box = CreateWindowExA(WS_EX_TOPMOST | kLayerWindowStyle, BoxClass(), s.caption.c_str(), style, x, y, fw, fh,
                                     nullptr, nullptr, nullptr, &s);
    if (box) {
        d.modalBoxes.push_back(box);
        ShowWindow(box, SW_SHOW);
    } else {
        // Without a window no input could come, so the default is taken and the loop is skipped.
        Choose(s, s.buttons[static_cast<std::size_t>(s.defaultIndex)].id);
    }
    const std::uint32_t opened = Elapsed();
    while (!s.done) {
        TakeAnswer(d, s, box);
        if (s.done) break;
        MSG m;
        if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                // The loop ends; the quit is left for the program's own loop.
                PostQuitMessage(static_cast<int>(m.wParam));
                const int escape = EscapeAnswer(s);
                // A Yes/No box has no escape answer, and passing 0 would leave the result unset,
                // so its default is used.
                Choose(s, escape ? escape : s.buttons[static_cast<std::size_t>(s.defaultIndex)].id);
                break;
            }
            TranslateMessage(&m);
            DispatchMessageA(&m);
            continue;
        }
        // The box was destroyed without an answer, for example by a message handler.
        if (!FindLiveWindow(box)) {
            Choose(s, s.buttons[static_cast<std::size_t>(s.defaultIndex)].id);
            break;
        }
        const bool headless = !d.backend->ShowsFrames();
        const std::uint32_t waited = Elapsed() - opened;
        if (headless && waited >= kHeadlessAnswerMs) {
            Choose(s, s.buttons[static_cast<std::size_t>(s.defaultIndex)].id);
            break;
        }
        // A headless box sleeps for what is left of its time, 700 after waiting 300; otherwise the
        // wait is short, so that scripted answers are looked at again soon.
        WaitForWork(headless ? kHeadlessAnswerMs - waited : 10);
    }
    // Removed by value, since the box need not be the last entry and is not in the list at all if
    // its creation failed.
    d.modalBoxes.erase(std::remove(d.modalBoxes.begin(), d.modalBoxes.end(), box), d.modalBoxes.end());
    // Comes before the activation below, which skips a disabled window. Windows destroyed in the
    // meantime are not found and are passed over.
    for (HWND h : disabled)
        if (Window* t = FindLiveWindow(h)) t->enabled = true;
    if (box) DestroyWindow(box);
    if (Window* back = FindLiveWindow(previousActive); back && back->visible && back->enabled) ActivateWindow(back, WA_ACTIVE);
    MarkDirty();
    LogFields("msgbox", {s.caption, body, AnswerName(s.result)});
    return s.result;
}

namespace platform {
namespace {

// When each of the program's own boxes appeared.
std::map<HWND, std::uint32_t>& OwnBoxes() {
    static std::map<HWND, std::uint32_t> boxes;
    return boxes;
}

bool Offers(const int* ids, int count, int id) {
    return std::find(ids, ids + count, id) != ids + count;
}

}  // namespace
}  // namespace platform

// Puts a box the program draws itself on the same stack as the layer's boxes, so scripted answers
// reach whichever is on top. Pair it with PlatformOwnBoxClosed, which removes both entries.
PLATFORM_API void PlatformOwnBoxOpened(HWND box) {
    using namespace platform;
    TheDesktop().modalBoxes.push_back(box);
    OwnBoxes()[box] = Elapsed();
}

// Made to be polled from the program's own loop: it returns a button id once there is an answer,
// and 0 while the box should stay up.
PLATFORM_API int PlatformOwnBoxAnswer(HWND box, const int* buttonIds, int count) {
    using namespace platform;
    Desktop& d = TheDesktop();
    if (!buttonIds || count <= 0) return 0;
    if (!d.answers.empty() && !d.modalBoxes.empty() && d.modalBoxes.back() == box) {
        const std::string word = d.answers.front();
        d.answers.pop_front();
        // Closed as the layer's boxes are: Cancel, or the only button; a Yes/No box stays up.
        if (word == "close") {
            if (Offers(buttonIds, count, IDCANCEL)) return IDCANCEL;
            return count == 1 ? buttonIds[0] : 0;
        }
        const int id = AnswerId(word);
        if (Offers(buttonIds, count, id)) return id;
        std::fprintf(stderr, "platform: the answer \"%s\" is not a button of the program's message box; taking its first\n",
                     word.c_str());
        // The layer is not told this box's default, so the first button stands in for it.
        return buttonIds[0];
    }
    const auto opened = OwnBoxes().find(box);
    // A box that was not announced counts as just opened, so it does not time out here.
    const std::uint32_t waited = opened == OwnBoxes().end() ? 0 : Elapsed() - opened->second;
    const bool headless = !d.backend->ShowsFrames();
    if (headless && waited >= kHeadlessAnswerMs) return buttonIds[0];
    MSG m;
    // The message is left in the queue for the program's own loop; the wait happens only when
    // there is none.
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE)) WaitForWork(headless ? kHeadlessAnswerMs - waited : 10);
    return 0;
}

PLATFORM_API void PlatformOwnBoxClosed(HWND box, LPCSTR caption, LPCSTR text, int result) {
    using namespace platform;
    Desktop& d = TheDesktop();
    d.modalBoxes.erase(std::remove(d.modalBoxes.begin(), d.modalBoxes.end(), box), d.modalBoxes.end());
    OwnBoxes().erase(box);
    // Logged under the same name as the layer's boxes, with empty text in place of null pointers.
    LogFields("msgbox", {caption ? caption : "", text ? text : "", AnswerName(result)});
}
