#include <string>

#include "engine/text/TextLabel.h"
#include "tests/engine/text/TextTestSupport.h"

namespace {

using texttest::Advance;
using texttest::kInk;
using texttest::kLineHeight;

class TextLabelTest : public texttest::TextFixture {
protected:
    TextLabel* MakeLabel(const char* text, std::int32_t flags, std::int32_t width = 128, std::int32_t height = 64) {
        auto* label = new TextLabel;
        label->SetPanel(panel_);
        label->MoveTo(100, 100);
        label->SetWidth(width);
        label->SetHeight(height);
        label->SetAlignment(flags);
        label->SetText(text);
        label->Init();
        label->Show();
        return label;
    }
    // The inked columns of a surface row, first and last (-1 when none).
    static std::pair<int, int> InkSpan(TextLabel* label, int row) {
        Picture* surface = label->GetSurface();
        int first = -1, last = -1;
        for (int x = 0; x < surface->GetWidth(); ++x)
            if (surface->PixelAt(x, row) == kInk) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
};

TEST_F(TextLabelTest, AlignmentFlagsPlaceTheBlockAndTheLastOneOfAnAxisWins) {
    const std::int32_t w = Advance('A') + Advance('B');  // 12
    const struct {
        std::int32_t flags, endX, endY;
    } cases[] = {
        {5, w, 0},
        {0, w, 0},
        // Flush right, the terminating zero's advance passes the edge: the end is a line lower.
        {2, 128, kLineHeight},
        {0x20, (128 - w) / 2 + w, 0},
        {0x10 | 1, w, (64 - kLineHeight) / 2},
        {8, w, 64 - kLineHeight},
        {0x23, (128 - w) / 2 + w, 0},  // centre over right over left
        {0x1C, w, (64 - kLineHeight) / 2},  // middle over bottom over top
        {0x0A, 128, 64},
        {0x30, (128 - w) / 2 + w, (64 - kLineHeight) / 2},
    };
    for (const auto& c : cases) {
        TextLabel* label = MakeLabel("AB", c.flags);
        EXPECT_EQ(label->GetEndX(), c.endX) << std::hex << c.flags;
        EXPECT_EQ(label->GetEndY(), c.endY) << std::hex << c.flags;
        delete label;
    }
}

TEST_F(TextLabelTest, MeasureWrapsAtLineFeedsAndAtTheBoxEdge) {
    TextLabel* label = MakeLabel("", 5, 20, 64);
    const struct {
        const char* text;
        TextSize size;
    } cases[] = {
        {"AB", {12, kLineHeight}},
        {"AB\nC", {12, 2 * kLineHeight}},
        {"AAAA", {18, 2 * kLineHeight}},  // three fit into 20
        {"WWW", {18, 2 * kLineHeight}},   // 9 + 9 fit, the third does not
        {"iiiiii", {18, kLineHeight}},
        {"A\n\nB", {6, 3 * kLineHeight}},
    };
    for (const auto& c : cases) {
        const TextSize size = label->Measure(c.text);
        EXPECT_EQ(size.width, c.size.width) << c.text;
        EXPECT_EQ(size.height, c.size.height) << c.text;
    }
}

TEST_F(TextLabelTest, TheTerminatingZeroCanPushTheEndOntoAFurtherLine) {
    // Three A's end at 18 in a box of 18; the zero's advance (2) would pass the edge.
    TextLabel* tight = MakeLabel("AAA", 5, 18);
    EXPECT_EQ(tight->GetEndX(), 0);
    EXPECT_EQ(tight->GetEndY(), kLineHeight);
    TextLabel* roomy = MakeLabel("AAA", 5, 20);
    EXPECT_EQ(roomy->GetEndX(), 18);
    EXPECT_EQ(roomy->GetEndY(), 0);
}

TEST_F(TextLabelTest, LaterLinesAreAlignedByTheWidestLineOfTheRestOfTheText) {
    // Right-aligned: "A" over "AAA". The first line is aligned by the second's width, so it
    // does not end at the right edge; the second does.
    TextLabel* label = MakeLabel("A\nAAA", 2, 60, 30);
    const auto first = InkSpan(label, 2);
    const auto second = InkSpan(label, kLineHeight + 2);
    EXPECT_EQ(first.first, 60 - 18);
    EXPECT_EQ(first.second, 60 - 18 + 4);
    EXPECT_EQ(second.second, 60 - 2);
    // With the wider line first both end together.
    TextLabel* wideFirst = MakeLabel("AAA\nA", 2, 60, 30);
    EXPECT_EQ(InkSpan(wideFirst, 2).second, 60 - 2);
    EXPECT_EQ(InkSpan(wideFirst, kLineHeight + 2).second, 60 - 2);
}

TEST_F(TextLabelTest, UtfEightTextsReachTheFontsAsLatinOneCodes) {
    const int r = texttest::kRegistered;
    const struct {
        const char* text;
        std::int32_t width;
    } cases[] = {
        {"A\u00aeB", Advance('A') + Advance(r) + Advance('B')},
        {"A\xae" "B", Advance('A') + Advance(r) + Advance('B')},                 // 8-bit text as it was
        {"A\u20ac" "B", Advance('A') + Advance('?') + Advance('B')},             // past Latin-1
        {"A\xc2" "B", Advance('A') + Advance(0xC2) + Advance('B')},              // a lead byte alone
        {"A\xc2", Advance('A') + Advance(0xC2)},                                // cut by the end
        {"\xc1\xae", Advance(0xC1) + Advance(r)},                               // overlong
        {"\xed\xa0\x80", Advance(0xED) + Advance(0xA0) + Advance(0x80)},       // a surrogate
    };
    for (const auto& c : cases) {
        TextLabel* label = MakeLabel(c.text, 5);
        EXPECT_EQ(label->Measure(c.text).width, c.width) << c.text;
        EXPECT_EQ(label->GetEndX(), c.width) << c.text;
        delete label;
    }
    // The sign is inked right after the A.
    TextLabel* label = MakeLabel("A\u00aeB", 5);
    for (int x = Advance('A'); x < Advance('A') + texttest::GlyphWidth(r); ++x)
        EXPECT_EQ(label->GetSurface()->PixelAt(x, 4), kInk) << x;
    delete label;
}

TEST_F(TextLabelTest, TheSameTextDoesNotRedrawADifferentOneOfTheSameLengthDoes) {
    TextLabel* label = MakeLabel("AB", 5);
    ClearDirty();
    label->SetText("AB");
    EXPECT_EQ(DirtyCount(), 0);
    label->SetText("BA");
    EXPECT_TRUE(Dirty(label->Rect()));
    EXPECT_STREQ(label->GetText(), "BA");
    label->SetText(nullptr);
    EXPECT_STREQ(label->GetText(), "");
}

TEST_F(TextLabelTest, AMissingOrDamagedFontFallsBackToFontTwo) {
    TextLabel* label = MakeLabel("AB", 5);
    label->SetFont(3);
    EXPECT_EQ(label->GetFont(), 3);
    // Font 3 draws an extra column that does not advance.
    EXPECT_EQ(label->GetEndX(), 5 + 5);
    EXPECT_EQ(InkSpan(label, 2).second, 10);
    for (std::int32_t id : {77, 4, 5}) {
        label->SetFont(3);
        label->SetFont(id);
        EXPECT_EQ(label->GetFont(), 2) << id;
        EXPECT_EQ(label->GetEndX(), 12) << id;
    }
}

TEST_F(TextLabelTest, ALabelIsDrawnWithItsBackgroundAndOnlyOnceShown) {
    auto* label = new TextLabel;
    label->SetPanel(panel_);
    label->MoveTo(200, 150);
    label->SetText("W W");
    label->SetBackColor(objtest::C(5, 5, 0));
    label->Init();
    window_.Invalidate(RECT{0, 0, 640, 480});
    window_.RedrawAll();
    EXPECT_EQ(PixelAt(201, 153), 0);
    label->Show();
    window_.RedrawAll();
    EXPECT_EQ(PixelAt(201, 153), kInk);
    EXPECT_EQ(PixelAt(201, 150), objtest::C(5, 5, 0));
    EXPECT_EQ(PixelAt(200 + 127, 150 + 63), objtest::C(5, 5, 0));
    EXPECT_EQ(PixelAt(200 + 128, 150), 0);
}

}  // namespace
