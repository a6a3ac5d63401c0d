// Mouse cursors: the standard ones and the programs' cursor resources.
#include <map>
#include <memory>
#include <vector>

#include "platform/src/user/Desktop.h"
#include "platform/src/user/Handles.h"

namespace platform {
namespace {

// Keeps cursor pictures in two tables by integer id, one for those the program registers and one
// for standard ids, and hands out a handle for each entry. Loading looks among the registered ones
// first and creates a standard entry on first use. Setting a cursor records its handle in the
// desktop state and passes the picture to the back end if the display is open. Entries are never
// removed, so a handle keeps referring to the same object.
struct Cursor {
    HCURSOR handle = nullptr;
    int systemId = 0;
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    // Width times height pixels; empty for a standard cursor, which the back end gets by its id
    // alone.
    std::vector<std::uint32_t> rgba;
};

struct CursorTables {
    std::map<int, std::unique_ptr<Cursor>> resources;  // registered by the program
    std::map<int, std::unique_ptr<Cursor>> system;
};

CursorTables& Tables() {
    // Deliberately never deleted, so the cursors behind the handles outlive static destruction.
    static auto* tables = new CursorTables();
    return *tables;
}

bool IsSystemCursorId(int id) { return id == 32512 || id == 32513 || id == 32514 || id == 32515 || id == 32645 || id == 32649; }

// Does not check the id, so callers must pass only ids meant to have a standard cursor.
HCURSOR SystemCursor(int id) {
    auto& slot = Tables().system[id];
    if (!slot) {
        slot = std::make_unique<Cursor>();
        slot->systemId = id;
        slot->handle = MakeHandle<HCURSOR>(HandleKind::Cursor, slot.get());
    }
    return slot->handle;
}

void ShowOnBackend(HCURSOR h) {
    Desktop& d = TheDesktop();
    if (!d.displayOpen) return;
    Cursor* c = Resolve<Cursor>(HandleKind::Cursor, h);
    CursorPicture pic;
    // A handle that does not resolve leaves the picture at its defaults, and the back end is still
    // told.
    if (c) {
        pic.systemId = c->systemId;
        pic.width = c->width;
        pic.height = c->height;
        pic.hotX = c->hotX;
        pic.hotY = c->hotY;
        // Points into the cursor's own pixels, which a later registration under the same id
        // replaces.
        pic.rgba = c->rgba.empty() ? nullptr : c->rgba.data();
    }
    d.backend->SetCursor(pic);
}

}  // namespace
}  // namespace platform

using platform::TheDesktop;

PLATFORM_API void PlatformRegisterCursor(int cursorId, int width, int height, const std::uint32_t* rgba, int hotX, int hotY) {
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || !rgba) return;
    // Registering an id again changes the existing entry in place, so handles already given out
    // show the new picture.
    auto& slot = platform::Tables().resources[cursorId];
    if (!slot) {
        slot = std::make_unique<platform::Cursor>();
        slot->handle = platform::MakeHandle<HCURSOR>(platform::HandleKind::Cursor, slot.get());
    }
    slot->width = width;
    slot->height = height;
    slot->hotX = hotX;
    slot->hotY = hotY;
    slot->rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Setting the same handle again would return early, so a cursor now in use must be refreshed
    // here.
    if (TheDesktop().cursor == slot->handle) platform::ShowOnBackend(slot->handle);
}

PLATFORM_API HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
    // Only integer resource ids are known; a name given as a string finds nothing.
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    auto found = platform::Tables().resources.find(id);
    if (found != platform::Tables().resources.end()) return found->second->handle;
    if (platform::IsSystemCursorId(id)) return platform::SystemCursor(id);
    return nullptr;
}

PLATFORM_API HICON LoadIconA(HINSTANCE, LPCSTR name) {
    // Icons are not shown on the virtual desktop; a registered picture or a standard icon id
    // still gives a handle, as the programs test it.
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    auto found = platform::Tables().resources.find(id);
    if (found != platform::Tables().resources.end()) return reinterpret_cast<HICON>(found->second->handle);
    // Any other integer id shares one standard cursor's handle, so the result is not null.
    return reinterpret_cast<HICON>(platform::SystemCursor(32512));
}

PLATFORM_API HCURSOR SetCursor(HCURSOR cursor) {
    platform::Desktop& d = TheDesktop();
    const HCURSOR old = d.cursor;
    if (cursor == old) return old;
    // Recorded even while the display is closed, when nothing is passed on.
    d.cursor = cursor;
    platform::ShowOnBackend(cursor);
    return old;
}

PLATFORM_API int ShowCursor(BOOL show) {
    platform::Desktop& d = TheDesktop();
    // Calls add up: from 0, two hides give -2, one show gives -1 and the cursor stays hidden, and
    // a second show brings it back at 0.
    d.cursorShowCount += show ? 1 : -1;
    if (d.displayOpen) d.backend->ShowCursor(d.cursorShowCount >= 0);
    return d.cursorShowCount;
}
