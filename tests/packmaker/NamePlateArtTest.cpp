// The seats' name plates: all eight are in the client's pack, plate-sized, and a lit plate stands
// apart from its plain one.
#include <gtest/gtest.h>

#include "tests/packmaker/SamplePackFixture.h"

TEST_F(SamplePack, NamePlatesArePlainAndLitPairs) {
    Open("VELKIN.PKF");
    // plain, lit: the start room's with poker, with other games; the other rooms' likewise.
    const int pairs[4][2] = {{25201, 25202}, {1428, 25203}, {27657, 25211}, {1038, 2385}};
    for (const auto& pair : pairs) {
        for (int id : pair) {
            FramedPicture* picture = Texture(id);
            ASSERT_NE(picture, nullptr) << id;
            EXPECT_EQ(picture->GetWidth(), 98) << id;
            EXPECT_EQ(picture->GetHeight(), 18) << id;
            EXPECT_TRUE(Draws(picture)) << id;
        }
        const auto plain = Pixels(Texture(pair[0]));
        EXPECT_NE(plain, Pixels(Texture(pair[1]))) << pair[0];
    }
    // The start room's plates differ from the other rooms'.
    EXPECT_NE(Pixels(Texture(25201)), Pixels(Texture(27657)));
}
