// RIFF parsing through mmio over memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mmsystem.h"

namespace {

// Appends v low byte first, the byte order of RIFF sizes, so 16 becomes 10 00 00 00 on a host of
// either byte order.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// Lays out one chunk as a four-letter id, a 32-bit size, the body and, after an odd body, a zero
// byte. The size leaves the pad byte out: "abc" is stored with size 3 yet takes 8 + 3 + 1 = 12
// bytes. The id needs at least four characters, since exactly four are copied.
std::string Chunk(const char* id, const std::string& body) {
    std::string s(id, 4);
    Put32(s, static_cast<std::uint32_t>(body.size()));
    s += body;
    if (body.size() & 1) s.push_back('\0');
    return s;
}

std::string Riff(const char* form, const std::string& chunks) { return Chunk("RIFF", std::string(form, 4) + chunks); }

// Takes the string by reference so that the pointer given to mmioOpenA is still valid after the
// return. Keep the string alive and unresized while the handle is open.
HMMIO OpenMemory(std::string& bytes) {
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = bytes.data();
    info.cchBuffer = static_cast<LONG>(bytes.size());
    return mmioOpenA(nullptr, &info, MMIO_READ);
}

TEST(Mmio, DescendsIntoFormAndFindsChunksInsideIt) {
    // An odd-sized chunk first: the search must step over its pad byte.
    std::string file = Riff("WAVE", Chunk("junk", "abc") + Chunk("fmt ", std::string(16, 'f')) + Chunk("data", "0123456789"));
    HMMIO h = OpenMemory(file);
    ASSERT_NE(h, nullptr);

    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    ASSERT_EQ(mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF), 0u);
    // The data of a RIFF chunk begins at its form type, right behind the 8-byte header.
    EXPECT_EQ(riff.dwDataOffset, 8u);

    MMCKINFO ck{};
    ck.ckid = mmioFOURCC('f', 'm', 't', ' ');
    ASSERT_EQ(mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK), 0u);
    EXPECT_EQ(ck.cksize, 16u);
    char buf[32] = {};
    EXPECT_EQ(mmioRead(h, buf, 16), 16);
    EXPECT_EQ(buf[0], 'f');
    // The read above already took all 16 bytes, so the position is the end of "fmt " with or
    // without this call. After a shorter read it is the ascend that gets there.
    ASSERT_EQ(mmioAscend(h, &ck, 0), 0u);

    ck.ckid = mmioFOURCC('d', 'a', 't', 'a');
    ASSERT_EQ(mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK), 0u);
    EXPECT_EQ(ck.cksize, 10u);
    // A read stops at the end of the data.
    EXPECT_EQ(mmioRead(h, buf, 32), 10);
    EXPECT_EQ(std::string(buf, 10), "0123456789");
    // At the end a read gives 0, not the -1 of an error.
    EXPECT_EQ(mmioRead(h, buf, 32), 0);

    // Nothing more inside the form.
    ck.ckid = mmioFOURCC('n', 'o', 'n', 'e');
    EXPECT_EQ(mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMIOERR_CHUNKNOTFOUND));
    EXPECT_EQ(mmioClose(h, 0), 0u);
    EXPECT_NE(mmioClose(h, 0), 0u);
}

TEST(Mmio, NeverReadsPastTheParentOrTheBuffer) {
    // The form's size says it ends before "data"; a search inside it must not find the chunk.
    std::string inner = Chunk("fmt ", std::string(16, 'f'));
    // The form's size is 4 + 24 = 28, so it ends at byte 36, exactly where "data" starts.
    std::string file = Riff("WAVE", inner) + Chunk("data", "xy");
    HMMIO h = OpenMemory(file);
    MMCKINFO riff{};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    ASSERT_EQ(mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF), 0u);
    MMCKINFO ck{};
    ck.ckid = mmioFOURCC('d', 'a', 't', 'a');
    EXPECT_EQ(mmioDescend(h, &ck, &riff, MMIO_FINDCHUNK), static_cast<MMRESULT>(MMIOERR_CHUNKNOTFOUND));
    mmioClose(h, 0);

    // Cut buffers: a header that does not fit, a size far beyond the end, a wrong form.
    const std::vector<std::string> bad = {std::string("RIFF\x10", 5), Riff("WAVE", "").substr(0, 10),
                                          Riff("AVI ", Chunk("fmt ", "x"))};
    // Copies each string, because OpenMemory needs a writable one. The second buffer holds a whole
    // header claiming 4 bytes, but only two letters of the form type.
    for (std::string b : bad) {
        HMMIO f = OpenMemory(b);
        ASSERT_NE(f, nullptr);
        MMCKINFO r{};
        r.fccType = mmioFOURCC('W', 'A', 'V', 'E');
        EXPECT_NE(mmioDescend(f, &r, nullptr, MMIO_FINDRIFF), 0u) << b.size();
        mmioClose(f, 0);
    }

    std::string huge = Riff("WAVE", "");
    huge += Chunk("data", "ab");
    // The file is 22 bytes long, so this is byte 19, the high byte of the little-endian size: 2
    // becomes 0x7F000002.
    huge[huge.size() - 3] = '\x7f';  // the data chunk claims about 2 GB
    HMMIO f = OpenMemory(huge);
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    // Skips the RIFF header and form type. No parent is passed below, because the form's own size
    // ends it at byte 12, before the chunk.
    ASSERT_EQ(mmioSeek(f, 12, SEEK_SET), 12);
    ASSERT_EQ(mmioDescend(f, &chunk, nullptr, MMIO_FINDCHUNK), 0u);
    char buf[8];
    EXPECT_EQ(mmioRead(f, buf, 8), 2);
    // The claimed end lies far outside the buffer, so there is no position to ascend to.
    EXPECT_NE(mmioAscend(f, &chunk, 0), 0u);
    mmioClose(f, 0);
}

TEST(Mmio, OpeningWithoutMemoryOrFileFails) {
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    EXPECT_EQ(mmioOpenA(nullptr, &info, MMIO_READ), nullptr);
    MMIOINFO disk{};
    // An array and not a literal, since mmioOpenA takes a non-const string.
    char name[] = "no\\such\\file.wav";
    EXPECT_EQ(mmioOpenA(name, &disk, MMIO_READ), nullptr);
    EXPECT_NE(disk.wErrorRet, 0u);
}

}  // namespace
