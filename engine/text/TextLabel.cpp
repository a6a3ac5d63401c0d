/*
 * Lays a string out in a fixed box and copies its glyphs from a font's sheet into an 8-bit picture
 * that the label owns. A setter stores its value and ends in Render, which makes the surface when
 * there is none and reuses it otherwise. Render walks the text much as Measure does and takes its
 * alignment offsets from Measure's result. The sheet belongs to a resource library and is released
 * to it, while text and surface are freed here.
 */
#include "engine/text/TextLabel.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Memory.h"
#include "engine/graphics/Picture.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/text/FontCharacters.h"
#include "engine/text/FontLoading.h"

char* CopyText(const char* text) {
    if (!text) return nullptr;
    const std::size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(MemAlloc(length + 1));
    if (copy) std::memcpy(copy, text, length + 1);
    return copy;
}

TextLabel::TextLabel() {
    SetSize(boxWidth_, boxHeight_);
    // fontId_ starts at -1, so the default font is not mistaken for one already set. The Render at
    // the end finds no text and returns.
    SetFont(kDefaultFont);
}

TextLabel::~TextLabel() {
    MemFree(text_);
    text_ = nullptr;
    if (sheet_ && sheet_->Library()) sheet_->Library()->Release(sheet_);
    sheet_ = nullptr;
    // Done before the View part is destroyed, so that picture_ does not point at a deleted surface
    // by then.
    DeleteSurface();
}

void TextLabel::DeleteSurface() {
    // The surface stands in the view's picture place but is not a library resource.
    if (picture_ == surface_) picture_ = nullptr;
    delete surface_;
    surface_ = nullptr;
}

void TextLabel::Init() {
    picture_ = nullptr;
    View::Init();
    picture_ = surface_;
    Render();
}

void TextLabel::SetText(const char* text) {
    // This also catches GetText's own pointer being handed back, before the old text is freed.
    if (text && text_ && std::strcmp(text, text_) == 0) return;
    MemFree(text_);
    text_ = CopyText(text);
    Render();
}

const char* TextLabel::GetText() const { return text_ ? text_ : ""; }

void TextLabel::SetWidth(std::int32_t width) {
    // Render reuses an existing surface, so the one with the old width has to go first.
    DeleteSurface();
    boxWidth_ = width;
    ScreenObject::SetWidth(width);
    Render();
}

void TextLabel::SetHeight(std::int32_t height) {
    DeleteSurface();
    boxHeight_ = height;
    ScreenObject::SetHeight(height);
    Render();
}

void TextLabel::SetFont(std::int32_t id) {
    if (id == fontId_) return;
    ResourceLibrary* library = library_ ? library_ : DefaultResourceLibrary();
    if (!library) return;
    FontTable loaded;
    // The call may change id through its last argument; fontId_ then records the changed id, not
    // the one asked for.
    const bool found = LoadFontTable(library, id, &loaded, &id);
    fontId_ = id;
    font_ = found ? loaded : FontTable();
    if (sheet_ && sheet_->Library()) sheet_->Library()->Release(sheet_);
    sheet_ = nullptr;
    if (found) {
        sheet_ = static_cast<Picture*>(library->Get(kResourcePicture, font_.sheetId));
        // A sheet without data counts as none: it goes back to the library and Render draws
        // nothing.
        if (sheet_ && !sheet_->Data()) {
            library->Release(sheet_);
            sheet_ = nullptr;
        }
    }
    // Render copies the colours only into a surface it has just made, so an existing one takes the
    // new sheet's colours here.
    if (surface_ && sheet_) std::memcpy(surface_->Colours(), sheet_->Colours(), sizeof(RGBQUAD) * 256);
    Render();
}

void TextLabel::SetBackColor(std::uint8_t index) {
    backColor_ = index;
    Render();
}

void TextLabel::SetAlignment(std::int32_t flags) {
    alignment_ = flags;
    Render();
}

TextSize TextLabel::Measure(const char* text) const {
    std::int32_t pen = 0;
    std::int32_t width = 0;
    std::int32_t lines = 0;
    for (const char* p = text ? text : ""; *p;) {
        const FontCharacter c = ReadFontCharacter(p);
        p += c.length;
        pen += font_.Advance(c.code);
        width = std::max(width, pen);
        // The terminating zero is looked up like any character.
        const std::uint8_t next = ReadFontCharacter(p).code;
        // The break comes before a line feed, whose own advance then opens the new line. With
        // extraWidth and spacing 0, a box width of 128 and an all-zero entry for code 0, a text
        // ending at pen 128 tests 129 at its terminating zero and so counts one more line.
        if (next == '\n' || pen + font_.Advance(next) - font_.extraWidth > boxWidth_) {
            pen = 0;
            lines += font_.lineHeight;
        }
    }
    // The last line is not counted in the loop, so even an empty text is one line high.
    return TextSize{width - font_.extraWidth, lines + font_.lineHeight};
}

std::int32_t TextLabel::HorizontalStart(std::int32_t width, std::int32_t boxWidth) const {
    // A 40 pixel text in a 128 pixel box starts at 44 centred and at 88 on the right; a text wider
    // than the box starts at a negative x.
    if (alignment_ & kAlignCentre) return (boxWidth - width) / 2;
    if (alignment_ & kAlignRight) return boxWidth - width;
    return 0;
}

std::int32_t TextLabel::VerticalStart(std::int32_t height, std::int32_t boxHeight) const {
    if (alignment_ & kAlignMiddle) return (boxHeight - height) / 2;
    if (alignment_ & kAlignBottom) return boxHeight - height;
    return 0;
}

void TextLabel::Render() {
    if (!text_ || !sheet_) return;
    if (!surface_) {
        if (boxWidth_ <= 0 || boxHeight_ <= 0) return;
        surface_ = new Picture(boxWidth_, boxHeight_, 8);
        if (!surface_) return;
        // A picture that got no pixels is dropped again, so the next Render makes a new attempt.
        if (!surface_->PixelBlock()) {
            DeleteSurface();
            return;
        }
        std::memcpy(surface_->Colours(), sheet_->Colours(), sizeof(RGBQUAD) * 256);
        picture_ = surface_;
    }
    const std::int32_t surfaceWidth = surface_->GetWidth();
    const std::int32_t surfaceHeight = surface_->GetHeight();
    const TextSize size = Measure(text_);
    std::int32_t x = HorizontalStart(size.width, boxWidth_);
    std::int32_t y = VerticalStart(size.height, boxHeight_);
    surface_->Fill(RECT{0, 0, surfaceWidth, surfaceHeight}, backColor_);
    for (const char* p = text_; *p;) {
        const FontCharacter c = ReadFontCharacter(p);
        p += c.length;
        const GlyphEntry& glyph = font_.glyphs[c.code];
        // Glyph edges are inclusive and RECT's right and bottom are not, hence the 1. With left
        // 10, right 17, extraWidth 1 and spacing 0 the source runs from 10 to 19, nine pixels,
        // while the pen moves eight, so neighbours overlap by one.
        const RECT source = {glyph.left, glyph.top, glyph.right + font_.extraWidth + 1, glyph.bottom + font_.extraHeight + 1};
        const RECT target = {x, y, x + (source.right - source.left), y + (source.bottom - source.top)};
        if (!RectEmpty(source)) sheet_->Blit(surface_, target, source, true);
        x += font_.Advance(c.code);
        const std::uint8_t next = ReadFontCharacter(p).code;
        if (next == '\n' || x + font_.Advance(next) - font_.extraWidth > surfaceWidth) {
            // The rest of the text is aligned by its own widest line.
            y += font_.lineHeight;
            x = HorizontalStart(Measure(p).width, boxWidth_);
        }
    }
    right_ = left_ + surfaceWidth;
    bottom_ = top_ + surfaceHeight;
    drawRect_ = Rect();
    if (initialised_) MarkDirty(drawRect_);
    // TextEntryField puts its caret here. The early returns above leave the previous values
    // standing.
    endX_ = x;
    endY_ = y;
}
