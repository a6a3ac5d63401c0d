// The client's check box and tab pictures: every cel the controls show is there and draws, and
// the states look apart.
#include <gtest/gtest.h>

#include "tests/packmaker/SamplePackFixture.h"

TEST_F(SamplePack, CheckBoxAndTabHaveTheCelsOfTheirLooks) {
    Open("VELKIN.PKF");
    const struct {
        int id, cels, width, height;
    } pictures[] = {{25003, 8, 15, 15}, {25017, 6, 84, 24}};
    for (const auto& p : pictures) {
        FramedPicture* picture = Texture(p.id);
        ASSERT_EQ(picture->CelCount(), p.cels) << p.id;
        for (int cel = 0; cel < p.cels; ++cel) {
            picture->SelectCel(cel);
            EXPECT_EQ(picture->GetWidth(), p.width) << p.id << " cel " << cel;
            EXPECT_EQ(picture->GetHeight(), p.height) << p.id << " cel " << cel;
            EXPECT_TRUE(Draws(picture)) << p.id << " cel " << cel;
        }
    }
    // Off and on in every look (the tick), hover and pressed apart from normal; a selected tab
    // apart from an unselected one, and a disabled one from an enabled one.
    const struct {
        int id, a, b;
    } apart[] = {{25003, 0, 4}, {25003, 1, 5}, {25003, 2, 6}, {25003, 3, 7}, {25003, 0, 1},
                 {25003, 0, 3}, {25017, 0, 4}, {25017, 0, 1}, {25017, 4, 5}};
    for (const auto& c : apart) {
        FramedPicture* picture = Texture(c.id);
        picture->SelectCel(c.a);
        const auto a = Pixels(picture);
        picture->SelectCel(c.b);
        EXPECT_NE(a, Pixels(picture)) << c.id << " cels " << c.a << " and " << c.b;
    }
}
