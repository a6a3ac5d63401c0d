// The layer's own rand/srand: the linear congruential sequence
//   next = next * 1103515245 + 12345 (32-bit unsigned), result (next / 65536) % 32768,
// starting from seed 1, the same on every machine (peers must shuffle alike).
#include <atomic>
#include <ctime>

#include "platform/src/internal/Internal.h"
#include "platform/win32.h"

namespace {
std::atomic<std::uint32_t> next{1};
}

PLATFORM_API void PlatformSrand(unsigned int seed) { next.store(static_cast<std::uint32_t>(seed)); }

PLATFORM_API int PlatformRand() {
    std::uint32_t cur = next.load();
    std::uint32_t upd = 0;
    do {
        upd = cur * 1103515245u + 12345u;
    } while (!next.compare_exchange_weak(cur, upd));
    return static_cast<int>((upd / 65536u) % 32768u);
}

PLATFORM_API std::uint32_t PlatformTime() {
    if (platform::ClockIsVirtual()) return PLATFORM_VIRTUAL_EPOCH + platform::ElapsedMs() / 1000u;
    return static_cast<std::uint32_t>(std::time(nullptr));
}
