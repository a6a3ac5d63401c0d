// The validation library's one entry (libkvtvalid.so).
#include "platform/gaming.h"
#include "platform/gaming/Validation.h"

// Exports gaming::Validate under a plain C name that programs can look up, returning its result
// unchanged.
GAMING_API int KVTValidate(const char* gameName, char* block, int* a, int* b, const char* folder, const char* relaunch,
                           HWND window) {
    return gaming::Validate(gameName, block, a, b, folder, relaunch);
}
