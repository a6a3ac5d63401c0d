/*
 * Builds and fills seven columns, each with a button, a label and a marker, for the panel that
 * owns the row. Build has to run first; Load then takes the pictures from the current hand and
 * resets the columns, after which Label and Mark change one column at a time.
 */
#include "screens/table/SevenCardRow.h"

#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "engine/objects/View.h"
#include "engine/panel/ModalDialog.h"
#include "engine/text/TextLabel.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/table/PanelLabel.h"

void SevenCardRow::Build(ModalDialog& panel, ChoiceTarget* target) {
    for (std::int32_t i = 0; i < kCards; ++i) {
        // Columns are 61 apart, so they run from x = 14 to 14 + 61 * 6 = 380.
        const std::int32_t x = 14 + 61 * i;
        buttons[i] = AddChoiceButton(panel, target, kNoCardPicture, i, x, 33, 0, static_cast<std::uint8_t>('1' + i));
        labels[i] = AddPanelLabel(panel, x, 118, 55, 25, 0, "Hold", false);
        // One priority above its button.
        markers[i] = AddPanelPicture(panel, kMarkerPicture, x, 33, 2, false);
    }
}

void SevenCardRow::Load() {
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
    ObjectList* hand = seat ? seat->GetHandList() : nullptr;
    for (std::int32_t i = 0; i < kCards; ++i) {
        // Button 0 takes list position 6 and button 6 position 0. Without a hand, or where the
        // object is no CardSprite, the no-card picture is used.
        auto* card = hand ? dynamic_cast<CardSprite*>(hand->At(kCards - 1 - i)) : nullptr;
        if (ChoiceButton* button = buttons[i]) {
            button->SetView(card ? card->GetPicture() : kNoCardPicture);
            button->ApplyLook();
        }
        Label(i, "Hold");
        Mark(i, false, kMarkerPicture);
    }
}

// The index is not checked here or in Mark, so callers must pass 0-6.
void SevenCardRow::Label(std::int32_t i, const char* text) {
    if (labels[i]) labels[i]->SetText(text);
}

void SevenCardRow::Mark(std::int32_t i, bool shown, std::int32_t picture) {
    View* marker = markers[i];
    if (!marker) return;
    if (picture) marker->SetView(picture);
    if (shown)
        marker->Show();
    else
        marker->Hide();
}
