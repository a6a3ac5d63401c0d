// The back end's audio output stream: every source of the layer (the waveOut voice, the sound
// kit's voices) is mixed into one stereo 16-bit stream at a fixed rate.
//
// Two outputs: SDL2 audio, pulled by SDL's audio thread in real time; or the headless stream,
// consumed in step with the layer's clock (virtual or real) and recorded to the WAV file that
// PLATFORM_AUDIO_CAPTURE names. The headless stream is brought up to the clock lazily, by Pump(),
// which every audio call of the layer makes before it changes a source, so each change lands at
// the right frame of the recording. Frame 0 of the recording is the moment the process started.
// So a headless device's state (a buffer's WHDR_DONE, a voice's end) is brought up to the clock
// by the next audio call of the layer, not by the passing of time alone.
#pragma once

#include <cstdint>
#include <mutex>

namespace platform::audio {

inline constexpr std::uint32_t kMixRate = 22050;

// Adds `frames` stereo frames into `mix` (two accumulators per frame). Runs with the stream's
// lock held.
using RenderProc = void (*)(void* context, std::int32_t* mix, std::uint32_t frames);

// Returns a source id (> 0), or 0 when there is no room.
int Attach(RenderProc render, void* context);
void Detach(int source);
std::uint32_t Rate();
// Headless: renders up to the clock. SDL: nothing (its thread pulls).
void Pump();
// Held while sources render; take it around changes to what a source reads.
std::recursive_mutex& Lock();

// Mixes `frames` frames of every source into interleaved 16-bit stereo (used by the outputs).
void RenderFrames(std::int16_t* out, std::uint32_t frames);

// The outputs.
class Output {
public:
    virtual ~Output() = default;
    virtual void Pump() {}
    // Final flush at process exit.
    virtual void Finish() {}
};
Output* OpenSdlOutput();       // null when SDL audio is not available
Output* OpenHeadlessOutput();  // never null

}  // namespace platform::audio
