#include "engine/settings/GameClock.h"

#include "platform/mmsystem.h"

// The constructor reads the timer itself: a subclass's ReadMs is not in force yet.
GameClock::GameClock() {
    lastMs_ = timeGetTime();
    lastTick_ = TicksFromMs(lastMs_);
}

std::uint32_t GameClock::ReadMs() { return timeGetTime(); }

std::int32_t GameClock::TicksFromMs(std::uint64_t ms) { return static_cast<std::int32_t>(ms * 3u / 50u); }

std::uint64_t GameClock::Extend(std::uint32_t ms) {
    // The millisecond counter wraps after about 49.7 days; count the wraps so ticks keep rising.
    if (ms < lastMs_ && lastMs_ - ms > 0x80000000u) ++wraps_;
    return (wraps_ << 32) | ms;
}

std::int32_t GameClock::Now() {
    const std::uint32_t ms = ReadMs();
    const std::uint64_t extended = Extend(ms);
    lastMs_ = ms;
    lastTick_ = TicksFromMs(extended);
    return lastTick_;
}
