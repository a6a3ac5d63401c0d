/*
 * Lays out text in a box with a picture font and draws it glyph by glyph. LineAt finds one wrapped
 * line and ForEachLine walks the whole text with it; counting, measuring, caret placement and
 * drawing share that walk, so they agree on the line breaks. Alignment is worked out afterwards
 * from the line widths and the line count. The label owns its text copy and holds a reference to
 * the font's sheet, which goes back to the sheet's library on a font change or destruction.
 */
#include "client/objects/ClientTextLabel.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Memory.h"
#include "engine/graphics/Picture.h"
#include "engine/panel/Panel.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/text/FontCharacters.h"
#include "engine/text/FontLoading.h"
#include "engine/window/MainWindow.h"

namespace {

// Rectangles that do not meet give right < left or bottom < top, so the result must be tested for
// emptiness before use.
RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

ClientTextLabel::ClientTextLabel() {
    ScreenObject::SetSize(128, 64);
    SetFont(kDefaultFont);
}

ClientTextLabel::~ClientTextLabel() {
    MemFree(text_);
    text_ = nullptr;
    if (sheet_ && sheet_->Library()) sheet_->Library()->Release(sheet_);
    sheet_ = nullptr;
}

// Counts bytes, not characters: one character may take several bytes, as ReadFontCharacter's
// length tells.
std::int32_t ClientTextLabel::TextLength() const { return text_ ? static_cast<std::int32_t>(std::strlen(text_)) : 0; }

void ClientTextLabel::SetText(const char* text) {
    // Equal text saves a redraw. It also covers a caller passing back the pointer from GetText,
    // which would be freed below before it was copied.
    if (text && text_ && std::strcmp(text, text_) == 0) return;
    MemFree(text_);
    text_ = CopyText(text);
    Invalidate();
}

const char* ClientTextLabel::GetText() const { return text_ ? text_ : ""; }

void ClientTextLabel::SetTextClipped(const char* text) {
    SetText(text);
    // Text over the limit is left uncut.
    if (!text_ || TextLength() > kLongestClippedText) return;
    // Cut a whole character at a time, never inside one.
    std::int32_t length = TextLength();
    // The loop ends with the text strictly narrower than the box, or empty.
    while (length > 0 && GetLineWidth() >= GetWidth()) {
        std::int32_t last = 0;
        // Characters vary in length, so the start of the last one is found by walking from the
        // front. For three single-byte characters it stops at 2, and the text becomes two long.
        for (std::int32_t at = 0; at < length; at += ReadFontCharacter(text_ + at).length) last = at;
        text_[length = last] = '\0';
    }
    Invalidate();
}

void ClientTextLabel::SetFont(std::int32_t id) {
    if (id == fontId_) return;
    ResourceLibrary* library = library_ ? library_ : DefaultResourceLibrary();
    FontTable loaded;
    // The loader can write back another id than the one asked for; fontId_ keeps the one it
    // reports.
    const bool found = LoadFontTable(library, id, &loaded, &id);
    fontId_ = id;
    font_ = found ? loaded : FontTable();
    // The table was just replaced, so the override has to be applied again after each load.
    if (lineHeightOverride_ >= 0) font_.lineHeight = static_cast<std::uint16_t>(lineHeightOverride_);
    // The old sheet goes back to its own library, which need not be the one used for the new font.
    if (sheet_ && sheet_->Library()) sheet_->Library()->Release(sheet_);
    sheet_ = nullptr;
    if (found && library) {
        sheet_ = static_cast<Picture*>(library->Get(kResourcePicture, font_.sheetId));
        // A sheet without data is given back at once; Draw then paints just the box.
        if (sheet_ && !sheet_->Data()) {
            library->Release(sheet_);
            sheet_ = nullptr;
        }
    }
    Invalidate();
}

void ClientTextLabel::SetWidth(std::int32_t width) {
    // Invalidated before and after, so that both the old and the new area are redrawn.
    Invalidate();
    ScreenObject::SetWidth(width);
    Invalidate();
}

void ClientTextLabel::SetHeight(std::int32_t height) {
    Invalidate();
    ScreenObject::SetHeight(height);
    Invalidate();
}

void ClientTextLabel::SetAlignment(std::int32_t flags) {
    alignment_ = flags;
    Invalidate();
}

void ClientTextLabel::SetAlpha(std::uint8_t alpha) {
    alpha_ = alpha;
    Invalidate();
}

std::int32_t ClientTextLabel::GetLineWidth() const {
    std::int32_t width = 0;
    for (const char* p = GetText(); *p;) {
        const FontCharacter c = ReadFontCharacter(p);
        p += c.length;
        // The whole text is measured as one line, with a line feed counted as a space.
        width += font_.Advance(c.code == '\n' ? ' ' : c.code);
    }
    return width;
}

// Takes characters until the next would pass the box width. With a box of 50 and advances of 10,
// "one two" overflows at the "w" (50 + 10), so the line goes back to the space: end 3, width 30,
// next line from 4.
ClientTextLabel::LineSpan ClientTextLabel::LineAt(std::int32_t from) const {
    const char* text = GetText();
    const std::int32_t length = TextLength();
    const std::int32_t box = GetWidth();
    std::int32_t width = 0;
    std::int32_t lastSpace = -1;
    std::int32_t widthBeforeSpace = 0;
    for (std::int32_t j = from, step = 0; j < length; j += step) {
        const FontCharacter character = ReadFontCharacter(text + j);
        const std::uint8_t c = character.code;
        step = character.length;
        const std::int32_t advance = font_.Advance(c);
        // A line feed ends its line; it belongs to it and is drawn at its end.
        if (c == '\n') return LineSpan{from, j + 1, width + advance, j + 1};
        // The first character is accepted however narrow the box is, so a line always moves
        // forward and the walk ends.
        if (j > from && width + advance > box) {
            // Back to the last space after some width; the space is dropped.
            if (lastSpace >= 0 && widthBeforeSpace > 0) return LineSpan{from, lastSpace, widthBeforeSpace, lastSpace + 1};
            // No usable space: the word is split here, and this character starts the next line.
            return LineSpan{from, j, width, j};
        }
        if (c == ' ') {
            lastSpace = j;
            widthBeforeSpace = width;
        }
        width += advance;
    }
    return LineSpan{from, length, width, length};
}

template <class Visit>
std::int32_t ClientTextLabel::ForEachLine(Visit visit) const {
    const char* text = GetText();
    const std::int32_t length = TextLength();
    std::int32_t lines = 0;
    std::int32_t position = 0;
    // Empty text still counts as one line, which gives it a height and the caret a place.
    if (length == 0) {
        visit(LineSpan{0, 0, 0, 0}, 0);
        return 1;
    }
    // A line feed at the very end opens no further line: "a\n" is a single line whose next
    // position is already the length.
    while (position < length) {
        // A later line skips the spaces it starts with.
        if (lines > 0)
            while (position < length && text[position] == ' ') ++position;
        // What was left was only spaces, and they make no line of their own.
        if (lines > 0 && position >= length) break;
        const LineSpan line = LineAt(position);
        visit(line, lines);
        ++lines;
        position = line.next;
    }
    return lines;
}

std::int32_t ClientTextLabel::GetLineCount() const {
    return ForEachLine([](const LineSpan&, std::int32_t) {});
}

std::int32_t ClientTextLabel::GetTextWidth() const {
    std::int32_t widest = 0;
    ForEachLine([&widest](const LineSpan& line, std::int32_t) { widest = std::max(widest, line.width); });
    return widest;
}

std::int32_t ClientTextLabel::GetTextHeight() const { return GetLineCount() * font_.lineHeight; }

// Centre wins when both flags are set. A line of 100 in a box of 128 starts at 14; a line wider
// than the box starts at a negative x.
std::int32_t ClientTextLabel::LineStartX(std::int32_t width) const {
    if (alignment_ & kAlignCentre) return (GetWidth() - width) / 2;
    if (alignment_ & kAlignRight) return GetWidth() - width;
    return 0;
}

std::int32_t ClientTextLabel::BlockStartY(std::int32_t lines) const {
    const std::int32_t height = lines * font_.lineHeight;
    // A block taller than the box gets a negative start and sticks out equally above and below;
    // Draw clips it.
    if (alignment_ & kAlignMiddle) return (GetHeight() - height) / 2;
    if (alignment_ & kAlignBottom) return GetHeight() - height;
    return 0;
}

void ClientTextLabel::ComputeEndPosition() {
    const char* text = GetText();
    const std::int32_t top = BlockStartY(GetLineCount());
    endX_ = LineStartX(0) + 1;
    endY_ = top + 2;
    ForEachLine([&](const LineSpan& line, std::int32_t index) {
        std::int32_t x = LineStartX(line.width);
        for (std::int32_t i = line.start; i < line.end;) {
            const FontCharacter c = ReadFontCharacter(text + i);
            i += c.length;
            x += font_.Advance(c.code);
        }
        // Overwritten for each line, so the values of the last line remain.
        endX_ = x + 1;
        endY_ = top + index * font_.lineHeight + 2;
    });
}

void ClientTextLabel::Draw(const RECT& clip) {
    Picture* target = nullptr;
    RECT area{};
    if (!DrawArea(clip, &target, &area)) return;
    // The box is painted first so that the glyphs lie on top of it.
    FilledBox::Draw(clip);
    if (!sheet_ || !text_) return;
    const std::int32_t top = top_ + BlockStartY(GetLineCount());
    ForEachLine([&](const LineSpan& line, std::int32_t index) {
        std::int32_t x = left_ + LineStartX(line.width);
        const std::int32_t y = top + index * font_.lineHeight;
        for (std::int32_t i = line.start; i < line.end;) {
            const FontCharacter c = ReadFontCharacter(text_ + i);
            i += c.length;
            const GlyphEntry& g = font_.glyphs[c.code];
            // Glyph edges are inclusive, hence the + 1: left 10 and right 17 with no extra width
            // give a source 8 wide.
            const RECT source = {g.left, g.top, g.right + font_.extraWidth + 1, g.bottom + font_.extraHeight + 1};
            const RECT glyph = {x, y, x + (source.right - source.left), y + (source.bottom - source.top)};
            const RECT shown = Intersect(glyph, area);
            if (!RectEmpty(shown) && !RectEmpty(source)) {
                // The source is cut by the same amounts as the target. A glyph at x 100 in an area
                // starting at 103 loses its first 3 columns, so a source left of 10 becomes 13.
                const RECT from = {source.left + shown.left - glyph.left, source.top + shown.top - glyph.top,
                                   source.left + shown.right - glyph.left, source.top + shown.bottom - glyph.top};
                sheet_->Blit(target, shown, from, true, alpha_);
            }
            // Advances for clipped glyphs too, or the rest of the line would shift.
            x += font_.Advance(c.code);
        }
    });
}
