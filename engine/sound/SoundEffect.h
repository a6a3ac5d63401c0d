// A handle for playing sounds: one sound id at a time; a new play stops the previous sound first,
// and a script can be woken on the pass at which the sound ends.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class ResourceLibrary;
class Script;

// The switch from the setting "Sounds" (default 1): off silences ordinary effects, not priority
// ones. The game manager loads it and the controls dialog changes it.
void SetSoundsOn(bool on);
bool SoundsOn();

class SoundEffect : public EngineObject {
public:
    // Null: the application's default library.
    explicit SoundEffect(ResourceLibrary* library = nullptr);
    ~SoundEffect() override;

    // Plays the sound (id -1: the effect's own; pan -1: its own) and returns the ticks until it
    // ends, 0 when nothing played. A script given is woken on the pass at which the sound ends,
    // or on the next pass when nothing played. The loop count applies to this play only.
    std::int32_t Play(std::int32_t id = -1, std::int32_t unused = 0, Script* script = nullptr, std::int32_t pan = -1);
    // Stops the sound and forgets it.
    void Stop();
    // Loops of the next play only: 0 plays once, -1 without end.
    void SetLoopCount(std::int32_t loops) { loopCount_ = loops; }
    void SetPriority(bool priority) { priority_ = priority ? 1 : 0; }
    bool IsPriority() const { return priority_ != 0; }
    void SetSound(std::int32_t id) { soundId_ = id; }
    void SetPan(std::int32_t pan) { pan_ = pan; }

    std::int32_t SoundId() const { return soundId_; }
    std::int32_t PlayHandle() const { return playHandle_; }
    std::int32_t LoopCount() const { return loopCount_; }
    std::int32_t PanValue() const { return pan_; }
    ResourceLibrary* Library() const { return library_; }

private:
    std::int32_t priority_ = 0;
    std::int32_t soundId_ = -1;
    ResourceLibrary* library_ = nullptr;
    std::int32_t loopCount_ = 0;
    std::int32_t playHandle_ = 0;
    std::int32_t pan_ = -1;
};
