// The characters' pack "chars/pokrchar.prf": for each character 1-12 a "POPL" record, body views
// for both facings, mouth cels, fidget views timed by lip-sync groups, an idle phrase group and
// speech groups for every reaction but 11, with babble in each character's own voice.
//
// Ids of character c (B = 1000 x c; pictures, lip-sync groups and records are separate types):
//   B, B + 1         body view, normal facing (turned right, to the table from seats 0, 1, 6, 7)
//                    and other facing (turned left)
//   B + 2, B + 3     mouth view of each facing: cels 0 closed to 4 wide open
//   B + 5            idle phrase group
//   B + 10 + 2f      fidget f (0-2): view of the normal facing, and the lip-sync group that times
//                    its cels (sound 0xFFFF); B + 11 + 2f the view of the other facing
//   B + 100 + n      speech group of reaction n (speech base B + 100, stride 1; no group 111)
// Sounds: 10000 + 100 x (c - 1) + k, k 0-12 (the range 10000-10999 is the characters' speech and
// nothing else of zarn uses it). The figures 11 and 12 (the human) have a body only.
//
// How the lines were chosen: each reaction draws one to three phrases from a small vocabulary of
// babble, laughs, sighs, groans, hums and questions that fits it (a laugh for a win, a sigh for a
// fold); the mouth steps follow the syllables: open by the vowel while voiced, shut in the gaps.
// No one dresses in the green felt's two colours (Cube(0, 3, 1) and Cube(0, 2, 1)), or the figure
// would melt into the table behind it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/packmaker/content/CharacterArt.h"
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/lib/SoundFormats.h"
#include "tools/packmaker/sound/Synth.h"

namespace packmaker {
namespace {

constexpr int kBodyWidth = 80;
constexpr int kBodyHeight = 84;
constexpr int kMouthWidth = 14;
constexpr int kMouthHeight = 10;

using Look = CharacterLook;

const Look kLooks[kCharacterCount] = {
    {"Kathryn", Cube(5, 4, 3), Cube(4, 3, 2), Cube(3, 1, 0), Cube(5, 3, 1), Cube(4, 2, 0), Cube(4, 1, 1), Hair::Long,
     Hat::None, false, false, false, true, false, 215, 1.0},
    {"Sterling", Cube(5, 4, 3), Cube(4, 3, 2), Grey(12), Cube(0, 0, 1), Grey(3), Cube(3, 2, 2), Hair::Slick, Hat::None,
     false, false, true, false, false, 105, 1.15},
    {"Mrs. O'Shea", Cube(5, 4, 4), Cube(4, 3, 3), Grey(18), Cube(2, 0, 3), Cube(1, 0, 2), Cube(4, 2, 2), Hair::Bun,
     Hat::None, true, false, false, true, false, 235, 1.2},
    {"Rick", Cube(4, 3, 2), Cube(3, 2, 1), Cube(2, 1, 0), Cube(1, 2, 4), Cube(0, 1, 3), Cube(3, 1, 1), Hair::Short,
     Hat::Cowboy, false, false, false, false, false, 120, 0.95},
    {"James", Cube(3, 2, 1), Cube(2, 1, 1), kInk, Cube(0, 1, 3), Cube(0, 0, 2), Cube(2, 1, 1), Hair::Short, Hat::None,
     true, false, false, false, false, 130, 1.0},
    {"Bart", Cube(5, 3, 3), Cube(4, 2, 2), Cube(3, 2, 1), Cube(4, 0, 0), Cube(2, 0, 0), Cube(4, 1, 1), Hair::Bald,
     Hat::None, false, true, false, false, false, 92, 1.1},
    {"Anna", Cube(5, 4, 3), Cube(4, 3, 2), Cube(5, 4, 1), Cube(5, 2, 4), Cube(4, 1, 3), Cube(5, 1, 2), Hair::Ponytail,
     Hat::None, false, false, false, true, false, 245, 0.85},
    {"Elayne", Cube(4, 3, 2), Cube(3, 2, 1), kInk, Cube(0, 3, 3), Cube(0, 2, 2), Cube(4, 0, 1), Hair::Long, Hat::None,
     false, false, false, true, false, 200, 1.0},
    {"Mel", Cube(5, 4, 3), Cube(4, 3, 2), Grey(10), Cube(5, 5, 1), Cube(4, 4, 0), Cube(4, 2, 2), Hair::Curly, Hat::None,
     false, false, true, false, false, 115, 0.9},
    {"T-Bone", Cube(2, 1, 0), Cube(1, 0, 0), kInk, Grey(2), Grey(0), Cube(1, 0, 0), Hair::Short, Hat::Cap, false, true,
     false, false, false, 88, 1.05},
    {"Player", Grey(6), Grey(4), Grey(4), Grey(5), Grey(3), Grey(4), Hair::Short, Hat::None, false, false, false, false,
     true, 0, 1},
    {"Player", Grey(6), Grey(4), Grey(4), Grey(5), Grey(3), Grey(4), Hair::Long, Hat::None, false, false, false, true,
     true, 0, 1},
};

const Look& LookOf(int character) { return kLooks[std::clamp(character, 1, kCharacterCount) - 1]; }

// The figure of the normal facing: shoulders and head. A fidget lifts the shoulders, turns the
// head further or shuts the eyes.
struct Pose {
    double turn = 1;
    int eyes = 0;
    double shoulderLift = 0;
    double headDrop = 0;
};

constexpr double kHeadX = 40;
constexpr double kHeadY = 30;

TextureImage DrawFigure(int character, const Pose& pose) {
    const Look& look = LookOf(character);
    TextureImage image(kBodyWidth, kBodyHeight);
    const double top = 54 - pose.shoulderLift;
    // Long hair falls behind the shoulders.
    if (!look.silhouette && look.hair_ == Hair::Long)
        FillRoundRect(image, 20, 24, 40, 40, 12, look.hair);
    FillRoundRect(image, 8, static_cast<int>(top), 64, kBodyHeight - static_cast<int>(top) + 12, 14, look.clothes);
    // The arm and shoulder line on the table side.
    ThickLine(image, 20, top + 10, 16, kBodyHeight, 2, look.clothesShade);
    ThickLine(image, 60, top + 10, 64, kBodyHeight, 2, look.clothesShade);
    FillRect(image, 34 + static_cast<int>(pose.turn * 2), 44, 13, static_cast<int>(top) - 40, look.skinShade);
    if (!look.silhouette) {
        // Collar.
        FillTriangle(image, 33 + pose.turn * 2, top, 48 + pose.turn * 2, top, 40.5 + pose.turn * 2, top + 10, look.skin);
        FillTriangle(image, 33 + pose.turn * 2, top, 37 + pose.turn * 2, top, 40.5 + pose.turn * 2, top + 10,
                     look.female ? look.clothesShade : kPaper);
        FillTriangle(image, 44 + pose.turn * 2, top, 48 + pose.turn * 2, top, 40.5 + pose.turn * 2, top + 10,
                     look.female ? look.clothesShade : kPaper);
        if (!look.female) ThickLine(image, 40.5 + pose.turn * 2, top + 6, 40.5 + pose.turn * 2, kBodyHeight, 3, look.clothesShade);
    }
    DrawCharacterFace(image, character, kHeadX + pose.turn * 3, kHeadY + pose.headDrop, 1.0, pose.turn, pose.eyes);
    return image;
}

// Mouth cel k of a character at its mouth's place: the face colour around lips that open wider
// with k, teeth from cel 3 on.
TextureImage DrawMouth(int character, int k) { return DrawLookMouth(LookOf(character), k); }

}  // namespace

TextureImage DrawLookMouth(const CharacterLook& look, int k) {
    TextureImage image(kMouthWidth, kMouthHeight);
    const std::uint8_t around = look.beard ? look.hair : look.skin;
    FillEllipse(image, kMouthWidth / 2.0, kMouthHeight / 2.0, kMouthWidth / 2.0, kMouthHeight / 2.0, around);
    const double cx = kMouthWidth / 2.0;
    const double cy = kMouthHeight / 2.0;
    if (k == 0) {
        ThickLine(image, cx - 3.5, cy, cx + 3.5, cy, 1.6, look.lips);
    } else {
        const double w = 3 + 0.6 * k;
        const double h = 0.9 * k;
        FillEllipse(image, cx, cy, w + 1, h + 1, look.lips);
        FillEllipse(image, cx, cy, w, h, Cube(1, 0, 0));
        if (k >= 3) FillRect(image, static_cast<int>(cx - w + 1), static_cast<int>(cy - h), static_cast<int>(2 * w - 2), 2, kPaper);
        if (k >= 2) FillEllipse(image, cx, cy + h - 1, w / 2, 1, Cube(4, 1, 1));  // tongue
    }
    // The moustache of the face lies partly in the mouth's place.
    if (look.moustache) FillEllipse(image, cx, cy - 2.5, 6, 1.8, look.hair);
    return image;
}

namespace {

// The mouth view's top-left corner in the body view of the normal facing.
void MouthOffset(int* x, int* y) {
    double mx = 0;
    double my = 0;
    MouthCentre(kHeadX + 3, kHeadY, 1.0, 1, &mx, &my);
    *x = static_cast<int>(std::lround(mx - kMouthWidth / 2.0));
    *y = static_cast<int>(std::lround(my - kMouthHeight / 2.0));
}

Bytes Picture(const std::vector<TextureImage>& cels) {
    TextureLoopSpec loop;
    for (const TextureImage& cel : cels) loop.push_back(TextureCelSpec{cel, {}});
    return EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{loop});
}

std::vector<TextureImage> Mirrored(const std::vector<TextureImage>& cels) {
    std::vector<TextureImage> out;
    for (const TextureImage& cel : cels) out.push_back(Mirror(cel));
    return out;
}

// Fidgets: a blink, a look across the table and back, a shrug.
std::vector<TextureImage> FidgetCels(int character, int fidget) {
    std::vector<TextureImage> cels;
    for (int k = 0; k < 3; ++k) {
        Pose pose;
        if (fidget == 0) pose.eyes = k;
        if (fidget == 1) pose.turn = k == 0 ? 1 : k == 1 ? 1.8 : 0;
        if (fidget == 2) {
            pose.shoulderLift = 3.0 * k;
            pose.headDrop = 1.0 * k;
        }
        cels.push_back(DrawFigure(character, pose));
    }
    return cels;
}

std::vector<MouthStep> FidgetSteps(int fidget) {
    switch (fidget) {
        case 0: return {{0, 30}, {1, 3}, {2, 6}, {1, 3}, {0, 40}, {1, 3}, {2, 6}, {1, 3}, {0, 20}};
        case 1: return {{0, 10}, {1, 50}, {0, 20}, {2, 45}, {0, 20}};
        default: return {{0, 10}, {1, 6}, {2, 30}, {1, 6}, {0, 10}};
    }
}

int FidgetCount(int character) {
    if (LookOf(character).silhouette) return 0;
    return character % 2 == 0 ? 3 : 2;
}

Utterance Word(int character, int k) { return BabbleWord(LookOf(character), character, k); }

// The vocabulary that fits each reaction (index 0-60): its first one to three entries are said.
std::vector<int> ReactionWords(int n) {
    switch (n) {
        case 0: case 1: case 2: case 52: return {5, 0, 6};                    // folds
        case 3: return {8, 0, 10};                                             // check
        case 4: case 5: case 6: case 7: case 8: case 9: case 34: case 42: case 43: case 51: case 57:
        case 37: case 38: case 39: return {7, 1, 3};                           // bold moves
        case 10: case 32: case 44: case 45: case 46: return {0, 8, 2};         // calls
        case 12: case 13: case 14: case 15: case 16: case 33: case 35: case 54: case 55: case 60:
            return {4, 7, 12};                                                 // wins
        case 47: case 50: return {12, 4, 7};                                   // tournament won
        case 23: return {4, 0, 9};                                             // split pot
        case 26: case 27: case 28: case 29: case 30: case 31: return {9, 0, 8};  // draws
        case 40: case 41: case 53: case 56: case 58: case 59: return {7, 9, 6};  // surprises
        default: return {6, 5, 2};                                             // losses to the human
    }
}

std::uint16_t SoundId(int character, int k) { return static_cast<std::uint16_t>(10000 + 100 * (character - 1) + k); }

// Speech: segments of voice or breath with the mouth cel they show.
struct Segment {
    double pitch;     // 0: a breath (noise)
    double vowel;     // 0 "oo" to 1 "ah"
    double seconds;
    double volume;
};

std::uint16_t Ticks(double seconds) { return static_cast<std::uint16_t>(std::max(1L, std::lround(seconds * 60))); }

Utterance Speak(const std::vector<Segment>& segments, std::uint32_t seed) {
    Utterance u;
    for (const Segment& s : segments) {
        Pcm part;
        std::uint16_t cel = 0;
        if (s.volume <= 0) {
            part = synth::Silence(s.seconds);
        } else if (s.pitch <= 0) {
            part = synth::Noise(s.seconds, s.volume, s.seconds * 0.2, s.seconds * 0.6, seed++);
            cel = 1;
        } else {
            part = synth::Syllable(s.pitch, s.vowel, s.seconds, s.volume);
            cel = static_cast<std::uint16_t>(1 + std::lround(s.vowel * 3));
        }
        u.sound.insert(u.sound.end(), part.begin(), part.end());
        u.steps.push_back({cel, Ticks(s.seconds)});
    }
    return u;
}

// A small fixed generator for the babble's syllables.
struct Lcg {
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    }
};

}  // namespace

Utterance BabbleWord(const CharacterLook& look, int voice, int k) {
    const double p = look.pitch;
    const double pace = look.pace;
    Lcg rnd{static_cast<std::uint32_t>(voice * 977 + k * 131 + 7)};
    std::vector<Segment> s;
    auto gap = [&](double seconds) { s.push_back({0, 0, seconds, 0}); };
    auto babble = [&](int syllables, double volume, double rise) {
        for (int i = 0; i < syllables; ++i) {
            const double contour = 1 + 0.07 * std::sin(i * 1.9 + k) + rise * i / std::max(1, syllables - 1);
            s.push_back({p * contour, 0.2 + 0.8 * rnd.Next(), pace * (0.11 + 0.1 * rnd.Next()), volume});
            if (i + 1 < syllables) gap(pace * (0.04 + 0.04 * rnd.Next()));
        }
    };
    auto laugh = [&](int count) {
        for (int i = 0; i < count; ++i) {
            s.push_back({p * (1.35 - 0.05 * i), 1.0, pace * 0.09, 0.7});
            gap(0.06);
        }
    };
    switch (k) {
        case 0: case 1: case 2: case 3: babble(k + 2, 0.65, -0.1); break;
        case 4: laugh(5); break;
        case 5:
            s.push_back({0, 0.3, 0.45 * pace, 0.25});
            s.push_back({p * 0.8, 0.3, 0.3 * pace, 0.45});
            break;
        case 6:
            for (int i = 0; i < 4; ++i) s.push_back({p * (1.1 - 0.1 * i), 0.6, 0.12 * pace, 0.6});
            break;
        case 7:
            s.push_back({p * 1.2, 0.9, 0.14 * pace, 0.8});
            gap(0.04);
            s.push_back({p * 1.45, 1.0, 0.26 * pace, 0.8});
            break;
        case 8: s.push_back({p * 0.9, 0.0, 0.4 * pace, 0.5}); break;
        case 9: babble(3, 0.6, 0.35); break;
        case 10: case 11: babble(k - 8, 0.35, -0.05); break;
        default:
            laugh(3);
            s.push_back({p * 1.5, 1.0, 0.3 * pace, 0.85});
            break;
    }
    gap(0.1);
    return Speak(s, static_cast<std::uint32_t>(voice * 31 + k));
}

Bytes CharacterRecordData(int character) {
    const Look& look = LookOf(character);
    const int base = 1000 * character;
    int mx = 0;
    int my = 0;
    MouthOffset(&mx, &my);
    const bool human = look.silhouette;
    const int values[13] = {base,
                            human ? 0 : base + 2,
                            human ? 0 : base + 100,
                            human ? 0 : 1,
                            mx,
                            my,
                            kBodyWidth - (mx + kMouthWidth),
                            my,
                            human ? 0 : base + 10,
                            FidgetCount(character),
                            0,
                            0,
                            human ? 0 : base + 5};
    Bytes b;
    for (int v : values) Put16(b, static_cast<std::uint32_t>(v) & 0xFFFF);
    const std::string name = look.name;
    b.push_back(static_cast<std::uint8_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

namespace {

void AddCharacter(PackWriter& pack, int character) {
    const Look& look = LookOf(character);
    const auto base = static_cast<std::uint16_t>(1000 * character);
    pack.Add("POPL", static_cast<std::uint16_t>(character), CharacterRecordData(character));
    std::vector<TextureImage> body = {DrawFigure(character, Pose{})};
    if (!look.silhouette) {
        // The mouth view lies under the body (priority 110 below 111): the body leaves a hole of
        // the mouth cels' shape, and the fidget views, shown without a mouth, keep theirs shut.
        const TextureImage mouth = DrawMouth(character, 0);
        int mx = 0;
        int my = 0;
        MouthOffset(&mx, &my);
        for (int y = 0; y < mouth.Height(); ++y)
            for (int x = 0; x < mouth.Width(); ++x)
                if (mouth.AlphaAt(x, y)) body[0].Set(mx + x, my + y, 0, 0);
    }
    pack.Add("TEX ", base, Picture(body));
    pack.Add("TEX ", static_cast<std::uint16_t>(base + 1), Picture(Mirrored(body)));
    if (look.silhouette) return;

    std::vector<TextureImage> mouth;
    for (int k = 0; k <= 4; ++k) mouth.push_back(DrawMouth(character, k));
    pack.Add("TEX ", static_cast<std::uint16_t>(base + 2), Picture(mouth));
    pack.Add("TEX ", static_cast<std::uint16_t>(base + 3), Picture(Mirrored(mouth)));

    for (int f = 0; f < FidgetCount(character); ++f) {
        const std::vector<TextureImage> cels = FidgetCels(character, f);
        const auto id = static_cast<std::uint16_t>(base + 10 + 2 * f);
        pack.Add("TEX ", id, Picture(cels));
        pack.Add("TEX ", static_cast<std::uint16_t>(id + 1), Picture(Mirrored(cels)));
        pack.Add("SYNC", id, EncodeSync({SyncPhraseSpec{0xFFFF, 0, FidgetSteps(f)}}));
    }

    std::vector<SyncPhraseSpec> words(kVocabulary);
    for (int k = 0; k < kVocabulary; ++k) {
        Utterance u = Word(character, k);
        pack.Add("CMP ", SoundId(character, k), EncodeCompressed(u.sound));
        words[static_cast<std::size_t>(k)] = SyncPhraseSpec{SoundId(character, k), 0, u.steps};
    }
    pack.Add("SYNC", static_cast<std::uint16_t>(base + 5), EncodeSync({words[10], words[11]}));
    for (int n = 0; n <= 60; ++n) {
        if (n == 11) continue;
        const std::vector<int> pool = ReactionWords(n);
        const int count = 1 + (n + character) % 3;
        std::vector<SyncPhraseSpec> phrases;
        for (int i = 0; i < count; ++i) phrases.push_back(words[static_cast<std::size_t>(pool[static_cast<std::size_t>((i + n) % 3)])]);
        pack.Add("SYNC", static_cast<std::uint16_t>(base + 100 + n), EncodeSync(phrases));
    }
}

}  // namespace

void ThickLine(TextureImage& image, double x0, double y0, double x1, double y1, double width, std::uint8_t index) {
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        FillEllipse(image, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, index);
    }
}

TextureImage Mirror(const TextureImage& image) {
    TextureImage out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const int from = image.Width() - 1 - x;
            out.index.At(x, y) = image.index.At(from, y);
            out.AlphaAt(x, y) = image.AlphaAt(from, y);
        }
    return out;
}

const char* CharacterName(int character) { return LookOf(character).name; }

void MouthCentre(double cx, double cy, double scale, double turn, double* mx, double* my) {
    *mx = cx + turn * 3 * scale;
    *my = cy + 10 * scale;
}

void DrawCharacterFace(TextureImage& image, int character, double cx, double cy, double s, double turn, int eyes) {
    DrawLookFace(image, LookOf(character), cx, cy, s, turn, eyes);
}

void DrawLookFace(TextureImage& image, const CharacterLook& look, double cx, double cy, double s, double turn, int eyes) {
    const double fx = cx + turn * 3 * s;  // the face's middle, toward where it looks
    // Hair behind and around the head.
    if (look.hair_ == Hair::Ponytail) FillEllipse(image, cx - turn * 14 * s, cy + 2 * s, 6 * s, 11 * s, look.hair);
    if (look.hair_ == Hair::Long) {
        // Down both sides of the face to the shoulders, none under the chin.
        FillEllipse(image, cx - 12 * s, cy + 7 * s, 6 * s, 17 * s, look.hair);
        FillEllipse(image, cx + 12 * s, cy + 7 * s, 6 * s, 17 * s, look.hair);
    }
    // Ears, the far one hidden as the head turns.
    FillEllipse(image, cx - 14 * s + turn * 2 * s, cy + 2 * s, 3 * s, 4.5 * s, look.skinShade);
    FillEllipse(image, cx + 14 * s + turn * 2 * s, cy + 2 * s, 3 * s, 4.5 * s, look.skinShade);
    FillEllipse(image, cx, cy, 14 * s, 17 * s, look.skin);
    if (look.silhouette) {
        if (look.hair_ == Hair::Long) FillEllipse(image, cx, cy - 8 * s, 15 * s, 10 * s, look.hair);
        return;
    }
    // Hair on top.
    switch (look.hair_) {
        case Hair::Bald:
            FillEllipse(image, cx - 12 * s, cy - 2 * s, 3 * s, 5 * s, look.hair);
            FillEllipse(image, cx + 12 * s, cy - 2 * s, 3 * s, 5 * s, look.hair);
            FillEllipse(image, cx - turn * 5 * s, cy - 11 * s, 4 * s, 2 * s, Cube(5, 5, 4));  // shine
            break;
        case Hair::Bun:
            FillCircle(image, cx - turn * 2 * s, cy - 18 * s, 6 * s, look.hair);
            FillEllipse(image, cx, cy - 9 * s, 15 * s, 9 * s, look.hair);
            break;
        case Hair::Curly:
            for (int i = -3; i <= 3; ++i) FillCircle(image, cx + i * 4.5 * s, cy - 12 * s + std::abs(i) * 1.5 * s, 4.5 * s, look.hair);
            break;
        case Hair::Slick:
            FillEllipse(image, cx, cy - 9 * s, 15 * s, 9.5 * s, look.hair);
            ThickLine(image, cx - 8 * s, cy - 12 * s, cx + 8 * s, cy - 14 * s, 1, Grey(16));
            break;
        default:
            FillEllipse(image, cx, cy - 9 * s, 15 * s, 9.5 * s, look.hair);
            break;
    }
    // The face itself, under the hair line.
    FillEllipse(image, fx, cy + 3 * s, 12.5 * s, 13.5 * s, look.skin);
    if (look.hair_ == Hair::Long || look.hair_ == Hair::Ponytail)
        FillEllipse(image, cx - turn * 4 * s, cy - 8 * s, 12 * s, 5 * s, look.hair);  // fringe
    if (look.hat == Hat::Cowboy) {
        FillEllipse(image, cx, cy - 9 * s, 24 * s, 4 * s, Cube(3, 2, 1));
        FillRoundRect(image, static_cast<int>(cx - 11 * s), static_cast<int>(cy - 22 * s), static_cast<int>(22 * s),
                      static_cast<int>(13 * s), static_cast<int>(4 * s), Cube(3, 2, 1));
        FillRect(image, static_cast<int>(cx - 11 * s), static_cast<int>(cy - 12 * s), static_cast<int>(22 * s),
                 static_cast<int>(2 * s), Cube(1, 0, 0));
    } else if (look.hat == Hat::Cap) {
        FillEllipse(image, cx, cy - 10 * s, 15 * s, 9 * s, Cube(4, 0, 0));
        FillEllipse(image, cx + turn * 12 * s, cy - 8 * s, 10 * s, 2.5 * s, Cube(3, 0, 0));
    }
    // Beard and moustache.
    if (look.beard) {
        FillEllipse(image, fx, cy + 11 * s, 11 * s, 7 * s, look.hair);
        FillEllipse(image, fx, cy + 6 * s, 9 * s, 2 * s, look.hair);
    }
    if (look.moustache) FillEllipse(image, fx, cy + 7.5 * s, 6 * s, 1.8 * s, look.hair);
    // Eyes and brows.
    for (int side : {-1, 1}) {
        const double ex = fx + side * 5.5 * s;
        const double ey = cy;
        const double width = (side == (turn >= 0 ? -1 : 1) ? 2.0 : 2.6) * s;  // the far eye looks narrower
        ThickLine(image, ex - width, ey - 4 * s, ex + width, ey - 4.5 * s, std::max(1.0, 1.2 * s),
                  look.hair_ == Hair::Bald ? look.skinShade : look.hair);
        if (eyes == 2) {
            ThickLine(image, ex - width, ey, ex + width, ey, std::max(1.0, s), kInk);
        } else {
            FillEllipse(image, ex, ey, width, (eyes == 1 ? 0.9 : 2.0) * s, kPaper);
            FillEllipse(image, ex + turn * 0.8 * s, ey, 1.2 * s, (eyes == 1 ? 0.8 : 1.4) * s, Cube(0, 1, 2));
            FillEllipse(image, ex + turn * 0.8 * s, ey, 0.6 * s, 0.6 * s, kInk);
        }
    }
    if (look.glasses) {
        for (int side : {-1, 1}) {
            const double ex = fx + side * 5.5 * s;
            FrameRect(image, static_cast<int>(ex - 4 * s), static_cast<int>(cy - 3 * s), static_cast<int>(8 * s),
                      static_cast<int>(6 * s), 1, Grey(2));
        }
        DrawLine(image, static_cast<int>(fx - 1.5 * s), static_cast<int>(cy - 1 * s), static_cast<int>(fx + 1.5 * s),
                 static_cast<int>(cy - 1 * s), Grey(2));
    }
    // Nose, pointing the way the head turns, and cheeks.
    FillTriangle(image, fx + turn * 1 * s, cy + 1 * s, fx + turn * 3.5 * s, cy + 6 * s, fx - turn * 1 * s, cy + 6 * s,
                 look.skinShade);
    if (look.female) {
        FillEllipse(image, fx - 8 * s, cy + 6 * s, 2.5 * s, 1.5 * s, Cube(5, 3, 3));
        FillEllipse(image, fx + 8 * s, cy + 6 * s, 2.5 * s, 1.5 * s, Cube(5, 3, 3));
    }
    // The closed mouth.
    double mx = 0;
    double my = 0;
    MouthCentre(cx, cy, s, turn, &mx, &my);
    ThickLine(image, mx - 3.5 * s, my, mx + 3.5 * s, my, std::max(1.0, 1.6 * s), look.lips);
}

void AddCharacters(PackWriter& pack, Program) {
    // The records carry 16-bit values, which a pack of the other byte order must swap back.
    std::vector<Layout> layouts = StandardLayouts();
    layouts.push_back({"POPL", {-15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -15, -13, -16}});
    pack.SetLayouts(layouts);
    for (int character = 1; character <= kCharacterCount; ++character) AddCharacter(pack, character);
}

}  // namespace packmaker
