// Pictures drawn into a window through the realised palette reach the screen colour for colour:
// a texture backdrop from a pack, decoded into an 8-bit back buffer and a 24-bit one, copied to a
// window with SetDIBitsToDevice, and compared with the headless capture.
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/PaletteFormat.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "tests/engine/resource/ResourceTestSupport.h"
#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/Raster.h"

namespace fs = std::filesystem;

namespace {

const std::string& Scratch() {
    static const std::string dir = [] {
        std::string pattern = (fs::temp_directory_path() / "zarn_window_colours_XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        return made ? std::string(made) : std::string("/tmp");
    }();
    return dir;
}

// Screenshots go to a scratch folder of this process, removed when it ends.
void CaptureIntoScratch() {
    ::setenv("PLATFORM_CAPTURE", Scratch().c_str(), 1);
    static const pid_t owner = ::getpid();
    std::atexit([] {
        std::error_code ec;
        if (::getpid() == owner) fs::remove_all(Scratch(), ec);
    });
}

constexpr std::uint8_t Cube(int r, int g, int b) { return static_cast<std::uint8_t>(10 + r * 36 + g * 6 + b); }

packmaker::Colours Colours() {
    packmaker::Colours c{};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                c[Cube(r, g, b)] = {static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g), static_cast<std::uint8_t>(51 * b)};
    for (int i = 0; i < 20; ++i) c[226 + i] = {static_cast<std::uint8_t>(12 + 12 * i), static_cast<std::uint8_t>(12 + 12 * i), 0};
    c[255] = {255, 255, 255};
    return c;
}

// Every colour of the game's entries, in bands of 16 pixels.
packmaker::TextureImage Backdrop() {
    packmaker::TextureImage image(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) image.Set(x, y, static_cast<std::uint8_t>(10 + (x / 16 + 40 * (y / 40)) % 236));
    return image;
}

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

Png ReadPng(const std::string& path) {
    Png out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) out = Png{};
    return out;
}

// The client origin of the main window that the log gives with each screenshot.
bool ScreenshotOrigin(const std::string& file, int* x, int* y) {
    const char* log = std::getenv("PLATFORM_LOG");
    std::ifstream in(log ? log : "");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "\tscreenshot\t" + file + "\t";
        const std::size_t at = line.find(key);
        if (at != std::string::npos) return std::sscanf(line.c_str() + at + key.size(), "%d,%d", x, y) == 2;
    }
    return false;
}

// What has been drawn so far, once the messages waiting are handled, as a screenshot.
void Screenshot(const std::string& name) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    EXPECT_TRUE(PlatformInjectInput(("screenshot " + name).c_str())) << name;
}

// Screen pixels inside the client area that differ from the colours wanted for the view.
int Mismatches(const std::string& file, const std::vector<RGBQUAD>& want) {
    int ox = 0, oy = 0;
    EXPECT_TRUE(ScreenshotOrigin(file, &ox, &oy)) << file;
    const Png shot = ReadPng(Scratch() + "/" + file);
    EXPECT_GT(shot.width, 0) << file;
    if (shot.width < ox + 640 || shot.height < oy + 480) return -1;
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const std::uint8_t* p = &shot.rgb[3 * (static_cast<std::size_t>(oy + y) * shot.width + ox + x)];
            const RGBQUAD& w = want[static_cast<std::size_t>(y) * 640 + x];
            if (p[0] != w.rgbRed || p[1] != w.rgbGreen || p[2] != w.rgbBlue) {
                if (differing < 5)
                    ADD_FAILURE() << file << " at " << x << "," << y << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2])
                                  << " instead of " << int(w.rgbRed) << "," << int(w.rgbGreen) << "," << int(w.rgbBlue);
                ++differing;
            }
        }
    return differing;
}

LRESULT Plain(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

}  // namespace

TEST(WindowColours, BackBuffersReachTheScreenThroughThePalette) {
    CaptureIntoScratch();
    packmaker::PackWriter writer;
    writer.Add("TEX ", 9996, packmaker::EncodeTex(Colours(), Backdrop()));
    writer.Add("PAL ", 9996, packmaker::EncodePal(Colours()));
    auto* library = new ResourceLibrary("no such folder\\no such pack");
    library->AddPack(resource_test::OpenInMemory(writer.Build(packmaker::ByteOrder::Little)));
    SetDefaultResourceLibrary(library);

    WNDCLASS wc{};
    wc.lpfnWndProc = Plain;
    wc.lpszClassName = "Colour Test";
    ASSERT_NE(RegisterClassA(&wc), 0);
    RECT frame{0, 0, 640, 480};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hwnd = CreateWindowExA(0, "Colour Test", "Colours", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    HDC dc = GetDC(hwnd);

    auto* palette = static_cast<SystemPalette*>(library->Get(kResourcePalette, 9996));
    ASSERT_NE(palette->Data(), nullptr);
    SetCurrentSystemPalette(palette);
    palette->RealizeOn(dc);
    auto* backdrop = static_cast<Picture*>(library->Get(kResourcePicture, 9996));
    ASSERT_NE(backdrop->Data(), nullptr);
    const RECT view{0, 0, 640, 480};

    // 8 bits: the view shows the realised (gamma-corrected) palette's colour of every index.
    Picture eight(640, 480, 8);
    backdrop->Blit(&eight, view, view, true);
    eight.DrawToWindow(dc, view, view, view);
    std::vector<RGBQUAD> want(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) want[static_cast<std::size_t>(y) * 640 + x] = palette->Colours()[eight.PixelAt(x, y)];
    Screenshot("eight");
    EXPECT_EQ(Mismatches("eight.png", want), 0);

    // 24 bits: the picture's own colours, which are the palette's, corrected alike.
    Picture deep(640, 480, 24);
    backdrop->Blit(&deep, view, view, true);
    deep.DrawToWindow(dc, view, view, view);
    Screenshot("deep");
    EXPECT_EQ(Mismatches("deep.png", want), 0);

    // Part of another picture into a view whose origin is not the window's: the destination moves
    // with the view and is cut to it, the source alike.
    Picture part(640, 480, 8);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            part.PixelBlock()[(479 - y) * part.Stride() + x] = static_cast<std::uint8_t>(10 + (x + 3 * y) % 236);
    part.DrawToWindow(dc, RECT{20, 10, 620, 470}, RECT{-10, 100, 90, 160}, RECT{50, 200, 150, 260});
    for (int y = 110; y < 170; ++y)
        for (int x = 20; x < 110; ++x)
            want[static_cast<std::size_t>(y) * 640 + x] = palette->Colours()[part.PixelAt(x - 20 + 60, y - 110 + 200)];
    Screenshot("part");
    EXPECT_EQ(Mismatches("part.png", want), 0);

    ReleaseDC(hwnd, dc);
    DestroyWindow(hwnd);
    SetCurrentSystemPalette(nullptr);
    SetDefaultResourceLibrary(nullptr);
    delete library;
}
