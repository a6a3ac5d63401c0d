// The characters' faces and figures: one drawing of each character's head that the figures at
// the table and the seat chooser's backdrop share.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/PackWriter.h"
#include "tools/packmaker/lib/SoundFormats.h"

namespace packmaker {

enum class Hair { Long, Short, Bun, Bald, Ponytail, Curly, Slick };
enum class Hat { None, Cowboy, Cap };

// How a character looks and sounds; the client's characters have looks of their own.
struct CharacterLook {
    const char* name;
    std::uint8_t skin, skinShade, hair, clothes, clothesShade, lips;
    Hair hair_;
    Hat hat;
    bool glasses, beard, moustache, female, silhouette;
    double pitch;  // the voice
    double pace;   // syllable lengths
};

// Characters 1-10 by their menu order; 11 and 12 are the human figure (a silhouette).
constexpr int kCharacterCount = 12;
const char* CharacterName(int character);

// The head of a character centred at (cx, cy); at scale 1 it is about 30 x 36 pixels. Turn 1
// looks to the right, -1 to the left, 0 at the viewer; eyes 0 open, 1 half shut, 2 shut. The
// closed mouth is drawn; MouthCentre gives its place.
void DrawCharacterFace(TextureImage& image, int character, double cx, double cy, double scale, double turn = 0,
                       int eyes = 0);
void MouthCentre(double cx, double cy, double scale, double turn, double* mx, double* my);

void DrawLookFace(TextureImage& image, const CharacterLook& look, double cx, double cy, double scale, double turn = 0,
                  int eyes = 0);
// Mouth cel k (0 closed to 4 wide open), 14 x 10, in the face's colour around the lips.
TextureImage DrawLookMouth(const CharacterLook& look, int k);
constexpr int kMouthCelWidth = 14;
constexpr int kMouthCelHeight = 10;

// Babble in a character's voice with the mouth cels of its syllables. Word k: 0-3 babble of 2-5
// syllables, 4 laugh, 5 sigh, 6 groan, 7 exclaim, 8 hum, 9 question, 10-11 idle murmurs, 12 cheer;
// the voice number varies the syllables.
constexpr int kVocabulary = 13;
struct Utterance {
    Pcm sound;
    std::vector<MouthStep> steps;
};
Utterance BabbleWord(const CharacterLook& look, int voice, int k);

// A line of round dots; the image mirrored left to right.
void ThickLine(TextureImage& image, double x0, double y0, double x1, double y1, double width, std::uint8_t index);
TextureImage Mirror(const TextureImage& image);

// The "POPL" record of a character (as the pack holds it before any byte swap).
Bytes CharacterRecordData(int character);

}  // namespace packmaker
