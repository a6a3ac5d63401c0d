// Full-view pictures: the exit splashes 9996 and 9997, the movie room's backdrop 9998, the
// client's splash 9999, and the credits: backdrop 8178, frame 8179 and scrolling text 8180.
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"

namespace packmaker {
namespace {

constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

// Horizontal bands from one cube colour to another.
TextureImage Gradient(int r0, int g0, int b0, int r1, int g1, int b1) {
    TextureImage image(kViewWidth, kViewHeight);
    for (int y = 0; y < kViewHeight; ++y) {
        const double t = static_cast<double>(y) / (kViewHeight - 1);
        auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
        FillRect(image, 0, y, kViewWidth, 1, Cube(mix(r0, r1), mix(g0, g1), mix(b0, b1)));
    }
    return image;
}

// A row of suits along the top and the bottom; black suits are drawn white on the dark ground.
void SuitBorder(TextureImage& image) {
    auto colour = [](int suit) { return suit >= 2 ? kRed : kPaper; };
    for (int i = 0; i < 16; ++i) {
        DrawSuit(image, i % 4, 20 + i * 40, 24, 18, colour(i % 4));
        DrawSuit(image, 3 - i % 4, 20 + i * 40, kViewHeight - 24, 18, colour(3 - i % 4));
    }
}

TextureImage Splash(const std::string& title, const std::string& line, int variant) {
    TextureImage image = variant == 0 ? Gradient(0, 0, 1, 0, 2, 1) : Gradient(1, 0, 0, 0, 0, 2);
    SuitBorder(image);
    FillRoundRect(image, 90, 150, 460, 180, 12, Cube(0, 0, 0));
    FillRoundRect(image, 94, 154, 452, 172, 10, kFelt);
    DrawTextCentred(image, kViewWidth / 2, 190, title, Cube(5, 5, 1), 5);
    DrawTextCentred(image, kViewWidth / 2, 260, line, kPaper, 2);
    return image;
}

const char* const kCredits[] = {
    "CREDITS",
    "",
    "GAME DESIGN",
    "THE TABLE CREW",
    "",
    "ENGINE",
    "THE ENGINE ROOM",
    "",
    "COMPUTER PLAYERS",
    "TEN CHARACTERS AT ONE TABLE",
    "",
    "PICTURES",
    "DRAWN BY PACKMAKER",
    "",
    "SOUND",
    "THE SOUND STAGE",
    "",
    "TESTING",
    "EVERY HAND DEALT TWICE",
};

}  // namespace

void AddSplashPictures(PackWriter& pack, Program program) {
    if (program == Program::Zarn) {
        AddBackdrop(pack, 9996, Splash("BRENDLE POKER", "THANKS FOR PLAYING", 0));
        AddBackdrop(pack, 9997, Splash("BRENDLE POKER", "SEE YOU AT THE TABLE", 1));
        AddBackdrop(pack, 9998, Splash("BRENDLE POKER", "SHUFFLE UP AND DEAL", 0));
    } else {
        AddBackdrop(pack, 9999, Splash("RALLON POKER", "SEE YOU AT THE TABLE", 1));
    }
}

void AddCreditsPictures(PackWriter& pack, Program) {
    AddBackdrop(pack, 8178, Gradient(0, 0, 2, 0, 0, 0));

    // The frame covers the top and bottom of the view; the text scrolls in the hole between.
    TextureImage frame(kViewWidth, kViewHeight);
    FillRect(frame, 0, 0, kViewWidth, 70, Cube(0, 0, 1));
    FillRect(frame, 0, kViewHeight - 70, kViewWidth, 70, Cube(0, 0, 1));
    FillRect(frame, 0, 66, kViewWidth, 4, Cube(4, 4, 1));
    FillRect(frame, 0, kViewHeight - 70, kViewWidth, 4, Cube(4, 4, 1));
    DrawTextCentred(frame, kViewWidth / 2, 24, "BRENDLE POKER", Cube(5, 5, 1), 3);
    SuitBorder(frame);
    pack.Add("TEX ", 8179, EncodeTex(GamePalette(), frame));

    // Taller than 2100 rows: the script rests for a while when the text has moved up that far,
    // with the closing lines in view.
    const int width = 462, height = 2300;
    TextureImage text(width, height);
    int y = 40;
    for (const char* line : kCredits) {
        DrawTextCentred(text, width / 2, y, line, line[0] && line[1] && y > 40 ? kPaper : Cube(5, 5, 1), 2);
        y += 30;
    }
    DrawTextCentred(text, width / 2, 2260, "THANKS FOR PLAYING", Cube(5, 5, 1), 3);
    pack.Add("TEX ", 8180, EncodeTex(GamePalette(), text));
}

}  // namespace packmaker
