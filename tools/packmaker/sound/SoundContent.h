// The sounds of the sample packs, made by packmaker itself. The ids 10000-10999 are the
// characters' speech in chars/pokrchar.prf (content/Characters.cpp); no other sound uses them.
#pragma once

#include "tools/packmaker/content/Content.h"

namespace packmaker {

// Alt with a digit: 9202-9211 in the main program, 202-211 in the client.
void AddAltDigitSounds(PackWriter& pack, Program program);
// The credits room's music, 8178 (a "CMP " sound; it loops).
void AddCreditsMusic(PackWriter& pack, Program program);
// Speech: phrase sounds 1100-1105 and the lip-sync phrase sets 1100-1102 with mouth steps
// (mouth cels 0 closed to 4 wide open).
void AddSpeechSamples(PackWriter& pack, Program program);

// Seeds of the sound fuzzers: "wave", "cmp" and "sync" below the folder.
bool WriteSoundFuzzSeeds(const std::string& folder);

}  // namespace packmaker
