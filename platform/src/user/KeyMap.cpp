/*
 * Translates between virtual keys, the characters they type, the key names of input scripts and
 * the modifier bits of key messages. The directions from key to character and back share the same
 * constant tables, so punctuation and shifted digits agree both ways. Script names are stripped of
 * their modifier prefixes first, then looked up as a single character, a named key or a function
 * key. Packing the modifiers into lParam and unpacking them again lets a message be translated
 * later with the state it was made under. No function here keeps state between calls.
 */
#include "platform/src/user/KeyMap.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/win32.h"

namespace platform {
namespace {

struct Punctuation {
    int vk;
    char plain;
    char shifted;
};

// Searched by key in CharForKey and by character in KeyForChar, so one new row serves both
// directions.
const Punctuation kPunctuation[] = {
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
};

// The index is the digit: position 2 holds '@', the character of Shift+2.
const char kShiftedDigits[] = ")!@#$%^&*(";

struct Named {
    const char* name;
    int vk;
};

// Names must be in lower case here, because KeyByName lowers its input before comparing.
const Named kNames[] = {
    {"enter", VK_RETURN},   {"return", VK_RETURN}, {"tab", VK_TAB},       {"escape", VK_ESCAPE},   {"esc", VK_ESCAPE},
    {"space", VK_SPACE},    {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"del", VK_DELETE},      {"insert", VK_INSERT},
    {"left", VK_LEFT},      {"right", VK_RIGHT},   {"up", VK_UP},         {"down", VK_DOWN},       {"home", VK_HOME},
    {"end", VK_END},        {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}, {"pgup", VK_PRIOR},      {"pgdn", VK_NEXT},
    {"shift", VK_SHIFT},    {"ctrl", VK_CONTROL},  {"control", VK_CONTROL}, {"alt", VK_MENU},      {"capslock", VK_CAPITAL},
};

bool Down(const std::uint8_t s[256], int vk) { return (s[vk] & 0x80) != 0; }

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for a negative char value other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

LPARAM KeyModifierBits(const std::uint8_t keyState[256]) {
    LPARAM bits = 0;
    if (Down(keyState, VK_SHIFT)) bits |= 1L << 25;
    if (Down(keyState, VK_CONTROL)) bits |= 1L << 26;
    // Caps Lock counts by its toggle bit, not by whether the key is held. Shift down with Caps
    // Lock on gives 0x0A000000.
    if (keyState[VK_CAPITAL] & 1) bits |= 1L << 27;
    return bits;
}

// Clears the whole array first, so every key that the message does not describe reads as up.
void KeyStateFromMessage(LPARAM lParam, std::uint8_t keyState[256]) {
    for (int i = 0; i < 256; ++i) keyState[i] = 0;
    if (lParam & (1L << 25)) keyState[VK_SHIFT] = 0x80;
    if (lParam & (1L << 26)) keyState[VK_CONTROL] = 0x80;
    if (lParam & (1L << 27)) keyState[VK_CAPITAL] = 1;
    if (lParam & (1L << 29)) keyState[VK_MENU] = 0x80;
}

int CharForKey(int vk, const std::uint8_t keyState[256]) {
    const bool shift = Down(keyState, VK_SHIFT);
    const bool ctrl = Down(keyState, VK_CONTROL);
    const bool alt = Down(keyState, VK_MENU);
    const bool caps = (keyState[VK_CAPITAL] & 1) != 0;
    // Ctrl with Alt makes no character, and this has to come before the Ctrl branch, which would
    // otherwise return a control code.
    if (ctrl && alt) return 0;
    if (ctrl) {
        // Letters become control codes 1 to 26 whatever Shift and Caps Lock say: Ctrl+C gives 3.
        if (vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
        switch (vk) {
        case VK_RETURN: return 10;
        case VK_BACK: return 127;
        case VK_ESCAPE: return 27;
        case VK_SPACE: return ' ';
        case VK_OEM_4: return 27;
        case VK_OEM_5: return 28;
        case VK_OEM_6: return 29;
        default: return 0;
        }
    }
    // Shift and Caps Lock cancel each other, so Q with both gives 'q'. Letter keys have the codes
    // of the capitals. Digits and punctuation below look at Shift alone.
    if (vk >= 'A' && vk <= 'Z') return (shift != caps) ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : vk;
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_BACK: return '\b';
    case VK_ESCAPE: return 27;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return '0' + (vk - VK_NUMPAD0);
    for (const Punctuation& p : kPunctuation)
        if (p.vk == vk) return shift ? p.shifted : p.plain;
    return 0;
}

// shift is set on every path, but vk is written only when a key is found.
bool KeyForChar(char c, int& vk, bool& shift) {
    shift = false;
    if (c >= 'a' && c <= 'z') return vk = c - 'a' + 'A', true;
    if (c >= 'A' && c <= 'Z') return vk = c, shift = true, true;
    if (c >= '0' && c <= '9') return vk = c, true;
    switch (c) {
    case ' ': return vk = VK_SPACE, true;
    case '\t': return vk = VK_TAB, true;
    case '\r':
    case '\n': return vk = VK_RETURN, true;
    case '\b': return vk = VK_BACK, true;
    default: break;
    }
    // strchr also matches the terminating null, hence the test of c. For '%' the index is 5, so
    // the result is the 5 key with Shift.
    if (const char* at = std::strchr(kShiftedDigits, c); at && c) return vk = '0' + static_cast<int>(at - kShiftedDigits), shift = true, true;
    for (const Punctuation& p : kPunctuation) {
        if (p.plain == c) return vk = p.vk, true;
        if (p.shifted == c) return vk = p.vk, shift = true, true;
    }
    return false;
}

// On failure mods may already hold the prefixes read so far, so it is meaningful only when the
// result is true.
bool KeyByName(std::string_view name, int& vk, unsigned& mods) {
    mods = 0;
    // Modifier prefixes; a trailing "+" is the plus key itself.
    for (;;) {
        const std::size_t plus = name.find('+');
        // A plus at the very end is not a separator. "Ctrl++" loses "Ctrl+" and leaves "+", which
        // becomes VK_OEM_PLUS with Ctrl and Shift.
        if (plus == std::string_view::npos || plus + 1 >= name.size()) break;
        const std::string prefix = Lower(name.substr(0, plus));
        if (prefix == "shift") mods |= kModShift;
        else if (prefix == "ctrl" || prefix == "control") mods |= kModCtrl;
        else if (prefix == "alt") mods |= kModAlt;
        else return false;
        name.remove_prefix(plus + 1);
    }
    // For a single character the case counts: "Ctrl+A" also holds Shift, while "Ctrl+a" does not.
    if (name.size() == 1) {
        bool shift = false;
        if (!KeyForChar(name[0], vk, shift)) return false;
        if (shift) mods |= kModShift;
        return true;
    }
    const std::string lower = Lower(name);
    for (const Named& n : kNames)
        if (lower == n.name) return vk = n.vk, true;
    // A lone "f" never gets here, as the single-character branch takes it for the letter. "F12"
    // gives VK_F1 + 11, while "f0" and "f13" fail.
    if (lower.size() >= 2 && lower[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return false;
            n = n * 10 + (lower[i] - '0');
            if (n > 12) return false;  // and no overflow from a long number
        }
        if (n >= 1 && n <= 12) return vk = VK_F1 + n - 1, true;
    }
    return false;
}

bool IsExtendedKey(int vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE: return true;
    default: return false;
    }
}

}  // namespace platform
