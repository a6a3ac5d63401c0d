// A few sound generators for the sample packs: tones with envelopes, noise, sweeps and a small
// sequencer for the credits tune. Everything is deterministic.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/packmaker/lib/SoundFormats.h"

namespace packmaker::synth {

constexpr std::uint32_t kRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw };

// A tone gliding from one frequency to another, shaped by attack and release times (seconds).
Pcm Tone(double fromHz, double toHz, double seconds, Wave wave, double volume, double attack, double release,
         std::uint32_t rate = kRate);
// Noise from a fixed seed, with the same envelope.
Pcm Noise(double seconds, double volume, double attack, double release, std::uint32_t seed, std::uint32_t rate = kRate);
// Adds b into a from sample `at` on, growing a when needed (clipped to 16 bits).
void MixInto(Pcm& a, const Pcm& b, std::size_t at = 0);
Pcm Silence(double seconds, std::uint32_t rate = kRate);
// Equal-tempered frequency of a MIDI note number (69 = 440 Hz).
double Note(int midi);
// A voiced "syllable": a buzz through two resonances, for the speech samples.
Pcm Syllable(double pitchHz, double vowel, double seconds, double volume, std::uint32_t rate = kRate);

}  // namespace packmaker::synth
