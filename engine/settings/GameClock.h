// Ticks of 1/60 second from the multimedia millisecond timer.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class Clock : public CountedObject {
public:
    Clock() = default;
    ~Clock() override = default;
    virtual std::int32_t Now() = 0;
};

class GameClock : public Clock {
public:
    GameClock();
    ~GameClock() override = default;

    // Milliseconds x 3 / 50, truncated, without 32-bit overflow. Ticks never run backwards when
    // the millisecond counter wraps.
    std::int32_t Now() override;

    // The tick for a millisecond count (no state).
    static std::int32_t TicksFromMs(std::uint64_t ms);

    std::int32_t LastTick() const { return lastTick_; }
    std::uint32_t LastMs() const { return lastMs_; }

protected:
    // The millisecond counter (timeGetTime).
    virtual std::uint32_t ReadMs();

private:
    std::uint64_t Extend(std::uint32_t ms);

    std::int32_t lastTick_ = 0;
    std::uint32_t lastMs_ = 0;
    std::uint64_t wraps_ = 0;
};
