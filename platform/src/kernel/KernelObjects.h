// The table of kernel handles (files, searches): a handle is only used while it is in the table,
// so a stale or made-up handle fails with ERROR_INVALID_HANDLE instead of touching freed memory.
#pragma once

#include <memory>

#include "platform/win32.h"

namespace platform {

class KernelObject {
public:
    virtual ~KernelObject() = default;
};

// Takes ownership; returns the object's handle (never null nor INVALID_HANDLE_VALUE).
HANDLE AddKernelObject(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindKernelObject(HANDLE handle);
// Removes the handle from the table; false when it was not there.
bool RemoveKernelObject(HANDLE handle);

template <class T>
std::shared_ptr<T> FindKernelObjectOf(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(FindKernelObject(handle));
}

}  // namespace platform
