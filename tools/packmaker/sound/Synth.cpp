/*
 * Computes samples one by one: a waveform, noise or pulse value times an envelope and a volume,
 * scaled to 16 bits and clipped. Running phase and noise state are local to a call, so equal
 * arguments give equal samples. MixInto layers finished sounds on one another.
 */
#include "tools/packmaker/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace packmaker::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Needs i < n, as n - i is unsigned. Where attack and release overlap the smaller factor wins, and
// a time of zero skips its ramp and the division.
double Envelope(std::size_t i, std::size_t n, double attack, double release, std::uint32_t rate) {
    const double t = static_cast<double>(i) / rate;
    const double left = static_cast<double>(n - i) / rate;
    double e = 1.0;
    if (attack > 0 && t < attack) e = t / attack;
    if (release > 0 && left < release) e = std::min(e, left / release);
    return e;
}

// The range is symmetric, so a clipped sample can be negated without overflow.
std::int16_t Clip(double v) { return static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0)); }

double Shape(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Square:
        return p < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
        return 2 * p - 1;
    default:
        return std::sin(2 * kPi * p);
    }
}

}  // namespace

Pcm Tone(double fromHz, double toHz, double seconds, Wave wave, double volume, double attack, double release,
         std::uint32_t rate) {
    const auto n = static_cast<std::size_t>(seconds * rate);
    Pcm out(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double f = fromHz + (toHz - fromHz) * static_cast<double>(i) / (n ? n : 1);
        out[i] = Clip(32767 * volume * Envelope(i, n, attack, release, rate) * Shape(wave, phase));
        // Phase counts cycles and is summed step by step. Computing it as f * i / rate would make
        // a glide overshoot its target frequency.
        phase += f / rate;
    }
    return out;
}

Pcm Noise(double seconds, double volume, double attack, double release, std::uint32_t seed, std::uint32_t rate) {
    const auto n = static_cast<std::size_t>(seconds * rate);
    Pcm out(n);
    // A zero state would stay zero through the shifts below, so seed 0 is replaced by 1.
    std::uint32_t x = seed ? seed : 1;
    for (std::size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const double r = static_cast<double>(x) / 4294967295.0 * 2 - 1;
        out[i] = Clip(32767 * volume * Envelope(i, n, attack, release, rate) * r);
    }
    return out;
}

void MixInto(Pcm& a, const Pcm& b, std::size_t at) {
    // A start beyond the end of a leaves silence in the gap.
    if (a.size() < at + b.size()) a.resize(at + b.size(), 0);
    for (std::size_t i = 0; i < b.size(); ++i) a[at + i] = Clip(static_cast<double>(a[at + i]) + b[i]);
}

Pcm Silence(double seconds, std::uint32_t rate) { return Pcm(static_cast<std::size_t>(seconds * rate), 0); }

// Twelve notes double the frequency: note 57 is 220 Hz, note 81 is 880 Hz.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Pcm Syllable(double pitchHz, double vowel, double seconds, double volume, std::uint32_t rate) {
    // Two formants between "oo" and "ee", excited by a pulse train at the pitch.
    const double f1 = 300 + 400 * vowel;
    const double f2 = 900 + 1400 * vowel;
    const auto n = static_cast<std::size_t>(seconds * rate);
    Pcm out(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = phase - std::floor(phase);
        // t restarts at 0 with each pitch period, and the pulse has nearly died away by its end:
        // exp(-8) is about 0.0003.
        const double decay = std::exp(-t * 8);
        // t / pitchHz is the time in seconds since the pulse, so the resonances keep their
        // frequencies whatever the pitch.
        const double s = decay * (std::sin(2 * kPi * f1 * t / pitchHz) + 0.5 * std::sin(2 * kPi * f2 * t / pitchHz));
        // The two sines sum to at most 1.5, so the factor 0.6 keeps the peak under 0.9 at full
        // volume.
        out[i] = Clip(32767 * volume * 0.6 * Envelope(i, n, 0.04, 0.08, rate) * s);
        // The pitch sways by 5 percent three times a second.
        phase += pitchHz * (1.0 + 0.05 * std::sin(static_cast<double>(i) / rate * 2 * kPi * 3)) / rate;
    }
    return out;
}

}  // namespace packmaker::synth
