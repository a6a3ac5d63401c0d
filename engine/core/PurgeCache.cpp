/*
 * Walks the application's libraries in list order and asks each to purge, until the allocator's
 * running total is within the limit.
 */
#include "engine/core/PurgeCache.h"

#include "engine/app/Application.h"
#include "engine/core/Memory.h"
#include "engine/core/PointerArray.h"
#include "engine/resource/ResourceLibrary.h"

void PurgeCache(std::int64_t limit) {
    if (limit == -1) limit = MemBudget();
    if (!g_application || !g_application->Libraries()) return;
    PointerArray* libraries = g_application->Libraries();
    const bool announce = limit != 0;
    for (std::int32_t i = 0; i < libraries->Count(); ++i) {
        // Checked before each library, so later ones keep their cached resources once earlier ones
        // have released enough.
        if (MemRunningTotal() <= limit) break;
        auto* library = static_cast<ResourceLibrary*>(libraries->At(i));
        if (!library) continue;
        // The library announces each resource it deletes ("Purging a resource.\n") when asked.
        library->Purge(limit, announce);
    }
}
