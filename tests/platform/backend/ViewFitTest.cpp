// Where the view lies in a real window of another size, how window pixels map back into it, and
// which parts of a frame count as changed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/ViewFit.h"

using platform::PixelRect;

namespace {

TEST(ViewFit, WholeFactorsWhereTheyFitElseTheAspectKeptAndCentred) {
    struct Case {
        int vw, vh, ow, oh;
        PixelRect want;
    };
    const Case cases[] = {
        {640, 499, 640, 499, {0, 0, 640, 499}},         // the window's own size
        {640, 499, 1400, 1100, {60, 51, 1280, 998}},    // twice fits
        {640, 499, 1279, 1100, {319, 300, 640, 499}},   // twice does not: once, centred
        {1024, 750, 2048, 1536, {0, 18, 2048, 1500}},   // full screen, edge to edge across
        {640, 499, 320, 400, {0, 75, 320, 249}},        // smaller than the view: scaled down across
        {640, 499, 800, 300, {208, 0, 384, 300}},       // ... or down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ow) + "x" + std::to_string(c.oh));
        const PixelRect r = platform::FitView(c.vw, c.vh, c.ow, c.oh);
        EXPECT_EQ(r, c.want) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(ViewFit, WindowPointsMapIntoTheViewAndBarsAreOutside) {
    const PixelRect place = platform::FitView(640, 499, 1400, 1100);  // 60,51 1280x998
    int vx = 0, vy = 0;
    bool inside = false;
    platform::WindowToView(place, 640, 499, 60 + 641, 51 + 481, vx, vy, inside);
    EXPECT_TRUE(inside);
    EXPECT_EQ(vx, 320);
    EXPECT_EQ(vy, 240);
    platform::WindowToView(place, 640, 499, 10, 2000, vx, vy, inside);
    EXPECT_FALSE(inside);
    EXPECT_EQ(vx, 0) << "clamped into the view";
    EXPECT_EQ(vy, 498);
    int x = 0, y = 0;
    platform::ViewToWindow(place, 640, 499, 320, 240, x, y);
    EXPECT_EQ(x, 60 + 640);
    EXPECT_EQ(y, 51 + 480);
    // The window pixels a changed view area covers, whole factor and fraction.
    EXPECT_EQ(platform::ScaledArea(place, 640, 499, PixelRect{10, 20, 5, 3}), (PixelRect{80, 91, 10, 6}));
    const PixelRect half = platform::FitView(640, 480, 320, 240);
    EXPECT_EQ(platform::ScaledArea(half, 640, 480, PixelRect{1, 1, 2, 2}), (PixelRect{1, 1, 1, 1}));
    EXPECT_EQ(platform::ScaledArea(half, 640, 480, PixelRect{1, 1, 1, 1}).w, 0) << "no window pixel shows view pixel 1";
}

TEST(ViewFit, ChangedAreasCoverEveryChangeAndNothingElse) {
    const int w = 64, h = 40;
    std::vector<std::uint32_t> before(w * h, 7), now = before;
    std::vector<PixelRect> areas;
    platform::ChangedAreas(before.data(), now.data(), w, h, areas);
    EXPECT_TRUE(areas.empty());
    now[3 * w + 5] = 1;    // band 0
    now[10 * w + 20] = 1;  // band 0
    now[33 * w + 63] = 1;  // band 2, the last column
    platform::ChangedAreas(before.data(), now.data(), w, h, areas);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], (PixelRect{5, 3, 16, 8}));
    EXPECT_EQ(areas[1], (PixelRect{63, 33, 1, 1}));
    // A change over whole bands one under another is one area.
    for (int y = 0; y < h; ++y) now[y * w + 30] = 2;
    platform::ChangedAreas(before.data(), now.data(), w, h, areas);
    std::vector<std::uint32_t> covered(w * h, 0);
    for (const PixelRect& a : areas)
        for (int y = a.y; y < a.y + a.h; ++y)
            for (int x = a.x; x < a.x + a.w; ++x) covered[y * w + x] = 1;
    for (int i = 0; i < w * h; ++i)
        if (before[i] != now[i]) {
            ASSERT_TRUE(covered[i]) << i % w << "," << i / w;
        }
}

}  // namespace
