// How the roster stores a saved table in a profile's side file without knowing the table: the
// poker layer's saved-table record registers its three operations here.
#pragma once

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

struct SavedGameFormat {
    // The name of the player the saved table belongs to.
    const char* (*playerName)(EngineObject* table);
    // Writes the record at the file's position; false at the first short write.
    bool (*write)(EngineObject* table, HANDLE file);
    // A new record read from the file's position (owned by the caller), null when it is cut short.
    EngineObject* (*read)(HANDLE file);
};

// Null until a format is registered; side files are then neither written nor read.
void SetSavedGameFormat(const SavedGameFormat* format);
const SavedGameFormat* GetSavedGameFormat();
