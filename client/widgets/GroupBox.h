// The captioned, etched frame that groups a dialog's controls: a rectangle in the highlight colour
// filled with the back colour, one pixel up and left of it an outline in the frame colour, and the
// caption on the top edge. The group draws nothing itself; its parts do.
#pragma once

#include <cstdint>

#include "engine/objects/ScreenObject.h"

class ClientTextLabel;
class FilledBox;

class GroupBox : public ScreenObject {
public:
    static constexpr std::uint8_t kDefaultFrame = 240;
    static constexpr std::uint8_t kDefaultHighlight = 255;

    GroupBox() = default;
    // Frees the caption text; the parts are its panel's.
    ~GroupBox() override;

    // Lays the parts out from the group's rectangle (place, size, caption, font, priority and
    // back colour set before); later moves and resizes leave them.
    void Init() override;
    // The group p, the frame p + 1, the fill p, the caption p + 2.
    void SetPriority(std::int32_t priority) override;
    // The caption shows only with a caption text.
    void Show() override;
    void Hide() override;

    // Fill and caption background; 0 is no fill.
    void SetBackColor(std::uint8_t colour);
    void SetFrameColor(std::uint8_t colour);
    void SetHighlightColor(std::uint8_t colour);
    // A copy is kept; null is no caption.
    void SetCaption(const char* text);
    // -1 keeps the label's own font.
    void SetCaptionFont(std::int32_t font);

    const char* GetCaptionText() const { return caption_; }
    std::uint8_t GetBackColor() const { return back_; }
    FilledBox* GetFramePart() const;
    FilledBox* GetFillPart() const;
    ClientTextLabel* GetCaptionLabel() const;

private:
    void SizeCaption();

    std::uint8_t back_ = 0;
    std::uint8_t frameColour_ = kDefaultFrame;
    std::uint8_t highlight_ = kDefaultHighlight;
    // Kept as screen objects so that the panel deleting a part first clears the pointer.
    ScreenObject* frame_ = nullptr;
    ScreenObject* fill_ = nullptr;
    ScreenObject* label_ = nullptr;
    char* caption_ = nullptr;
    std::int32_t captionFont_ = -1;
};
