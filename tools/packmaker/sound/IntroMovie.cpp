/*
 * Draws the whole movie in memory, then hands the frames with the game palette to the AVI encoder
 * and writes the result. Each picture is computed from its frame number alone, so no state passes
 * from one frame to the next.
 */
#include "tools/packmaker/sound/IntroMovie.h"

#include <cmath>

#include "tools/packmaker/lib/MovieFormat.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/lib/SoundFormats.h"

namespace packmaker {

std::vector<IndexImage> IntroMovieFrames() {
    constexpr int kWidth = 320;
    constexpr int kHeight = 240;
    constexpr int kFrames = 45;
    std::vector<IndexImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        TextureImage image(kWidth, kHeight);
        FillRect(image, 0, 0, kWidth, kHeight, kFelt);
        FrameRect(image, 0, 0, kWidth, kHeight, 4, Cube(4, 4, 1));
        // Dividing by kFrames - 1 makes the last frame exactly 1.
        const double t = static_cast<double>(f) / (kFrames - 1);
        for (int suit = 0; suit < 4; ++suit) {
            // Each suit drops in from above, one after another, and settles in a row.
            const double start = suit * 0.12;
            // Until its start a suit waits at y = -30; after 0.4 it rests at 120. The squared term
            // slows the landing: p = 0.5 already gives y = 82.5.
            const double p = std::fmin(1.0, std::fmax(0.0, (t - start) / 0.4));
            const double y = -30 + (120 + 30) * (1 - (1 - p) * (1 - p));
            DrawSuit(image, suit, 70 + suit * 60, y, 40, suit >= 2 ? kRed : kPaper);
        }
        // The title first shows in frame 27 (27/44 = 0.61), while the last suit is still falling.
        if (t > 0.6) DrawTextCentred(image, kWidth / 2, 180, "BRENDLE POKER", Cube(5, 5, 1), 3);
        frames.push_back(Flatten(image));
    }
    return frames;
}

bool WriteIntroMovie(const std::string& path) { return WriteBytes(path, EncodeAvi(IntroMovieFrames(), GamePalette(), 15)); }

}  // namespace packmaker
