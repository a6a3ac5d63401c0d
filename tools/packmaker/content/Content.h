// The sample content of the packs, drawn by packmaker itself. Each resource group is one function
// that adds its resources to a pack; Packs.cpp lists which groups each pack holds. To add
// resources, write a group (a new file in this folder) and list it there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace packmaker {

enum class Program { Zarn, Velkin };

// Every picture of the sample packs uses the game palette: entries 0-9 and 246-255 are the
// display's fixed colours, 10-225 a 6 x 6 x 6 colour cube and 226-245 greys.
const Colours& GamePalette();
// Cube colour with levels 0-5 per channel.
constexpr std::uint8_t Cube(int r, int g, int b) { return static_cast<std::uint8_t>(10 + r * 36 + g * 6 + b); }
// Grey 0 (dark) to 19 (light).
constexpr std::uint8_t Grey(int level) { return static_cast<std::uint8_t>(226 + level); }
constexpr std::uint8_t kInk = Cube(0, 0, 0);     // black that is not index 0 (0 is transparent in blits)
constexpr std::uint8_t kPaper = Cube(5, 5, 5);   // white
constexpr std::uint8_t kRed = Cube(5, 0, 0);
constexpr std::uint8_t kFelt = Cube(0, 2, 1);

// Suits in the order of the deck's blocks: 0 spades, 1 clubs, 2 diamonds, 3 hearts.
void DrawSuit(TextureImage& image, int suit, double cx, double cy, double size, std::uint8_t colour);
std::uint8_t SuitColour(int suit);

// A backdrop: the texture picture and a palette of the same id (a panel's picture id selects
// both).
void AddBackdrop(PackWriter& pack, std::uint16_t id, const TextureImage& image);

// Resource groups.
void AddLoadingPicture(PackWriter& pack, Program program);   // 8061
void AddDialogButtons(PackWriter& pack, Program program);    // 8301, 8303, 8305
void AddCursorView(PackWriter& pack, Program program);       // view 1
void AddCardFaces(PackWriter& pack, Program program);        // 2800-2851
// Back design 0-4 of group 0-3, as card back 2910 + 10 x group + design shows it.
TextureImage CardBackPicture(int group, int design);
void AddCardBacks(PackWriter& pack, Program program);        // 2910-2914 ... 2940-2944
void AddSplashPictures(PackWriter& pack, Program program);   // 9996-9999
void AddMessageBoxPictures(PackWriter& pack, Program program); // 25060, 25166 (the client's own boxes)
void AddNamePlates(PackWriter& pack, Program program);          // the seats' name plates, plain and lit
void AddToggleAndTabPictures(PackWriter& pack, Program program); // 25003 check box, 25017 tab (client)
// The client's scroll bars, list frame and shadows: 25019-25026, 25089-25100, 25217, 25230-25280.
void AddWidgetPictures(PackWriter& pack, Program program);
// The client's options dialog: 25002 and the card back previews 27001-27022.
void AddOptionsDialogPictures(PackWriter& pack, Program program);
void AddCreditsPictures(PackWriter& pack, Program program);  // 8178-8180
// Roster, statistics and ATM screens: 8313-8328, 3327, 8360-8364, 2701-2739, sounds 920-925, 9911-9917.
void AddRecordScreens(PackWriter& pack, Program program);
// The characters' pack: records 1-12, figures, mouths, fidgets, speech (CharacterArt.h).
void AddCharacters(PackWriter& pack, Program program);
// The client's seated characters in VELKIN.PKF (records, views and speech).
void AddVelkinCharacters(PackWriter& pack, Program program);

using ContentGroup = void (*)(PackWriter& pack, Program program);

struct PackSpec {
    const char* file;  // below the installation folder
    ByteOrder order;
    Program program;
    std::vector<ContentGroup> groups;
};

// What each sample pack holds.
const std::vector<PackSpec>& SamplePacks();

// The help file "poker.hlp" (a text format of the stand-in's WinHelp, platform/README.md).
bool WriteHelpFile(const std::string& path);

// Seed inputs of the parser fuzzers, one folder per fuzzer.
bool WriteFuzzSeeds(const std::string& folder);
// The seeds of the platform readers, placement records and pack files (ReaderSeeds.cpp).
bool WriteReaderFuzzSeeds(const std::string& folder);

}  // namespace packmaker
