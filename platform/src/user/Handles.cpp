#include "platform/src/user/Handles.h"

#include <unordered_map>

namespace platform {
namespace {

struct Entry {
    HandleKind kind;
    void* object;
};

std::unordered_map<std::uintptr_t, Entry>& Table() {
    static auto* table = new std::unordered_map<std::uintptr_t, Entry>();
    return *table;
}

// Starts well away from 0 and from small integers that code might pass by mistake.
std::uintptr_t nextHandle = 0x10000;

}  // namespace

std::uintptr_t NewHandle(HandleKind kind, void* object) {
    nextHandle += 4;
    Table()[nextHandle] = Entry{kind, object};
    return nextHandle;
}

void* FindHandle(HandleKind kind, const void* handle) {
    auto it = Table().find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == Table().end() || it->second.kind != kind) return nullptr;
    return it->second.object;
}

void DropHandle(const void* handle) { Table().erase(reinterpret_cast<std::uintptr_t>(handle)); }

}  // namespace platform
