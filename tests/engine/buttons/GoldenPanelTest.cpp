// A panel of text labels in several alignments and of buttons in each of their four looks,
// drawn from the installation's sample pack and compared pixel for pixel with the PNG image in
// fixtures/ (written anew when ZARN_UPDATE_GOLDEN is set).
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <png.h>

#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/CommandButton.h"
#include "engine/buttons/PushButton.h"
#include "engine/text/TextLabel.h"
#include "tests/engine/objects/ObjectTestSupport.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
// Comes to palette index 23 (10 + 0 + 12 + 1), as kLightGrey comes to 243. Both are indices into
// the game palette, not colours, and turn into RGB only when the finished picture is read back.
constexpr std::uint8_t kFelt = 10 + 0 * 36 + 2 * 6 + 1;
constexpr std::uint8_t kLightGrey = 226 + 17;

class LookPushButton : public PushButton {
public:
    // SetLook is called from outside the class here, so a derived class passes it on; this puts a
    // button straight into a look without sending it mouse events.
    void ShowLook(std::int32_t look) { SetLook(look); }
};

class GoldenPanelTest : public objtest::ObjectFixture {
protected:
    ResourceArchive* MakePack() override {
        // The whole pack is read into memory. If the file is absent the stream yields nothing,
        // bytes stays empty, and the expectation names the cause before the drawing goes wrong.
        std::ifstream in(std::string(ZARN_BIN_DIR) + "/zarn.prf", std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const packmaker::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(bytes.empty()) << "the sample pack is built with the installation";
        return resource_test::OpenInMemory(bytes);
    }
    // The game palette, as the sample backdrops carry it.
    SystemPalette* MakePalette() override { return new SystemPalette(9996); }

    TextLabel* Label(int x, int y, int w, int h, std::int32_t flags, const char* text, std::int32_t font = 2,
                     std::uint8_t back = kLightGrey) {
        auto* label = new TextLabel;
        label->SetPanel(panel_);
        label->MoveTo(x, y);
        label->SetWidth(w);
        label->SetHeight(h);
        label->SetFont(font);
        label->SetBackColor(back);
        label->SetAlignment(flags);
        label->SetText(text);
        label->Init();
        label->Show();
        return label;
    }

    static std::string FixturePath() { return std::string(ZARN_SOURCE_DIR) + "/tests/engine/buttons/fixtures/panel.png"; }

    // RGB rows, top row first.
    static bool WritePng(const std::string& path, const std::string& rgb) {
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        image.width = kWidth;
        image.height = kHeight;
        image.format = PNG_FORMAT_RGB;
        // A row stride of 0 lets libpng work it out from width and format: 320 * 3 = 960 bytes a
        // row, so rgb must hold 192000 bytes.
        return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    }
    // Gives an empty string on every failure, which the caller's size comparison then turns into a
    // failed test.
    static std::string ReadPng(const std::string& path) {
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str())) return "";
        // Has to follow the header read, which fills in the file's own format. Setting it asks
        // libpng to convert to plain RGB, and PNG_IMAGE_SIZE below depends on it.
        image.format = PNG_FORMAT_RGB;
        std::string rgb(PNG_IMAGE_SIZE(image), '\0');
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return "";
        // The sides are checked one by one because a 200 by 320 image would have the same number
        // of bytes.
        if (image.width != kWidth || image.height != kHeight) return "";
        return rgb;
    }
};

TEST_F(GoldenPanelTest, LabelsInSeveralAlignmentsAndButtonsInEachLook) {
    Picture* back = window_.BackBuffer();
    // Gives every pixel a known value first, so the gaps between the controls compare equal too.
    back->Fill(RECT{0, 0, 640, 480}, kFelt);
    window_.SetBackdrop(nullptr);

    Label(8, 8, 148, 40, kAlignLeft | kAlignTop, "Left, top");
    Label(164, 8, 148, 40, kAlignCentre | kAlignMiddle, "Centred both ways");
    Label(8, 52, 148, 40, kAlignRight | kAlignBottom, "Right, bottom");
    Label(164, 52, 148, 40, kAlignCentre | kAlignTop, "A longer text that wraps at the edge of its box");
    Label(8, 96, 304, 20, kAlignCentre | kAlignMiddle, "Pot: $1,250", 5, 0);

    for (std::int32_t look = 0; look < 4; ++look) {
        auto* button = new CommandButton(43091);
        button->SetPanel(panel_);
        button->SetView(CommandButton::kAtmEnterView);
        // The columns start at x = 8, 86, 164 and 242, one for each look, with the command buttons
        // above the push buttons.
        button->MoveTo(8 + 78 * look, 124);
        button->Init();
        button->Show();
        button->SetLook(look);

        auto* push = new LookPushButton;
        push->SetPanel(panel_);
        push->SetView(25009);
        push->MoveTo(8 + 78 * look, 164);
        auto* caption = new TextLabel;
        caption->SetPanel(panel_);
        caption->SetAlignment(PushButton::kCaptionAlignment);
        caption->SetText(look == kLookDisabled ? "Fold" : "Deal");
        push->SetCaptionLabel(caption);
        push->SetCaptionFontIds(4, 3, 8);
        push->LayoutLabel(0, 0);
        push->Show();
        push->ShowLook(look);
    }
    window_.Invalidate(RECT{0, 0, 640, 480});
    window_.RedrawAll();

    // Top row first, each pixel as the palette's red, green and blue.
    std::string image;
    const RGBQUAD* colours = palette_->Colours();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Comparing colours instead of indices means that two palette entries of the same
            // colour count as equal.
            const RGBQUAD& c = colours[back->PixelAt(x, y)];
            image += static_cast<char>(c.rgbRed);
            image += static_cast<char>(c.rgbGreen);
            image += static_cast<char>(c.rgbBlue);
        }
    // Any value of the variable will do, even an empty one. The new file is read back below, so an
    // updating run still checks that the PNG returns the same bytes.
    if (std::getenv("ZARN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WritePng(FixturePath(), image));
    }
    const std::string want = ReadPng(FixturePath());
    // Must stop the test on a mismatch, since the loop below indexes want up to the size of image.
    ASSERT_EQ(want.size(), image.size()) << FixturePath();
    int differing = 0;
    // Counts bytes, not pixels: one pixel wrong in all three channels adds 3.
    for (std::size_t i = 0; i < image.size(); ++i) differing += want[i] != image[i];
    EXPECT_EQ(differing, 0);
}

}  // namespace
