/*
 * Does colour arithmetic on arrays that the caller owns. The one piece of state is g_gamma, which
 * the single-argument GammaCorrect applies; the other form takes its gamma from the caller. The
 * palette parser and the nearest-colour search do not correct anything, so callers decide when
 * gamma is applied.
 */
#include "engine/graphics/PaletteFormat.h"

#include <cmath>
#include <cstring>

#include "engine/core/DebugTrace.h"
#include "engine/resource/ByteOrder.h"

namespace {

double g_gamma = 1.1;

std::uint8_t CorrectChannel(std::uint8_t v, double gamma) {
    // A gamma above 1 brightens the middle tones: 128 with 1.1 gives 0.5 to the power 0.909, times
    // 256, about 136. Black stays 0.
    const double corrected = std::pow(v / 256.0, 1.0 / gamma) * 256.0 + 0.5;
    return static_cast<std::uint8_t>(static_cast<int>(corrected) % 256);
}

constexpr std::uint32_t kPalHeaderSize = 24;

}  // namespace

void SetDisplayGamma(double gamma) {
    // A gamma of 0 or below (an unreadable setting) would divide by zero; keep the default.
    g_gamma = gamma > 0.0 ? gamma : 1.1;
}

double DisplayGamma() { return g_gamma; }

void GammaCorrect(RGBQUAD& colour, double gamma) {
    colour.rgbBlue = CorrectChannel(colour.rgbBlue, gamma);
    colour.rgbGreen = CorrectChannel(colour.rgbGreen, gamma);
    colour.rgbRed = CorrectChannel(colour.rgbRed, gamma);
}

void GammaCorrect(RGBQUAD& colour) { GammaCorrect(colour, g_gamma); }

std::uint8_t NearestColour(const RGBQUAD* colours, int red, int green, int blue) {
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < 256; ++i) {
        const int dr = colours[i].rgbRed - red;
        const int dg = colours[i].rgbGreen - green;
        const int db = colours[i].rgbBlue - blue;
        if (dr > 50 || dr < -50 || dg > 50 || dg < -50 || db > 50 || db < -50) continue;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lower index when two entries are equally close.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
        // Differences of 6, 6 and 5 give 97 and stop the search, even if a later entry matches
        // exactly. Any earlier entry under 100 would already have stopped it, so this one is the
        // best so far.
        if (distance < 100) break;
    }
    return static_cast<std::uint8_t>(best < 0 ? 0 : best);
}

bool ParsePalResource(const std::uint8_t* data, std::uint32_t size, RGBQUAD colours[256]) {
    // Cleared before any check, so a failed parse leaves all colours black.
    std::memset(colours, 0, sizeof(RGBQUAD) * 256);
    if (!data || size < kPalHeaderSize) {
        DebugTrace("Palette resource too short for its header.\n");
        return false;
    }
    const std::uint32_t count = ReadLe16(data + 22);
    // The count has 16 bits, so the product cannot overflow; 256 colours need 24 + 1024 = 1048
    // bytes.
    if (count > 256 || kPalHeaderSize + 4 * count > size) {
        DebugTraceF("Palette resource: %u colours do not fit.\n", static_cast<unsigned>(count));
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* c = data + kPalHeaderSize + 4 * i;
        // The file stores red first, and its fourth byte is dropped.
        colours[i].rgbRed = c[0];
        colours[i].rgbGreen = c[1];
        colours[i].rgbBlue = c[2];
        colours[i].rgbReserved = 0;
    }
    return true;
}
