// The table's sound effects, mono 16-bit WAVE at 22050 Hz, each well under a second:
//   900  chips into the pot: four clinks of clay chips, each a few high partials that die in
//        about 40 ms, over a tick of noise.
//   901  a panel asks the player to act (network play): a soft two-note chime.
//   903  a card dealt: the swish of a card sliding over felt (dull noise, 0.13 s), short enough
//        for a card every few frames.
//   913  the shuffle: a riffle of quickening card clicks, then the bridge as the halves fall
//        together.
#include <cmath>

#include "tools/packmaker/sound/Synth.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {
namespace {

using synth::kRate;
constexpr double kPi = 3.14159265358979323846;

// A one-pole low-pass: strength 0 (none) to just below 1 (very dull).
Pcm LowPass(Pcm sound, double strength) {
    double y = 0;
    for (std::int16_t& s : sound) {
        y = strength * y + (1 - strength) * s;
        s = static_cast<std::int16_t>(y);
    }
    return sound;
}

// A struck partial: a sine that dies away exponentially (time constant `decay` seconds).
Pcm Ping(double hz, double seconds, double volume, double decay) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    Pcm out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<std::int16_t>(32767 * volume * std::exp(-t / decay) * std::sin(2 * kPi * hz * t));
    }
    return out;
}

std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

Pcm Chips() {
    Pcm out = synth::Silence(0.3);
    const double starts[4] = {0.0, 0.045, 0.1, 0.13};
    const double pitch[4] = {1.0, 1.13, 0.94, 1.06};
    const double volume[4] = {0.5, 0.35, 0.4, 0.25};
    for (int i = 0; i < 4; ++i) {
        for (double partial : {3100.0, 4650.0, 6300.0})
            synth::MixInto(out, Ping(partial * pitch[i], 0.08, volume[i] / 3, 0.018), At(starts[i]));
        synth::MixInto(out, LowPass(synth::Noise(0.006, volume[i] * 0.6, 0.0005, 0.004, 11 + i), 0.3), At(starts[i]));
    }
    return out;
}

Pcm Chime() {
    Pcm out = Ping(synth::Note(88), 0.25, 0.35, 0.08);
    synth::MixInto(out, Ping(synth::Note(95), 0.45, 0.3, 0.14), At(0.12));
    return out;
}

Pcm CardDealt() {
    Pcm out = LowPass(synth::Noise(0.13, 0.55, 0.02, 0.09, 5), 0.75);
    synth::MixInto(out, LowPass(synth::Noise(0.012, 0.35, 0.001, 0.01, 6), 0.2), At(0.115));
    return out;
}

Pcm Shuffle() {
    Pcm out = synth::Silence(0.95);
    // The riffle: clicks closing from 28 ms apart to 9 ms apart.
    double t = 0.02, gap = 0.028;
    for (int i = 0; t < 0.62; ++i) {
        const double v = 0.25 + 0.15 * ((i * 7) % 5) / 4.0;
        synth::MixInto(out, LowPass(synth::Noise(0.007, v, 0.0005, 0.006, 100 + i), 0.45), At(t));
        t += gap;
        gap = std::max(0.009, gap * 0.94);
    }
    // The bridge: a dull purr that flutters at 35 Hz and fades.
    Pcm bridge = LowPass(synth::Noise(0.28, 0.4, 0.03, 0.2, 77), 0.8);
    for (std::size_t i = 0; i < bridge.size(); ++i)
        bridge[i] = static_cast<std::int16_t>(bridge[i] * (0.6 + 0.4 * std::sin(2 * kPi * 35 * static_cast<double>(i) / kRate)));
    synth::MixInto(out, bridge, At(0.64));
    return out;
}

}  // namespace

void AddTableSounds(PackWriter& pack, Program) {
    pack.Add("WAVE", 900, EncodeWave(Chips(), kRate));
    pack.Add("WAVE", 901, EncodeWave(Chime(), kRate));
    pack.Add("WAVE", 903, EncodeWave(CardDealt(), kRate));
    pack.Add("WAVE", 913, EncodeWave(Shuffle(), kRate));
}

}  // namespace packmaker
