/*
 * Keeps kernel objects in one mutex-guarded table keyed by the object's own address. A lookup
 * hands out a further shared_ptr, so an object closed on one thread lives until the last user
 * elsewhere drops it.
 */
#include "platform/src/kernel/KernelObjects.h"

#include <mutex>
#include <unordered_map>

#include "platform/src/kernel/LastError.h"

namespace platform {
namespace {

std::mutex tableMutex;
std::unordered_map<HANDLE, std::shared_ptr<KernelObject>>& Table() {
    static auto* table = new std::unordered_map<HANDLE, std::shared_ptr<KernelObject>>();
    return *table;
}

}  // namespace

HANDLE AddKernelObject(std::shared_ptr<KernelObject> object) {
    // Read before the move below, which leaves the parameter null.
    HANDLE handle = object.get();
    std::lock_guard<std::mutex> lock(tableMutex);
    Table()[handle] = std::move(object);
    return handle;
}

std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle) {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = Table().find(handle);
    return it == Table().end() ? nullptr : it->second;
}

bool RemoveKernelObject(HANDLE handle) {
    // Declared before the lock, hence destroyed after it: an object's destructor never runs with
    // the table locked.
    std::shared_ptr<KernelObject> gone;  // released after the lock
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = Table().find(handle);
    if (it == Table().end()) return false;
    gone = std::move(it->second);
    Table().erase(it);
    return true;
}

}  // namespace platform

PLATFORM_API BOOL CloseHandle(HANDLE h) {
    if (!platform::RemoveKernelObject(h)) {
        platform::SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
