/*
 * Turns 16-bit samples into 4-bit codes and back. Decode and Encode both pass each code through
 * Apply, which moves the predictor and the step, so the two sides follow the same path. That state
 * outlives a call, and a sound can be decoded in pieces, even when a piece ends in the middle of a
 * byte. Init leaves the buffers and their positions alone.
 */
#include "engine/sound/AdpcmCodec.h"

namespace {

// Codes of small size lower the step index by one and large ones raise it by up to 8; the sign bit
// makes no difference, so both halves are equal.
const std::int8_t kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

// Indexed by stepIndex, which Apply holds within 0 to 88.
const std::int16_t kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

std::int16_t Clamp16(std::int32_t v) {
    return static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// Applies one nibble to the predictor and the step.
void Apply(AdpcmCodec& s, std::uint8_t nibble) {
    // The eighth of a step is added for every code, and each shift truncates by itself. Step 7
    // with nibble 5 gives 0 + 7 + 1 = 8, and the index rises by 4, from step 7 to step 11.
    std::int32_t diff = s.step >> 3;
    if (nibble & 4) diff += s.step;
    if (nibble & 2) diff += s.step >> 1;
    if (nibble & 1) diff += s.step >> 2;
    if (nibble & 8) diff = -diff;
    s.predictor = Clamp16(s.predictor + diff);
    s.stepIndex += kIndexTable[nibble];
    if (s.stepIndex < 0) s.stepIndex = 0;
    if (s.stepIndex > 88) s.stepIndex = 88;
    s.step = kStepTable[s.stepIndex];
}

}  // namespace

void AdpcmCodec::Init(AdpcmCodec& state, std::int32_t outputWidth) {
    state.predictor = 0;
    state.stepIndex = 0;
    state.step = 7;
    state.nibbleCount = 0;
    state.outputWidth = outputWidth;
}

bool AdpcmCodec::Decode(AdpcmCodec& s, std::uint32_t outputBytes) {
    const std::uint32_t width = s.outputWidth == 8 ? 1 : 2;
    const std::uint32_t samples = outputBytes / width;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Checked before a nibble is taken, so a full output uses up no input.
        if (s.outputPosition + width > s.outputSize) return false;
        std::uint8_t nibble;
        // An even count takes a new byte and its low half; an odd count takes the high half of the
        // byte kept in the state.
        if ((s.nibbleCount & 1) == 0) {
            if (s.inputPosition >= s.inputSize) return false;
            s.currentByte = s.input[s.inputPosition++];
            nibble = s.currentByte & 0x0F;
        } else {
            nibble = s.currentByte >> 4;
        }
        ++s.nibbleCount;
        Apply(s, nibble);
        const auto value = static_cast<std::uint16_t>(s.predictor);
        if (width == 1) {
            // Shifts signed samples to unsigned bytes: -32768 becomes 0, 0 becomes 128 and 32767
            // becomes 255.
            s.output[s.outputPosition++] = static_cast<std::uint8_t>((value >> 8) + 128);
        } else {
            s.output[s.outputPosition++] = static_cast<std::uint8_t>(value);
            s.output[s.outputPosition++] = static_cast<std::uint8_t>(value >> 8);
        }
    }
    return true;
}

bool AdpcmCodec::Encode(AdpcmCodec& s, const std::int16_t* samples, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        // The code is found by comparing the difference with the step, its half and its quarter.
        // From predictor 0 and step 7, sample 10 gives 4, then 2 with nothing left over, so nibble
        // 6, which Apply turns back into exactly 10.
        std::int32_t diff = samples[i] - s.predictor;
        std::uint8_t nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        std::int32_t step = s.step;
        if (diff >= step) {
            nibble |= 4;
            diff -= step;
        }
        step >>= 1;
        if (diff >= step) {
            nibble |= 2;
            diff -= step;
        }
        step >>= 1;
        if (diff >= step) nibble |= 1;
        // The decoder's own arithmetic keeps both sides in step.
        Apply(s, nibble);
        if ((s.nibbleCount & 1) == 0) {
            if (s.outputPosition >= s.outputSize) return false;
            // Plain assignment clears the high half, which the next nibble is then OR-ed into; the
            // position moves on only after that.
            s.output[s.outputPosition] = nibble;
        } else {
            s.output[s.outputPosition++] |= static_cast<std::uint8_t>(nibble << 4);
        }
        ++s.nibbleCount;
    }
    // A last odd nibble completes its byte.
    if (s.nibbleCount & 1) {
        // The high half stays 0 and would decode as one more sample, so the reader must limit the
        // output by the true sample count.
        ++s.outputPosition;
        ++s.nibbleCount;
    }
    return true;
}
