// The client's seated characters in VELKIN.PKF: for characters 0-11 a "PLYR" record (id c + 1),
// the human's record (id 13), three view sets of body, mouth and idle mouth, fidgets timed by
// lip-sync groups, an idle phrase group and a lip-sync group for every speech situation.
//
// View sets: 0 faces right, 4 faces left (set 0 mirrored), 1 faces the viewer. A body view is
// 100 x 84, the head at the top, the forearms on the table's edge at the bottom.
//
// Ids of character c (P = 30000 + 100 c; pictures, lip-sync groups, records and sounds are
// separate types):
//   P + 0, 1, 2     body of view sets 0, 4, 1       P + 3, 4, 5    mouth, cels 0 closed to 4 wide
//   P + 6, 7, 8     idle mouth (pursed, humming)    P + 10 + r     fidget r of set 1 (fidget base)
//   P + 20 + r      fidget r of set 0               P + 30 + r     fidget r of set 4
//   P + 40, 41, 42  the face layer of each set (character 6 only)
// Character 0 is the gesture figure: body 1047 (set 0) and 1048 (set 4), mouth 1041 (set 0), its
// gesture views 1043, 1059, 1067, 1068 (for 1047) and 1044, 1062, 1426, 1427 (for 1048), and the
// other outfit that card game 9 shows: body 1440, mouth 1441, fidgets 1435-1437 and 1442.
// The human's views are silhouettes at 31200-31202.
//
// Lip-sync groups of character c from its speech base S (10000 + 1000 c, but 19000-22000 for 8-11,
// so that 18000-18999 stays free for character 6's face lines):
//   S + the situation's group offset (client/characters/SpeechTables)  one to three lines
//   S + 900   idle phrases                 S + 910 + r   fidget r (no sound; times the cels)
//   S + 2000 + offset   character 6 only: the face layer's part of each line (no sound)
// Sounds: 40000 + 100 c + k, the k-th word of the character's babble (CharacterArt.h).
//
// How the lines were chosen: each situation has a mood (below) and each mood three words of the
// babble that fit it; a situation says one to three of them, three for the situations the table
// talk uses most, so every line is short and the sounds are shared. Friends answer with a laugh or
// a warm question, rivals with a groan or a scornful exclamation, so a remark and the answer of
// the friend or rival it draws sound like a reply. The gesture figure's gesture table (in
// SpeechTables) is written against these line counts.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "client/characters/SpeechTables.h"
#include "engine/sound/SyncPhrases.h"
#include "tools/packmaker/content/CharacterArt.h"
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/lib/Raster.h"
#include "tools/packmaker/lib/SoundFormats.h"

namespace packmaker {
namespace {

constexpr int kSeatCharacters = 12;
constexpr int kHumanRecord = 13;
constexpr int kBodyW = 100;
constexpr int kBodyH = 84;
constexpr int kFidgetSlots = 10;
constexpr int kFaceRecordBase = 100;  // face record id = 100 + character + 1
constexpr int kFaceCharacter = 6;

// Twelve people who look nothing alike. Nobody wears the felt's greens.
const CharacterLook kSeatLooks[kSeatCharacters] = {
    // Gus: the big talker with the waistcoat, slick black hair and a moustache; he gestures.
    {"Gus", Cube(5, 3, 2), Cube(4, 2, 1), kInk, Cube(3, 0, 0), Cube(2, 0, 0), Cube(3, 1, 1), Hair::Slick, Hat::None,
     false, false, true, false, false, 108, 1.05},
    // Priya: long black hair, a teal-blue top.
    {"Priya", Cube(4, 3, 2), Cube(3, 2, 1), kInk, Cube(0, 2, 4), Cube(0, 1, 3), Cube(4, 1, 2), Hair::Long, Hat::None,
     false, false, false, true, false, 225, 0.95},
    // Dolores: grey bun, glasses, a purple cardigan.
    {"Dolores", Cube(5, 4, 4), Cube(4, 3, 3), Grey(16), Cube(3, 1, 4), Cube(2, 0, 3), Cube(4, 2, 2), Hair::Bun,
     Hat::None, true, false, false, true, false, 240, 1.2},
    // Hank: cowboy hat, red beard, a brown coat.
    {"Hank", Cube(5, 4, 3), Cube(4, 3, 2), Cube(4, 1, 0), Cube(3, 2, 1), Cube(2, 1, 0), Cube(3, 1, 1), Hair::Short,
     Hat::Cowboy, false, true, false, false, false, 96, 1.1},
    // Marcus: glasses, close-cut hair, a navy suit.
    {"Marcus", Cube(2, 1, 0), Cube(1, 0, 0), kInk, Cube(0, 0, 2), Cube(0, 0, 1), Cube(2, 0, 0), Hair::Short,
     Hat::None, true, false, false, false, false, 125, 1.0},
    // Rosie: red curls, a yellow dress.
    {"Rosie", Cube(5, 4, 3), Cube(5, 3, 2), Cube(5, 1, 0), Cube(5, 5, 1), Cube(4, 4, 0), Cube(5, 0, 1), Hair::Curly,
     Hat::None, false, false, false, true, false, 255, 0.85},
    // Lenny: bald, an orange shirt, and Pip the sock puppet, who talks along with him.
    {"Lenny", Cube(5, 3, 3), Cube(4, 2, 2), Cube(2, 1, 0), Cube(5, 2, 0), Cube(4, 1, 0), Cube(4, 1, 1), Hair::Bald,
     Hat::None, false, false, false, false, false, 132, 0.9},
    // Vera: blonde ponytail, black leather.
    {"Vera", Cube(5, 4, 4), Cube(4, 3, 3), Cube(5, 5, 2), Grey(2), Grey(0), Cube(4, 0, 1), Hair::Ponytail, Hat::None,
     false, false, false, true, false, 205, 1.0},
    // Otto: grey curls and beard, a tweed jacket.
    {"Otto", Cube(5, 4, 3), Cube(4, 3, 2), Grey(13), Cube(3, 3, 2), Cube(2, 2, 1), Cube(3, 2, 2), Hair::Curly,
     Hat::None, false, true, false, false, false, 90, 1.15},
    // Kiko: short black hair under a red cap, a white jacket.
    {"Kiko", Cube(5, 4, 3), Cube(4, 3, 2), kInk, Grey(18), Grey(14), Cube(5, 1, 2), Hair::Short, Hat::Cap, false,
     false, false, true, false, 260, 0.9},
    // Dwayne: a shaved head and a black beard, a sky-blue shirt.
    {"Dwayne", Cube(3, 2, 1), Cube(2, 1, 0), kInk, Cube(2, 4, 5), Cube(1, 3, 4), Cube(2, 0, 0), Hair::Bald,
     Hat::None, false, true, false, false, false, 100, 1.0},
    // Sasha: long auburn hair, a wine-red dress.
    {"Sasha", Cube(5, 4, 4), Cube(4, 3, 3), Cube(3, 1, 0), Cube(3, 0, 1), Cube(2, 0, 1), Cube(5, 1, 1), Hair::Long,
     Hat::None, false, false, false, true, false, 215, 1.05},
};

// Gus in card game 9: a cap and a light shirt.
const CharacterLook kGusOtherOutfit = {"Gus",     Cube(5, 3, 2), Cube(4, 2, 1), kInk,  Cube(4, 4, 5), Cube(3, 3, 4),
                                       Cube(3, 1, 1), Hair::Slick, Hat::Cap,   false, false,          true,
                                       false,     false,          108,           1.05};

const CharacterLook kHumanLook = {"Player", Grey(6), Grey(4), Grey(4), Grey(5), Grey(3), Grey(4), Hair::Short,
                                  Hat::None, false,   false,   false,   false,   true,    0,       1};

int PictureBase(int c) { return 30000 + 100 * c; }
int SpeechBase(int c) { return c < 8 ? 10000 + 1000 * c : 11000 + 1000 * c; }
int FidgetCount(int c) { return c % 2 == 0 ? 4 : 3; }
std::uint16_t SoundId(int c, int k) { return static_cast<std::uint16_t>(40000 + 100 * c + k); }
std::uint16_t Id(int v) { return static_cast<std::uint16_t>(v); }

// ------------------------------------------------------------------------------------ figures

struct SeatPose {
    int eyes = 0;
    double look = 0;      // added to the facing's turn
    double shrug = 0;     // shoulders up, in pixels
    double nod = 0;       // head down, in pixels
    double armsUp = 0;    // 0 at rest to 1 thrown up beside the head
    double chinHand = 0;  // 0 at rest to 1 with the near hand at the chin
};

struct HeadPlace {
    double x = 0;
    double y = 0;
};

// The head's place for a facing (turn 1, or 0 for the viewer); the mouth cels sit below it.
HeadPlace HeadFor(double turn) { return {50 + turn * 3, 25}; }

void MouthPlace(HeadPlace head, double turn, int* x, int* y) {
    double mx = 0;
    double my = 0;
    MouthCentre(head.x, head.y, 1.0, turn, &mx, &my);
    *x = static_cast<int>(std::lround(mx - kMouthCelWidth / 2.0));
    *y = static_cast<int>(std::lround(my - kMouthCelHeight / 2.0));
}

double Mix(double a, double b, double t) { return a + (b - a) * t; }

void Arm(TextureImage& image, const CharacterLook& look, double sx, double sy, double ex, double ey, double hx,
         double hy) {
    ThickLine(image, sx, sy, ex, ey, 9, look.clothesShade);
    ThickLine(image, sx, sy, ex, ey, 7, look.clothes);
    ThickLine(image, ex, ey, hx, hy, 7, look.clothes);
    FillEllipse(image, hx, hy, 5, 4, look.silhouette ? look.skinShade : look.skin);
}

// A figure seated behind the table's edge. The mouth's place is left open (the mouth view lies
// under the body) unless the figure is drawn for a fidget, which has no mouth view.
TextureImage DrawSeated(const CharacterLook& look, double turn, const SeatPose& pose, bool mouthHole,
                        HeadPlace head) {
    TextureImage image(kBodyW, kBodyH);
    // The shoulders follow the head, so a figure drawn higher keeps its neck.
    const double top = head.y + 21 - pose.shrug;
    const double hx = head.x;
    const double hy = head.y + pose.nod;
    if (!look.silhouette && look.hair_ == Hair::Long) FillRoundRect(image, 30, 20, 40, 40, 12, look.hair);
    FillRoundRect(image, 16, static_cast<int>(top), 68, kBodyH - static_cast<int>(top) + 14, 16, look.clothes);
    FillRect(image, static_cast<int>(hx) - 6, static_cast<int>(hy) + 12, 13, static_cast<int>(top - hy) - 8,
             look.skinShade);
    if (!look.silhouette) {
        const double cx = hx + 0.5;
        FillTriangle(image, cx - 8, top, cx + 8, top, cx, top + 11, look.skin);
        const std::uint8_t collar = look.female ? look.clothesShade : kPaper;
        FillTriangle(image, cx - 8, top, cx - 4, top, cx, top + 11, collar);
        FillTriangle(image, cx + 4, top, cx + 8, top, cx, top + 11, collar);
        if (!look.female) ThickLine(image, cx, top + 7, cx, kBodyH, 3, look.clothesShade);
    }
    DrawLookFace(image, look, hx, hy, 1.0, turn + pose.look, pose.eyes);
    // The arms: forearms on the table's edge at rest, thrown up for a cheer, a hand at the chin.
    const double sy = top + 9;
    const double up = pose.armsUp;
    const double lift = pose.shrug;
    Arm(image, look, 24, sy, Mix(16, 8, up), Mix(74, 30, up), Mix(36, 12, up), Mix(80 - lift, 8, up));
    const double chin = pose.chinHand;
    const double nearX = hx + (turn >= 0 ? 11 : -11);
    Arm(image, look, 76, sy, Mix(Mix(84, 92, up), 80, chin), Mix(Mix(74, 30, up), 62, chin),
        Mix(Mix(64, 88, up), nearX, chin), Mix(Mix(80 - lift, 8, up), hy + 18, chin));
    if (mouthHole && !look.silhouette) {
        int mx = 0;
        int my = 0;
        MouthPlace(head, turn, &mx, &my);
        const TextureImage mouth = DrawLookMouth(look, 0);
        for (int y = 0; y < mouth.Height(); ++y)
            for (int x = 0; x < mouth.Width(); ++x)
                if (mouth.AlphaAt(x, y)) image.Set(mx + x, my + y, 0, 0);
    }
    return image;
}

// The humming mouth of the idle phrases: pursed lips, rounder with k.
TextureImage DrawIdleMouth(const CharacterLook& look, int k) {
    TextureImage image = DrawLookMouth(look, 0);
    const double cx = kMouthCelWidth / 2.0;
    const double cy = kMouthCelHeight / 2.0;
    FillEllipse(image, cx, cy, look.beard ? 5 : 6, 3.5, look.beard ? look.hair : look.skin);
    FillEllipse(image, cx, cy, 2.2 + 0.3 * k, 1.6 + 0.4 * k, look.lips);
    if (k > 0) FillEllipse(image, cx, cy, 0.8 + 0.3 * k, 0.5 + 0.35 * k, Cube(1, 0, 0));
    return image;
}

// Pip, the sock puppet on Lenny's hand: a sleeve rising from below and a head whose jaw drops
// with k.
constexpr int kPuppetW = 24;
constexpr int kPuppetH = 34;

TextureImage DrawPuppet(int k) {
    TextureImage image(kPuppetW, kPuppetH);
    const std::uint8_t sock = Cube(1, 2, 5);
    const std::uint8_t shade = Cube(0, 1, 4);
    FillRoundRect(image, 6, 16, 12, kPuppetH - 16, 5, kSeatLooks[kFaceCharacter].clothes);
    FillRect(image, 6, 22, 12, 3, kSeatLooks[kFaceCharacter].clothesShade);
    const double jaw = 1.2 * k;
    FillEllipse(image, 12, 17 + jaw, 8, 4, shade);                        // lower jaw
    if (k > 0) FillEllipse(image, 12, 14.5 + jaw / 2, 7, 1 + jaw / 2, Cube(4, 0, 1));  // inside
    FillEllipse(image, 12, 9, 10, 7, sock);                               // head
    FillCircle(image, 4, 3, 2.5, Cube(5, 3, 0));                          // tuft
    FillCircle(image, 8, 2, 2.5, Cube(5, 4, 0));
    for (int side : {-1, 1}) {
        FillCircle(image, 12 + side * 4, 6, 2.6, kPaper);
        FillCircle(image, 12 + side * 4 + 0.8, 6.3, 1.2, kInk);
    }
    return image;
}

Bytes Cels(const std::vector<TextureImage>& cels) {
    TextureLoopSpec loop;
    for (const TextureImage& cel : cels) loop.push_back(TextureCelSpec{cel, {}});
    return EncodeTex(GamePalette(), std::vector<TextureLoopSpec>{loop});
}

// The three view sets: the drawing of set 0 turned right, its mirror for set 4, and the front.
struct ViewSets {
    std::vector<TextureImage> sets[3];  // 0, 4, 1
};

template <class Draw>
ViewSets DrawSets(Draw draw) {
    ViewSets out;
    out.sets[0] = draw(1.0);
    for (const TextureImage& cel : out.sets[0]) out.sets[1].push_back(Mirror(cel));
    out.sets[2] = draw(0.0);
    return out;
}

SeatPose FidgetPose(int fidget, int k) {
    SeatPose pose;
    switch (fidget) {
        case 0: pose.eyes = k; break;                                  // a blink
        case 1: pose.look = k == 0 ? 0 : k == 1 ? 0.8 : -0.9; break;   // a look around the table
        case 2: pose.shrug = 3.0 * k; pose.nod = 1.0 * k; break;       // a shrug
        default: pose.nod = 1.5 * k; pose.eyes = k == 2 ? 1 : 0; break;  // a nod
    }
    return pose;
}

std::vector<MouthStep> FidgetSteps(int fidget) {
    switch (fidget) {
        case 0: return {{0, 30}, {1, 3}, {2, 6}, {1, 3}, {0, 40}, {1, 3}, {2, 6}, {1, 3}, {0, 20}};
        case 1: return {{0, 10}, {1, 50}, {0, 20}, {2, 45}, {0, 20}};
        case 2: return {{0, 10}, {1, 6}, {2, 30}, {1, 6}, {0, 10}};
        default: return {{0, 8}, {1, 8}, {2, 12}, {1, 8}, {0, 8}, {1, 8}, {2, 12}, {1, 8}, {0, 10}};
    }
}

constexpr int kFidgetCels = 3;

std::vector<TextureImage> FidgetCels(const CharacterLook& look, int fidget, double turn, HeadPlace head) {
    std::vector<TextureImage> cels;
    for (int k = 0; k < kFidgetCels; ++k) cels.push_back(DrawSeated(look, turn, FidgetPose(fidget, k), false, head));
    return cels;
}

// ----------------------------------------------------------------------------------- speech

enum class Mood { Greet, Chat, Friendly, Rival, Boast, Glum, Bold, Careful, Fold, Surprise, Broke };

// Words of the babble (CharacterArt.h) that fit each mood.
std::array<int, 3> MoodWords(Mood mood) {
    switch (mood) {
        case Mood::Greet: return {1, 9, 4};
        case Mood::Chat: return {0, 2, 3};
        case Mood::Friendly: return {4, 9, 1};
        case Mood::Rival: return {6, 7, 2};
        case Mood::Boast: return {4, 12, 7};
        case Mood::Glum: return {5, 6, 0};
        case Mood::Bold: return {7, 1, 3};
        case Mood::Careful: return {8, 0, 10};
        case Mood::Fold: return {5, 0, 6};
        case Mood::Surprise: return {7, 9, 6};
        default: return {5, 6, 2};
    }
}

// The situations' moods. 0 sitting down, 1 leaving, 2 and 3 a friend's and a rival's answer, 4 and
// 9 the room's comment, 5 a new hand, 7 and 8 answers to a new hand or a lost strong hand, 10 and
// 11 its own and the player's lead, 12 a win far ahead, 13 a loss to a runaway leader, 16 a win
// seen from far behind, 17 a loss to a player far behind, 18 and 19 answers to 16, 20 a big pot,
// 24 a strong hand, 28 a long wait; 207 to 236 the table's reactions (win, loss, close races,
// broke, fold, check, bet, raise, call, uncontested wins, strong hands). Everything else is table
// chat.
Mood MoodOf(int s) {
    switch (s) {
        case 0: return Mood::Greet;
        case 2: case 7: case 18: return Mood::Friendly;
        case 3: case 8: case 19: return Mood::Rival;
        case 10: case 12: case 207: case 209: case 225: case 233: case 236: return Mood::Boast;
        case 11: case 13: case 16: case 208: case 210: case 234: case 235: return Mood::Glum;
        case 17: case 20: return Mood::Surprise;
        case 24: case 230: case 231: return Mood::Bold;
        case 229: case 232: return Mood::Careful;
        case 228: return Mood::Fold;
        case 226: return Mood::Broke;
        default: return Mood::Chat;
    }
}

// The situations heard most get three lines; the gesture table counts on that.
bool Frequent(int s) {
    switch (s) {
        case 0: case 2: case 3: case 5: case 7: case 8: case 10: case 11: case 12: case 13: case 16: case 18:
        case 19: case 207: case 208: case 209: case 210: case 225: case 226: case 228: case 229: case 230:
        case 231: case 232: case 233: case 234: case 235: case 236:
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------- records

void Put(Bytes& b, std::uint32_t at, std::int32_t v) {
    if (b.size() < at + 4) b.resize(at + 4, 0);
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::uint32_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

struct RecordSet {
    int body = 0;
    int mouth = 0;
    int mouthX = 0;
    int mouthY = 0;
    int idleMouth = 0;
};

struct Record {
    RecordSet sets[3];  // view sets 0, 4, 1
    int speechBase = 0;
    int fidgetBase = 0;
    int fidgetCount = 0;
    int idleGroup = 0;
    int faceRecord = 0;
    int fidgetViews0[kFidgetSlots] = {};
    int fidgetViews4[kFidgetSlots] = {};
    int fidgetGroups[kFidgetSlots] = {};
    std::string name;
};

Bytes RecordData(const Record& r) {
    Bytes b(221, 0);
    const std::uint32_t setAt[3] = {0, 16, 32};
    const std::uint32_t idleAt[3] = {72, 76, 80};
    for (int s = 0; s < 3; ++s) {
        Put(b, setAt[s], r.sets[s].body);
        Put(b, setAt[s] + 4, r.sets[s].mouth);
        Put(b, setAt[s] + 8, r.sets[s].mouthX);
        Put(b, setAt[s] + 12, r.sets[s].mouthY);
        Put(b, idleAt[s], r.sets[s].idleMouth);
    }
    Put(b, 48, r.speechBase);
    Put(b, 52, r.fidgetBase);
    Put(b, 56, r.fidgetCount);
    Put(b, 68, r.idleGroup);
    Put(b, 92, r.faceRecord);
    Put(b, 96, r.fidgetCount);
    for (int i = 0; i < kFidgetSlots; ++i) {
        Put(b, 100 + 4 * static_cast<std::uint32_t>(i), r.fidgetViews0[i]);
        Put(b, 140 + 4 * static_cast<std::uint32_t>(i), r.fidgetViews4[i]);
        Put(b, 180 + 4 * static_cast<std::uint32_t>(i), r.fidgetGroups[i]);
    }
    b[220] = static_cast<std::uint8_t>(r.name.size());
    b.insert(b.end(), r.name.begin(), r.name.end());
    return b;
}

// -------------------------------------------------------------------------------- characters

// The gesture figure's arms through a gesture: cels from rest to the held pose.
std::vector<TextureImage> GestureCels(const CharacterLook& look, bool cheer, int count) {
    std::vector<TextureImage> cels;
    const HeadPlace head = HeadFor(1);
    for (int k = 0; k < count; ++k) {
        SeatPose pose;
        const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 1;
        (cheer ? pose.armsUp : pose.chinHand) = t;
        cels.push_back(DrawSeated(look, 1, pose, true, head));
    }
    return cels;
}

void AddGestureViews(PackWriter& pack, const CharacterLook& look) {
    // The held pose is cel 21 of 1043/1044 and cel 42 of 1059/1062; the cels before it run
    // from rest to the pose. 1068/1067 (and 1426/1427) are the short opening, played backwards to
    // close.
    struct Gesture {
        bool cheer;
        int held;    // 1043 or 1059
        int cels;
        int opening; // 1068 or 1067
        int heldLeft;
        int openingLeft;
    };
    const Gesture gestures[] = {{true, 1043, 22, 1068, 1044, 1426}, {false, 1059, 43, 1067, 1062, 1427}};
    for (const Gesture& g : gestures) {
        const std::vector<TextureImage> held = GestureCels(look, g.cheer, g.cels);
        const std::vector<TextureImage> opening = GestureCels(look, g.cheer, 6);
        std::vector<TextureImage> heldLeft;
        std::vector<TextureImage> openingLeft;
        for (const TextureImage& cel : held) heldLeft.push_back(Mirror(cel));
        for (const TextureImage& cel : opening) openingLeft.push_back(Mirror(cel));
        pack.Add("TEX ", Id(g.held), Cels(held));
        pack.Add("TEX ", Id(g.opening), Cels(opening));
        pack.Add("TEX ", Id(g.heldLeft), Cels(heldLeft));
        pack.Add("TEX ", Id(g.openingLeft), Cels(openingLeft));
    }
}

// Gus's other outfit for card game 9: the front view with the head where the built-in mouth
// offset (40, 23) puts the mouth.
void AddOtherOutfit(PackWriter& pack) {
    const HeadPlace head{47, 18};
    pack.Add("TEX ", 1440, Cels({DrawSeated(kGusOtherOutfit, 0, SeatPose{}, true, head)}));
    std::vector<TextureImage> mouth;
    for (int k = 0; k <= 4; ++k) mouth.push_back(DrawLookMouth(kGusOtherOutfit, k));
    pack.Add("TEX ", 1441, Cels(mouth));
    const int views[4] = {1435, 1436, 1437, 1442};
    for (int f = 0; f < 4; ++f) pack.Add("TEX ", Id(views[f]), Cels(FidgetCels(kGusOtherOutfit, f, 0, head)));
}

void AddSpeech(PackWriter& pack, int c, const CharacterLook& look) {
    std::vector<SyncPhraseSpec> words(kVocabulary);
    for (int k = 0; k < kVocabulary; ++k) {
        const Utterance u = BabbleWord(look, 100 + c, k);
        pack.Add("CMP ", SoundId(c, k), EncodeCompressed(u.sound));
        words[static_cast<std::size_t>(k)] = SyncPhraseSpec{SoundId(c, k), 0, u.steps};
    }
    const int base = SpeechBase(c);
    pack.Add("SYNC", Id(base + 900), EncodeSync({words[8], words[10], words[11]}));
    for (int s = 0; s <= client::kSecondSituationLast; ++s) {
        const int offset = client::SituationGroupOffset(s);
        if (offset < 0 || (s == 49 && offset == client::SituationGroupOffset(0))) continue;
        const std::array<int, 3> pool = MoodWords(MoodOf(s));
        const int count = Frequent(s) ? 3 : 1 + (s + c) % 3;
        std::vector<SyncPhraseSpec> lines;
        std::vector<SyncPhraseSpec> face;
        for (int i = 0; i < count; ++i) {
            const SyncPhraseSpec& line = words[static_cast<std::size_t>(pool[static_cast<std::size_t>((i + s + c) % 3)])];
            lines.push_back(line);
            face.push_back(SyncPhraseSpec{kSyncNone, 0, line.steps});
        }
        pack.Add("SYNC", Id(base + offset), EncodeSync(lines));
        if (c == kFaceCharacter) pack.Add("SYNC", Id(base + 2000 + offset), EncodeSync(face));
    }
    for (int f = 0; f < FidgetCount(c); ++f)
        pack.Add("SYNC", Id(base + 910 + f), EncodeSync({SyncPhraseSpec{kSyncNone, 0, FidgetSteps(f)}}));
}

void AddSeatCharacter(PackWriter& pack, int c) {
    const CharacterLook& look = kSeatLooks[c];
    const int p = PictureBase(c);
    Record r;
    r.name = look.name;
    r.speechBase = SpeechBase(c);
    r.idleGroup = r.speechBase + 900;
    r.fidgetCount = FidgetCount(c);
    r.fidgetBase = p + 10;

    const ViewSets body = DrawSets([&](double turn) {
        return std::vector<TextureImage>{DrawSeated(look, turn, SeatPose{}, true, HeadFor(turn))};
    });
    const ViewSets mouth = DrawSets([&](double) {
        std::vector<TextureImage> cels;
        for (int k = 0; k <= 4; ++k) cels.push_back(DrawLookMouth(look, k));
        return cels;
    });
    const ViewSets idle = DrawSets([&](double) {
        std::vector<TextureImage> cels;
        for (int k = 0; k <= 4; ++k) cels.push_back(DrawIdleMouth(look, k));
        return cels;
    });
    const double turns[3] = {1, -1, 0};
    for (int s = 0; s < 3; ++s) {
        RecordSet& set = r.sets[s];
        set.body = p + s;
        set.mouth = p + 3 + s;
        set.idleMouth = p + 6 + s;
        const double turn = turns[s];
        MouthPlace(HeadFor(std::abs(turn)), std::abs(turn), &set.mouthX, &set.mouthY);
        if (turn < 0) set.mouthX = kBodyW - (set.mouthX + kMouthCelWidth);
    }
    if (c == 0) {
        // The gesture figure's own ids for sets 0 and 4.
        r.sets[0].body = 1047;
        r.sets[1].body = 1048;
        r.sets[0].mouth = 1041;
        AddGestureViews(pack, look);
        AddOtherOutfit(pack);
    }
    for (int s = 0; s < 3; ++s) {
        pack.Add("TEX ", Id(r.sets[s].body), Cels(body.sets[s]));
        pack.Add("TEX ", Id(r.sets[s].mouth), Cels(mouth.sets[s]));
        pack.Add("TEX ", Id(r.sets[s].idleMouth), Cels(idle.sets[s]));
    }
    for (int f = 0; f < r.fidgetCount; ++f) {
        const ViewSets cels = DrawSets([&](double turn) { return FidgetCels(look, f, turn, HeadFor(turn)); });
        r.fidgetViews0[f] = p + 20 + f;
        r.fidgetViews4[f] = p + 30 + f;
        r.fidgetGroups[f] = r.speechBase + 910 + f;
        pack.Add("TEX ", Id(r.fidgetViews0[f]), Cels(cels.sets[0]));
        pack.Add("TEX ", Id(r.fidgetViews4[f]), Cels(cels.sets[1]));
        pack.Add("TEX ", Id(r.fidgetBase + f), Cels(cels.sets[2]));
    }
    if (c == kFaceCharacter) {
        // Pip rises beside Lenny's head on the side he faces.
        r.faceRecord = kFaceRecordBase + c + 1;
        std::vector<TextureImage> puppet;
        for (int k = 0; k <= 4; ++k) puppet.push_back(DrawPuppet(k));
        std::vector<TextureImage> left;
        for (const TextureImage& cel : puppet) left.push_back(Mirror(cel));
        pack.Add("TEX ", Id(p + 40), Cels(puppet));
        pack.Add("TEX ", Id(p + 41), Cels(left));
        pack.Add("TEX ", Id(p + 42), Cels(puppet));
        const int x[3] = {kBodyW - kPuppetW, 0, kBodyW - kPuppetW};
        Bytes face(48, 0);
        for (int s = 0; s < 3; ++s) {
            Put(face, static_cast<std::uint32_t>(4 + 16 * s), p + 40 + s);
            Put(face, static_cast<std::uint32_t>(8 + 16 * s), x[s]);
            Put(face, static_cast<std::uint32_t>(12 + 16 * s), 14);
        }
        pack.Add("PLYR", Id(r.faceRecord), face);
    }
    pack.Add("PLYR", Id(c + 1), RecordData(r));
    AddSpeech(pack, c, look);
}

// The human's record: silhouettes for the three sets, and no mouth, speech or habits.
void AddHumanRecord(PackWriter& pack) {
    const int p = PictureBase(kSeatCharacters);
    Record r;
    r.name = kHumanLook.name;
    const ViewSets body = DrawSets([&](double turn) {
        return std::vector<TextureImage>{DrawSeated(kHumanLook, turn, SeatPose{}, false, HeadFor(turn))};
    });
    for (int s = 0; s < 3; ++s) {
        r.sets[s].body = p + s;
        pack.Add("TEX ", Id(p + s), Cels(body.sets[s]));
    }
    pack.Add("PLYR", kHumanRecord, RecordData(r));
}

}  // namespace

void AddVelkinCharacters(PackWriter& pack, Program) {
    for (int c = 0; c < kSeatCharacters; ++c) AddSeatCharacter(pack, c);
    AddHumanRecord(pack);
}

}  // namespace packmaker
