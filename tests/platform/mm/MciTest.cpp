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

void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes b(id, id + 4);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
    return b;
}
Bytes List(const char* type, const Bytes& body) {
    Bytes inner(type, type + 4);
    inner.insert(inner.end(), body.begin(), body.end());
    return Chunk("LIST", inner);
}

// An uncompressed 8-bit movie of `frames` frames, 15 a second; frame k is filled with colour k.
Bytes Movie(int width, int height, int frames) {
    Bytes avih;
    Put32(avih, 66666);
    for (int i = 0; i < 3; ++i) Put32(avih, 0);
    Put32(avih, static_cast<std::uint32_t>(frames));
    Put32(avih, 0);
    Put32(avih, 1);
    Put32(avih, 0);
    Put32(avih, static_cast<std::uint32_t>(width));
    Put32(avih, static_cast<std::uint32_t>(height));
    for (int i = 0; i < 4; ++i) Put32(avih, 0);
    Bytes strh = {'v', 'i', 'd', 's', 'D', 'I', 'B', ' '};
    strh.resize(56, 0);
    Bytes strf;
    Put32(strf, 40);
    Put32(strf, static_cast<std::uint32_t>(width));
    Put32(strf, static_cast<std::uint32_t>(height));
    Put16(strf, 1);
    Put16(strf, 8);
    for (int i = 0; i < 6; ++i) Put32(strf, 0);
    for (int i = 0; i < 256; ++i) Put32(strf, static_cast<std::uint32_t>(i * 0x010101));
    const int stride = (width + 3) & ~3;
    Bytes movi;
    for (int k = 0; k < frames; ++k) {
        Bytes frame(static_cast<std::size_t>(stride * height), static_cast<std::uint8_t>(k + 1));
        Bytes c = Chunk("00db", frame);
        movi.insert(movi.end(), c.begin(), c.end());
    }
    Bytes strl = List("strl", [&] {
        Bytes b = Chunk("strh", strh);
        Bytes f = Chunk("strf", strf);
        b.insert(b.end(), f.begin(), f.end());
        return b;
    }());
    Bytes hdrl = Chunk("avih", avih);
    hdrl.insert(hdrl.end(), strl.begin(), strl.end());
    Bytes body = {'A', 'V', 'I', ' '};
    Bytes h = List("hdrl", hdrl);
    Bytes m = List("movi", movi);
    body.insert(body.end(), h.begin(), h.end());
    body.insert(body.end(), m.begin(), m.end());
    return Chunk("RIFF", body);
}

DWORD_PTR Status(MCIDEVICEID device, DWORD item) {
    MCI_STATUS_PARMS s{};
    s.dwItem = item;
    EXPECT_EQ(mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&s)), 0u);
    return s.dwReturn;
}

LRESULT Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST(Mci, PlaysAMovieIntoAChildWindowAndNotifiesAtTheEnd) {
    const std::string path = ::testing::TempDir() + "movie-" + std::to_string(getpid()) + ".avi";
    const Bytes movie = Movie(64, 48, 15);  // one second
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(movie.data(), 1, movie.size(), f);
    std::fclose(f);

    WNDCLASS wc{};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "MciTestMain";
    RegisterClassA(&wc);
    HWND main = CreateWindowExA(0, "MciTestMain", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(main, nullptr);

    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "avivideo";
    open.lpstrElementName = path.c_str();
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
    EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 7u);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, main, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE));
    Sleep(600);
    EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 15u);
    EXPECT_EQ(Status(device, MCI_STATUS_MODE), static_cast<DWORD_PTR>(MCI_MODE_STOP));
    ASSERT_TRUE(PeekMessageA(&msg, main, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(MCI_NOTIFY_SUCCESSFUL));
    EXPECT_EQ(msg.lParam, static_cast<LPARAM>(device));

    EXPECT_EQ(mciSendCommand(device, MCI_CLOSE, 0, 0), 0u);
    EXPECT_FALSE(IsWindow(window));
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
    open.lpstrDeviceType = "cdaudio";
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE, reinterpret_cast<DWORD_PTR>(&open)),
              static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_NAME));
}

}  // namespace
