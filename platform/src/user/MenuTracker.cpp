/*
 * Draws menu bars and their popups, and runs one open menu at a time as a state machine fed by
 * mouse and key events. Tracking lasts while owner_ is set; popups_ is a stack with the bar item's
 * popup at the bottom and deeper submenus above it. Opening goes through Begin, then OpenBarItem
 * or OpenSubmenu, which send WM_INITMENUPOPUP to the owner before Layout measures the items. A
 * choice or a final dismissal goes through End, which clears the state and posts WM_COMMAND when
 * there is a command. Sent messages can run program code that closes the menu, so the openers
 * check the state again afterwards.
 */
#include "platform/src/user/MenuTracker.h"

#include <algorithm>
#include <cctype>

#include "platform/src/gdi/Canvas.h"
#include "platform/src/gdi/UiFont.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/KeyMap.h"

namespace platform {
namespace {

constexpr int kBarPadding = 7;
constexpr int kItemHeight = 17;
constexpr int kSeparatorHeight = 8;
constexpr int kPopupBorder = 3;
constexpr int kCheckColumn = 18;
constexpr int kArrowColumn = 16;

// The right and bottom edges are outside, so a point on the edge shared by two neighbouring items
// hits one of them, not both.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// "E&xit\tAlt+F4" -> "E&xit" and "Alt+F4".
void SplitText(const std::string& text, std::string& label, std::string& accel) {
    // Without a tab, substr(0, npos) takes the whole text as the label. The accelerator needs its
    // own test, because npos + 1 wraps to 0 and would return the whole text a second time.
    const std::size_t tab = text.find('\t');
    label = text.substr(0, tab);
    accel = tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// Greyed items count as selectable: the highlight may rest on them, and Activate is what refuses
// to choose them.
bool Selectable(const MenuItem& it) { return !it.IsSeparator(); }

void DrawCheck(Canvas& c, int x, int y, std::uint32_t rgb) {
    static const char* rows[] = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
    for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 7; ++col)
            if (rows[r][col] == '#') c.Pixel(x + col, y + r, rgb);
}

// Each column starts one pixel lower and ends one higher than the last, from y..y+7 down to
// y+3..y+4, which makes a triangle pointing right.
void DrawArrow(Canvas& c, int x, int y, std::uint32_t rgb) {
    for (int col = 0; col < 4; ++col) c.VLine(x + col, y + col, y + 7 - col, rgb);
}

}  // namespace

MenuTracker& MenuTracker::Get() {
    // Allocated once and not deleted, so no destructor runs at exit and late callers still find a
    // valid tracker.
    static MenuTracker* tracker = new MenuTracker();
    return *tracker;
}

// Gives one rectangle per item, separators included, so an index here is also an index into the
// menu's items. The result is empty when the window has no menu or its bar has no width.
std::vector<RECT> MenuTracker::BarItemRects(const Window& w) {
    std::vector<RECT> out;
    Menu* m = FindMenu(w.menu);
    const RECT bar = MenuBarRect(w);
    if (!m || bar.right <= bar.left) return out;
    const UiFont& font = UiFont::Get();
    int x = bar.left;
    for (const MenuItem& it : m->items) {
        // A text 30 pixels wide gives an item of 30 + 2 * 7 = 44.
        const int width = it.IsSeparator() ? 8 : font.MnemonicWidth(it.text) + 2 * kBarPadding;
        out.push_back(RECT{x, bar.top, x + width, bar.bottom});
        x += width;
    }
    return out;
}

// Works on the owner's bar, so it finds nothing until Begin has set owner_. The index returned may
// be that of a separator.
int MenuTracker::BarItemAt(POINT p) const {
    if (!owner_) return -1;
    const std::vector<RECT> rects = BarItemRects(*owner_);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (Inside(rects[i], p)) return static_cast<int>(i);
    return -1;
}

bool MenuTracker::PopupItemAt(POINT p, int& level, int& item) const {
    // Searched from the deepest popup down, because a submenu overlaps the edge of its parent and
    // is drawn over it.
    for (std::size_t l = popups_.size(); l-- > 0;) {
        if (!Inside(popups_[l].rect, p)) continue;
        level = static_cast<int>(l);
        // A hit on the border still returns true with item -1, so callers can tell it from a point
        // outside the popups.
        item = -1;
        for (std::size_t i = 0; i < popups_[l].items.size(); ++i)
            if (Inside(popups_[l].items[i], p)) item = static_cast<int>(i);
        return true;
    }
    return false;
}

// Sizes a popup and places it with its top left corner at `at`, or beside `avoid` when it would
// leave the desktop. A menu that is not found gives a level with no items.
MenuTracker::Level MenuTracker::Layout(HMENU menu, POINT at, const RECT& avoid) const {
    Level level;
    level.menu = menu;
    Menu* m = FindMenu(menu);
    const UiFont& font = UiFont::Get();
    int labelWidth = 0, accelWidth = 0, height = 2 * kPopupBorder;
    if (m) {
        for (const MenuItem& it : m->items) {
            if (it.IsSeparator()) {
                height += kSeparatorHeight;
                continue;
            }
            std::string label, accel;
            SplitText(it.text, label, accel);
            labelWidth = std::max(labelWidth, font.MnemonicWidth(label));
            if (!accel.empty()) accelWidth = std::max(accelWidth, font.TextWidth(accel));
            height += kItemHeight;
        }
    }
    // Labels 60 wide with accelerators 40 wide give 6 + 18 + 60 + (16 + 40) + 16 = 156; without
    // accelerators the gap of 16 goes too.
    int width = 2 * kPopupBorder + kCheckColumn + labelWidth + (accelWidth ? 16 + accelWidth : 0) + kArrowColumn;
    width = std::max(width, 80);
    const Desktop& d = TheDesktop();
    int x = at.x, y = at.y;
    // Past the right edge the popup flips to the left of `avoid` if it fits there, else it slides
    // back inside. On a desktop 640 wide, a popup of 150 wanted at 560 beside a parent starting at
    // 420 lands at 420 - 150 = 270. The next line does the same vertically.
    if (x + width > d.width) x = std::max(0, (avoid.right > avoid.left && avoid.left - width >= 0) ? static_cast<int>(avoid.left) - width : d.width - width);
    if (y + height > d.height) y = std::max(0, avoid.bottom > avoid.top && avoid.top - height >= 0 ? static_cast<int>(avoid.top) - height : d.height - height);
    level.rect = RECT{x, y, x + width, y + height};
    int top = y + kPopupBorder;
    if (m) {
        for (const MenuItem& it : m->items) {
            const int h = it.IsSeparator() ? kSeparatorHeight : kItemHeight;
            // Separators get a rectangle as well, which keeps level.items in step with the menu's
            // items.
            level.items.push_back(RECT{x + kPopupBorder, top, x + width - kPopupBorder, top + h});
            top += h;
        }
    }
    return level;
}

void MenuTracker::Begin(Window* owner, bool keyboard) {
    // Ending the menu that is still open lets its owner receive WM_EXITMENULOOP before the new one
    // starts.
    if (owner_) End(0);
    owner_ = owner;
    bar_ = owner->menu;
    keyboard_ = keyboard;
    barSelected_ = -1;
    popups_.clear();
    pressOnBar_ = false;
    // The handle is kept because the owner may be destroyed while it handles the message; after
    // that the pointer must not be read.
    const HWND h = owner->handle;
    SendTo(owner, WM_ENTERMENULOOP, FALSE, 0);
    if (!FindLiveWindow(h) || owner_ != owner) return;
    SendTo(owner, WM_INITMENU, reinterpret_cast<WPARAM>(bar_), 0);
    MarkDirty();
}

void MenuTracker::StartWithMouse(Window* owner, POINT screen) {
    if (!owner || !owner->menu || !FindMenu(owner->menu)) return;
    // Begin comes before the hit test, since BarItemAt measures the bar of owner_.
    Begin(owner, false);
    if (!owner_) return;
    const int index = BarItemAt(screen);
    if (index < 0) {
        End(0);
        return;
    }
    OpenBarItem(index, false);
    // Marks the button as held from the bar: dragging then switches between bar items, and a
    // release off the menu does not close it.
    pressOnBar_ = true;
}

void MenuTracker::StartWithKey(Window* owner, char mnemonic) {
    if (!owner || !owner->menu) return;
    Menu* m = FindMenu(owner->menu);
    if (!m || m->items.empty()) return;
    int index = 0;
    if (mnemonic) {
        // The letter is looked up before Begin, so one that matches nothing sends the owner no
        // menu loop messages. The first match wins.
        index = -1;
        for (std::size_t i = 0; i < m->items.size() && index < 0; ++i)
            if (MnemonicOf(m->items[i].text) == std::tolower(static_cast<unsigned char>(mnemonic))) index = static_cast<int>(i);
        if (index < 0) return;
    }
    Begin(owner, true);
    if (!owner_) return;
    const MenuItem& it = m->items[static_cast<std::size_t>(index)];
    // Alt with the letter of a command on the bar itself chooses it at once.
    if (mnemonic && !it.IsPopup() && !it.IsSeparator()) {
        // A greyed command passes 0, which closes the menu without posting anything.
        End(it.IsGrayed() ? 0 : it.id);
        return;
    }
    // A letter opens the popup at once; Alt alone highlights the item and leaves opening to a
    // later key.
    if (mnemonic) OpenBarItem(index, true);
    else barSelected_ = index;
    MarkDirty();
}

// The old popups go and the bar highlight moves even when the new item has no popup to open, as
// with a command on the bar.
void MenuTracker::OpenBarItem(int index, bool selectFirst) {
    Menu* m = FindMenu(bar_);
    popups_.clear();
    barSelected_ = index;
    MarkDirty();
    if (!m || index < 0 || static_cast<std::size_t>(index) >= m->items.size()) return;
    const MenuItem& it = m->items[static_cast<std::size_t>(index)];
    if (!it.IsPopup() || it.IsGrayed()) return;
    // Copied before the message goes out, because the handler may change the menu's items and
    // leave `it` dangling.
    const HMENU sub = it.sub;
    Window* owner = owner_;
    SendTo(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(static_cast<WORD>(index), 0));
    if (owner_ != owner || !FindMenu(sub)) return;
    // Measured after WM_INITMENUPOPUP, so that changes the program makes in its handler show in
    // the popup's place and size.
    const RECT item = BarItemRects(*owner_)[static_cast<std::size_t>(index)];
    popups_.push_back(Layout(sub, POINT{item.left, item.bottom}, item));
    if (selectFirst) Step(+1);
}

void MenuTracker::OpenSubmenu(std::size_t level, int item, bool selectFirst) {
    // Closes whatever is open below this level. The level must already exist, or the resize would
    // add an empty one.
    popups_.resize(level + 1);
    Menu* m = FindMenu(popups_[level].menu);
    if (!m || item < 0 || static_cast<std::size_t>(item) >= m->items.size()) return;
    const MenuItem& it = m->items[static_cast<std::size_t>(item)];
    if (!it.IsPopup() || it.IsGrayed()) return;
    const HMENU sub = it.sub;
    SendTo(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(static_cast<WORD>(item), 0));
    // The handler may have ended the menu, shortened the stack or destroyed the submenu.
    if (!owner_ || level >= popups_.size() || !FindMenu(sub)) return;
    const RECT r = popups_[level].items[static_cast<std::size_t>(item)];
    // Overlaps the parent by the border width and starts that much higher, so the submenu's first
    // item lines up with the item that opened it.
    popups_.push_back(Layout(sub, POINT{popups_[level].rect.right - kPopupBorder, r.top - kPopupBorder}, popups_[level].rect));
    if (selectFirst) Step(+1);
    MarkDirty();
}

void MenuTracker::Select(std::size_t level, int item) {
    if (level >= popups_.size()) return;
    // Without this test, each mouse move over an item whose submenu is open would close the
    // submenu, and HandleMouse would open it again.
    if (popups_[level].selected == item && popups_.size() > level + 1) return;
    popups_.resize(level + 1);
    popups_[level].selected = item;
    MarkDirty();
}

void MenuTracker::Step(int direction) {
    if (popups_.empty()) return;
    Level& level = popups_.back();
    Menu* m = FindMenu(level.menu);
    if (!m || m->items.empty()) return;
    const int n = static_cast<int>(m->items.size());
    int i = level.selected;
    // At most n tries, so a popup made of separators alone ends the loop with its selection
    // unchanged.
    for (int tries = 0; tries < n; ++tries) {
        // Wraps at both ends: with 5 items, up from 0 gives (0 - 1 + 5) % 5 = 4. With nothing
        // selected, down starts at 0 and up at 4.
        i = (i < 0) ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (Selectable(m->items[static_cast<std::size_t>(i)])) {
            level.selected = i;
            MarkDirty();
            return;
        }
    }
}

void MenuTracker::StepBar(int direction) {
    Menu* m = FindMenu(bar_);
    if (!m || m->items.empty()) return;
    const int n = static_cast<int>(m->items.size());
    const bool wasOpen = !popups_.empty();
    const int next = ((barSelected_ < 0 ? 0 : barSelected_) + direction + n) % n;
    // An open popup is replaced by that of the next item; with none open, just the highlight
    // moves.
    if (wasOpen) OpenBarItem(next, true);
    else barSelected_ = next;
    MarkDirty();
}

// The level must exist, but the item may be -1, as when Return is pressed with nothing selected.
void MenuTracker::Activate(std::size_t level, int item) {
    Menu* m = FindMenu(popups_[level].menu);
    if (!m || item < 0 || static_cast<std::size_t>(item) >= m->items.size()) return;
    const MenuItem& it = m->items[static_cast<std::size_t>(item)];
    if (it.IsSeparator() || it.IsGrayed()) return;  // greyed items cannot be chosen
    if (it.IsPopup()) {
        OpenSubmenu(level, item, true);
        return;
    }
    End(it.id);
}

void MenuTracker::HandleMouse(const RawInput& e) {
    const POINT p{e.x, e.y};
    int level = -1, item = -1;
    const bool overPopup = PopupItemAt(p, level, item);
    const int barItem = overPopup ? -1 : BarItemAt(p);
    switch (e.kind) {
    case RawInput::MouseMove:
        if (overPopup) {
            const std::size_t l = static_cast<std::size_t>(level);
            Menu* m = FindMenu(popups_[l].menu);
            // The border and separators leave the selection alone, so crossing them does not close
            // an open submenu.
            if (item >= 0 && m && !m->items[static_cast<std::size_t>(item)].IsSeparator()) {
                Select(l, item);
                if (m->items[static_cast<std::size_t>(item)].IsPopup() && popups_.size() == l + 1) OpenSubmenu(l, item, false);
            }
        } else if (barItem >= 0 && barItem != barSelected_ && (!popups_.empty() || pressOnBar_)) {
            // Hovering switches bar items only while a popup is open or the button is held from a
            // press on the bar.
            OpenBarItem(barItem, false);
        }
        break;
    case RawInput::ButtonDown:
        if (overPopup) {
            if (item >= 0) Select(static_cast<std::size_t>(level), item);
        } else if (barItem >= 0) {
            // A second press on the item whose popup is open closes the menu.
            if (barItem == barSelected_ && !popups_.empty()) {
                End(0);
                return;
            }
            OpenBarItem(barItem, false);
            pressOnBar_ = true;
        } else {
            // A click anywhere else closes the menu and goes no further.
            End(0);
            return;
        }
        break;
    case RawInput::ButtonUp:
        if (overPopup) {
            if (item >= 0) Activate(static_cast<std::size_t>(level), item);
        } else if (barItem >= 0) {
            Menu* m = FindMenu(bar_);
            if (m && static_cast<std::size_t>(barItem) < m->items.size()) {
                const MenuItem& it = m->items[static_cast<std::size_t>(barItem)];
                // A command on the bar is chosen on release; the press had merely highlighted it.
                if (!it.IsPopup() && !it.IsSeparator() && !it.IsGrayed()) {
                    End(it.id);
                    return;
                }
            }
        } else if (!pressOnBar_) {
            // Reached on a release off the menu with no bar press pending. After a press on the
            // bar, the release just clears the flag below and the popup stays open.
            End(0);
            return;
        }
        pressOnBar_ = false;
        break;
    default: break;
    }
}

void MenuTracker::HandleKey(int vk) {
    if (!owner_) return;
    Menu* bar = FindMenu(bar_);
    switch (vk) {
    case VK_ESCAPE:
        // Escape goes back one step: out of a submenu first, then, if the keyboard started the
        // menu, from the popup to the bar highlight, and then out.
        if (popups_.size() > 1) popups_.pop_back();
        else if (popups_.size() == 1 && keyboard_) popups_.clear();
        else End(0);
        MarkDirty();
        return;
    case VK_MENU:
    case VK_F10: End(0); return;
    case VK_LEFT:
        if (popups_.size() > 1) {
            popups_.pop_back();
            MarkDirty();
        } else {
            StepBar(-1);
        }
        return;
    case VK_RIGHT:
        if (!popups_.empty()) {
            Level& last = popups_.back();
            Menu* m = FindMenu(last.menu);
            if (m && last.selected >= 0 && m->items[static_cast<std::size_t>(last.selected)].IsPopup() &&
                !m->items[static_cast<std::size_t>(last.selected)].IsGrayed()) {
                OpenSubmenu(popups_.size() - 1, last.selected, true);
                return;
            }
        }
        // Also reached from inside a submenu, whose whole stack is then replaced by the next bar
        // item's popup.
        StepBar(+1);
        return;
    case VK_DOWN:
        if (popups_.empty()) OpenBarItem(barSelected_ < 0 ? 0 : barSelected_, true);
        else Step(+1);
        return;
    case VK_UP:
        // Opened without a selection, so the step up starts from the last item.
        if (popups_.empty()) OpenBarItem(barSelected_ < 0 ? 0 : barSelected_, false), Step(-1);
        else Step(-1);
        return;
    case VK_RETURN:
        if (!popups_.empty()) {
            Activate(popups_.size() - 1, popups_.back().selected);
        } else if (bar && barSelected_ >= 0 && static_cast<std::size_t>(barSelected_) < bar->items.size()) {
            const MenuItem& it = bar->items[static_cast<std::size_t>(barSelected_)];
            if (it.IsPopup()) OpenBarItem(barSelected_, true);
            else if (!it.IsGrayed() && !it.IsSeparator()) End(it.id);
        }
        return;
    default: break;
    }
    std::uint8_t plain[256] = {};
    const int ch = CharForKey(vk, plain);
    // Leaves printable ASCII above the space, which also keeps the argument of tolower in range.
    if (ch <= ' ' || ch > 126) return;
    const char want = static_cast<char>(std::tolower(ch));
    // Letters go to the deepest popup, and to the bar when none is open.
    Menu* m = popups_.empty() ? bar : FindMenu(popups_.back().menu);
    if (!m) return;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        if (MnemonicOf(m->items[i].text) != want) continue;
        if (popups_.empty()) {
            OpenBarItem(static_cast<int>(i), true);
        } else {
            // Selected before it is activated, so a greyed item at least takes the highlight.
            popups_.back().selected = static_cast<int>(i);
            MarkDirty();
            Activate(popups_.size() - 1, static_cast<int>(i));
        }
        return;
    }
}

void MenuTracker::End(UINT command) {
    Window* owner = owner_;
    if (!owner) return;
    // The state is cleared before the message is sent, so a handler that calls Cancel finds no
    // owner and End does not run twice.
    owner_ = nullptr;
    bar_ = nullptr;
    barSelected_ = -1;
    popups_.clear();
    pressOnBar_ = false;
    MarkDirty();
    const HWND h = owner->handle;
    SendTo(owner, WM_EXITMENULOOP, FALSE, 0);
    // Posted after the loop has been left, and through the handle, since the owner may have been
    // destroyed in its handler. An id of 0 posts nothing.
    if (command && FindLiveWindow(h)) PostTo(h, WM_COMMAND, command, 0);
}

void MenuTracker::Cancel() {
    if (owner_) End(0);
}

void MenuTracker::Forget(HMENU menu) {
    if (!owner_) return;
    if (menu == bar_) {
        End(0);
        return;
    }
    for (const Level& l : popups_) {
        if (l.menu == menu) {
            // End empties popups_, so the loop must not go on after it.
            End(0);
            return;
        }
    }
}

void MenuTracker::DrawBar(Canvas& c, const Window& w) const {
    const RECT bar = MenuBarRect(w);
    if (bar.right <= bar.left) return;
    c.Fill(bar, ui::kFace);
    Menu* m = FindMenu(w.menu);
    if (!m) return;
    const std::vector<RECT> rects = BarItemRects(w);
    // Other windows' bars are drawn too, but the highlight belongs to the owner's bar.
    const bool tracking = owner_ == &w;
    for (std::size_t i = 0; i < m->items.size() && i < rects.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.IsSeparator()) continue;
        const RECT& r = rects[i];
        const bool selected = tracking && static_cast<int>(i) == barSelected_;
        const int tx = r.left + kBarPadding, ty = r.top + 5;
        if (selected) {
            c.Fill(RECT{r.left, r.top + 1, r.right, r.bottom - 1}, ui::kHighlight);
            c.MnemonicText(tx, ty, it.text, it.IsGrayed() ? ui::kGreyText : ui::kHighlightText, true);
        } else if (it.IsGrayed()) {
            c.EtchedMnemonicText(tx, ty, it.text);
        } else {
            c.MnemonicText(tx, ty, it.text, ui::kText, true);
        }
    }
}

void MenuTracker::DrawPopups(Canvas& c) const {
    // Drawn from the bottom of the stack up, so submenus lie over their parents.
    for (const Level& level : popups_) {
        Menu* m = FindMenu(level.menu);
        if (!m) continue;
        c.Fill(level.rect, ui::kFace);
        c.RaisedEdge(level.rect);
        // Bounded by both lists, because the program may add or remove items after Layout has
        // measured them.
        for (std::size_t i = 0; i < m->items.size() && i < level.items.size(); ++i) {
            const MenuItem& it = m->items[i];
            const RECT& r = level.items[i];
            if (it.IsSeparator()) {
                // For a row from 100 to 108 the dark line is at 103 and the light one at 104.
                const int y = (r.top + r.bottom) / 2 - 1;
                c.HLine(r.left + 1, r.right - 1, y, ui::kShadow);
                c.HLine(r.left + 1, r.right - 1, y + 1, ui::kLight);
                continue;
            }
            const bool selected = static_cast<int>(i) == level.selected;
            std::uint32_t ink = it.IsGrayed() ? ui::kGreyText : selected ? ui::kHighlightText : ui::kText;
            if (selected) c.Fill(r, ui::kHighlight);
            std::string label, accel;
            SplitText(it.text, label, accel);
            const int ty = r.top + 4;
            if (it.IsGrayed() && !selected) c.EtchedMnemonicText(r.left + kCheckColumn, ty, label);
            else c.MnemonicText(r.left + kCheckColumn, ty, label, ink, true);
            if (!accel.empty()) {
                // Right-aligned against the arrow column: a row ending at 200 with an accelerator
                // 40 wide starts it at 200 - 16 - 40 = 144.
                const int ax = r.right - kArrowColumn - UiFont::Get().TextWidth(accel);
                if (it.IsGrayed() && !selected) {
                    // The light copy, one pixel down and right, goes first so that the grey text
                    // covers it and looks etched.
                    c.Text(ax + 1, ty + 1, accel, ui::kLight);
                    c.Text(ax, ty, accel, ui::kGreyText);
                } else {
                    c.Text(ax, ty, accel, ink);
                }
            }
            if (it.flags & MF_CHECKED) DrawCheck(c, r.left + 6, r.top + 5, ink);
            if (it.IsPopup()) DrawArrow(c, r.right - 10, r.top + 5, ink);
        }
    }
}

}  // namespace platform
