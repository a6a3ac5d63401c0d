/*
 * Creates text labels and adds them to a panel. The aligned variant reuses the centred one and
 * then sets its own alignment.
 */
#include "screens/table/PanelLabel.h"

#include "engine/panel/ModalDialog.h"
#include "engine/text/TextLabel.h"

TextLabel* AddPanelLabel(ModalDialog& panel, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         std::int32_t font, const char* text, bool overButton) {
    auto* label = new TextLabel;
    if (!label) return nullptr;
    // A negative font is skipped just as 0 is.
    if (font > 0) label->SetFont(font);
    label->SetWidth(width);
    label->SetHeight(height);
    label->SetAlignment(kAlignMiddle | kAlignCentre);
    panel.AddControl(label, true);
    label->MoveTo(x, y);
    if (overButton) label->SetPriority(3);
    label->SetText(text);
    return label;
}

TextLabel* AddAlignedLabel(ModalDialog& panel, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                           std::int32_t font, std::int32_t alignment, const char* text) {
    TextLabel* label = AddPanelLabel(panel, x, y, width, height, font, text, false);
    // Takes the place of the centring set in AddPanelLabel; a null label is passed on to the
    // caller.
    if (label) label->SetAlignment(alignment);
    return label;
}
