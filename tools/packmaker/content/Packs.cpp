// The registry of the sample packs: which resource groups each one holds.
#include "tools/packmaker/buttons/ButtonArt.h"
#include "tools/packmaker/cardroom/CardRoomArt.h"
#include "tools/packmaker/content/Content.h"
#include "tools/packmaker/fonts/FontSheets.h"
#include "tools/packmaker/sound/SoundContent.h"
#include "tools/packmaker/table/TableArt.h"

namespace packmaker {

const std::vector<PackSpec>& SamplePacks() {
    static const std::vector<PackSpec> packs = {
        {"zarn.prf",
         ByteOrder::Little,
         Program::Zarn,
         {AddLoadingPicture, AddDialogButtons, AddCursorView, AddCardFaces, AddCardBacks, AddSplashPictures,
          AddCreditsPictures, AddFonts, AddCaretView, AddButtonPictures, AddAltDigitSounds, AddCreditsMusic,
          AddSpeechSamples,
          // The card table.
          AddTableBackdrops, AddSeatDisplay, AddTableFonts, AddTableSounds, AddTablePieces, AddPotChips,
          AddTablePanels, AddChoicePanels,
          // The player screens, statistics and the ATM.
          AddRecordScreens}},
        // The characters' pack; written in the other byte order, so that its symbol table is used.
        {"chars/pokrchar.prf", ByteOrder::Big, Program::Zarn, {AddCharacters}},
        {"VELKIN.PKF",
         ByteOrder::Little,
         Program::Velkin,
         {AddLoadingPicture, AddDialogButtons, AddCursorView, AddCardFaces, AddCardBacks, AddSplashPictures, AddFonts,
          AddCaretView, AddButtonPictures, AddMessageBoxPictures, AddAltDigitSounds,
          AddToggleAndTabPictures, AddWidgetPictures, AddOptionsDialogPictures,
          AddVelkinCharacters,
          AddNamePlates,
          AddCardRoomArt,
         }},
    };
    return packs;
}

}  // namespace packmaker
