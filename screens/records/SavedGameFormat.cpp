/*
 * Holds the one registered table of saved-table operations, as a borrowed pointer.
 */
#include "screens/records/SavedGameFormat.h"

namespace {
const SavedGameFormat* g_format = nullptr;
}

void SetSavedGameFormat(const SavedGameFormat* format) { g_format = format; }
const SavedGameFormat* GetSavedGameFormat() { return g_format; }
