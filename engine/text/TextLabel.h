// Text in a bitmap font laid out in a fixed box (128 x 64 unless set otherwise), wrapped at the
// box's right edge and at line feeds, rendered into an 8-bit surface of its own that is drawn
// like any view.
#pragma once

#include <cstdint>

#include "engine/objects/View.h"
#include "engine/text/FontTable.h"

// Alignment flags; of several on one axis centre wins over right over left, middle over bottom
// over top.
constexpr std::int32_t kAlignLeft = 1;
constexpr std::int32_t kAlignRight = 2;
constexpr std::int32_t kAlignTop = 4;
constexpr std::int32_t kAlignBottom = 8;
constexpr std::int32_t kAlignMiddle = 0x10;
constexpr std::int32_t kAlignCentre = 0x20;

struct TextSize {
    std::int32_t width;
    std::int32_t height;
};

class TextLabel : public View {
public:
    static constexpr std::int32_t kDefaultFont = 2;

    // Box 128 x 64, transparent background, left and top, font 2.
    TextLabel();
    // Frees the text, gives the glyph sheet back and deletes the surface.
    ~TextLabel() override;

    // The view's Init (the surface is not a library resource), then a rendering.
    void Init() override;
    // Lays the text out into the surface; nothing without text or glyph sheet.
    virtual void Render();

    // An equal text changes nothing; null leaves the label without text.
    void SetText(const char* text);
    // The empty string when there is none.
    const char* GetText() const;
    // A new box size: a new surface, rendered.
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);
    // A missing or damaged font falls back to font 2.
    void SetFont(std::int32_t id);
    std::int32_t GetFont() const { return fontId_; }
    void SetBackColor(std::uint8_t index);
    void SetAlignment(std::int32_t flags);
    std::int32_t GetAlignment() const { return alignment_; }

    // Width and height of a text laid out in the box.
    TextSize Measure(const char* text) const;
    // Where the last rendering left the pen, relative to the label.
    std::int32_t GetEndX() const { return endX_; }
    std::int32_t GetEndY() const { return endY_; }

    std::int32_t GetBoxWidth() const { return boxWidth_; }
    std::int32_t GetBoxHeight() const { return boxHeight_; }
    const FontTable& Font() const { return font_; }
    Picture* GetSurface() const { return surface_; }

protected:
    std::int32_t HorizontalStart(std::int32_t width, std::int32_t boxWidth) const;
    std::int32_t VerticalStart(std::int32_t height, std::int32_t boxHeight) const;
    void DeleteSurface();

    char* text_ = nullptr;
    std::int32_t boxWidth_ = 128;
    std::int32_t boxHeight_ = 64;
    std::int32_t alignment_ = kAlignLeft | kAlignTop;
    std::uint8_t backColor_ = 0;
    std::int32_t fontId_ = -1;
    FontTable font_;
    Picture* sheet_ = nullptr;
    Picture* surface_ = nullptr;
    std::int32_t endX_ = 0;
    std::int32_t endY_ = 0;
};

// A MemAlloc copy of the text (null for null or when memory ran out); MemFree releases it.
char* CopyText(const char* text);
