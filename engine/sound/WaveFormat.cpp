/*
 * Finds the format and data chunks of a WAVE sound held in memory and works out its frame layout.
 * Read goes through the chunks in file order, because the search for the data chunk starts where
 * the format chunk ends. ReadWaveLayout passes the result on only when every check held, and a
 * zeroed layout otherwise.
 */
#include "engine/sound/WaveFormat.h"

#include "platform/mmsystem.h"

namespace {

std::uint16_t Le16(const char* p) {
    // Plain char may be signed, and a byte of 0x80 or more would then spread its sign into the
    // upper bits.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

std::uint32_t Le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8) |
           (static_cast<std::uint32_t>(u[2]) << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

// Rates other than the three are played at the nearest one below (11025 at the least).
std::uint16_t StandardRate(std::uint32_t samplesPerSecond) {
    const auto rate = static_cast<std::uint16_t>(samplesPerSecond);
    if (rate == 11025 || rate == 22050 || rate == 44100) return rate;
    // A rate of 32000 gives 22050, and 8000 gives 11025.
    if (rate >= 44100) return 44100;
    if (rate >= 22050) return 22050;
    return 11025;
}

// Must agree with SoundSample::FrameBytes, because SetSamples checks the same count again with
// that one.
std::uint32_t FrameBytes(std::int32_t format) { return format == 1 ? 1 : format == 2 || format == 3 ? 2 : format == 4 ? 4 : 0; }

// Closes the memory file whichever way reading ends.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* bytes, std::uint32_t size) {
        MMIOINFO info{};
        // Makes mmio read from the buffer instead of a file, which is why the open call passes no
        // file name.
        info.fccIOProc = FOURCC_MEM;
        info.pchBuffer = const_cast<char*>(reinterpret_cast<const char*>(bytes));
        info.cchBuffer = static_cast<LONG>(size);
        // The buffer length is a signed LONG, so a larger size would turn negative. On refusal the
        // handle stays null.
        if (bytes && size > 0 && size <= 0x7FFFFFFFu) handle_ = mmioOpenA(nullptr, &info, MMIO_READ);
    }
    ~MemoryFile() {
        if (handle_) mmioClose(handle_, 0);
    }
    HMMIO Handle() const { return handle_; }

private:
    HMMIO handle_ = nullptr;
};

bool Read(const std::uint8_t* bytes, std::uint32_t size, WaveLayout& out) {
    MemoryFile file(bytes, size);
    HMMIO h = file.Handle();
    if (!h) return false;
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) return false;
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(h, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || chunk.cksize < 16) return false;
    char fmt[16];
    if (mmioRead(h, fmt, 16) != 16) return false;
    // The format tag is not looked at.
    const std::uint16_t channels = Le16(fmt + 2);
    const std::uint32_t samplesPerSecond = Le32(fmt + 4);
    const std::uint16_t blockAlign = Le16(fmt + 12);
    const std::uint16_t bitsPerSample = Le16(fmt + 14);

    std::int32_t format = 0;
    // This choice from the block alignment lasts only when the sample width is neither 8 nor 16
    // bits; those two widths replace it below.
    if (channels == 1 && blockAlign == 1) format = 1;
    else if (channels == 1 && blockAlign == 2) format = 3;
    else if (channels == 2 && blockAlign == 2) format = 2;
    else if (channels == 2 && blockAlign == 4) format = 4;

    // Moves to the end of the format chunk, past anything it holds after the 16 bytes read.
    if (mmioAscend(h, &chunk, 0) != MMSYSERR_NOERROR) return false;
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(h, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    const std::uint32_t bytesOfData = chunk.cksize;
    // The sum is taken in 64 bits, since a large stated size could wrap around in 32 bits and seem
    // to fit.
    if (bytesOfData == 0 || static_cast<std::uint64_t>(chunk.dwDataOffset) + bytesOfData > size) return false;

    // Only mono and stereo sounds are played.
    if (channels != 1 && channels != 2) return false;
    std::uint32_t count = bytesOfData;
    if (bitsPerSample == 8) {
        format = channels == 2 ? 2 : 1;
        count = channels == 2 ? bytesOfData / 2 : bytesOfData;
    } else if (bitsPerSample == 16) {
        format = channels == 2 ? 4 : 3;
        // Bytes short of a whole frame are left out: 1003 bytes of 16-bit stereo give 250 frames.
        count = channels == 2 ? bytesOfData / 4 : bytesOfData / 2;
    }
    // Another sample width keeps the layout of the block alignment with one frame per byte: the
    // frames must still fit in the data.
    if (format == 0 || count == 0 || static_cast<std::uint64_t>(count) * FrameBytes(format) > bytesOfData) return false;
    out.format = format;
    out.rate = StandardRate(samplesPerSecond);
    out.count = count;
    out.dataOffset = chunk.dwDataOffset;
    out.dataBytes = bytesOfData;
    return true;
}

}  // namespace

bool ReadWaveLayout(const std::uint8_t* bytes, std::uint32_t size, WaveLayout* layout) {
    WaveLayout found;
    const bool ok = Read(bytes, size, found);
    if (layout) *layout = ok ? found : WaveLayout{};
    return ok;
}
