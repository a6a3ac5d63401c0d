// IMA ADPCM (IMA/DVI, 4 bits per sample, mono): the decoder of "CMP " sounds and its encoder.
#pragma once

#include <cstdint>

struct AdpcmCodec {
    const std::uint8_t* input = nullptr;
    std::uint32_t inputSize = 0;
    std::uint32_t inputPosition = 0;
    std::uint8_t* output = nullptr;
    std::uint32_t outputSize = 0;
    std::uint32_t outputPosition = 0;
    std::int16_t predictor = 0;
    std::int32_t stepIndex = 0;
    std::int32_t step = 7;
    std::int32_t nibbleCount = 0;
    std::uint8_t currentByte = 0;
    std::int32_t outputWidth = 16;  // 16: signed little-endian; 8: high byte + 128

    // Predictor 0, step index 0, step 7, nibble count 0; the buffers are set by the caller.
    static void Init(AdpcmCodec& state, std::int32_t outputWidth);
    // Decodes outputBytes / 2 samples (16-bit output) or outputBytes samples (8-bit output).
    // Returns false, having written what it could, when the input or output runs out.
    static bool Decode(AdpcmCodec& state, std::uint32_t outputBytes);
    // Encodes 16-bit samples into nibbles (the first of a pair in the low nibble) at the output
    // position; the state's input is not used. Returns false when the output runs out.
    static bool Encode(AdpcmCodec& state, const std::int16_t* samples, std::uint32_t count);
};
