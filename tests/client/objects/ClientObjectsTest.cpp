/*
 * Checks the client's views, glides, cards and push buttons on a panel, under the client's object
 * rules set by the fixture. Objects are made ready by Make, or by hand where the order of the
 * calls is part of the test, and moving ones are run tick by tick until they rest. What counts is
 * what a caller can see afterwards: position, priority, attached controller, wakes, and whether an
 * event was claimed.
 */
#include "client/objects/ClientCardSprite.h"
#include "client/objects/ClientGlides.h"
#include "client/objects/ClientPushButton.h"
#include "client/objects/ClientTextLabel.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/objects/Sprite.h"
#include "engine/objects/View.h"
#include "engine/script/Script.h"
#include "tests/client/objects/ClientObjectTestSupport.h"

namespace {

using objtest::KeyEvent;
using objtest::MouseEvent;

using clienttest::Waiter;

class ClientObjectsTest : public clienttest::ClientFixture {
protected:
    void AddResources(packmaker::PackWriter& pack) override {
        ClientFixture::AddResources(pack);
        // Opaque only in its lower right quarter.
        packmaker::TextureImage holey(10, 10);
        // Columns and rows 5 to 9 are filled. With the view at (50, 50), point (51, 51) falls on
        // the empty pixel (1, 1) and (58, 58) on the filled pixel (8, 8).
        packmaker::FillRect(holey, 5, 5, 5, 5, objtest::C(5, 0, 0));
        pack.Add("TEX ", 102, packmaker::EncodeTex(graphics_test::TestColours(), holey));
    }
    template <class T>
    T* Make(T* object, std::int32_t view, std::int32_t x, std::int32_t y) {
        object->SetPanel(panel_);
        object->SetView(view);
        object->MoveTo(x, y);
        object->Init();
        object->Show();
        return object;
    }
    void RunUntilStill(GlideAnimation* glide, Sprite* sprite, int* passes) {
        *passes = 0;
        // The controller is compared first because a glide that the sprite has dropped may no
        // longer exist, so IsActive must not be called on it. The limit of 200 ends the loop for a
        // glide that never arrives.
        while (sprite->GetController() == glide && glide->IsActive() && *passes < 200) {
            ++tick_;
            ++*passes;
            RunPass(tick_);
        }
    }
    // Counts on across the cases of a test, so that time never runs backwards for objects made
    // later.
    std::int32_t tick_ = 1;
};

TEST_F(ClientObjectsTest, ViewsIgnorePlacementRecordsClampEveryCelAndMaySeeOnlyTheirOpaquePixels) {
    // 200 names a placement record, which the client does not read; no picture has that id.
    View* placed = Make(new View, 200, 3, 4);
    EXPECT_EQ(placed->GetLeft(), 3);
    EXPECT_EQ(placed->GetPicture(), nullptr);

    View* view = Make(new View, 100, 10, 10);
    ClearDirty();
    // Moving to the place it already has must not mark anything for redrawing.
    view->MoveTo(10, 10);
    EXPECT_EQ(DirtyCount(), 0);
    view->SetCel(9);
    EXPECT_EQ(view->GetCel(), 3);
    ClearDirty();
    view->SetCel(12);  // clamped to the cel it already shows
    EXPECT_EQ(DirtyCount(), 0);

    // A view's hit test is its rectangle unless the mask flag asks for its pixels.
    View* holey = Make(new View, 102, 50, 50);
    EXPECT_EQ(holey->ContainsPoint(51, 51), 1);
    holey->SetMaskHitTest(true);
    EXPECT_EQ(holey->ContainsPoint(51, 51), 0);
    EXPECT_EQ(holey->ContainsPoint(58, 58), 1);
}

TEST_F(ClientObjectsTest, GlidesStepByTheSpritesGlideStepAndLeaveTheSpriteWhenTheyArrive) {
    const struct {
        std::int32_t glideStep;
        int steps;
    } cases[] = {{10, 10}, {-10, 10}, {0, 4}, {25, 4}, {200, 1}};
    // The longer way, 100 across, sets the number of steps: 100 / 10 = 10 and 100 / 25 = 4. The
    // sign of the step is ignored, 0 takes as many steps as 25 does, and a step longer than the
    // way arrives at once without overshooting.
    for (const auto& c : cases) {
        Sprite* sprite = Make(new Sprite, 101, 0, 0);
        sprite->SetGlideStep(c.glideStep);
        sprite->SetTicksPerMotionStep(1);
        Waiter waiter;
        auto* glide = new TargetGlideAnimation(&waiter, 100, 40);
        sprite->SetController(glide);
        int passes = 0;
        RunUntilStill(glide, sprite, &passes);
        EXPECT_EQ(passes, c.steps) << c.glideStep;
        EXPECT_EQ(sprite->GetController(), nullptr) << c.glideStep;
        EXPECT_EQ(sprite->GetLeft(), 100);
        EXPECT_EQ(sprite->GetTop(), 40);
        EXPECT_EQ(waiter.wakes_, 1);
        delete sprite;
    }
}

TEST_F(ClientObjectsTest, TheCardGlideFliesAt1000StaysAttachedAndWakesOnlyWhenAsked) {
    for (bool wake : {true, false}) {
        auto* card = new ClientCardSprite(0x4C);
        Make(card, 101, 0, 0);
        card->SetPriority(20);
        card->SetTicksPerMotionStep(1);
        Waiter waiter;
        auto* mover = new ClientCardMover(&waiter);
        mover->SetWakeCaller(wake);
        mover->SetTarget(50, 50);
        card->SetController(mover);
        // Attaching the mover starts the flight and lifts the card to the flight priority at once.
        // On arrival the card gets its own 20 back, and as the mover stays attached, the run ends
        // by IsActive turning false.
        EXPECT_EQ(card->GetPriority(), ClientCardMover::kFlightPriority);
        int passes = 0;
        RunUntilStill(mover, card, &passes);
        EXPECT_EQ(card->GetController(), mover);
        EXPECT_EQ(card->GetPriority(), 20);
        EXPECT_EQ(card->GetLeft(), 50);
        EXPECT_EQ(waiter.wakes_, wake ? 1 : 0);
        delete card;
    }
}

TEST_F(ClientObjectsTest, CardsShowTheirFaceFromTheUsersSetOrTheUsersBack) {
    // The low half of a code is the rank, 0 for the two up to 11 for the king and 12 for the ace;
    // the high half is the suit. Pictures run ace to king in suits of 13, spades, clubs, diamonds,
    // hearts, so 0x3B is 2800 + 39 + 12 = 2851.
    const struct {
        std::uint8_t card;
        std::int32_t picture;
    } cards[] = {
        {0x4C, 2800},      {0x40, 2801},      {0x4B, 2812},  // spades: ace, two, king
        {0x1C, 2813},      {0x20, 2800 + 27}, {0x3B, 2851},  // clubs ace, diamonds two, hearts king
        {0x5D, 0},         {0xFF, 0},                        // the joker and no card
    };
    for (const auto& c : cards) EXPECT_EQ(ClientCardSprite::FacePicture(2800, c.card), c.picture) << std::hex << int(c.card);

    auto* card = new ClientCardSprite(0x30);
    card->SetPanel(panel_);
    card->SetPriority(7);
    card->Init();
    // The set's first picture is passed in, not the face itself: 60 + 39 + 1 = 100, a view that
    // exists in the test pack.
    card->ShowFace(100 - 40);  // hearts' two is the 41st face
    EXPECT_EQ(card->GetView(), 100);
    EXPECT_TRUE(card->IsFaceUp());
    EXPECT_TRUE(card->IsVisible());
    card->ShowBack(101);
    EXPECT_EQ(card->GetView(), 101);
    EXPECT_FALSE(card->IsFaceUp());
    EXPECT_EQ(card->GetPriority(), 7);
    MouseEvent claimed(InputEvent::KindPress(), 1, 1, InputEvent::kLeftButton);
    claimed.SetClaimed(true);
    // An event claimed before is reported as claimed and stays so.
    EXPECT_EQ(card->HandleEvent(claimed), 1);
}

TEST_F(ClientObjectsTest, AButtonsCaptionFollowsItAndKeysOfClaimedEventsAreLeftAlone) {
    class Counting : public ClientPushButton {
    public:
        void Click(std::int32_t) override { ++clicks_; }
        int clicks_ = 0;
    };
    auto* button = new Counting;
    button->SetPanel(panel_);
    button->MoveTo(100, 100);
    button->SetPriority(30);
    button->SetView(100);
    button->LayoutLabel(0, 0);
    button->Show();
    button->SetCaption("OK");
    // Only the first font is given. The caption still has font 3 when the button is disabled
    // below, so -1 does not select a font.
    button->SetCaptionFonts(3, -1, -1);
    ClientTextLabel* caption = button->GetCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->IsVisible());
    // One above the button's 30, so the caption is not hidden behind it.
    EXPECT_EQ(caption->GetPriority(), 31);
    EXPECT_EQ(caption->GetWidth(), 16);
    EXPECT_EQ(caption->GetFont(), 3);
    button->SetView(101);
    EXPECT_EQ(caption->GetWidth(), 20);

    button->SetHotKey('o');
    button->SetSecondHotKey('k');
    KeyEvent claimed('O');
    claimed.SetClaimed(true);
    // Both events return 1, so only the click count tells a claimed key that was passed over from
    // a key that worked. The keys also show that lower case hot keys match upper case input.
    EXPECT_EQ(button->HandleEvent(claimed), 1);
    EXPECT_EQ(button->clicks_, 0);
    KeyEvent second('K');
    EXPECT_EQ(button->HandleEvent(second), 1);
    EXPECT_EQ(button->clicks_, 1);

    button->Disable();
    EXPECT_EQ(button->GetLook(), kLookDisabled);
    EXPECT_EQ(caption->GetFont(), 3);
    MouseEvent press(InputEvent::KindPress(), 105, 105, InputEvent::kLeftButton);
    // The point lies inside the button, so the 0 comes from its being disabled: the press stays
    // free for others.
    EXPECT_EQ(button->HandleEvent(press), 0);
    button->Enable();
    EXPECT_EQ(button->GetLook(), kLookNormal);
}

}  // namespace
