// The row of seven card buttons, labels and markers that the pass-cards panel and the card
// picker share: button i shows the card at position 6 - i of the current seat's hand list.
#pragma once

#include <cstdint>

#include "screens/table/ChoiceButton.h"

class ModalDialog;
class TextLabel;
class View;

struct SevenCardRow {
    static constexpr std::int32_t kCards = 7;
    static constexpr std::int32_t kNoCardPicture = 2105;
    static constexpr std::int32_t kMarkerPicture = 3800;

    // Buttons with values 0-6 and keys "1"-"7".
    void Build(ModalDialog& panel, ChoiceTarget* target);
    // Pictures of the current seat's cards, every label "Hold", every marker hidden on 3800.
    void Load();
    void Label(std::int32_t i, const char* text);
    // Shows the marker (with a picture, 0 keeps it) or hides it.
    void Mark(std::int32_t i, bool shown, std::int32_t picture = 0);

    ChoiceButton* buttons[kCards] = {};
    TextLabel* labels[kCards] = {};
    View* markers[kCards] = {};
};
