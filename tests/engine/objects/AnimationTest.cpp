/*
 * Runs animated views, scripts, glides and card sprites through numbered ticks and checks what
 * each has done after a given number of passes. A test puts an object on the fixture's panel,
 * attaches an animator, script or controller, then raises the tick and runs a pass for each step
 * of time. Finished animations report to a waiting script, whose wake-ups are counted. Several
 * tests are about ownership: what is deleted together with a view or a panel, and what has to
 * survive that.
 */
#include <cmath>
#include <vector>

#include "engine/objects/AnimatedView.h"
#include "engine/objects/CardSprite.h"
#include "engine/objects/CelAnimator.h"
#include "engine/objects/GlideAnimation.h"
#include "engine/objects/Sprite.h"
#include "engine/script/Script.h"
#include "tests/engine/objects/ObjectTestSupport.h"

namespace {

// Counts its wake-ups.
class Waiter : public Script {
public:
    // An animation that ends wakes its caller by asking it to advance after 0 ticks, so only that
    // value counts as a wake-up.
    void AdvanceAfter(std::int32_t ticks) override {
        Script::AdvanceAfter(ticks);
        if (ticks == 0) ++wakes_;
    }
    int wakes_ = 0;
};

// Counts the moves the glide makes.
class CountingSprite : public Sprite {
public:
    // Records each call, including the one that first places the sprite, so a test clears the list
    // before it counts.
    void MoveTo(std::int32_t x, std::int32_t y) override {
        Sprite::MoveTo(x, y);
        moves_.push_back({x, y});
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> moves_;
};

class AnimationTest : public objtest::ObjectFixture {
protected:
    // Returns the object placed, initialised and shown on the panel. It stays with the panel
    // unless a test deletes it sooner.
    template <class T>
    T* Make(std::int32_t view, std::int32_t x = 0, std::int32_t y = 0) {
        auto* object = new T;
        object->SetPanel(panel_);
        object->SetView(view);
        object->MoveTo(x, y);
        object->Init();
        object->Show();
        return object;
    }
    // Passes from the current tick on until the predicate holds or the limit is reached.
    template <class F>
    int RunUntil(F done, int limit = 500) {
        // The condition is tested before each pass, so one that already holds gives 0. The limit
        // turns an animation that never ends into a failed expectation instead of a hang.
        int passes = 0;
        while (!done() && passes < limit) {
            ++tick_;
            ++passes;
            RunPass(tick_);
        }
        return passes;
    }
    // Raised before each pass, so the first pass runs at tick 2.
    std::int32_t tick_ = 1;
};

TEST_F(AnimationTest, ALoopingAnimatorStepsEveryTicksPerCelAndStartsAgain) {
    auto* view = Make<AnimatedView>(100);
    view->SetCelAnimator(new LoopCelAnimator);
    std::vector<std::int32_t> cels;
    // The passes cover ticks 2 to 21. Counted from tick 1 the changes fall on ticks 5, 9, 13, 17
    // and 21, which is why the first cel shows for three passes and the later ones for four.
    for (int pass = 0; pass < 20; ++pass) {
        RunPass(++tick_);
        cels.push_back(view->GetCel());
    }
    // A change every 4 ticks: 1, 2, 3, then back to 0.
    const std::vector<std::int32_t> expected = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 1};
    EXPECT_EQ(cels, expected);

    // With one cel it never changes and never ends.
    auto* single = Make<AnimatedView>(101);
    single->SetCelAnimator(new LoopCelAnimator);
    CelAnimator* animator = single->GetCelAnimator();
    for (int pass = 0; pass < 40; ++pass) RunPass(++tick_);
    EXPECT_EQ(single->GetCel(), 0);
    EXPECT_EQ(single->GetCelAnimator(), animator);
    EXPECT_TRUE(animator->IsActive());
}

TEST_F(AnimationTest, AnAnimatorThatEndsWakesItsCallerAndIsDeletedByItsView) {
    class OneShot : public CelAnimator {
    public:
        using CelAnimator::CelAnimator;
        void Update() override { Done(); }
    };
    Waiter waiter;
    auto* view = Make<AnimatedView>(100);
    view->SetCelAnimator(new OneShot(&waiter));
    // Taken after the animator was made, so the drop by one below is its deletion.
    const std::int32_t live = CountedObject::LiveCount();
    RunPass(++tick_);
    EXPECT_EQ(view->GetCelAnimator(), nullptr);
    EXPECT_EQ(waiter.wakes_, 1);
    EXPECT_EQ(CountedObject::LiveCount(), live - 1);
}

TEST_F(AnimationTest, AViewsScriptRunsInItsUpdateAndDiesWithIt) {
    class Stepper : public Script {
    public:
        explicit Stepper(int* steps) : steps_(steps) {}
        void EnterState(std::int32_t state) override {
            Script::EnterState(state);
            ++*steps_;
            // Asks for the next step; without this the script would not be entered again. A step
            // every second tick gives three in six passes.
            AdvanceAfter(2);
        }
        int* steps_;
    };
    int steps = 0;
    auto* view = Make<AnimatedView>(100);
    view->SetScript(new Stepper(&steps));
    EXPECT_TRUE(panel_->Updaters().Contains(view));
    for (int pass = 0; pass < 6; ++pass) RunPass(++tick_);
    EXPECT_EQ(steps, 3);
    delete view;
    EXPECT_FALSE(panel_->Updaters().Contains(view));
    // One more pass after the deletion, so a view left behind among the updaters would be called
    // here.
    RunPass(++tick_);
}

TEST_F(AnimationTest, GlidesTakeOneStepPer25PixelsOfTheLongerAxisAndLandExactly) {
    // The number of steps is the longer distance divided by 25, rounded down, and at least 1: 110
    // pixels give 4 steps of 27.5, and 80 give 3. With no ticks per step the whole way is a single
    // step.
    const struct {
        const char* title;
        std::int32_t x0, y0, x1, y1, ticksPerStep;
        int steps;
        float stepX, stepY;
    } cases[] = {
        {"diagonal 100 x 50", 0, 0, 100, 50, 4, 4, 25.0f, 12.5f},
        {"within 24 pixels", 50, 50, 74, 26, 4, 1, 24.0f, -24.0f},
        {"within 4 pixels", 10, 10, 13, 14, 4, 1, 3.0f, 4.0f},
        {"no ticks per step", 0, 0, 300, 0, 0, 1, 300.0f, 0.0f},
        {"odd distance", 0, 0, 0, 110, 1, 4, 0.0f, 27.5f},
        {"upwards and left", 200, 200, 120, 180, 2, 3, -80.0f / 3, -20.0f / 3},
    };
    for (const auto& c : cases) {
        auto* sprite = Make<CountingSprite>(101, c.x0, c.y0);
        sprite->SetTicksPerMotionStep(c.ticksPerStep);
        // Drops the move that placed the sprite.
        sprite->moves_.clear();
        Waiter waiter;
        auto* glide = new GlideAnimation(&waiter);
        glide->SetTarget(c.x1, c.y1);
        // The target and the ticks per step have to be set by now, because the glide works out its
        // step when it is attached.
        sprite->SetController(glide);
        EXPECT_FLOAT_EQ(glide->GetStepX(), c.stepX) << c.title;
        EXPECT_FLOAT_EQ(glide->GetStepY(), c.stepY) << c.title;
        const int passes = RunUntil([&] { return !glide->IsActive(); });
        // The steps, and one more move onto the target.
        EXPECT_EQ(static_cast<int>(sprite->moves_.size()), c.steps + 1) << c.title;
        EXPECT_EQ(passes, c.steps * (c.ticksPerStep > 0 ? c.ticksPerStep : 1)) << c.title;
        EXPECT_EQ(sprite->GetLeft(), c.x1) << c.title;
        EXPECT_EQ(sprite->GetTop(), c.y1) << c.title;
        EXPECT_EQ(waiter.wakes_, 1) << c.title;
        // The glide stays attached, inactive.
        EXPECT_EQ(sprite->GetController(), glide) << c.title;
        // Deleted here so that the next case's passes run without it.
        delete sprite;
    }
}

TEST_F(AnimationTest, ADealtCardFliesAboveEverythingAndLandsAtItsOwnPriority) {
    CardSprite card;
    card.SetPicture(100);
    card.CreateSprite();
    CardFaceSprite* sprite = card.GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->IsVisible());
    EXPECT_EQ(sprite->GetPanel(), panel_);
    card.ShowBack(0);
    EXPECT_EQ(sprite->GetPriority(), CardSprite::kLowBackPriority);
    card.ShowFace();
    EXPECT_EQ(sprite->GetPriority(), CardSprite::kFacePriority);

    auto* mover = new CardMover(nullptr);
    mover->SetTarget(200, 100);
    sprite->SetTicksPerMotionStep(1);
    sprite->SetController(mover);
    // Attaching the mover raises the priority, and landing has to bring back the one the face had
    // before.
    EXPECT_EQ(sprite->GetPriority(), CardMover::kFlightPriority);
    RunUntil([&] { return !mover->IsActive(); });
    EXPECT_EQ(sprite->GetPriority(), CardSprite::kFacePriority);
    EXPECT_EQ(sprite->GetLeft(), 200);
}

TEST_F(AnimationTest, ANewCardBackReachesOnlyTheCardsThatShowABack) {
    // The current back is shared by all cards, hence the reset at the end of the test.
    CardSprite::SetCurrentBack(101);
    CardSprite faceUp;
    CardSprite faceDown;
    for (CardSprite* card : {&faceUp, &faceDown}) {
        card->SetPicture(100);
        card->CreateSprite();
    }
    faceUp.ShowFace();
    faceDown.ShowBack(1);
    // The argument decides the priority: a back shown with 1 lies as high as a face, while 0 puts
    // it at the low one.
    EXPECT_EQ(faceDown.GetSprite()->GetPriority(), CardSprite::kFacePriority);
    // Backs have ids from 2910 up; the test's face picture is below.
    CardSprite::SetCurrentBack(2910);
    // Shown again because the first back, 101, is below the ids of backs, and a refresh goes by
    // the view the sprite has. The 2910 set here counts as a back and becomes 2920; the face's 100
    // does not and stays.
    faceDown.ShowBack(0);
    CardSprite::SetCurrentBack(2920);
    faceUp.RefreshBack();
    faceDown.RefreshBack();
    EXPECT_EQ(faceUp.GetSprite()->GetView(), 100);
    EXPECT_EQ(faceDown.GetSprite()->GetView(), 2920);
    CardSprite::SetCurrentBack(CardSprite::kFirstBack);
}

TEST_F(AnimationTest, ACardOutlivesThePanelThatDeletedItsSprite) {
    // Made with new so that the card can be deleted after the panel, inside the test.
    auto* card = new CardSprite;
    card->SetPicture(100);
    card->CreateSprite();
    // The room goes first, with its panel and the sprite on it.
    manager_.reset();
    // The card must have dropped its pointer by now, or its own deletion would reach a sprite that
    // is gone.
    EXPECT_EQ(card->GetSprite(), nullptr);
    delete card;
}

}  // namespace
