// Menu resources as tables of items, registered with the platform under their resource ids.
#pragma once

#include <cstddef>

#include "platform/win32.h"

constexpr UINT kPopup = MF_POPUP;
constexpr UINT kSeparator = MF_SEPARATOR;

template <std::size_t N>
void RegisterMenu(int id, const PlatformMenuItem (&items)[N]) {
    PlatformRegisterMenu(id, items, static_cast<int>(N));
}
