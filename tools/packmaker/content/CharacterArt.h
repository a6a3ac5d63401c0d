// The characters' faces and figures: one drawing of each character's head that the figures at
// the table and the seat chooser's backdrop share.
#pragma once

#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace packmaker {

// Characters 1-10 by their menu order; 11 and 12 are the human figure (a silhouette).
constexpr int kCharacterCount = 12;
const char* CharacterName(int character);

// The head of a character centred at (cx, cy); at scale 1 it is about 30 x 36 pixels. Turn 1
// looks to the right, -1 to the left, 0 at the viewer; eyes 0 open, 1 half shut, 2 shut. The
// closed mouth is drawn; MouthCentre gives its place.
void DrawCharacterFace(TextureImage& image, int character, double cx, double cy, double scale, double turn = 0,
                       int eyes = 0);
void MouthCentre(double cx, double cy, double scale, double turn, double* mx, double* my);

// The "POPL" record of a character (as the pack holds it before any byte swap).
Bytes CharacterRecordData(int character);

}  // namespace packmaker
