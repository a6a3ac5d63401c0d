/*
 * Remembers the settings of one sound and passes them to the current mixer, keeping the play
 * handle so that the next play or Stop can end it. Without a mixer nothing plays, but a script is
 * still scheduled.
 */
#include "engine/sound/SoundEffect.h"

#include "engine/resource/ResourceLibrary.h"
#include "engine/script/Script.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundOptions.h"

namespace {

bool g_soundsOn = true;

SoundMixer* Mixer() { return SoundMixer::Current(); }

// A program's own callback, when set, replaces the global switch.
bool EffectsOn() {
    const SoundProgramOptions& options = SoundOptions();
    return options.soundEffectsOn ? options.soundEffectsOn() : g_soundsOn;
}

}  // namespace

void SetSoundsOn(bool on) { g_soundsOn = on; }
bool SoundsOn() { return g_soundsOn; }

SoundEffect::SoundEffect(ResourceLibrary* library) : library_(library ? library : DefaultResourceLibrary()) {}

SoundEffect::~SoundEffect() = default;

std::int32_t SoundEffect::Play(std::int32_t id, std::int32_t, Script* script, std::int32_t pan) {
    if (id != -1) soundId_ = id;
    if (pan != -1) pan_ = pan;
    std::int32_t ticks = 0;
    SoundMixer* mixer = Mixer();
    if (mixer && (EffectsOn() || priority_)) {
        mixer->StopByHandle(playHandle_, 1);
        ticks = mixer->Play(soundId_, library_, loopCount_, &playHandle_, -1, pan_, priority_);
    }
    // Adds the clock's lead over the manager's tick: manager 100, clock 103 and a sound of 50
    // ticks give 53.
    if (script) script->AdvanceAfter(SoundClockTick() - SoundManagerTick() + ticks);
    loopCount_ = 0;
    return ticks;
}

void SoundEffect::Stop() {
    SoundMixer* mixer = Mixer();
    if (mixer) mixer->StopByHandle(playHandle_, 1);
    playHandle_ = 0;
}
