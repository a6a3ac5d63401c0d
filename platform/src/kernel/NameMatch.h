// File names compared the Windows way: letter case ignored (ASCII), "*" and "?" wildcards.
#pragma once

#include <string_view>

namespace platform {

bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// "*" matches any run of characters, "?" one character; a trailing ".*" also matches a name
// without a dot ("*.*" matches every name) and a trailing "." matches only names without one.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
