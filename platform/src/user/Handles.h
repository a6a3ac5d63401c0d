// Handles of the layer's objects: small numbers that are never reused, so a stale or foreign
// handle is recognised instead of being followed.
#pragma once

#include <cstdint>

namespace platform {

enum class HandleKind : std::uint8_t { Window, Menu, Dc, Palette, Brush, Cursor };

std::uintptr_t NewHandle(HandleKind kind, void* object);
void* FindHandle(HandleKind kind, const void* handle);
void DropHandle(const void* handle);

template <class T, class H>
T* Resolve(HandleKind kind, H handle) {
    return static_cast<T*>(FindHandle(kind, reinterpret_cast<const void*>(handle)));
}
template <class H>
H MakeHandle(HandleKind kind, void* object) {
    return reinterpret_cast<H>(NewHandle(kind, object));
}

}  // namespace platform
