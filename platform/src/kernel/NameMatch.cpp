/*
 * Compares names and matches wildcards, ignoring ASCII case. WildcardMatch settles the special dot
 * endings first and leaves the rest to PlainMatch, which backtracks without recursion.
 */
#include "platform/src/kernel/NameMatch.h"

namespace platform {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool PlainMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the latest star, at first matching nothing. Earlier stars need no retry,
            // since a later one can absorb any extra characters.
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the star takes one more character and matching resumes behind it:
            // "*ab" on "aab" fails at the second "a", restarts from there and succeeds.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    bool hasDot = name.find('.') != std::string_view::npos;
    // For a dotless name the ending is dropped, so "a.*" matches "a"; otherwise the full pattern
    // is tried below.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot &&
        PlainMatch(pattern.substr(0, pattern.size() - 2), name))
        return true;
    // The dot is cut off before matching, so "*." accepts "readme" but not "a.txt". A pattern
    // ending in two dots is matched literally instead.
    if (pattern.size() >= 2 && pattern.back() == '.' && pattern[pattern.size() - 2] != '.')
        return !hasDot && PlainMatch(pattern.substr(0, pattern.size() - 1), name);
    return PlainMatch(pattern, name);
}

}  // namespace platform
