/*
 * Synthesizes the sample sounds, encodes them as "WAVE" or "CMP " and adds them to a pack under
 * fixed ids. For speech, AddPhrase builds the sound and its mouth steps from the same syllables,
 * and the caller encodes the finished set as "SYNC" once its phrases are filled. The fuzz seeds
 * use the same encoders but go to separate files.
 */
#include "tools/packmaker/sound/SoundContent.h"
#include "tools/packmaker/sound/Synth.h"

namespace packmaker {
namespace {

using synth::Wave;

// The result is a new vector, so a caller may pass the variable it assigns to, as in out =
// Concat({out, ...}).
Pcm Concat(std::initializer_list<Pcm> parts) {
    Pcm out;
    for (const Pcm& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Ten short sounds that are easy to tell apart.
Pcm AltDigitSound(int digit) {
    switch (digit) {
    case 0:  // whistle up
        return synth::Tone(800, 2200, 0.45, Wave::Sine, 0.5, 0.02, 0.08);
    case 1: {  // two-tone chime
        Pcm a = synth::Tone(synth::Note(76), synth::Note(76), 0.25, Wave::Sine, 0.5, 0.005, 0.1);
        return Concat({a, synth::Tone(synth::Note(72), synth::Note(72), 0.35, Wave::Sine, 0.5, 0.005, 0.25)});
    }
    case 2:  // buzzer
        return synth::Tone(110, 110, 0.5, Wave::Square, 0.25, 0.01, 0.05);
    case 3: {  // bell
        Pcm bell = synth::Tone(880, 880, 0.8, Wave::Sine, 0.45, 0.002, 0.75);
        // The higher partial is quieter and ends after 0.5 of the 0.8 seconds, so the bell's tail
        // is the pure 880 Hz tone.
        synth::MixInto(bell, synth::Tone(2217, 2217, 0.5, Wave::Sine, 0.15, 0.002, 0.48));
        return bell;
    }
    case 4: {  // laugh
        Pcm out;
        for (int i = 0; i < 4; ++i) {
            // The pitch falls by 15 Hz a syllable: 220, 205, 190, 175.
            out = Concat({out, synth::Syllable(220 - 15 * i, 0.8, 0.11, 0.6), synth::Silence(0.05)});
        }
        return out;
    }
    case 5: {  // drum
        Pcm drum = synth::Tone(160, 50, 0.3, Wave::Sine, 0.8, 0.001, 0.28);
        synth::MixInto(drum, synth::Noise(0.05, 0.3, 0.001, 0.04, 99));
        return drum;
    }
    case 6: {  // cash register
        Pcm register_ = synth::Noise(0.12, 0.4, 0.002, 0.1, 7);
        // The ring starts 2000 samples in, about 0.09 seconds, just before the noise burst ends.
        synth::MixInto(register_, synth::Tone(1760, 1760, 0.5, Wave::Triangle, 0.4, 0.002, 0.45), 2000);
        return register_;
    }
    case 7:  // boing
        return synth::Tone(600, 120, 0.5, Wave::Triangle, 0.6, 0.005, 0.2);
    case 8: {  // applause
        Pcm out;
        // MixInto grows the empty buffer as claps are added. The i % 3 term makes the gaps uneven,
        // 1700, 1700, then 800 samples, and each clap has its own seed so that no two are alike. A
        // clap lasts 882 samples, so those 800 apart overlap slightly.
        for (int i = 0; i < 12; ++i) synth::MixInto(out, synth::Noise(0.04, 0.5, 0.001, 0.035, 31 + i), i * 1400 + (i % 3) * 300);
        return out;
    }
    default: {  // horn
        Pcm horn = synth::Tone(synth::Note(57), synth::Note(57), 0.6, Wave::Saw, 0.3, 0.03, 0.1);
        synth::MixInto(horn, synth::Tone(synth::Note(64), synth::Note(64), 0.6, Wave::Saw, 0.2, 0.03, 0.1));
        return horn;
    }
    }
}

// Sixteen seconds: a melody over a bass line, I-vi-IV-V twice, at 120 beats a minute.
Pcm CreditsTune() {
    const double beat = 0.5;
    // MIDI note numbers of the chord roots, one for each bar; the bass plays them an octave lower.
    const int chords[4] = {60, 57, 53, 55};
    const int melody[32] = {72, 76, 79, 76, 72, 76, 81, 79, 77, 76, 72, 69, 71, 74, 79, 77,
                            76, 79, 84, 79, 76, 72, 74, 76, 77, 81, 77, 74, 74, 71, 67, 72};
    // The full length is laid down first: 8 bars of 4 beats at half a second. The last note ends
    // before 16 seconds, so mixing never lengthens the tune and a loop restarts on the beat.
    Pcm out = synth::Silence(16.0);
    for (int bar = 0; bar < 8; ++bar) {
        const int root = chords[bar % 4];
        for (int b = 0; b < 4; ++b) {
            // The start comes from the beat number, not from a running sum, so rounding does not
            // build up: beat 1 starts at sample 11025, beat 2 at 22050.
            const auto at = static_cast<std::size_t>((bar * 4 + b) * beat * synth::kRate);
            // Bass and melody peak at 0.3 each, so their sum stays clear of clipping.
            synth::MixInto(out, synth::Tone(synth::Note(root - 12), synth::Note(root - 12), beat * 0.9, Wave::Triangle, 0.3, 0.01, 0.1), at);
            const int note = melody[(bar * 4 + b) % 32];
            synth::MixInto(out, synth::Tone(synth::Note(note), synth::Note(note), beat * 0.8, Wave::Sine, 0.3, 0.01, 0.2), at);
        }
    }
    return out;
}

struct Syl {
    double vowel;    // 0 "oo" (a small mouth) to 1 "ee"/"ah" (wide)
    double seconds;
};

// A phrase's sound and mouth steps from its syllables: an open mouth for each syllable (wider for
// an open vowel), closed between them; the steps last as long as the sound.
void AddPhrase(PackWriter& pack, std::uint16_t soundId, double pitch, const std::vector<Syl>& syllables,
               SyncPhraseSpec& phrase, bool compressed) {
    Pcm sound;
    phrase.soundId = soundId;
    phrase.restCel = 0;
    for (const Syl& s : syllables) {
        // The 0.1 seconds of silence match the 6 ticks of closed mouth below, at 60 ticks a
        // second. Changing one without the other makes the mouth drift from the sound.
        sound = Concat({sound, synth::Syllable(pitch, s.vowel, s.seconds, 0.7), synth::Silence(0.1)});
        // Vowels 0 to 1 map to cels 1 to 4, so a spoken syllable never shows the closed cel 0. A
        // vowel of 0.3 gives 1 + int(1.4) = 2, and 0.25 seconds give int(15.5) = 15 ticks.
        phrase.steps.push_back({static_cast<std::uint16_t>(1 + static_cast<int>(s.vowel * 3 + 0.5)),
                                static_cast<std::uint16_t>(s.seconds * 60 + 0.5)});
        phrase.steps.push_back({0, 6});
    }
    // The samples are at synth::kRate either way; a "CMP " header has no field for the rate, so
    // EncodeCompressed needs sound made at 22050 Hz.
    pack.Add(compressed ? "CMP " : "WAVE", soundId, compressed ? EncodeCompressed(sound) : EncodeWave(sound, synth::kRate));
}

}  // namespace

void AddAltDigitSounds(PackWriter& pack, Program program) {
    const std::uint16_t base = program == Program::Zarn ? 9202 : 202;
    for (int digit = 0; digit < 10; ++digit) {
        // Both sample widths and rates of the format appear.
        const Pcm sound = AltDigitSound(digit);
        // Digit 9 is the one stored with 8 bits; the others have 16.
        pack.Add("WAVE", static_cast<std::uint16_t>(base + digit),
                 digit == 9 ? EncodeWave(sound, synth::kRate, 1, 8) : EncodeWave(sound, synth::kRate));
    }
}

void AddCreditsMusic(PackWriter& pack, Program) { pack.Add("CMP ", 8178, EncodeCompressed(CreditsTune())); }

void AddSpeechSamples(PackWriter& pack, Program) {
    // 1100: three greetings; 1101: a short remark and one without sound; 1102: one long line.
    std::vector<SyncPhraseSpec> greetings(3);
    AddPhrase(pack, 1100, 130, {{0.9, 0.25}, {0.3, 0.3}}, greetings[0], false);
    AddPhrase(pack, 1101, 150, {{0.5, 0.2}, {1.0, 0.35}, {0.2, 0.2}}, greetings[1], true);
    AddPhrase(pack, 1102, 120, {{0.7, 0.4}}, greetings[2], false);
    // Set ids and sound ids are separate: this set plays sounds 1100 to 1102, while set 1101 plays
    // sound 1103.
    pack.Add("SYNC", 1100, EncodeSync(greetings));

    std::vector<SyncPhraseSpec> remarks(2);
    AddPhrase(pack, 1103, 140, {{0.6, 0.15}, {0.6, 0.15}}, remarks[0], true);
    // The mouth moves for 25 ticks without a sound, and the last step closes it.
    remarks[1] = SyncPhraseSpec{0xFFFF, 0xFFFF, {{2, 10}, {1, 10}, {0, 5}}};
    pack.Add("SYNC", 1101, EncodeSync(remarks));

    std::vector<SyncPhraseSpec> line(1);
    AddPhrase(pack, 1104, 125, {{0.8, 0.3}, {0.4, 0.25}, {1.0, 0.4}, {0.5, 0.3}}, line[0], true);
    pack.Add("SYNC", 1102, EncodeSync(line));
}

bool WriteSoundFuzzSeeds(const std::string& folder) {
    const std::string root = folder + "/";
    // Zero attack and release switch the envelope off; 0.01 seconds give 220 samples.
    const Pcm tone = synth::Tone(440, 440, 0.01, Wave::Sine, 0.5, 0, 0);
    bool ok = true;
    // The &= does not short-circuit, so every seed is tried even after one fails.
    ok &= WriteBytes(root + "wave/mono16.wav", EncodeWave(tone, synth::kRate));
    // The rate goes into the header alone; the samples are not resampled.
    ok &= WriteBytes(root + "wave/mono8.wav", EncodeWave(tone, 11025, 1, 8));
    Pcm stereo;
    // The right channel is the left one negated. Tone clips to -32767, so the negated value still
    // fits.
    for (std::int16_t s : tone) stereo.insert(stereo.end(), {s, static_cast<std::int16_t>(-s)});
    ok &= WriteBytes(root + "wave/stereo16.wav", EncodeWave(stereo, 44100, 2));
    ok &= WriteBytes(root + "cmp/tone.cmp", EncodeCompressed(tone));
    // The three phrases cover one with sound and steps, one without steps and one without sound.
    ok &= WriteBytes(root + "sync/phrases.rls",
                     EncodeSync({{1100, 0, {{3, 5}, {7, 2}}}, {500, 0xFFFF, {}}, {0xFFFF, 2, {{1, 1}}}}));
    return ok;
}

}  // namespace packmaker
