// What the program draws is what the capture shows, colour for colour: DIBs through a realised
// palette, 24-bit DIBs, palette animation, and the layer's own frame and menu bar.
#include <gtest/gtest.h>

#include <cstring>

#include "BackendTestSupport.h"
#include "platform/win32.h"

using namespace backendtest;

namespace {

// Filled by Proc with the wParam of each WM_PALETTECHANGED, which is the window that realised its
// palette.
std::vector<WPARAM> paletteChanges;

// BeginPaint erases with the class's black brush and marks the area as painted; the desktop test
// relies on that black. Without validation WM_PAINT would keep coming and Pump would not end.
LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PALETTECHANGED) paletteChanges.push_back(wp);
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// Registers the class at the first call. A failure leaves `done` false, so the next call tries
// again. CS_OWNDC gives the window one device context that keeps its selected palette.
const char* ClassName() {
    static bool done = false;
    if (!done) {
        WNDCLASS wc{};
        wc.lpfnWndProc = Proc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = "Capture Test";
        wc.style = CS_OWNDC;
        done = RegisterClassA(&wc) != 0;
    }
    return "Capture Test";
}

void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

std::uint32_t Colour(int i) {
    // Red is the index itself, so all 256 colours differ and a wrong index shows. Index 20 gives
    // red 20, green 235 and blue 140, which is 0x14EB8C.
    return (static_cast<std::uint32_t>(i) << 16) | (static_cast<std::uint32_t>(255 - i) << 8) | ((i * 7) & 255);
}

// The file is read straight after the command, so the capture has to be on disk when
// PlatformInjectInput returns. EXPECT is used because ASSERT cannot stand in a function that
// returns a value.
Image Shot(const std::string& name) {
    EXPECT_TRUE(PlatformInjectInput(("screenshot " + name).c_str()));
    Image img;
    EXPECT_TRUE(ReadPng(CaptureFolder() + "/" + name + ".png", img)) << name;
    return img;
}

TEST(Capture, DibsThroughTheRealisedPaletteShowTheirColours) {
    // A popup has no frame, so client point (x, y) is screen point (10 + x, 20 + y). The pixel
    // checks below count on this.
    const HWND w = CreateWindowExA(0, ClassName(), "", WS_POPUP, 10, 20, 64, 32, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOWNA);
    Pump();
    const HDC dc = GetDC(w);

    LOGPALETTE lp{};
    lp.palVersion = 0x300;
    lp.palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t c = Colour(i);
        // PC_NOCOLLAPSE asks for a system slot of its own instead of a match with a colour already
        // there. The ten entries at either end are left without it, where the system palette keeps
        // its 20 static colours.
        lp.palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(c >> 16), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c),
                                         static_cast<BYTE>(i >= 10 && i <= 245 ? PC_NOCOLLAPSE : 0)};
    }
    // AnimatePalette changes only entries with PC_RESERVED, so the animation at the end of the
    // test depends on this flag.
    lp.palPalEntry[20].peFlags = PC_RESERVED;
    const HPALETTE pal = CreatePalette(&lp);
    ASSERT_NE(pal, nullptr);
    const HPALETTE old = SelectPalette(dc, pal, FALSE);
    EXPECT_EQ(old, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)));
    // Cleared here so that the first entry found after Pump comes from the realisation below.
    paletteChanges.clear();
    EXPECT_GT(RealizePalette(dc), 200u);
    EXPECT_EQ(RealizePalette(dc), 0u) << "nothing changes the second time";
    Pump();
    ASSERT_FALSE(paletteChanges.empty());
    EXPECT_EQ(paletteChanges[0], reinterpret_cast<WPARAM>(w));
    PALETTEENTRY sys[3];
    // Two entries are read from slot 9, so sys[1] is slot 10 and must hold Colour(10): logical
    // entry 10 landed in system slot 10. Slot 255 must still be static white; Colour(255) would
    // have blue 249, not 255.
    ASSERT_EQ(GetSystemPaletteEntries(dc, 9, 2, sys), 2u);
    EXPECT_EQ(sys[1].peRed, 10);
    EXPECT_EQ(sys[1].peGreen, 245);
    EXPECT_EQ(GetSystemPaletteEntries(dc, 255, 1, sys), 1u);
    EXPECT_EQ(sys[0].peRed, 255);
    EXPECT_EQ(sys[0].peBlue, 255);

    // 16 x 4, 8 bits, bottom-up: the first row in memory is the bottom one.
    std::uint8_t indexed[16 * 4];
    // 3 - y turns the rows over, so the top row (y = 0) is stored last. The values run from 10 to
    // 73, inside the range that has slots of its own.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) indexed[(3 - y) * 16 + x] = static_cast<std::uint8_t>(10 + x + 16 * y);
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = 16;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 8;
    // With DIB_PAL_COLORS the colour table holds 16-bit indexes into the selected palette, not
    // colours. The identity table makes pixel value 20 mean palette entry 20.
    WORD identity[256];
    for (int i = 0; i < 256; ++i) identity[i] = static_cast<WORD>(i);
    std::memcpy(info.bmiColors, identity, sizeof identity);
    EXPECT_NE(SetDIBitsToDevice(dc, 0, 0, 16, 4, 0, 0, 0, 4, indexed, &info, DIB_PAL_COLORS), 0);
    // Only the top two rows, as a back buffer flushes a part of itself: source rows count from
    // the bottom.
    EXPECT_NE(SetDIBitsToDevice(dc, 0, 10, 16, 2, 0, 2, 0, 4, indexed, &info, DIB_PAL_COLORS), 0);

    // 4 x 2, 24 bits, top-down, rows padded to 4 bytes.
    std::uint8_t rgb[2][12] = {};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            rgb[y][3 * x] = static_cast<std::uint8_t>(x * 60);        // blue
            rgb[y][3 * x + 1] = static_cast<std::uint8_t>(y * 200);   // green
            rgb[y][3 * x + 2] = 0x33;                                 // red
        }
    BITMAPINFO info24{};
    info24.bmiHeader = info.bmiHeader;
    info24.bmiHeader.biWidth = 4;
    // A negative height marks the rows as top-down. Four pixels of three bytes make 12, already a
    // multiple of four, so no padding is added.
    info24.bmiHeader.biHeight = -2;
    info24.bmiHeader.biBitCount = 24;
    EXPECT_NE(SetDIBitsToDevice(dc, 20, 0, 4, 2, 0, 0, 0, 2, rgb, &info24, DIB_RGB_COLORS), 0);

    // 8 bits with its own colour table.
    BITMAPINFO table{};
    table.bmiHeader = info.bmiHeader;
    table.bmiHeader.biWidth = 2;
    table.bmiHeader.biHeight = 1;
    table.bmiHeader.biClrUsed = 2;
    // RGBQUAD starts with blue, so this entry is 0x332211 on the screen and the next is 0x665544.
    // The pixels are 1 then 0, so the second entry shows first.
    table.bmiColors[0] = RGBQUAD{0x11, 0x22, 0x33, 0};
    table.bmiColors[1] = RGBQUAD{0x44, 0x55, 0x66, 0};
    const std::uint8_t two[4] = {1, 0, 0, 0};
    EXPECT_NE(SetDIBitsToDevice(dc, 30, 0, 2, 1, 0, 0, 0, 1, two, &table, DIB_RGB_COLORS), 0);
    // Unsupported forms are refused.
    BITMAPINFO rle = info;
    // The compression is all that differs from the call that worked, so a result of 0 can be put
    // down to it.
    rle.bmiHeader.biCompression = BI_RLE8;
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 16, 4, 0, 0, 0, 4, indexed, &rle, DIB_PAL_COLORS), 0);

    ForgetLog();
    Image img = Shot("palette");
    // At does no range check, so the size is asserted before pixels are read.
    ASSERT_EQ(img.width, 1024);
    ASSERT_EQ(img.height, 768);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(img.At(10 + x, 20 + y), Colour(10 + x + 16 * y)) << x << "," << y;
    // Source row 2 counted from the bottom, two rows high, covers the picture's top rows. Drawn at
    // client y 10 and 11, they show at screen y 30 and 31, with values from 10 and from 26.
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(img.At(10 + x, 30), Colour(10 + x));
        EXPECT_EQ(img.At(10 + x, 31), Colour(26 + x));
    }
    // At x = 3 and y = 0, blue is 3 * 60 = 180 (B4) and green 0. At x = 0 and y = 1, blue is 0 and
    // green 200 (C8).
    EXPECT_EQ(img.At(10 + 20 + 3, 20), 0x3300B4u);
    EXPECT_EQ(img.At(10 + 20 + 0, 21), 0x33C800u);
    EXPECT_EQ(img.At(10 + 30, 20), 0x665544u);
    EXPECT_EQ(img.At(10 + 31, 20), 0x332211u);
    const auto shots = LogLines("screenshot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].rfind("screenshot\tpalette.png\t", 0), 0u);

    // Animating a reserved entry changes what shows without drawing again.
    const PALETTEENTRY magenta{255, 0, 255, PC_RESERVED};
    EXPECT_TRUE(AnimatePalette(pal, 20, 1, &magenta));
    Image after = Shot("animated");
    // Client pixel (10, 0) holds value 10 + 10 = 20, the animated entry. Its neighbour holds 21
    // and must keep its colour.
    EXPECT_EQ(after.At(10 + 10, 20), 0xFF00FFu);
    EXPECT_EQ(after.At(10 + 11, 20), Colour(21));

    ReleaseDC(w, dc);
    // The window goes before the palette, because its own device context still has the palette
    // selected after ReleaseDC.
    DestroyWindow(w);
    DeleteObject(pal);
    Pump();
}

TEST(Capture, DesktopShowsTheFrameMenuBarAndClientWhereTheLogSays) {
    static const PlatformMenuItem items[] = {{0, 0, "&Game", MF_POPUP}, {1, 1, "&Quit", 0}, {0, 2, "&Help", 0}};
    PlatformRegisterMenu(77, items, 3);
    RECT frame{0, 0, 640, 480};
    // Grows the client rectangle to the outer one. Left and top become negative, so the size has
    // to be taken as a difference.
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const HWND w = CreateWindowExA(0, ClassName(), "Title", WS_OVERLAPPEDWINDOW, 100, 50, width, height, nullptr,
                                   LoadMenuA(nullptr, MAKEINTRESOURCE(77)), nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    ShowWindow(w, SW_SHOW);
    Pump();
    // The points below are measured from the client's origin, so they do not depend on how thick
    // the frame is.
    POINT o{0, 0};
    ClientToScreen(w, &o);
    ForgetLog();
    Image img = Shot("desktop");
    const auto shots = LogLines("screenshot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], "screenshot\tdesktop.png\t" + std::to_string(o.x) + "," + std::to_string(o.y));
    EXPECT_EQ(img.At(o.x + 320, o.y + 240), 0x000000u) << "the client area";
    // The menu bar takes the 19 rows above the client, so 10 rows up lies inside it. The caption
    // is sampled 9 rows above the bar.
    EXPECT_EQ(img.At(o.x + 600, o.y - 10), 0xC0C0C0u) << "the menu bar";
    EXPECT_EQ(img.At(o.x + 300, o.y - 19 - 9), 0x000080u) << "the active caption";
    EXPECT_EQ(img.At(5, 5), 0x204060u) << "the desktop";
    // The menu bar's text is drawn in black on its grey.
    int ink = 0;
    // Each pixel of pure black adds one. The first 40 columns lie under the first menu title, and
    // the limit of 10 asks for some text, not for exact letter shapes.
    for (int y = o.y - 19; y < o.y; ++y)
        for (int x = o.x; x < o.x + 40; ++x) ink += img.At(x, y) == 0;
    EXPECT_GT(ink, 10);
    DestroyWindow(w);
    Pump();
}

TEST(Capture, ScreenshotNamesThatCouldLeaveTheFolderAreRefused) {
    ForgetLog();
    // The command itself still returns true; the refusal shows only in the log line, which must
    // say that nothing was written.
    EXPECT_TRUE(PlatformInjectInput("screenshot ../outside"));
    const auto shots = LogLines("screenshot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NE(shots[0].find("not written"), std::string::npos);
}

}  // namespace
