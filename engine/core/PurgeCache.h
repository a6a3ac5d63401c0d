// Releases unreferenced cached resources of the application's libraries down to a limit.
#pragma once

#include <cstdint>

// A limit of -1 means the memory budget; 0 purges every unreferenced resource. While the limit is
// not 0 each deleted resource is announced to DebugTrace.
void PurgeCache(std::int64_t limit);
