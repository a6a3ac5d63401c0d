/*
 * Picks the source of a draw in a fixed order: the test hook, the application, then a local pool
 * seeded with 0.
 */
#include "engine/settings/Random.h"

#include "engine/app/Application.h"
#include "engine/settings/RandomPool.h"

namespace {
RandomHook g_hook = nullptr;

// Draws made before the application exists (tests, start-up) use a pool of their own.
RandomPool* FallbackPool() {
    // Built at the first use and kept for the life of the process.
    static RandomPool* pool = [] {
        RandomPool* p = new RandomPool;
        if (p) p->Seed(0);
        return p;
    }();
    return pool;
}
}  // namespace

void SetRandomHookForTesting(RandomHook hook) { g_hook = hook; }

std::int32_t Random(std::int32_t n) {
    // Only the low 16 bits count: 65541 becomes 5, and 40000 becomes negative and gives 0.
    const std::int16_t count = static_cast<std::int16_t>(n);
    if (g_hook) {
        // The hook is called before the count is checked, so it sees those requests too.
        const std::int32_t drawn = g_hook(n);
        return count <= 0 ? 0 : drawn;
    }
    if (count <= 0) return 0;
    if (g_application) return static_cast<std::int32_t>(g_application->DrawRandom(static_cast<std::uint32_t>(count)));
    RandomPool* pool = FallbackPool();
    return pool ? static_cast<std::int32_t>(pool->Draw(static_cast<std::uint32_t>(count))) : 0;
}
