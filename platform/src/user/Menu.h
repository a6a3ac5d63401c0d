// Menus: bars and popups of items, built from the programs' menu resources or by the menu calls.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

namespace platform {

struct MenuItem {
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
    UINT id = 0;
    std::string text;
    HMENU sub = nullptr;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return (flags & MF_POPUP) != 0 && sub; }
    bool IsGrayed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

struct Menu {
    HMENU handle = nullptr;
    std::vector<MenuItem> items;
};

Menu* FindMenu(HMENU menu);
// The mnemonic letter of a menu text ("&File" -> 'f'), lower case; 0 when it has none.
char MnemonicOf(const std::string& text);

}  // namespace platform
