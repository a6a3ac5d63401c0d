// INI files: parse, change one thing (set a key, delete a key or a section), write, parse again.
// Nothing that was not changed is lost or altered; a text that is not changed is written back
// byte for byte; a key that was set reads back.
//
// Input: an operation byte ('k' deletes the key, 'd' the section, anything else sets the key),
// then section, key and value each ending in NUL, then the file's text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/src/kernel/ProfileFile.h"

namespace {

using platform::ProfileFile;

// Names match ignoring ASCII case.
std::string Fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// What a reader sees: every key of every section (the first of duplicates), by folded names.
std::map<std::pair<std::string, std::string>, std::string> Everything(const ProfileFile& file) {
    std::map<std::pair<std::string, std::string>, std::string> all;
    for (const std::string& section : file.SectionNames()) {
        for (const std::string& key : file.KeyNames(section)) {
            std::string value;
            if (!file.Value(section, key, value)) __builtin_trap();
            all.emplace(std::make_pair(Fold(section), Fold(key)), value);
        }
    }
    return all;
}

bool Next(std::string_view& rest, std::string_view& field) {
    const std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) return false;
    field = rest.substr(0, nul);
    rest.remove_prefix(nul + 1);
    return true;
}

// Names that the file format can hold as written: a key is not a section, comment or assignment
// (nor starts with a byte-order mark, which a line may carry), a section name ends at its
// bracket; neither can hold a line break.
bool Plain(std::string_view name, bool section) {
    name = Trim(name);
    if (name.empty() && !section) return false;
    for (char c : name)
        if (c == '\r' || c == '\n' || (section ? c == ']' : c == '=')) return false;
    if (!section && (name[0] == '[' || name[0] == ';' || name.substr(0, 3) == "\xEF\xBB\xBF")) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || size > (1u << 20)) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char op = static_cast<char>(data[0]);
    std::string_view section, key, value;
    if (!Next(rest, section) || !Next(rest, key) || !Next(rest, value)) return 0;
    const std::string text(rest);

    ProfileFile file(text);
    if (file.Text() != text) __builtin_trap();  // read and written back unchanged
    const auto before = Everything(file);

    bool changed = false;
    if (op == 'k') changed = file.DeleteKey(section, key);
    else if (op == 'd') changed = file.DeleteSection(section);
    else changed = file.Set(section, key, value);
    const std::string written = file.Text();
    if (!changed && written != text) __builtin_trap();

    const ProfileFile again(written);
    if (again.Text() != written) __builtin_trap();
    const auto after = Everything(again);
    const std::string foldedSection = Fold(Trim(section));
    // A written key's line breaks become blanks (so it cannot add lines), which then trim away.
    std::string writtenKey(key);
    if (op != 'k')
        for (char& c : writtenKey)
            if (c == '\r' || c == '\n') c = ' ';
    const std::string foldedKey = Fold(Trim(writtenKey));
    for (const auto& [name, old] : before) {
        const bool touched = name.first == foldedSection && (op == 'd' || name.second == foldedKey);
        if (touched) continue;
        const auto now = after.find(name);
        if (now == after.end() || now->second != old) __builtin_trap();
    }
    if (op != 'k' && op != 'd' && Plain(section, true) && Plain(key, false)) {
        std::string got;
        if (!again.Value(section, key, got)) __builtin_trap();
    }
    return 0;
}
