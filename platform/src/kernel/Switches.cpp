// The layer's own configuration: PLATFORM_* environment variables.
#include <cstdlib>
#include <cstring>

#include "platform/src/internal/Internal.h"

namespace platform {

std::string Switch(const char* name) {
    if (!name || !*name) return {};
    std::string full = std::strncmp(name, "PLATFORM_", 9) == 0 ? std::string(name) : "PLATFORM_" + std::string(name);
    const char* value = std::getenv(full.c_str());
    return value ? std::string(value) : std::string();
}

}  // namespace platform
