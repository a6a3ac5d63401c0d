// Taking a font from a resource library, with the fallback to font 2.
#pragma once

#include <cstdint>

#include "engine/text/FontTable.h"

class ResourceLibrary;

// The "FONT" resource of that id from the library, or font 2 when it is missing or damaged;
// the id that was read goes to loadedId. False when font 2 cannot be had either.
bool LoadFontTable(ResourceLibrary* library, std::int32_t id, FontTable* font, std::int32_t* loadedId);
