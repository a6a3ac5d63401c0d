/*
 * Reads an AVI file into memory and walks its RIFF chunks through the mmio calls. ParseAviMovie
 * goes through them in file order: the main header, the stream lists until one holds video, then
 * the frame list. ReadVideoFormat must succeed before ReadFrames runs, because the frame size test
 * needs width and height. Frames are kept as offsets into movie.bytes rather than copies, so the
 * bytes must stay unchanged while the frames are in use.
 */
#include "platform/src/mm/AviFile.h"

#include <fstream>
#include <iterator>

#include "platform/mmsystem.h"

namespace platform {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Closes the mmio handle on every way out of ParseAviMovie. The bytes must outlive it.
class Riff {
public:
    explicit Riff(std::vector<std::uint8_t>& bytes) {
        MMIOINFO info{};
        info.fccIOProc = FOURCC_MEM;
        info.pchBuffer = reinterpret_cast<char*>(bytes.data());
        info.cchBuffer = static_cast<LONG>(bytes.size());
        // cchBuffer is a signed 32-bit count, so a larger buffer, like an empty one, leaves h_
        // null and the parse fails.
        if (!bytes.empty() && bytes.size() <= 0x7FFFFFFFu) h_ = mmioOpenA(nullptr, &info, MMIO_READ);
    }
    ~Riff() {
        if (h_) mmioClose(h_, 0);
    }
    HMMIO h_ = nullptr;
};

// Lists inside "movi" go no deeper than this ("rec " lists are one level); a file nested deeper
// is damaged, and reading it must not take the stack with it.
constexpr int kMaxNesting = 16;
// What the format header ("strf") can hold that is read: the header and a 256-colour table.
constexpr std::uint32_t kMaxFormatBytes = 40 + 4 * 256 + 1024;

// mmioDescend, then the chunk must lie within its parent (or the file): every size that the rest
// trusts is checked here, before anything is read or allocated from it.
bool Descend(HMMIO h, MMCKINFO& ck, const MMCKINFO* parent, UINT flags, std::uint64_t fileSize) {
    if (mmioDescend(h, &ck, parent, flags) != 0) return false;
    std::uint64_t end = fileSize;
    if (parent) {
        const std::uint64_t parentEnd = static_cast<std::uint64_t>(parent->dwDataOffset) + parent->cksize;
        if (parentEnd < end) end = parentEnd;
    }
    // The sum is taken in 64 bits: an offset of 0xFFFFFFF0 with size 0x20 would otherwise wrap to
    // 0x10 and pass.
    return static_cast<std::uint64_t>(ck.dwDataOffset) + ck.cksize <= end;
}

// True with video false means a stream of another type, so the caller goes on to the next; false
// ends the parse.
bool ReadVideoFormat(HMMIO h, const MMCKINFO& strl, AviMovie& movie, bool& video) {
    const std::uint64_t fileSize = movie.bytes.size();
    MMCKINFO ck{};
    ck.ckid = mmioFOURCC('s', 't', 'r', 'h');
    if (!Descend(h, ck, &strl, MMIO_FINDCHUNK, fileSize) || ck.cksize < 8) return false;
    std::uint8_t strh[8];
    if (mmioRead(h, reinterpret_cast<char*>(strh), 8) != 8) return false;
    video = Le32(strh) == mmioFOURCC('v', 'i', 'd', 's');
    if (!video) return true;
    mmioAscend(h, &ck, 0);
    ck.ckid = mmioFOURCC('s', 't', 'r', 'f');
    if (!Descend(h, ck, &strl, MMIO_FINDCHUNK, fileSize) || ck.cksize < 40) return false;
    std::uint8_t strf[kMaxFormatBytes];
    const std::uint32_t length = ck.cksize < kMaxFormatBytes ? ck.cksize : kMaxFormatBytes;
    if (mmioRead(h, reinterpret_cast<char*>(strf), static_cast<LONG>(length)) != static_cast<LONG>(length)) return false;
    const auto width = static_cast<std::int32_t>(Le32(&strf[4]));
    const auto height = static_cast<std::int32_t>(Le32(&strf[8]));
    const std::uint16_t bits = Le16(&strf[14]);
    const std::uint32_t compression = Le32(&strf[16]);
    std::uint32_t colours = Le32(&strf[32]);
    // For 8-bit video a count of 0 means the full table of 256.
    if (colours == 0) colours = 256;
    const std::uint32_t headerSize = Le32(&strf[0]);
    // Draw counts on bottom-up rows, so a negative height is refused. The 4096 limits keep the
    // frame size at 16,777,216 bytes or less, and the last test keeps palette reads inside what
    // was read: header 40 with 256 colours needs 1064 bytes.
    if (bits != 8 || compression != BI_RGB || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        colours > 256 || headerSize < 40 || headerSize + 4ull * colours > length) {
        return false;
    }
    movie.width = width;
    movie.height = height;
    movie.colours = static_cast<int>(colours);
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::uint8_t* q = &strf[headerSize + 4 * i];
        movie.palette[i] = RGBQUAD{q[0], q[1], q[2], 0};
    }
    return true;
}

// The video frames of "movi" (also inside "rec " lists), in order. False for a damaged list.
bool ReadFrames(HMMIO h, const MMCKINFO& list, AviMovie& movie, int depth) {
    if (depth > kMaxNesting) return false;
    // A 5 by 3 movie has a stride of 8 and needs 24 bytes.
    const std::uint32_t needed = movie.Stride() * static_cast<std::uint32_t>(movie.height);
    MMCKINFO ck{};
    for (;;) {
        if (mmioDescend(h, &ck, &list, 0) != 0) return true;  // the end of the list
        // The outermost list was checked against the file, so staying inside the parent keeps the
        // chunk inside the file too.
        if (static_cast<std::uint64_t>(ck.dwDataOffset) + ck.cksize >
            static_cast<std::uint64_t>(list.dwDataOffset) + list.cksize) {
            return false;
        }
        if (ck.ckid == FOURCC_LIST) {
            if (ck.cksize < 4 || !ReadFrames(h, ck, movie, depth + 1)) return false;
        } else {
            const std::uint32_t id = ck.ckid;
            // "00db" or "00dc": the format says the pixels are uncompressed either way.
            const bool videoChunk = (id & 0xFFFF) == ('0' | ('0' << 8)) && ((id >> 16) == ('d' | ('b' << 8)) || (id >> 16) == ('d' | ('c' << 8)));
            // Draw reads a whole picture from the offset, so a shorter chunk gives no frame.
            if (videoChunk && ck.cksize >= needed) movie.frames.push_back({ck.dwDataOffset, ck.cksize});
        }
        if (mmioAscend(h, &ck, 0) != 0) return true;
    }
}

}  // namespace

// missing tells a file that could not be opened from one that was read but refused; Open turns the
// two into different error codes.
bool ReadAviMovie(const std::string& hostPath, AviMovie& movie, bool* missing) {
    if (missing) *missing = false;
    std::ifstream in(hostPath, std::ios::binary);
    if (hostPath.empty() || !in) {
        if (missing) *missing = true;
        return false;
    }
    movie.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return ParseAviMovie(movie);
}

// On false, size and palette may already be filled, so the result alone decides whether movie can
// be used.
bool ParseAviMovie(AviMovie& movie) {
    movie.frames.clear();
    Riff file(movie.bytes);
    HMMIO h = file.h_;
    if (!h) return false;
    const std::uint64_t fileSize = movie.bytes.size();
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('A', 'V', 'I', ' ');
    if (!Descend(h, riff, nullptr, MMIO_FINDRIFF, fileSize)) return false;
    MMCKINFO hdrl{};
    hdrl.fccType = mmioFOURCC('h', 'd', 'r', 'l');
    if (!Descend(h, hdrl, &riff, MMIO_FINDLIST, fileSize)) return false;
    MMCKINFO avih{};
    avih.ckid = mmioFOURCC('a', 'v', 'i', 'h');
    if (!Descend(h, avih, &hdrl, MMIO_FINDCHUNK, fileSize) || avih.cksize < 40) return false;
    std::uint8_t head[40];
    if (mmioRead(h, reinterpret_cast<char*>(head), 40) != 40) return false;
    // Advance divides by this, so 0 must not get through.
    movie.microsecondsPerFrame = Le32(head) ? Le32(head) : 66667;
    mmioAscend(h, &avih, 0);
    bool haveVideo = false;
    MMCKINFO strl{};
    strl.fccType = mmioFOURCC('s', 't', 'r', 'l');
    while (!haveVideo && Descend(h, strl, &hdrl, MMIO_FINDLIST, fileSize)) {
        if (!ReadVideoFormat(h, strl, movie, haveVideo)) return false;
        mmioAscend(h, &strl, 0);
    }
    if (!haveVideo) return false;
    // Back to the level of hdrl, since movi is its neighbour within riff.
    mmioAscend(h, &hdrl, 0);
    MMCKINFO movi{};
    movi.fccType = mmioFOURCC('m', 'o', 'v', 'i');
    if (!Descend(h, movi, &riff, MMIO_FINDLIST, fileSize)) return false;
    if (!ReadFrames(h, movi, movie, 0)) {
        movie.frames.clear();
        return false;
    }
    // An empty movie is refused, so drawing can take the length less 1 as its last frame.
    return !movie.frames.empty();
}

}  // namespace platform
