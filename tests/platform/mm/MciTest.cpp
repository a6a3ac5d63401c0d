// MCI's "avivideo" device: opening, the movie window, playing in step with the clock, the end
// notification, and the failures of a missing file or device type.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/mmsystem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF files store numbers; bits above the low 16 are dropped.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// `id` must have at least four characters, since exactly four are copied. The stored size counts
// the body alone: a 3-byte body gives size 3 but 12 bytes in all, because of the 8-byte header and
// the zero that pads an odd body to an even length.
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes b(id, id + 4);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
    return b;
}
// A list is a chunk whose body starts with its four-letter type, so the type counts in the size: a
// 100-byte body is stored as 104.
Bytes List(const char* type, const Bytes& body) {
    Bytes inner(type, type + 4);
    inner.insert(inner.end(), body.begin(), body.end());
    return Chunk("LIST", inner);
}

// The pieces of an uncompressed 8-bit movie, 15 frames a second, that the hostile cases bend.
struct MovieParts {
    // These two reach only the "avih" header. `strf` carries its own copy of the size, so the two
    // have to be given alike.
    int width = 64;
    int height = 48;
    Bytes strf;  // the whole "strf" chunk
    Bytes movi;  // the body of the "movi" list
};

// The body is a 40-byte bitmap header followed by 256 four-byte palette entries, 1064 bytes.
// Palette entry i is the grey with all three colours equal to i.
Bytes FormatChunk(int width, int height) {
    Bytes strf;
    Put32(strf, 40);
    Put32(strf, static_cast<std::uint32_t>(width));
    Put32(strf, static_cast<std::uint32_t>(height));
    Put16(strf, 1);
    Put16(strf, 8);
    for (int i = 0; i < 6; ++i) Put32(strf, 0);
    for (int i = 0; i < 256; ++i) Put32(strf, static_cast<std::uint32_t>(i * 0x010101));
    return Chunk("strf", strf);
}

// `frames` frame chunks; frame k is filled with colour k + 1.
Bytes FrameChunks(int width, int height, int frames) {
    // Bitmap rows are padded to a multiple of four bytes: width 64 stays 64, 65 becomes 68.
    const int stride = (width + 3) & ~3;
    Bytes movi;
    for (int k = 0; k < frames; ++k) {
        Bytes c = Chunk("00db", Bytes(static_cast<std::size_t>(stride * height), static_cast<std::uint8_t>(k + 1)));
        movi.insert(movi.end(), c.begin(), c.end());
    }
    return movi;
}

Bytes AssembleMovie(const MovieParts& parts) {
    Bytes avih;
    // Microseconds per frame, about 15 frames a second. The stream header's own rate stays zero,
    // so this is the only timing in the file.
    Put32(avih, 66666);
    for (int i = 0; i < 3; ++i) Put32(avih, 0);
    // The total frame count is left at 0, and so is the length in "strh". The lengths of 15 and 3
    // that the tests expect can therefore only come from the frame chunks themselves.
    Put32(avih, 0);
    Put32(avih, 0);
    Put32(avih, 1);
    Put32(avih, 0);
    Put32(avih, static_cast<std::uint32_t>(parts.width));
    Put32(avih, static_cast<std::uint32_t>(parts.height));
    for (int i = 0; i < 4; ++i) Put32(avih, 0);
    Bytes strh = {'v', 'i', 'd', 's', 'D', 'I', 'B', ' '};
    strh.resize(56, 0);
    Bytes strl = List("strl", [&] {
        Bytes b = Chunk("strh", strh);
        // `strf` is already a complete chunk and goes in byte for byte, so a size altered in it
        // survives while the lists around it still get their true sizes.
        b.insert(b.end(), parts.strf.begin(), parts.strf.end());
        return b;
    }());
    Bytes hdrl = Chunk("avih", avih);
    hdrl.insert(hdrl.end(), strl.begin(), strl.end());
    Bytes body = {'A', 'V', 'I', ' '};
    Bytes h = List("hdrl", hdrl);
    Bytes m = List("movi", parts.movi);
    body.insert(body.end(), h.begin(), h.end());
    body.insert(body.end(), m.begin(), m.end());
    return Chunk("RIFF", body);
}

Bytes Movie(int width, int height, int frames) {
    return AssembleMovie(MovieParts{width, height, FormatChunk(width, height), FrameChunks(width, height, frames)});
}

// The process id in the name keeps test programs running at the same time apart. If the file
// cannot be created the path is returned all the same, and the caller's open then shows the
// failure. The caller removes the file.
std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    const std::string path = ::testing::TempDir() + name + "-" + std::to_string(getpid()) + ".avi";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

DWORD_PTR Status(MCIDEVICEID device, DWORD item) {
    MCI_STATUS_PARMS s{};
    s.dwItem = item;
    EXPECT_EQ(mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&s)), 0u);
    return s.dwReturn;
}

LRESULT Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST(Mci, PlaysAMovieIntoAChildWindowAndNotifiesAtTheEnd) {
    const std::string path = WriteTemp("movie", Movie(64, 48, 15));  // one second

    WNDCLASS wc{};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "MciTestMain";
    RegisterClassA(&wc);
    // The parent has to be visible itself, because IsWindowVisible on the movie window below also
    // looks at its ancestors.
    HWND main = CreateWindowExA(0, "MciTestMain", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(main, nullptr);

    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "avivideo";
    open.lpstrElementName = path.c_str();
    // The style and the parent count only because MCI_ANIM_OPEN_WS and MCI_ANIM_OPEN_PARENT are
    // passed with the open.
    open.dwStyle = WS_CHILD;
    open.hWndParent = main;
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_PARENT | MCI_ANIM_OPEN_WS,
                             reinterpret_cast<DWORD_PTR>(&open)),
              0u);
    const MCIDEVICEID device = open.wDeviceID;
    EXPECT_EQ(Status(device, MCI_STATUS_LENGTH), 15u);
    EXPECT_EQ(Status(device, MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
    HWND window = reinterpret_cast<HWND>(Status(device, MCI_ANIM_STATUS_HWND));
    ASSERT_NE(window, nullptr);
    MCI_ANIM_RECT_PARMS where{};
    ASSERT_EQ(mciSendCommand(device, MCI_WHERE, MCI_ANIM_WHERE_SOURCE, reinterpret_cast<DWORD_PTR>(&where)), 0u);
    EXPECT_EQ(where.rc.right, 64);
    EXPECT_EQ(where.rc.bottom, 48);
    MCI_ANIM_WINDOW_PARMS show{};
    show.nCmdShow = SW_SHOW;
    ASSERT_EQ(mciSendCommand(device, MCI_WINDOW, MCI_ANIM_WINDOW_STATE, reinterpret_cast<DWORD_PTR>(&show)), 0u);
    EXPECT_TRUE(IsWindowVisible(window));

    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(main);
    ASSERT_EQ(mciSendCommand(device, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play)), 0u);
    EXPECT_EQ(Status(device, MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_PLAY));
    Sleep(500);
    // 500 ms / 66.666 ms is 7.5, so seven frames have passed. The position stays 7 from about 467
    // to 533 ms, which leaves room on both sides.
    EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 7u);
    MSG msg;
    // The filter takes only the notification, so other messages waiting for the window cannot be
    // mistaken for it.
    EXPECT_FALSE(PeekMessageA(&msg, main, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE));
    Sleep(600);
    // By the clock alone, 1100 ms would be frame 16; the position stops at the length, and the
    // mode falls back to stop without a stop command.
    EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 15u);
    EXPECT_EQ(Status(device, MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
    ASSERT_TRUE(PeekMessageA(&msg, main, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(MCI_NOTIFY_SUCCESSFUL));
    EXPECT_EQ(msg.lParam, static_cast<LPARAM>(device));

    EXPECT_EQ(mciSendCommand(device, MCI_CLOSE, 0, 0), 0u);
    EXPECT_FALSE(IsWindow(window));
    // The id is dead after the close, and that is reported even though no parameter block is
    // passed.
    EXPECT_EQ(mciSendCommand(device, MCI_STATUS, 0, 0), static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_ID));
    DestroyWindow(main);
    std::remove(path.c_str());
}

TEST(Mci, MissingFilesAndOtherDevicesFail) {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "avivideo";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&open)), 0u);
    EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_CLOSE, 0, 0), 0u);

    open.lpstrElementName = "no\\such\\poker.avi";
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)),
              static_cast<MCIERROR>(MCIERR_FILE_NOT_FOUND));
    // The element name still points to the missing file, but without MCI_OPEN_ELEMENT it does not
    // count, so the error is about the device type.
    open.lpstrDeviceType = "cdaudio";
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&open)),
              static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_NAME));
}

// Crafted movies are refused at open, before anything is allocated from their sizes, as damaged
// files (the movie room then passes on as without a movie); sound ones still open.
TEST(Mci, DamagedAndHostileMoviesAreRefusedAtOnce) {
    // `levels` "rec " lists one inside the other around `inside` (of even size).
    const auto nested = [](int levels, const Bytes& inside) {
        Bytes body;
        for (int i = 0; i < levels; ++i) {
            const Bytes head = {'L', 'I', 'S', 'T'};
            body.insert(body.end(), head.begin(), head.end());
            // Each size covers its own type, 12 bytes for each list further in, and the contents.
            // With two levels around 100 bytes the outer list says 116 and the inner 104. Building
            // in a loop lets the depth reach 200000 without recursion here.
            Put32(body, static_cast<std::uint32_t>(4 + 12 * (levels - 1 - i) + inside.size()));
            const Bytes type = {'r', 'e', 'c', ' '};
            body.insert(body.end(), type.begin(), type.end());
        }
        body.insert(body.end(), inside.begin(), inside.end());
        return body;
    };
    const Bytes frames = FrameChunks(64, 48, 3);
    Bytes hugeFormat = FormatChunk(64, 48);
    // Bytes 4 to 7 of a chunk are its size, low byte first, so this one becomes 0xFFF0F0F0 while
    // the body keeps its 1064 bytes.
    hugeFormat[4] = hugeFormat[5] = hugeFormat[6] = 0xF0;  // "strf" says 4 GB
    hugeFormat[7] = 0xFF;
    Bytes tooLongFrame = Chunk("00db", Bytes(64 * 48, 1));
    // The size goes from 3072 (0x0C00) to 0x100C00, over a million bytes, with only 3072 there.
    tooLongFrame[6] = 0x10;  // a frame running past the end of "movi" and the file
    Bytes longList = nested(1, frames);
    // The size goes from 9244 (0x241C) to 0x7F1C, 32540.
    longList[5] = 0x7F;  // a "rec " list longer than "movi"
    struct Case {
        const char* name;
        MovieParts parts;
        MCIERROR want;
    } cases[] = {
        {"frames in a rec list", {64, 48, FormatChunk(64, 48), nested(1, frames)}, 0},
        {"nested as deep as allowed", {64, 48, FormatChunk(64, 48), nested(16, frames)}, 0},
        {"nested too deep", {64, 48, FormatChunk(64, 48), nested(17, frames)}, MCIERR_INVALID_FILE},
        // Deep enough to overflow the stack of a reader that recurses without bound.
        {"nested 200000 deep", {64, 48, FormatChunk(64, 48), nested(200000, frames)}, MCIERR_INVALID_FILE},
        {"4 GB format", {64, 48, hugeFormat, frames}, MCIERR_INVALID_FILE},
        {"frame past the end", {64, 48, FormatChunk(64, 48), tooLongFrame}, MCIERR_INVALID_FILE},
        {"list past its parent", {64, 48, FormatChunk(64, 48), longList}, MCIERR_INVALID_FILE},
    };
    for (const Case& c : cases) {
        const std::string path = WriteTemp("hostile", AssembleMovie(c.parts));
        MCI_OPEN_PARMS open{};
        open.lpstrDeviceType = "avivideo";
        open.lpstrElementName = path.c_str();
        EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)), c.want)
            << c.name;
        if (c.want == 0) {
            // All three frames are counted, whether they lie one list deep or sixteen.
            EXPECT_EQ(Status(open.wDeviceID, MCI_STATUS_LENGTH), 3u) << c.name;
            mciSendCommand(open.wDeviceID, MCI_CLOSE, 0, 0);
        }
        std::remove(path.c_str());
    }
    // A file whose RIFF size runs past its end is damaged as a whole.
    Bytes cut = Movie(64, 48, 2);
    // The sizes were written before the cut, so RIFF, "movi" and the second frame all claim 100
    // bytes more than are left. The first frame is still whole, yet the open fails.
    cut.erase(cut.end() - 100, cut.end());
    const std::string path = WriteTemp("cut", cut);
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "avivideo";
    open.lpstrElementName = path.c_str();
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)),
              static_cast<MCIERROR>(MCIERR_INVALID_FILE));
    std::remove(path.c_str());
}

}  // namespace
