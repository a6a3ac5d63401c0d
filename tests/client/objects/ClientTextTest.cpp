/*
 * Checks how the client lays out, clips and draws label text, and how its entry field takes keys
 * and moves its caret. Expected numbers come from the test font's advances, so wrapping and
 * alignment can be worked out by hand for each row. Drawing is tested by reading pixels back from
 * a 24-bit buffer put in place of the window's own. The label's end position links the two halves,
 * as the entry field sets its caret there.
 */
#include <cmath>

#include "client/objects/ClientTextEntryField.h"
#include "client/objects/ClientTextLabel.h"
#include "engine/objects/AnimatedView.h"
#include "tests/client/objects/ClientObjectTestSupport.h"

namespace {

using texttest::Advance;
using texttest::kLineHeight;

class ClientTextTest : public clienttest::ClientFixture {
protected:
    ClientTextLabel* MakeLabel(const char* text, std::int32_t width, std::int32_t flags = 5) {
        auto* label = new ClientTextLabel;
        label->SetPanel(panel_);
        label->MoveTo(100, 100);
        label->SetWidth(width);
        label->SetAlignment(flags);
        label->SetText(text);
        label->Init();
        label->Show();
        return label;
    }
};

TEST_F(ClientTextTest, LinesWrapAtWordsAndEachIsAlignedByItsOwnWidth) {
    // Advances: letters 6, space 4, line feed 0.
    const struct {
        const char* text;
        // Width is that of the widest line, while endX and endY belong to the last one, with 1 and
        // 2 added. For "ABCD" in 20, three letters take 18 and the D goes down, so endX is 6 + 1 =
        // 7. The box is 64 high: flag 8 puts the lines at its bottom, and 0x18 centres them.
        std::int32_t box, flags, lines, width, endX, endY;
    } cases[] = {
        {"AB CD", 20, 5, 2, 12, 13, kLineHeight + 2},          // back to the space, which is dropped
        {"ABCD", 20, 5, 2, 18, 7, kLineHeight + 2},            // no space: cut inside the word
        {"AB\nCD", 100, 5, 2, 12, 13, kLineHeight + 2},        // the line feed ends its line
        {"AB\n  CD", 100, 5, 2, 12, 13, kLineHeight + 2},      // a later line skips its spaces
        {" AB CD", 20, 5, 2, 16, 13, kLineHeight + 2},         // the first line keeps its own
        {"AB   CD", 100, 5, 1, 36, 37, 2},
        {"", 100, 5, 1, 0, 1, 2},
        {"AB", 100, 0x21, 1, 12, (100 - 12) / 2 + 12 + 1, 2},  // centre wins
        {"AAA BB", 20, 2, 2, 18, 20 - 12 + 12 + 1, kLineHeight + 2},
        {"AB", 100, 0x18, 1, 12, 13, (64 - kLineHeight) / 2 + 2},
        {"AB CD", 20, 8, 2, 12, 13, 64 - kLineHeight + 2},
    };
    for (const auto& c : cases) {
        ClientTextLabel* label = MakeLabel(c.text, c.box, c.flags);
        EXPECT_EQ(label->GetLineCount(), c.lines) << c.text;
        EXPECT_EQ(label->GetTextWidth(), c.width) << c.text;
        EXPECT_EQ(label->GetTextHeight(), c.lines * kLineHeight) << c.text;
        // The end position is worked out only on request here, so this has to come before the two
        // getters.
        label->ComputeEndPosition();
        EXPECT_EQ(label->GetEndX(), c.endX) << c.text;
        EXPECT_EQ(label->GetEndY(), c.endY) << c.text;
        delete label;
    }
}

TEST_F(ClientTextTest, TheOneLineWidthCountsLineFeedsAsSpacesAndClippingCutsFromTheEnd) {
    ClientTextLabel* label = MakeLabel("A\nB", 30);
    // Gives 6 + 4 + 6 = 16, as if the text stood on one line, whatever the wrapping does.
    EXPECT_EQ(label->GetLineWidth(), Advance('A') + Advance(' ') + Advance('B'));
    label->SetText("");
    EXPECT_EQ(label->GetLineWidth(), 0);
    // Five letters make 30, which is not less than the box: four remain.
    label->SetTextClipped("ABCDEFGH");
    EXPECT_STREQ(label->GetText(), "ABCD");
    label->SetTextClipped("AB");
    EXPECT_STREQ(label->GetText(), "AB");
}

TEST_F(ClientTextTest, GlyphsBlendWithTheLabelsAlphaOverA24BitBackBuffer) {
    // The pixel reader below steps 3 bytes per pixel, so the buffer must have 24 bits.
    window_.SetBackBuffer(new Picture(640, 480, 24));
    window_.SetBackdrop(nullptr);
    ClientTextLabel* label = MakeLabel("W", 50);
    label->SetBackColor(objtest::C(5, 5, 5));
    label->SetAlpha(128);
    window_.Invalidate(RECT{0, 0, 640, 480});
    window_.RedrawAll();
    Picture* back = window_.BackBuffer();
    auto pixel = [back](int x, int y) {
        // Rows are stored from the bottom up, so y = 100 in a height of 480 is row 379. Each pixel
        // is blue, green, red, and the result is turned round to red, green, blue.
        const std::uint8_t* p = back->PixelBlock() + static_cast<std::size_t>(back->GetHeight() - 1 - y) * back->Stride() + 3 * x;
        return std::array<int, 3>{p[2], p[1], p[0]};
    };
    // The fill is white; the ink (0, 51, 204) at half strength over it.
    EXPECT_EQ(pixel(100, 100), (std::array<int, 3>{255, 255, 255}));
    // At alpha 128 each channel is about halfway between ink and white: (51 + 255) / 2 = 153 for
    // green. The tolerance of 2 leaves room for rounding.
    const auto ink = pixel(102, 104);
    EXPECT_NEAR(ink[0], 127, 2);
    EXPECT_NEAR(ink[1], 153, 2);
    EXPECT_NEAR(ink[2], 229, 2);
    // Outside the label nothing is drawn.
    EXPECT_EQ(pixel(151, 104), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ClientTextTest, UtfEightTextsAreLaidOutDrawnAndClippedAsLatinOneCharacters) {
    const int r = texttest::kRegistered;
    const struct {
        const char* text;
        std::int32_t box, lines, width;
    } cases[] = {
        {"Kelvo\u00ae Rallon", 200, 1, 5 * Advance('A') + Advance(r) + Advance(' ') + 6 * Advance('A')},
        {"Kelvo\xae Rallon", 200, 1, 5 * Advance('A') + Advance(r) + Advance(' ') + 6 * Advance('A')},
        {"AB\u00ae", 19, 2, 2 * Advance('A')},   // the sign alone goes to the next line
        {"AB\u00ae", 20, 1, 2 * Advance('A') + Advance(r)},
        {"A\u20ac", 100, 1, Advance('A') + Advance('?')},
    };
    // The first two rows differ only in encoding, two bytes against one for the same sign, and
    // must measure the same. The sign is 8 wide, so "AB" with it takes exactly 20: it fits a box
    // of 20 and wraps at 19. A character outside Latin-1 is measured as one question mark.
    for (const auto& c : cases) {
        ClientTextLabel* label = MakeLabel(c.text, c.box);
        EXPECT_EQ(label->GetLineCount(), c.lines) << c.text;
        EXPECT_EQ(label->GetTextWidth(), c.width) << c.text;
        // For wrapped text the two widths differ, as one is the widest line and the other the
        // whole text unwrapped.
        if (c.lines == 1) {
            EXPECT_EQ(label->GetLineWidth(), c.width) << c.text;
        }
        delete label;
    }

    // Clipping takes the sign away whole.
    ClientTextLabel* clipped = MakeLabel("", 20);
    // Clipping needs the text to be narrower than the box, so the 20 that would still fit when
    // wrapping is too much here. The sign's two bytes must go together, or half a character would
    // be left.
    clipped->SetTextClipped("AB\u00aeCD");
    EXPECT_STREQ(clipped->GetText(), "AB");
    delete clipped;

    // The sign's glyph is inked right after the A.
    window_.SetBackBuffer(new Picture(640, 480, 24));
    window_.SetBackdrop(nullptr);
    ClientTextLabel* label = MakeLabel("A\u00ae", 50);
    label->SetBackColor(objtest::C(5, 5, 5));
    window_.Invalidate(RECT{0, 0, 640, 480});
    window_.RedrawAll();
    Picture* back = window_.BackBuffer();
    auto white = [back](int x, int y) {
        const std::uint8_t* p = back->PixelBlock() + static_cast<std::size_t>(back->GetHeight() - 1 - y) * back->Stride() + 3 * x;
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    // The A advances 6, so the sign starts at x = 106. Each of its columns must be inked on this
    // row, and the column after it white again, which proves that one glyph was drawn and not one
    // for each byte.
    for (int x = 100 + Advance('A'); x < 100 + Advance('A') + texttest::GlyphWidth(r); ++x) EXPECT_FALSE(white(x, 104)) << x;
    EXPECT_TRUE(white(100 + Advance('A') + texttest::GlyphWidth(r), 104));
}

TEST_F(ClientTextTest, ALineHeightOfItsOwnTakesOverFromTheNextFont) {
    ClientTextLabel* label = MakeLabel("AB CD", 20);
    label->SetLineHeight(14);
    // The new height waits until a font is set. After SetFont(3) the two lines take 2 * 14 = 28.
    EXPECT_EQ(label->GetLineHeight(), kLineHeight);
    label->SetFont(3);
    EXPECT_EQ(label->GetLineHeight(), 14);
    EXPECT_EQ(label->GetTextHeight(), 28);
    label->SetFont(99);
    // A font number that does not exist falls back to font 2.
    EXPECT_EQ(label->GetFont(), 2);
}

TEST_F(ClientTextTest, TheEntryFieldTakesEveryCharacterButNavigationKeysAndItsCaretBlinksOnlyWhileShown) {
    auto* field = new ClientTextEntryField;
    field->SetPanel(panel_);
    field->MoveTo(40, 50);
    field->SetMaxLength(5);
    field->Init();
    AnimatedView* caret = field->GetCaret();
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->GetPriority(), ClientTextEntryField::kCaretPriority);
    EXPECT_FALSE(caret->IsVisible());
    // The script is what makes the caret blink. It is attached by Show and taken away by Hide, so
    // a hidden field has nothing running.
    EXPECT_EQ(caret->GetScript(), nullptr);
    field->Show();
    EXPECT_TRUE(caret->IsVisible());
    EXPECT_NE(caret->GetScript(), nullptr);

    const struct {
        std::uint8_t key;
        std::uint32_t flags;
        std::int32_t claimed;
        const char* text;
    } keys[] = {
        {'a', 0, 1, "a"},   {'!', 0, 1, "a!"},  {'(', 0, 1, "a!("},
        {40, InputEvent::kNavigationKey, 0, "a!("},  // the Down key
        {13, 0, 0, "a!("},  {27, 0, 0, "a!("},  {8, 0, 1, "a!"},
        {'b', 0, 1, "a!b"}, {'c', 0, 1, "a!bc"}, {'d', 0, 1, "a!bcd"}, {'e', 0, 1, "a!bcd"},
    };
    // The rows build on each other. Code 40 is typed as a bracket without the navigation flag and
    // left alone with it. Return and Escape are not claimed, so others can use them. The last 'e'
    // is claimed but not added, because "a!bcd" already has the 5 characters allowed.
    for (const auto& k : keys) {
        objtest::KeyEvent event(k.key, k.flags);
        EXPECT_EQ(field->HandleEvent(event), k.claimed) << int(k.key);
        EXPECT_STREQ(field->GetText(), k.text) << int(k.key);
    }
    field->ComputeEndPosition();
    EXPECT_EQ(caret->GetLeft(), 40 + field->GetEndX());
    EXPECT_EQ(caret->GetTop(), 50 + field->GetEndY());
    field->SetText("");
    // Setting the text moves the caret by itself: an empty text ends at 1, so the caret stands at
    // 41.
    EXPECT_EQ(caret->GetLeft(), 40 + 1);

    field->Hide();
    EXPECT_FALSE(caret->IsVisible());
    EXPECT_EQ(caret->GetScript(), nullptr);
}

}  // namespace
