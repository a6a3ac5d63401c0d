/*
 * Fetches a font resource and parses it, first under the wanted id and then under the fallback id,
 * and releases each resource right after parsing.
 */
#include "engine/text/FontLoading.h"

#include <initializer_list>

#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"

namespace {
constexpr std::int32_t kFallbackFont = 2;
}

bool LoadFontTable(ResourceLibrary* library, std::int32_t id, FontTable* font, std::int32_t* loadedId) {
    // Set before any check, so the caller reads 2 here even after a failure.
    if (loadedId) *loadedId = kFallbackFont;
    if (!library || !font) return false;
    for (std::int32_t tryId : {id, kFallbackFont}) {
        ResourceHandle* resource = library->Get(kResourceFont, tryId);
        bool found = false;
        if (resource) {
            found = ParseFontTable(static_cast<const std::uint8_t*>(resource->Data()), resource->Size(), font);
            library->Release(resource);
        }
        if (found) {
            if (loadedId) *loadedId = tryId;
            return true;
        }
        // When the wanted id is already 2, this avoids trying it twice.
        if (tryId == kFallbackFont) break;
    }
    return false;
}
