// The desktop as it looks: windows in z-order with the frames, captions and menu bars the layer
// draws, palette-index pixels looked up in the system palette, open menus on top.
#include <algorithm>

#include "platform/src/gdi/Canvas.h"
#include "platform/src/gdi/SystemPalette.h"
#include "platform/src/gdi/UiFont.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

// Paints windows into a 32-bit pixel buffer, back to front, each one before its children. Both
// entry points size and clear the buffer, lay a canvas over the same memory and send the visible
// top-level windows through one recursive routine, which draws the frame, the menu bar, the client
// pixels and then the children. The clip rectangle narrows on the way down, so a child stays
// inside its parent's client area. One entry point composes the whole desktop, the other cuts a
// view out of a scratch desktop.
RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
           a.bottom < b.bottom ? a.bottom : b.bottom};
    // Rectangles that do not meet collapse to zero width or height instead of a negative one, so
    // loops over the result do nothing.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Writes to the frame without bounds checks, so the clip must lie within it.
void BlitSurface(std::vector<std::uint32_t>& frame, int frameWidth, const Surface& s, POINT origin, const RECT& clip) {
    const SystemPalette& pal = SystemPalette::Get();
    const RECT area = Intersect(RECT{origin.x, origin.y, origin.x + s.width, origin.y + s.height}, clip);
    for (LONG y = area.top; y < area.bottom; ++y) {
        // Skips the source columns that the clip cuts off: with the origin at x = -10 and a clip
        // from 0, copying starts at source column 10.
        const std::uint32_t* src = s.Row(y - origin.y) + (area.left - origin.x);
        std::uint32_t* dst = frame.data() + static_cast<std::size_t>(y) * frameWidth + area.left;
        // Indexed pixels keep their index in the low byte and get their colour only here, so a
        // palette change shows at the next composition without redrawing the surface.
        for (LONG x = area.left; x < area.right; ++x, ++src, ++dst)
            *dst = IsIndexed(*src) ? pal.Rgb(static_cast<int>(*src & 0xFF)) : (*src & 0xFFFFFFu);
    }
}

void DrawCaptionButton(Canvas& c, const RECT& r, bool close) {
    // An empty rectangle means the window lacks this button, so callers need not test for it.
    if (r.right <= r.left) return;
    c.Fill(r, ui::kFace);
    c.RaisedEdge(r);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    if (close) {
        // Two crossing strokes, each two pixels wide, over seven rows: the top row sets cx-4,
        // cx-3, cx+2 and cx+3, and in the middle row both strokes meet at cx-1 and cx.
        for (int i = -3; i <= 3; ++i) {
            c.Pixel(cx + i - 1, cy + i, ui::kText);
            c.Pixel(cx + i, cy + i, ui::kText);
            c.Pixel(cx - i - 1, cy + i, ui::kText);
            c.Pixel(cx - i, cy + i, ui::kText);
        }
    } else {
        c.Fill(RECT{cx - 4, cy + 2, cx + 3, cy + 4}, ui::kText);
    }
}

void DrawFrame(Canvas& c, const Window& w) {
    const RECT r = ScreenRect(w);
    const int f = FrameThickness(w);
    // The thick frame fills the whole window rectangle, client area included, so this must run
    // before the client pixels are copied.
    if (f >= metrics::kDialogFrame) {
        c.Fill(r, ui::kFace);
        c.RaisedEdge(r);
    } else if (f == metrics::kBorder) {
        c.Frame(r, ui::kDark);
    }
    const RECT cap = CaptionRect(w);
    if (cap.right > cap.left) {
        const bool active = TheDesktop().active == &w;
        c.Fill(RECT{cap.left, cap.top, cap.right, cap.bottom - 1}, active ? ui::kActiveCaption : ui::kInactiveCaption);
        // The title gets its own canvas, because its clip ends before the buttons that are still
        // to be drawn through the original one.
        Canvas text = c;
        RECT textClip = cap;
        const RECT minimize = MinimizeButtonRect(w), close = CloseButtonRect(w);
        // The title stops two pixels before the minimize button, or before the close button when
        // there is no minimize button.
        if (minimize.right > minimize.left) textClip.right = minimize.left - 2;
        else if (close.right > close.left) textClip.right = close.left - 2;
        text.SetClip(textClip);
        text.Text(cap.left + 4, cap.top + 5, w.title, active ? ui::kHighlightText : ui::kInactiveCaptionText);
        DrawCaptionButton(c, minimize, false);
        DrawCaptionButton(c, close, true);
    }
}

// The frame and the base canvas must refer to the same pixels, since client areas are written
// directly and the rest through the canvas. The base is copied, so one window's clip does not
// carry over to the next.
void DrawWindow(std::vector<std::uint32_t>& frame, Canvas& base, const Window& w, const RECT& clip) {
    Canvas c = base;
    c.SetClip(clip);
    DrawFrame(c, w);
    MenuTracker::Get().DrawBar(c, w);
    const POINT o = ClientOrigin(w);
    const SIZE s = ClientSize(w);
    const RECT client = Intersect(RECT{o.x, o.y, o.x + s.cx, o.y + s.cy}, c.Clip());
    BlitSurface(frame, base.Width(), w.surface, o, client);
    // Later children cover earlier ones, and skipping a hidden child skips everything below it
    // too.
    for (const Window* child : w.children)
        if (child->visible && !child->destroyed) DrawWindow(frame, base, *child, client);
}

}  // namespace

void ComposeDesktop(std::vector<std::uint32_t>& frame) {
    Desktop& d = TheDesktop();
    // Sizing comes before the canvas is made, as the canvas is built on the raw pointer and a
    // reallocation would leave it dangling.
    frame.assign(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height), ui::kDesktop);
    Canvas canvas(frame.data(), d.width, d.height);
    const RECT screen{0, 0, d.width, d.height};
    BlitSurface(frame, d.width, d.desktopWindow->surface, POINT{0, 0}, screen);
    for (const Window* w : d.zOrder)
        if (IsVisibleOnScreen(*w)) DrawWindow(frame, canvas, *w, screen);
    MenuTracker::Get().DrawPopups(canvas);
}

void ComposeView(const ShownView& v, std::vector<std::uint32_t>& scratch, std::vector<std::uint32_t>& view) {
    Desktop& d = TheDesktop();
    scratch.assign(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height), 0);
    Canvas canvas(scratch.data(), d.width, d.height);
    const RECT screen{0, 0, d.width, d.height};
    for (Window* w : d.zOrder) {
        if (!IsVisibleOnScreen(*w)) continue;
        // A window is drawn where it shows; its place on the desktop is only lent for the drawing.
        const POINT s = ShiftIntoView(*w, v);
        const RECT place = w->rect;
        w->rect = RECT{place.left + s.x, place.top + s.y, place.right + s.x, place.bottom + s.y};
        DrawWindow(scratch, canvas, *w, screen);
        w->rect = place;
    }
    MenuTracker::Get().DrawPopups(canvas);
    const int vw = static_cast<int>(v.area.right - v.area.left), vh = static_cast<int>(v.area.bottom - v.area.top);
    view.assign(static_cast<std::size_t>(vw) * static_cast<std::size_t>(vh), 0);
    // Parts of the view beyond the desktop keep their 0 pixels: a view starting at x = -10 gets
    // desktop column 0 in its column 10.
    const RECT from = Intersect(v.area, screen);
    for (LONG y = from.top; y < from.bottom; ++y)
        std::copy(scratch.begin() + static_cast<std::ptrdiff_t>(y * d.width + from.left),
                  scratch.begin() + static_cast<std::ptrdiff_t>(y * d.width + from.right),
                  view.begin() + static_cast<std::ptrdiff_t>((y - v.area.top) * vw + (from.left - v.area.left)));
}

}  // namespace platform
