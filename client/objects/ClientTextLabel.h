// The client's text label: a filled box with text and no surface of its own; the text is laid
// out when the label is drawn and each glyph goes straight into the panel window's back buffer,
// blended by the label's alpha. Lines wrap at word boundaries and are aligned each by its own width.
#pragma once

#include <cstdint>

#include "client/objects/FilledBox.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextLabel.h"

class Picture;
class ResourceLibrary;

class ClientTextLabel : public FilledBox {
public:
    static constexpr std::int32_t kDefaultFont = 2;
    static constexpr std::int32_t kLongestClippedText = 254;

    // Box 128 x 64, left and top, no fill, opaque, font 2, no text.
    ClientTextLabel();
    ~ClientTextLabel() override;

    // The box's fill (colour 0: none), then the glyphs, clipped to the label.
    void Draw(const RECT& clip) override;

    // An equal text changes nothing.
    void SetText(const char* text);
    const char* GetText() const;
    // Drops characters from the end until the text fits the box on one line.
    void SetTextClipped(const char* text);
    // A missing or damaged font falls back to font 2.
    void SetFont(std::int32_t id);
    std::int32_t GetFont() const { return fontId_; }
    void SetWidth(std::int32_t width);
    void SetHeight(std::int32_t height);
    // The box's fill colour.
    void SetBackColor(std::uint8_t index) { SetFillColor(index); }
    void SetAlignment(std::int32_t flags);
    void SetAlpha(std::uint8_t alpha);
    std::uint8_t GetAlpha() const { return alpha_; }
    // Replaces the font's line height from the next SetFont on; -1 keeps the font's.
    void SetLineHeight(std::int32_t height) { lineHeightOverride_ = height; }
    std::int32_t GetLineHeight() const { return font_.lineHeight; }

    // The whole text on one line, line feeds counted as spaces.
    std::int32_t GetLineWidth() const;
    // The block as wrapped in the box.
    std::int32_t GetTextWidth() const;
    std::int32_t GetTextHeight() const;
    // Lays the text out without drawing: end x is after the last glyph + 1, end y the top of
    // the last line + 2.
    void ComputeEndPosition();
    std::int32_t GetEndX() const { return endX_; }
    std::int32_t GetEndY() const { return endY_; }
    std::int32_t GetLineCount() const;

    void SetLibrary(ResourceLibrary* library) { library_ = library; }
    const FontTable& Font() const { return font_; }

protected:
    // One line of the layout: characters [start, end), its width and where the next begins.
    struct LineSpan {
        std::int32_t start;
        std::int32_t end;
        std::int32_t width;
        std::int32_t next;
    };
    // Calls visit(line, index) for every line; returns the number of lines (at least 1).
    template <class Visit>
    std::int32_t ForEachLine(Visit visit) const;
    LineSpan LineAt(std::int32_t from) const;
    std::int32_t LineStartX(std::int32_t width) const;
    std::int32_t BlockStartY(std::int32_t lines) const;
    std::int32_t TextLength() const;

    char* text_ = nullptr;
    std::int32_t alignment_ = kAlignLeft | kAlignTop;
    std::uint8_t alpha_ = 255;
    std::int32_t fontId_ = -1;
    std::int32_t lineHeightOverride_ = -1;
    FontTable font_;
    Picture* sheet_ = nullptr;
    ResourceLibrary* library_ = nullptr;
    std::int32_t endX_ = 0;
    std::int32_t endY_ = 0;
};
