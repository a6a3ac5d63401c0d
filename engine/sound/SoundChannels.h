// The 16 channels of the mixer: which sample plays on each, the kit's handle of it and the handle
// given to the caller. Nothing plays while the setting "Sound" is not "On".
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class ResourceLibrary;
class SoundSample;

class SoundChannels : public CountedObject {
public:
    static constexpr int kChannels = 16;

    // Reads the setting "Sound" (default "On", any letter case).
    SoundChannels();
    ~SoundChannels() override;

    // Ends the play on a channel (-1: all of them); the stop flag also stops it in the kit.
    virtual void Stop(std::int32_t channel, std::int32_t stopFlag) = 0;
    // The play position in ticks, -1 when no channel has that play handle or the play is over.
    virtual std::int32_t Position(std::int32_t playHandle) = 0;
    // Starts the sample that Play put in the channel.
    virtual void Start(std::int32_t channel, std::int32_t* playHandle) = 0;

    // Plays a sound of the library (null: the default library). Returns the ticks until it ends,
    // 0 when nothing was started. `unused` is not read (effects pass -1).
    std::int32_t Play(std::int32_t id, ResourceLibrary* library, std::int32_t loopCount, std::int32_t* playHandle,
                      std::int32_t unused, std::int32_t pan, std::int32_t priority);

    // 0-15, or -1 when no channel holds the sample.
    std::int32_t FindChannel(const SoundSample* sample) const;
    void StopByHandle(std::int32_t playHandle, std::int32_t stopFlag);
    // For the kit's end-of-sample message: the channel whose sample has that driver handle.
    void StopBySampleHandle(std::uint16_t sampleHandle, std::int32_t stopFlag);

    bool Enabled() const { return enabled_; }
    SoundSample* ChannelSound(std::int32_t channel) const;
    std::int32_t ChannelPlayHandle(std::int32_t channel) const;
    bool AllChannelsEmpty() const;

protected:
    // Clears the channel and gives back the reference that its play took.
    void EmptyChannel(std::int32_t channel);
    // The channel that holds a play handle (0 is nobody's), -1 when none does.
    std::int32_t ChannelOfPlayHandle(std::int32_t playHandle) const;

    SoundSample* sounds_[kChannels] = {};
    std::uint16_t driverHandles_[kChannels] = {};
    std::int32_t playHandles_[kChannels] = {};
    bool enabled_ = true;
    std::int32_t nextPlayHandle_ = 1;
};

// The game clock's current tick (a fresh reading), and the game manager's tick of this pass.
// Without an application or a manager (tools, tests) both read the millisecond timer.
std::int32_t SoundClockTick();
std::int32_t SoundManagerTick();
