// "CMP " sounds (IMA ADPCM) in both programs' readings of the header.
#include <cstddef>
#include <cstdint>

#include "engine/core/MemoryBlock.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/SoundSample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0x7FFFFFFF || size == 0) return 0;
    SoundProgramOptions options;
    options.compressedSizeFromHeader = (data[0] & 1) != 0;  // the client reads the size it states
    SetSoundProgramOptions(options);
    CompressedSound sound(0, nullptr);
    sound.Decode(data, static_cast<std::uint32_t>(size));
    if (sound.Format() == kSoundNotPlayable) return 0;
    const auto* pcm = static_cast<const volatile std::uint8_t*>(sound.Samples()->Lock());
    std::uint32_t sum = 0;
    const std::uint32_t bytes = sound.Count() * sound.FrameBytes();
    for (std::uint32_t i = 0; i < bytes; ++i) sum += pcm[i];
    sound.Samples()->Unlock();
    return static_cast<int>(sum & 0);
}
