/*
 * Gives each playing sound a channel and keeps three parallel arrays in step: the sample, the
 * driver's handle and the caller's play handle. Play fetches the sample, puts it in a free channel
 * and hands over to the derived class's Start, which may empty the channel again. Each occupied
 * channel owns one reference to its sample, and EmptyChannel gives it back. The lookups turn
 * either kind of handle into a channel for Stop.
 */
#include "engine/sound/SoundChannels.h"

#include <strings.h>

#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/settings/GameClock.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/SoundSample.h"
#include "platform/mmsystem.h"

std::int32_t SoundClockTick() {
    if (g_application && g_application->Clock()) return g_application->Clock()->Now();
    return GameClock::TicksFromMs(timeGetTime());
}

std::int32_t SoundManagerTick() {
    if (g_gameManager) return g_gameManager->GetTick();
    return GameClock::TicksFromMs(timeGetTime());
}

SoundChannels::SoundChannels() {
    RegisterSoundResources();
    char text[32] = "On";
    SettingsStore* settings = SoundSettings();
    if (settings) settings->GetString("Sound", "On", text, sizeof text);
    enabled_ = strcasecmp(text, "On") == 0;
}

SoundChannels::~SoundChannels() = default;

// The reference taken with Get is given back on every path that starts nothing; otherwise it
// passes to the channel.
std::int32_t SoundChannels::Play(std::int32_t id, ResourceLibrary* library, std::int32_t loopCount,
                                 std::int32_t* playHandle, std::int32_t, std::int32_t pan, std::int32_t priority) {
    if (!enabled_ || id == 0) return 0;
    ResourceLibrary* source = library ? library : DefaultResourceLibrary();
    if (!source) return 0;
    ResourceHandle* resource = source->Get(kResourceSound, id);
    if (!resource) return 0;
    auto* sample = dynamic_cast<SoundSample*>(resource);
    if (!sample) {
        source->Release(resource);
        return 0;
    }
    if (sample->Format() == kSoundNotPlayable) {
        sample->Release();
        return 0;
    }
    // Priority, loop count and pan are stored in the sample itself, so channels that hold the same
    // sample share them.
    sample->SetPriority(priority);
    std::int32_t channel = -1;
    for (std::int32_t i = 0; i < kChannels; ++i) {
        if (!sounds_[i]) {
            channel = i;
            break;
        }
    }
    if (channel < 0) {
        sample->Release();
        return 0;
    }
    sample->SetLoopCount(loopCount);
    sample->SetPan(pan);
    // The sample must be in its channel before Start, which takes it from there.
    sounds_[channel] = sample;
    Start(channel, playHandle);
    // Start empties the channel when it drops the sound, so finding the sample still there shows
    // that it was accepted. An end tick of 1150 at clock tick 1000 returns 150.
    if (sounds_[channel] == sample) return sample->EndTick() - SoundClockTick();
    return 0;
}

std::int32_t SoundChannels::FindChannel(const SoundSample* sample) const {
    if (!sample) return -1;
    for (std::int32_t i = 0; i < kChannels; ++i) {
        if (sounds_[i] == sample) return i;
    }
    return -1;
}

std::int32_t SoundChannels::ChannelOfPlayHandle(std::int32_t playHandle) const {
    if (playHandle == 0) return -1;
    for (std::int32_t i = 0; i < kChannels; ++i) {
        if (sounds_[i] && playHandles_[i] == playHandle) return i;
    }
    return -1;
}

void SoundChannels::StopByHandle(std::int32_t playHandle, std::int32_t stopFlag) {
    const std::int32_t channel = ChannelOfPlayHandle(playHandle);
    if (channel >= 0) Stop(channel, stopFlag);
}

void SoundChannels::StopBySampleHandle(std::uint16_t sampleHandle, std::int32_t stopFlag) {
    // Cleared channels and waveOut plays have driver handle 0, so 0 must not match.
    if (sampleHandle == 0) return;
    for (std::int32_t i = 0; i < kChannels; ++i) {
        if (sounds_[i] && driverHandles_[i] == sampleHandle) {
            Stop(i, stopFlag);
            return;
        }
    }
}

SoundSample* SoundChannels::ChannelSound(std::int32_t channel) const {
    return channel >= 0 && channel < kChannels ? sounds_[channel] : nullptr;
}

std::int32_t SoundChannels::ChannelPlayHandle(std::int32_t channel) const {
    return channel >= 0 && channel < kChannels ? playHandles_[channel] : 0;
}

bool SoundChannels::AllChannelsEmpty() const {
    for (SoundSample* s : sounds_) {
        if (s) return false;
    }
    return true;
}

// Any lock on the samples must be dropped before this call, since the reference given back may be
// the last one.
void SoundChannels::EmptyChannel(std::int32_t channel) {
    SoundSample* sample = sounds_[channel];
    sounds_[channel] = nullptr;
    driverHandles_[channel] = 0;
    playHandles_[channel] = 0;
    // Every play took its own reference, so every channel gives its own back, also when another
    // channel still holds the same sample.
    if (sample) sample->Release();
}
