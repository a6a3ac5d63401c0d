// The menu calls, the programs' menu resources, and the record of menu changes in the log.
#include "platform/src/user/Menu.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/src/internal/Internal.h"
#include "platform/src/user/Desktop.h"
#include "platform/src/user/Handles.h"
#include "platform/src/user/MenuTracker.h"

namespace platform {
namespace {

// One row of a menu resource, with the tree flattened into a list: the rows that follow a popup at
// one depth more are its contents. LoadMenuA builds a fresh menu from these rows on each call.
struct ResourceItem {
    int depth;
    UINT id;
    std::string text;
    bool separator;
    UINT flags;
};

// The map is never freed, so it stays usable while other static objects are destroyed at exit.
std::map<int, std::vector<ResourceItem>>& Resources() {
    static auto* resources = new std::map<int, std::vector<ResourceItem>>();
    return *resources;
}

// Owns every menu. The handle table holds raw pointers to them, which stay valid as the vector
// grows because each Menu has its own allocation.
std::vector<std::unique_ptr<Menu>>& Menus() {
    static auto* menus = new std::vector<std::unique_ptr<Menu>>();
    return *menus;
}

HMENU NewMenu() {
    auto m = std::make_unique<Menu>();
    m->handle = MakeHandle<HMENU>(HandleKind::Menu, m.get());
    // Copied out because m is empty once ownership has moved into the list.
    const HMENU h = m->handle;
    Menus().push_back(std::move(m));
    return h;
}

// Points at an item by menu and index. It holds only until that menu is destroyed or its items are
// inserted or erased; Item() may be called only after a successful search.
struct ItemRef {
    Menu* menu = nullptr;
    std::size_t index = 0;
    MenuItem& Item() const { return menu->items[index]; }
};

// The items of a menu are tried before its submenus, so on duplicate ids the one nearest the top
// wins. Popups and separators never match, whatever their id. The depth limit ends the search when
// a menu contains itself, and out is untouched on failure.
bool FindByCommand(Menu* m, UINT id, ItemRef& out, int depth) {
    if (!m || depth > 16) return false;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (!it.IsPopup() && !it.IsSeparator() && it.id == id) {
            out = ItemRef{m, i};
            return true;
        }
    }
    for (const MenuItem& it : m->items)
        if (it.IsPopup() && FindByCommand(FindMenu(it.sub), id, out, depth + 1)) return true;
    return false;
}

// A position counts only within the given menu, while a command id is searched through the
// submenus too, so ref.menu may differ from the menu passed in.
bool FindItem(HMENU menu, UINT pos, UINT flags, ItemRef& out) {
    Menu* m = FindMenu(menu);
    if (!m) return false;
    if (flags & MF_BYPOSITION) {
        if (pos >= m->items.size()) return false;
        out = ItemRef{m, pos};
        return true;
    }
    return FindByCommand(m, pos, out, 0);
}

std::string IdText(const MenuItem& it) { return it.IsPopup() || it.IsSeparator() ? std::string("-") : std::to_string(it.id); }

// Marks the screen dirty as well, so callers that log a change need no separate redraw.
void LogChange(const char* change, const MenuItem& it) {
    LogFields("menu", {change, IdText(it), it.IsSeparator() ? std::string("(separator)") : it.text});
    MarkDirty();
}

std::string BarText(Menu* m) {
    // "none" stands for a missing menu; a menu without items gives an empty string instead.
    if (!m) return "none";
    std::string s;
    for (const MenuItem& it : m->items) {
        if (!s.empty()) s += " | ";
        s += it.IsSeparator() ? std::string("-") : it.text;
    }
    return s;
}

MenuItem MakeItem(UINT flags, std::uintptr_t newId, LPCSTR text) {
    MenuItem it;
    // Only lasting item flags are kept. Others, such as MF_BYPOSITION, tell a call how to find its
    // place and must not stay in the item.
    it.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
    if (it.flags & MF_POPUP) {
        it.sub = reinterpret_cast<HMENU>(newId);
        // For a popup newId is the submenu's handle. If it does not resolve, the item becomes an
        // ordinary one and keeps its text, so a popup item always starts out with a live submenu.
        if (!FindMenu(it.sub)) it.flags &= ~MF_POPUP, it.sub = nullptr;
    } else {
        it.id = static_cast<UINT>(newId);
    }
    if (!(it.flags & MF_SEPARATOR) && text) it.text = text;
    return it;
}

// Works from the leaves up. A submenu that was already destroyed no longer resolves and is
// skipped.
void DestroyMenuTree(HMENU h, int depth) {
    Menu* m = FindMenu(h);
    if (!m || depth > 16) return;
    for (const MenuItem& it : m->items)
        if (it.sub) DestroyMenuTree(it.sub, depth + 1);
    // The tracker and the windows must let go of the menu before it is freed. The handle is
    // dropped before the erase, so the table never points at released memory.
    MenuTracker::Get().Forget(h);
    for (auto& w : TheDesktop().windows)
        if (w->menu == h) w->menu = nullptr;
    DropHandle(h);
    auto& all = Menus();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->get() == m) {
            all.erase(it);
            break;
        }
    }
}

// By position, an index past the end appends: position 9 in a menu of three inserts at 3. By
// command, the item goes in front of the one with that id, possibly inside a submenu, and an
// unknown id fails. The value 0xFFFFFFFF appends in both modes.
bool Insert(HMENU menu, UINT pos, UINT flags, std::uintptr_t newId, LPCSTR text, const char* change) {
    Menu* m = FindMenu(menu);
    if (!m) return false;
    std::size_t at = m->items.size();
    if (flags & MF_BYPOSITION) {
        if (pos < m->items.size()) at = pos;
    } else if (pos != 0xFFFFFFFFu) {
        ItemRef ref;
        if (!FindByCommand(m, pos, ref, 0)) return false;
        m = ref.menu;
        at = ref.index;
    }
    const MenuItem it = MakeItem(flags, newId, text);
    m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), it);
    LogChange(change, it);
    return true;
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Resolve<Menu>(HandleKind::Menu, menu); }

// A doubled ampersand is a literal one and is skipped as a pair: "Save && E&xit" gives 'x'. A
// single one at the end marks nothing, and the loop bound also covers empty text. The result is in
// lower case, or 0 if there is none.
char MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

}  // namespace platform

using platform::FindMenu;
using platform::Menu;
using platform::MenuItem;

// Registering an id again replaces its rows. Texts are copied, so the caller's array need not
// outlive the call. A null text makes a separator, and a null array registers an empty menu.
PLATFORM_API void PlatformRegisterMenu(int menuId, const PlatformMenuItem* items, int count) {
    auto& r = platform::Resources()[menuId];
    r.clear();
    for (int i = 0; items && i < count; ++i) {
        const PlatformMenuItem& it = items[i];
        r.push_back(platform::ResourceItem{it.depth, it.id, it.text ? it.text : "", !it.text || (it.flags & MF_SEPARATOR), it.flags});
    }
}

PLATFORM_API HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
    int id = 0;
    if (!name) return nullptr;
    // Takes a number cast to a pointer or a string such as "#120"; any other name gives null. The
    // test comes first because such a number must not be read as a string.
    if (IS_INTRESOURCE(name)) id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    else if (name[0] == '#') id = std::atoi(name + 1);
    else return nullptr;
    auto found = platform::Resources().find(id);
    if (found == platform::Resources().end()) return nullptr;
    const HMENU bar = platform::NewMenu();
    // levels[n] is the menu that takes items of depth n. A popup File at depth 0 makes it {bar,
    // File}, so Open at depth 1 lands in File; Help at depth 0 then cuts it back to {bar}.
    std::vector<HMENU> levels{bar};
    for (const platform::ResourceItem& r : found->second) {
        if (r.depth < 0 || static_cast<std::size_t>(r.depth) >= levels.size()) {
            std::fprintf(stderr, "platform: menu resource %d: item \"%s\" at depth %d has no popup above it\n", id, r.text.c_str(), r.depth);
            continue;
        }
        levels.resize(static_cast<std::size_t>(r.depth) + 1);
        Menu* parent = FindMenu(levels.back());
        MenuItem it;
        it.flags = r.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR);
        if (r.separator) {
            // Replaces all flags, so a separator row never opens a level even if it carries
            // MF_POPUP.
            it.flags = MF_SEPARATOR;
        } else {
            it.text = r.text;
            it.id = r.id;
        }
        if (it.flags & MF_POPUP) {
            // Adds to the list of menus while parent is in use, which is fine because the Menu
            // objects themselves do not move.
            it.sub = CreatePopupMenu();
            it.id = 0;
            levels.push_back(it.sub);
        }
        parent->items.push_back(it);
    }
    return bar;
}

PLATFORM_API HMENU CreateMenu() { return platform::NewMenu(); }
PLATFORM_API HMENU CreatePopupMenu() { return platform::NewMenu(); }

// Destroys the submenus as well and takes the menu off every window that shows it. A stale handle
// gives FALSE.
PLATFORM_API BOOL DestroyMenu(HMENU menu) {
    if (!FindMenu(menu)) return FALSE;
    platform::DestroyMenuTree(menu, 0);
    platform::MarkDirty();
    return TRUE;
}

// A null menu removes the bar. The previous menu is only detached, not destroyed, so its handle
// stays valid and can be set again.
PLATFORM_API BOOL SetMenu(HWND hwnd, HMENU menu) {
    platform::Window* w = platform::FindLiveWindow(hwnd);
    if (!w || w->IsChild() || (menu && !FindMenu(menu))) return FALSE;
    if (w->menu == menu) return TRUE;
    // A menu being tracked for this window belongs to the old bar, so tracking ends before the bar
    // changes.
    if (platform::MenuTracker::Get().Owner() == w) platform::MenuTracker::Get().Cancel();
    const SIZE before = platform::ClientSize(*w);
    w->menu = menu;
    platform::LogFields("menu", {"set", platform::BarText(FindMenu(menu))});
    const SIZE after = platform::ClientSize(*w);
    // WM_SIZE and the repaint of the client area are needed only if the height changed. Exchanging
    // one bar for another of equal height skips them.
    if (before.cy != after.cy) {
        // The bar takes its rows from the client area, as a window's frame stays where it is.
        w->surface.Resize(after.cx, after.cy);
        platform::SendTo(w, WM_SIZE, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                         MAKELPARAM(static_cast<WORD>(after.cx), static_cast<WORD>(after.cy)));
        platform::InvalidateWindow(w, nullptr, true);
    }
    platform::MarkDirty();
    return TRUE;
}

PLATFORM_API HMENU GetMenu(HWND hwnd) {
    platform::Window* w = platform::FindLiveWindow(hwnd);
    return w && !w->IsChild() ? w->menu : nullptr;
}

PLATFORM_API HMENU GetSubMenu(HMENU menu, int pos) {
    Menu* m = FindMenu(menu);
    if (!m || pos < 0 || static_cast<std::size_t>(pos) >= m->items.size()) return nullptr;
    return m->items[static_cast<std::size_t>(pos)].IsPopup() ? m->items[static_cast<std::size_t>(pos)].sub : nullptr;
}

PLATFORM_API int GetMenuItemCount(HMENU menu) {
    Menu* m = FindMenu(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

PLATFORM_API UINT GetMenuItemID(HMENU menu, int pos) {
    Menu* m = FindMenu(menu);
    if (!m || pos < 0 || static_cast<std::size_t>(pos) >= m->items.size()) return 0xFFFFFFFFu;
    const MenuItem& it = m->items[static_cast<std::size_t>(pos)];
    // Popups have no command id and give the same value as a bad position; a separator returns its
    // stored id.
    return it.IsPopup() ? 0xFFFFFFFFu : it.id;
}

PLATFORM_API UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, id, flags, ref)) return 0xFFFFFFFFu;
    const MenuItem& it = ref.Item();
    if (it.IsPopup()) {
        Menu* sub = FindMenu(it.sub);
        const UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
        // For a popup the item count sits above the low byte of flags: three items with only
        // MF_POPUP set give 0x0310.
        return (count << 8) | (it.flags & 0xFF);
    }
    return it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR);
}

PLATFORM_API int GetMenuStringA(HMENU menu, UINT id, LPSTR buf, int size, UINT flags) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, id, flags, ref)) {
        if (buf && size > 0) buf[0] = '\0';
        return 0;
    }
    const std::string& text = ref.Item().text;
    // Without a buffer the call returns the length needed, not counting the terminating null.
    if (!buf || size <= 0) return static_cast<int>(text.size());
    // One byte is kept for the null: "Open" into a buffer of 3 gives "Op" and returns 2.
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return static_cast<int>(n);
}

PLATFORM_API BOOL DrawMenuBar(HWND hwnd) {
    if (!platform::FindLiveWindow(hwnd)) return FALSE;
    platform::MarkDirty();
    return TRUE;
}

// Returns the previous state, or 0xFFFFFFFF if there is no such item. Neither bit in flags means
// enabled. An unchanged state is neither logged nor redrawn, so programs may call this repeatedly
// at no cost to the log.
PLATFORM_API UINT EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, id, flags, ref)) return 0xFFFFFFFFu;
    MenuItem& it = ref.Item();
    const UINT previous = it.flags & (MF_GRAYED | MF_DISABLED);
    const UINT next = flags & (MF_GRAYED | MF_DISABLED);
    if (previous != next) {
        it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | next;
        platform::LogChange(next == 0 ? "enabled" : (next & MF_GRAYED) ? "grayed" : "disabled", it);
    }
    return previous;
}

PLATFORM_API DWORD CheckMenuItem(HMENU menu, UINT id, UINT flags) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, id, flags, ref)) return 0xFFFFFFFFu;
    MenuItem& it = ref.Item();
    const UINT previous = it.flags & MF_CHECKED;
    const UINT next = flags & MF_CHECKED;
    if (previous != next) {
        // Only the check bit is replaced, so a grayed item stays grayed.
        it.flags = (it.flags & ~MF_CHECKED) | next;
        platform::LogChange(next ? "checked" : "unchecked", it);
    }
    return previous;
}

PLATFORM_API BOOL ModifyMenuA(HMENU menu, UINT pos, UINT flags, std::uintptr_t newId, LPCSTR text) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, pos, flags, ref)) return FALSE;
    MenuItem& it = ref.Item();
    const MenuItem next = platform::MakeItem(flags, newId, text);
    // The old submenu goes with the change unless the new item reuses the same handle. The
    // reference it survives this, as the destroyed menus are separate objects.
    if (it.sub && it.sub != next.sub) platform::DestroyMenuTree(it.sub, 0);
    const bool onlyText = next.flags == it.flags && next.id == it.id && next.sub == it.sub;
    const bool same = onlyText && next.text == it.text;
    // The item is replaced whole: a check mark or grayed state is lost unless flags repeats it. An
    // identical replacement logs nothing but still succeeds.
    it = next;
    if (!same) platform::LogChange(onlyText ? "renamed" : "modified", it);
    return TRUE;
}

PLATFORM_API BOOL InsertMenuA(HMENU menu, UINT pos, UINT flags, std::uintptr_t newId, LPCSTR text) {
    return platform::Insert(menu, pos, flags, newId, text, "inserted") ? TRUE : FALSE;
}

PLATFORM_API BOOL AppendMenuA(HMENU menu, UINT flags, std::uintptr_t newId, LPCSTR text) {
    // With MF_BYPOSITION forced, the largest possible position lies past the end of the list, so
    // the item goes last.
    return platform::Insert(menu, 0xFFFFFFFFu, flags | MF_BYPOSITION, newId, text, "appended") ? TRUE : FALSE;
}

// Only the item goes; a submenu it opened stays alive and its handle can be attached elsewhere.
// DeleteMenu destroys it too.
PLATFORM_API BOOL RemoveMenu(HMENU menu, UINT pos, UINT flags) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, pos, flags, ref)) return FALSE;
    // A copy, because the erase below invalidates the reference and the log still needs the item.
    const MenuItem it = ref.Item();
    platform::MenuTracker::Get().Cancel();
    ref.menu->items.erase(ref.menu->items.begin() + static_cast<std::ptrdiff_t>(ref.index));
    platform::LogChange("removed", it);
    return TRUE;
}

PLATFORM_API BOOL DeleteMenu(HMENU menu, UINT pos, UINT flags) {
    platform::ItemRef ref;
    if (!platform::FindItem(menu, pos, flags, ref)) return FALSE;
    const MenuItem it = ref.Item();
    platform::MenuTracker::Get().Cancel();
    ref.menu->items.erase(ref.menu->items.begin() + static_cast<std::ptrdiff_t>(ref.index));
    // Runs after the erase, so no item of this menu refers to the submenu once it is gone.
    if (it.sub) platform::DestroyMenuTree(it.sub, 0);
    platform::LogChange("deleted", it);
    return TRUE;
}
