// mmio: reading RIFF files that lie in memory (the FOURCC_MEM procedure over the caller's bytes)
// or on disk (read whole at open). Chunk searches never look past the parent chunk or the data.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"

namespace {

// Turns a handle into an in-memory byte range with a read position, and walks RIFF chunks over it.
// Opening either borrows the caller's buffer or loads a file into the object, so reads, seeks and
// chunk searches treat both alike. A global set of open files decides whether a handle is valid.
// Descending leaves the position inside a chunk and fills in its description, which ascending
// later uses to step past it. The position never exceeds the size, and the reading code relies on
// that.
struct MmioFile {
    std::vector<char> owned;  // a file's bytes; memory files read the caller's
    const char* data = nullptr;
    std::uint64_t size = 0;
    std::uint64_t pos = 0;
};

std::mutex g_filesMutex;
std::set<MmioFile*> g_files;

MmioFile* Lookup(HMMIO handle) {
    std::lock_guard<std::mutex> lock(g_filesMutex);
    MmioFile* f = reinterpret_cast<MmioFile*>(handle);
    // The pointer is only compared with the set's entries and not dereferenced, so a closed or
    // made-up handle yields null.
    return g_files.count(f) ? f : nullptr;
}

// Assembles the value byte by byte, so neither alignment nor the host's byte order matters. The
// unsigned bytes keep values above 127 from sign-extending: 10 00 00 80 gives 0x80000010.
std::uint32_t Le32(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(u[0]) | (static_cast<std::uint32_t>(u[1]) << 8) |
           (static_cast<std::uint32_t>(u[2]) << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

HMMIO Fail(MMIOINFO* info, UINT error) {
    if (info) info->wErrorRet = error;
    return nullptr;
}

}  // namespace

PLATFORM_API HMMIO mmioOpenA(LPSTR fileName, MMIOINFO* info, DWORD flags) {
    if (flags & (MMIO_WRITE | MMIO_READWRITE)) return Fail(info, MMIOERR_CANNOTOPEN);
    MmioFile* f = new MmioFile;
    if (info && info->fccIOProc == FOURCC_MEM) {
        if (!info->pchBuffer || info->cchBuffer < 0) {
            delete f;
            return Fail(info, MMIOERR_OUTOFMEMORY);
        }
        // The bytes are not copied, so the caller's buffer must stay valid until the handle is
        // closed.
        f->data = info->pchBuffer;
        f->size = static_cast<std::uint64_t>(info->cchBuffer);
    } else {
        const std::string path = fileName ? platform::HostPath(fileName) : std::string();
        std::ifstream in(path, std::ios::binary);
        // A null name gives an empty path and fails here like a file that cannot be opened. An
        // empty file does open, with size 0.
        if (path.empty() || !in) {
            delete f;
            return Fail(info, MMIOERR_FILENOTFOUND);
        }
        f->owned.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        f->data = f->owned.data();
        f->size = f->owned.size();
    }
    if (info) info->wErrorRet = 0;
    std::lock_guard<std::mutex> lock(g_filesMutex);
    g_files.insert(f);
    HMMIO handle = reinterpret_cast<HMMIO>(f);
    if (info) info->hmmio = handle;
    return handle;
}

PLATFORM_API MMRESULT mmioClose(HMMIO handle, UINT) {
    std::lock_guard<std::mutex> lock(g_filesMutex);
    MmioFile* f = reinterpret_cast<MmioFile*>(handle);
    // Erasing first makes a second close return an error instead of deleting twice.
    if (!g_files.erase(f)) return MMSYSERR_INVALHANDLE;
    delete f;
    return MMSYSERR_NOERROR;
}

PLATFORM_API LONG mmioRead(HMMIO handle, char* buffer, LONG count) {
    MmioFile* f = Lookup(handle);
    if (!f || count < 0 || (!buffer && count > 0)) return -1;
    // This cannot wrap, because the position is kept at or below the size. At the end it is 0 and
    // the read returns 0, not an error.
    const std::uint64_t left = f->size - f->pos;
    const std::uint64_t n = static_cast<std::uint64_t>(count) < left ? static_cast<std::uint64_t>(count) : left;
    if (n) std::memcpy(buffer, f->data + f->pos, n);
    f->pos += n;
    return static_cast<LONG>(n);
}

PLATFORM_API LONG mmioSeek(HMMIO handle, LONG offset, int origin) {
    MmioFile* f = Lookup(handle);
    if (!f) return -1;
    // An unknown origin gives -1, which the next check rejects.
    std::int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? static_cast<std::int64_t>(f->pos)
                                           : origin == SEEK_END ? static_cast<std::int64_t>(f->size)
                                                                : -1;
    if (base < 0) return -1;
    const std::int64_t to = base + offset;
    // Seeking exactly to the end is allowed. A refused seek leaves the position as it was.
    if (to < 0 || static_cast<std::uint64_t>(to) > f->size) return -1;
    f->pos = static_cast<std::uint64_t>(to);
    return static_cast<LONG>(to);
}

// Searches from the current position, header by header, without entering the lists it passes. The
// chunk's ckid or fccType is the search key on entry and is overwritten only on a match. Without a
// find flag the next chunk is taken.
PLATFORM_API MMRESULT mmioDescend(HMMIO handle, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags) {
    MmioFile* f = Lookup(handle);
    if (!f) return MMSYSERR_INVALHANDLE;
    if (!chunk) return MMSYSERR_INVALPARAM;
    std::uint64_t end = f->size;
    if (parent) {
        // Summed in 64 bits, so a huge parent size cannot wrap to a small end.
        const std::uint64_t parentEnd = static_cast<std::uint64_t>(parent->dwDataOffset) + parent->cksize;
        if (parentEnd < end) end = parentEnd;
    }
    const std::uint64_t from = f->pos;
    std::uint64_t at = from;
    while (at + 8 <= end) {
        const FOURCC id = Le32(f->data + at);
        const std::uint32_t size = Le32(f->data + at + 4);
        const std::uint64_t dataAt = at + 8;
        const bool isList = id == FOURCC_RIFF || id == FOURCC_LIST;
        const FOURCC type = isList && dataAt + 4 <= end ? Le32(f->data + dataAt) : 0;
        bool match = false;
        if (flags & MMIO_FINDRIFF) {
            match = id == FOURCC_RIFF && type == chunk->fccType;
        } else if (flags & MMIO_FINDLIST) {
            match = id == FOURCC_LIST && type == chunk->fccType;
        } else if (flags & MMIO_FINDCHUNK) {
            match = id == chunk->ckid;
        } else {
            match = true;
        }
        // A list needs its four type bytes inside the limit, as the position moves past them. The
        // claimed size is not checked against the limit.
        if (match && (!isList || dataAt + 4 <= end)) {
            chunk->ckid = id;
            chunk->cksize = size;
            chunk->fccType = type;
            chunk->dwDataOffset = static_cast<DWORD>(dataAt);
            chunk->dwFlags = 0;
            f->pos = dataAt + (isList ? 4 : 0);
            return MMSYSERR_NOERROR;
        }
        // Chunks start at even distances, so an odd size is followed by a pad byte: data at 20
        // with size 5 puts the next header at 26.
        at = dataAt + size + (size & 1u);
    }
    f->pos = from;
    return MMIOERR_CHUNKNOTFOUND;
}

PLATFORM_API MMRESULT mmioAscend(HMMIO handle, MMCKINFO* chunk, UINT) {
    MmioFile* f = Lookup(handle);
    if (!f) return MMSYSERR_INVALHANDLE;
    if (!chunk) return MMSYSERR_INVALPARAM;
    const std::uint64_t end = static_cast<std::uint64_t>(chunk->dwDataOffset) + chunk->cksize + (chunk->cksize & 1u);
    if (end > f->size) {
        // A chunk that claims more than there is: the end of the data is as far as one gets.
        f->pos = f->size;
        // A missing pad byte alone is no error: data at 20 with size 5 in a 25-byte file gives an
        // end of 26, yet 25 is reached and the call succeeds.
        return end - (chunk->cksize & 1u) > f->size ? static_cast<MMRESULT>(MMIOERR_CANNOTSEEK) : MMSYSERR_NOERROR;
    }
    f->pos = end;
    return MMSYSERR_NOERROR;
}
