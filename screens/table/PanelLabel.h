// The centred text labels of the table panels.
#pragma once

#include <cstdint>

class ModalDialog;
class TextLabel;

// A label of the box's size, centred both ways, added to the panel at (x, y) with the text; font
// 0 keeps the default. One over a button takes priority 3 so that it draws on the button.
TextLabel* AddPanelLabel(ModalDialog& panel, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         std::int32_t font, const char* text, bool overButton);

// A label with the alignment flags given (kAlignLeft ... kAlignCentre), shown.
TextLabel* AddAlignedLabel(ModalDialog& panel, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                           std::int32_t font, std::int32_t alignment, const char* text);
