// The card rooms' art. A backdrop is a room seen from a chair at the table: a wall with its
// ornament above, the floor, and the card table's felt oval with its padded rail filling the
// lower part of the view, where the characters sit round it. Four room looks serve the 27 ids
// of the random list in turn (parlour, den, casino, loft: wallpaper, panelling, diamonds,
// bricks, each with its own felt), so that a drawn backdrop changes the room visibly; the four
// season backdrops are the parlour with a window onto the season (snow, blossom, sun, falling
// leaves), and the standard start room 4025 is a club room under a hanging lamp. Everything is
// drawn from runs of one colour so that the 32 pictures stay small.
//
// The end animations are cel strips that run once forward (2304 fireworks, 2307 a trophy whose
// caption the room writes under it, 2331 a "YOU WIN!" banner sweeping across, 2384 balloons
// rising) or loop (2369 a heap of chips with 15 pieces, 2354-2368, cards and chips that spin as
// they fly). Sounds are short synthesised flourishes, under a second each.
#include "tools/packmaker/cardroom/CardRoomArt.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/sound/Synth.h"

namespace packmaker {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kPi = 3.14159265358979323846;

enum class Wall { Stripes, Panels, Diamonds, Bricks, Club };

struct RoomLook {
    Wall wall;
    std::uint8_t wallBase, wallMark, floor, felt, feltEdge, rail;
};

const RoomLook kParlour = {Wall::Stripes, Cube(1, 3, 2), Cube(1, 2, 1), Cube(2, 1, 0), Cube(0, 3, 1), Cube(0, 2, 1), Cube(1, 0, 0)};
const RoomLook kDen = {Wall::Panels, Cube(3, 2, 1), Cube(2, 1, 0), Cube(1, 1, 1), Cube(3, 0, 0), Cube(2, 0, 0), Cube(1, 1, 0)};
const RoomLook kCasino = {Wall::Diamonds, Cube(0, 0, 2), Cube(4, 3, 0), Cube(1, 0, 1), Cube(0, 1, 3), Cube(0, 1, 2), Cube(0, 0, 0)};
const RoomLook kLoft = {Wall::Bricks, Cube(3, 1, 1), Grey(12), Cube(2, 2, 2), Cube(0, 3, 2), Cube(0, 2, 1), Cube(2, 1, 0)};
const RoomLook kClub = {Wall::Club, Cube(1, 1, 1), Cube(3, 3, 1), Cube(1, 0, 0), Cube(0, 3, 1), Cube(0, 2, 1), Cube(2, 1, 0)};

constexpr int kWallBottom = 200;

void DrawWall(TextureImage& image, const RoomLook& look) {
    FillRect(image, 0, 0, kWidth, kWallBottom, look.wallBase);
    switch (look.wall) {
        case Wall::Stripes:
            for (int x = 0; x < kWidth; x += 40) FillRect(image, x, 0, 12, kWallBottom, look.wallMark);
            break;
        case Wall::Panels:
            for (int x = 10; x < kWidth; x += 90) FrameRect(image, x, 20, 70, kWallBottom - 50, 4, look.wallMark);
            break;
        case Wall::Diamonds:
            for (int y = 20; y < kWallBottom; y += 40)
                for (int x = (y / 40) % 2 ? 20 : 0; x < kWidth; x += 40) {
                    FillTriangle(image, x - 6, y, x + 6, y, x, y - 9, look.wallMark);
                    FillTriangle(image, x - 6, y, x + 6, y, x, y + 9, look.wallMark);
                }
            break;
        case Wall::Bricks:
            for (int y = 0; y < kWallBottom; y += 20) {
                FillRect(image, 0, y, kWidth, 2, look.wallMark);
                for (int x = (y / 20) % 2 ? 20 : 0; x < kWidth; x += 40) FillRect(image, x, y, 2, 20, look.wallMark);
            }
            break;
        case Wall::Club:
            // A lamp hanging over the table, and its warm light on the wall.
            FillEllipse(image, 320, 150, 200, 60, Cube(2, 2, 1));
            FillRect(image, 318, 0, 4, 70, kInk);
            FillTriangle(image, 270, 110, 370, 110, 320, 66, look.wallMark);
            FillRect(image, 270, 108, 100, 6, Cube(4, 4, 2));
            break;
    }
    // The skirting board between wall and floor.
    FillRect(image, 0, kWallBottom - 10, kWidth, 10, Cube(1, 0, 0));
}

// The felt oval and its rail, filling the lower view.
void DrawTable(TextureImage& image, const RoomLook& look) {
    FillEllipse(image, 320, 400, 330, 190, look.rail);
    FillEllipse(image, 320, 404, 300, 165, look.feltEdge);
    FillEllipse(image, 320, 408, 284, 152, look.felt);
    // The betting line.
    FillEllipse(image, 320, 408, 220, 112, look.feltEdge);
    FillEllipse(image, 320, 408, 216, 108, look.felt);
}

TextureImage Room(const RoomLook& look) {
    TextureImage image(kWidth, kHeight);
    DrawWall(image, look);
    FillRect(image, 0, kWallBottom, kWidth, kHeight - kWallBottom, look.floor);
    DrawTable(image, look);
    return image;
}

// The parlour with a window onto the season: 0 winter, 1 spring, 2 summer, 3 fall.
TextureImage SeasonRoom(int season) {
    TextureImage image = Room(kParlour);
    const int x = 220, y = 25, w = 200, h = 140;
    const std::uint8_t sky[4] = {Grey(14), Cube(2, 4, 5), Cube(1, 3, 5), Cube(3, 3, 4)};
    const std::uint8_t ground[4] = {kPaper, Cube(1, 4, 1), Cube(1, 3, 0), Cube(4, 2, 0)};
    FillRect(image, x, y, w, h, sky[season]);
    FillRect(image, x, y + 95, w, h - 95, ground[season]);
    switch (season) {
        case 0:
            for (int i = 0; i < 30; ++i) FillCircle(image, x + 8 + (i * 37) % (w - 16), y + 8 + (i * 23) % 80, 2, kPaper);
            break;
        case 1:
            FillRect(image, x + 60, y + 55, 8, 42, Cube(2, 1, 0));
            for (int i = 0; i < 12; ++i) FillCircle(image, x + 50 + (i * 13) % 30, y + 40 + (i * 7) % 25, 5, Cube(5, 3, 4));
            break;
        case 2:
            FillCircle(image, x + 150, y + 35, 18, Cube(5, 5, 0));
            break;
        default:
            FillRect(image, x + 60, y + 55, 8, 42, Cube(2, 1, 0));
            for (int i = 0; i < 14; ++i)
                FillCircle(image, x + 30 + (i * 29) % 150, y + 30 + (i * 17) % 80, 4, i % 2 ? Cube(5, 2, 0) : Cube(4, 1, 0));
            break;
    }
    // The frame and the cross bars.
    FrameRect(image, x - 6, y - 6, w + 12, h + 12, 6, kPaper);
    FillRect(image, x + w / 2 - 2, y, 4, h, kPaper);
    FillRect(image, x, y + h / 2 - 2, w, 4, kPaper);
    return image;
}

TextureImage DealerButton() {
    TextureImage image(40, 40);
    FillCircle(image, 20, 20, 19.5, Grey(4));
    FillCircle(image, 20, 20, 18, kPaper);
    FillCircle(image, 20, 20, 14, Grey(17));
    DrawTextCentred(image, 20, 17, "DEALER", kInk);
    return image;
}

// A gold star of five points.
void Star(TextureImage& image, double cx, double cy, double r, std::uint8_t colour) {
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        const double b = a + 2 * kPi / 5 * 2;
        FillTriangle(image, cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b),
                     colour);
    }
}

Bytes CelStrip(const std::vector<TextureImage>& cels) {
    TextureLoopSpec loop;
    for (const TextureImage& cel : cels) loop.push_back(TextureCelSpec{cel, {}});
    return EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{loop});
}

// 2304: three bursts that open and scatter sparks.
std::vector<TextureImage> Fireworks() {
    std::vector<TextureImage> cels;
    const struct {
        double x, y;
        std::uint8_t colour;
    } bursts[3] = {{100, 90, Cube(5, 1, 1)}, {280, 70, Cube(5, 5, 1)}, {200, 170, Cube(1, 3, 5)}};
    for (int c = 0; c < 8; ++c) {
        TextureImage cel(400, 260);
        for (const auto& burst : bursts) {
            const double r = 10 + c * 9;
            for (int ray = 0; ray < 12; ++ray) {
                const double a = ray * kPi / 6;
                FillCircle(cel, burst.x + r * std::cos(a), burst.y + r * std::sin(a), c < 6 ? 3 : 2, burst.colour);
                if (c > 2) FillCircle(cel, burst.x + r * 0.6 * std::cos(a + 0.26), burst.y + r * 0.6 * std::sin(a + 0.26), 2, kPaper);
            }
        }
        cels.push_back(cel);
    }
    return cels;
}

// 2307: a trophy that sparkles; the room's label writes the caption on its plinth.
std::vector<TextureImage> Trophy() {
    std::vector<TextureImage> cels;
    const std::uint8_t gold = Cube(5, 4, 0), shade = Cube(4, 3, 0);
    for (int c = 0; c < 6; ++c) {
        TextureImage cel(352, 230);
        FillEllipse(cel, 176, 50, 60, 16, shade);
        FillShape(cel, 116, 50, 120, 90, [](double x, double y) { return std::abs(x - 176) < 60 - (y - 50) * 0.45; }, gold);
        FillEllipse(cel, 116, 80, 18, 26, gold);
        FillEllipse(cel, 116, 80, 9, 16, 0);
        FillEllipse(cel, 236, 80, 18, 26, gold);
        FillEllipse(cel, 236, 80, 9, 16, 0);
        FillRect(cel, 166, 138, 20, 30, shade);
        FillRect(cel, 116, 166, 120, 12, gold);
        FillRect(cel, 104, 176, 144, 40, Cube(1, 0, 0));
        FrameRect(cel, 104, 176, 144, 40, 2, gold);
        Star(cel, 176, 80, 18, kPaper);
        Star(cel, 60 + c * 45, 30 + (c % 2) * 60, 8, kPaper);
        Star(cel, 300 - c * 40, 120 - (c % 3) * 30, 6, Cube(5, 5, 3));
        cels.push_back(cel);
    }
    return cels;
}

// 2331: the banner sweeps in from the left and settles in the middle.
std::vector<TextureImage> Banner() {
    std::vector<TextureImage> cels;
    for (int c = 0; c < 8; ++c) {
        TextureImage cel(kWidth, 200);
        const int x = -420 + c * 70;
        FillRoundRect(cel, x, 50, 420, 100, 20, Cube(4, 0, 0));
        FrameRect(cel, x + 8, 58, 404, 84, 4, Cube(5, 4, 0));
        DrawTextCentred(cel, x + 210, 78, "YOU WIN!", kPaper, 6);
        cels.push_back(cel);
    }
    return cels;
}

// 2384: balloons rising past the table.
std::vector<TextureImage> Balloons() {
    std::vector<TextureImage> cels;
    const std::uint8_t colours[5] = {Cube(5, 0, 0), Cube(0, 2, 5), Cube(5, 5, 0), Cube(0, 4, 1), Cube(5, 2, 4)};
    for (int c = 0; c < 8; ++c) {
        TextureImage cel(310, 480);
        for (int b = 0; b < 5; ++b) {
            const double x = 30 + b * 60, y = 440 - c * 50 - (b % 2) * 40;
            DrawLine(cel, static_cast<int>(x), static_cast<int>(y + 30), static_cast<int>(x + 4), static_cast<int>(y + 70), Grey(6));
            FillEllipse(cel, x, y, 22, 30, colours[b]);
            FillEllipse(cel, x - 8, y - 10, 5, 8, kPaper);
        }
        cels.push_back(cel);
    }
    return cels;
}

// 2369: the heap of chips whose glints move round.
std::vector<TextureImage> ChipHeap() {
    std::vector<TextureImage> cels;
    const std::uint8_t chips[3] = {Cube(5, 0, 0), Cube(0, 0, 4), kPaper};
    for (int c = 0; c < 4; ++c) {
        TextureImage cel(370, 160);
        for (int s = 0; s < 9; ++s) {
            const int x = 40 + s * 34, base = 150;
            const int height = 4 + (s * 5) % 7;
            for (int k = 0; k < height; ++k) {
                FillEllipse(cel, x, base - k * 8, 16, 6, chips[(s + k) % 3]);
                FillEllipse(cel, x, base - k * 8 - 1, 12, 4, Grey(10));
            }
            if ((s + c) % 4 == 0) Star(cel, x + 6, base - height * 8, 7, kPaper);
        }
        cels.push_back(cel);
    }
    return cels;
}

// A piece that spins as it flies: a card (narrowing and widening) or a chip (turning edge-on).
std::vector<TextureImage> Piece(int index) {
    std::vector<TextureImage> cels;
    const bool card = index % 3 != 2;
    for (int c = 0; c < 8; ++c) {
        TextureImage cel(32, 44);
        const double turn = std::abs(std::cos(c * kPi / 8));
        if (card) {
            const int w = 2 + static_cast<int>(26 * turn);
            FillRect(cel, 16 - w / 2, 2, w, 40, kPaper);
            FrameRect(cel, 16 - w / 2, 2, w, 40, 1, kInk);
            if (w > 12) DrawSuit(cel, index % 4, 16, 22, 10 * turn, SuitColour(index % 4));
        } else {
            const double ry = 2 + 12 * turn;
            FillEllipse(cel, 16, 22, 14, ry, index % 2 ? Cube(5, 0, 0) : Cube(0, 0, 4));
            FillEllipse(cel, 16, 22, 9, ry * 0.6, kPaper);
        }
        cels.push_back(cel);
    }
    return cels;
}

std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * synth::kRate); }

// 3514: a rising three-note fanfare.
Pcm Fanfare() {
    Pcm out = synth::Tone(synth::Note(72), synth::Note(72), 0.15, synth::Wave::Square, 0.25, 0.01, 0.05);
    synth::MixInto(out, synth::Tone(synth::Note(76), synth::Note(76), 0.15, synth::Wave::Square, 0.25, 0.01, 0.05), At(0.15));
    synth::MixInto(out, synth::Tone(synth::Note(79), synth::Note(79), 0.45, synth::Wave::Square, 0.25, 0.01, 0.2), At(0.3));
    return out;
}

// 3515: a whoosh and a pop as the pieces fly.
Pcm Whoosh() {
    Pcm out = synth::Noise(0.5, 0.3, 0.2, 0.25, 41);
    synth::MixInto(out, synth::Tone(300, 1200, 0.4, synth::Wave::Sine, 0.2, 0.05, 0.1));
    synth::MixInto(out, synth::Tone(900, 200, 0.08, synth::Wave::Triangle, 0.4, 0.002, 0.05), At(0.45));
    return out;
}

// 3517: a bright chord over a burst of applause-like noise.
Pcm Cheer() {
    Pcm out = synth::Noise(0.8, 0.2, 0.05, 0.4, 57);
    for (int note : {72, 76, 79, 84})
        synth::MixInto(out, synth::Tone(synth::Note(note), synth::Note(note), 0.7, synth::Wave::Triangle, 0.12, 0.02, 0.4));
    return out;
}

// 3518: a quick run of chimes upwards.
Pcm ChimeRun() {
    Pcm out = synth::Silence(0.1);
    const int notes[6] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 6; ++i)
        synth::MixInto(out, synth::Tone(synth::Note(notes[i]), synth::Note(notes[i]), 0.25, synth::Wave::Sine, 0.25, 0.005, 0.2),
                       At(0.08 * i));
    return out;
}

}  // namespace

void AddCardRoomArt(PackWriter& pack, Program) {
    const std::uint16_t randomList[] = {4006, 4002, 4004, 4010, 4008, 4013, 4001, 4009, 4015, 4011, 4003, 4019, 4005, 4021,
                                        4007, 4012, 4014, 4016, 4020, 4043, 4045, 4046, 4047, 4033, 4038, 4053, 4054};
    const RoomLook* looks[4] = {&kParlour, &kDen, &kCasino, &kLoft};
    const TextureImage rooms[4] = {Room(*looks[0]), Room(*looks[1]), Room(*looks[2]), Room(*looks[3])};
    int i = 0;
    for (std::uint16_t id : randomList) AddBackdrop(pack, id, rooms[i++ % 4]);
    // 4052 winter, 4050 spring, 4051 summer, 4049 fall.
    const std::uint16_t seasonIds[4] = {4052, 4050, 4051, 4049};
    for (int season = 0; season < 4; ++season) AddBackdrop(pack, seasonIds[season], SeasonRoom(season));
    AddBackdrop(pack, 4025, Room(kClub));

    pack.Add("TEX ", 27634, EncodeTex(GamePalette(), DealerButton()));
    pack.Add("TEX ", 2304, CelStrip(Fireworks()));
    pack.Add("TEX ", 2307, CelStrip(Trophy()));
    pack.Add("TEX ", 2331, CelStrip(Banner()));
    pack.Add("TEX ", 2369, CelStrip(ChipHeap()));
    pack.Add("TEX ", 2384, CelStrip(Balloons()));
    for (int piece = 0; piece < 15; ++piece) pack.Add("TEX ", static_cast<std::uint16_t>(2354 + piece), CelStrip(Piece(piece)));

    pack.Add("WAVE", 3514, EncodeWave(Fanfare(), synth::kRate));
    pack.Add("WAVE", 3515, EncodeWave(Whoosh(), synth::kRate));
    pack.Add("WAVE", 3517, EncodeWave(Cheer(), synth::kRate));
    pack.Add("WAVE", 3518, EncodeWave(ChimeRun(), synth::kRate));
}

bool WriteClientUserFile(const std::string& path) {
    // A new user record (the client's defaults) named "You", 4864 bytes little-endian.
    std::vector<std::uint8_t> record(4864, 0);
    auto int32 = [&](int offset, std::int32_t value) {
        for (int b = 0; b < 4; ++b) record[offset + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * b));
    };
    auto int16 = [&](int offset, std::int16_t value) {
        record[offset] = static_cast<std::uint8_t>(value);
        record[offset + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
    };
    std::memcpy(record.data(), "You", 3);
    record[16] = 255;
    const std::int32_t fields[] = {1, 0, 1, 1, 4, 7, -1, 4007, 27001, 2800, 9000};
    for (int f = 0; f < 11; ++f) int32(32 + 4 * f, fields[f]);
    for (int c = 0; c < 400; ++c) record[77 + c] = 1;
    for (int g = 0; g < 20; ++g) int32(480 + 4 * g, 1);
    int32(564, 1);
    int32(568, 1);
    int16(572, 30);
    int16(574, 5);
    for (int r = 0; r < 15; ++r) {
        int32(576 + 8 * r, -1);
        int32(580 + 8 * r, -1);
        int16(696 + 2 * r, 5);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool whole = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    return std::fclose(file) == 0 && whole;
}

}  // namespace packmaker
