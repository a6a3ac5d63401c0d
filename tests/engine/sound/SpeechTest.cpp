// The speech queue: phrases of lip-sync resources, their mouth cels in step with the clock, the
// random pick, silent phrases and stopping.
#include <gtest/gtest.h>

#include <string>

#include "SoundTestSupport.h"
#include "engine/core/DebugTrace.h"
#include "engine/objects/AnimatedView.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/script/Script.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/SpeechQueue.h"

namespace {

using namespace soundtest;

// Trace text gathers here across calls. SetUp empties it, so a test sees only its own messages.
std::string g_trace;
void CollectTrace(const char* text) { g_trace += text; }

using packmaker::EncodeSync;

class WokenScript : public Script {
public:
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        // Counts each state entered, so a test can tell that its caller was woken exactly once.
        ++steps;
    }
    int steps = 0;
};

class Speech : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        SetDebugTraceSink(CollectTrace);
        settings_.PutInt("UseWaveOut", 1);
        SetSoundSettingsStore(&settings_);
        Bytes truncated = EncodeSync({{1001, 0, {{1, 1}}}});
        // Losing two bytes makes the only phrase run past the end of the resource.
        truncated.resize(truncated.size() - 2);
        // A phrase is written as sound id, resting cel and steps of cel and ticks. In resource 1
        // the first phrase shows cel 3 for 5 ticks and cel 7 for 2. The second has 0xFFFF as its
        // resting cel, which leaves the 9 of the first in force.
        library_ = LibraryWith({
            {"WAVE", 1001, ToneWave(22050, 22050)},
            {"SYNC", 1, EncodeSync({{1001, 9, {{3, 5}, {7, 2}}}, {0xFFFF, 0xFFFF, {{4, 3}}}})},
            {"SYNC", 2, EncodeSync({{0xFFFF, 1, {{10, 1}}}, {0xFFFF, 1, {{11, 1}}}, {0xFFFF, 1, {{12, 1}}}})},
            {"SYNC", 3, EncodeSync({{500, 0, {{2, 2}}}})},
            {"SYNC", 4, truncated},
        });
        SetDefaultResourceLibrary(library_);
        mixer_ = new SoundMixer;
        effect_ = new SoundEffect;
    }
    void TearDown() override {
        // The view goes first because its animator may still be a queue that points at effect_.
        // The global pointers are cleared last, so none is left aimed at the deleted library or at
        // this fixture's settings.
        delete view_;
        delete effect_;
        delete mixer_;
        delete library_;
        SetDefaultResourceLibrary(nullptr);
        SetSoundSettingsStore(nullptr);
        SetDebugTraceSink(nullptr);
    }
    // The queue is driven only through the view, as its cel animator. The tests never delete it
    // themselves; they watch for the view's animator to become null.
    SpeechQueue* NewQueue(Script* caller) {
        auto* queue = new SpeechQueue(caller);
        view_->SetCelAnimator(queue);
        queue->SetSoundEffect(effect_);
        return queue;
    }
    // One pass at the next tick: the view's update runs its animator.
    void Pass() {
        PassTicks(1);
        manager_.Stamp();
        mixer_->Service();
        // A queue that has ended is no longer the view's animator, hence the check before the
        // update.
        if (view_->GetCelAnimator()) view_->GetCelAnimator()->Update();
    }

    MemorySettings settings_;
    TestManager manager_;
    ResourceLibrary* library_ = nullptr;
    SoundMixer* mixer_ = nullptr;
    SoundEffect* effect_ = nullptr;
    AnimatedView* view_ = new AnimatedView;
};

TEST_F(Speech, MouthCelsFollowTheStepsFromThePhraseStart) {
    WokenScript caller;
    SpeechQueue* queue = NewQueue(&caller);
    queue->SayPhrase(1, 0);
    queue->SayPhrase(1, 1);
    EXPECT_EQ(queue->QueuedCount(), 2);
    Pass();  // the phrase starts at this tick, t
    EXPECT_EQ(view_->GetCel(), 3);
    EXPECT_TRUE(queue->SoundFlagged());
    EXPECT_FALSE(mixer_->AllChannelsEmpty());
    const int expected[] = {3, 3, 3, 3, 7, 7, 4};  // t+1 .. t+7: cel 7 once past t+4, then the next phrase
    for (int cel : expected) {
        Pass();
        EXPECT_EQ(view_->GetCel(), cel);
    }
    EXPECT_EQ(queue->RestingCel(), 9);
    EXPECT_FALSE(queue->SoundFlagged());
    // The tone has 22050 frames at 22050 a second, which is 60 ticks, while its phrase lasts only
    // 7.
    EXPECT_FALSE(mixer_->AllChannelsEmpty()) << "the sound goes on after its phrase";
    // Cel 4 was first shown at t+7 and lasts 3 ticks, so the queue is still attached at t+8 and
    // t+9 and ends at t+10.
    Pass();
    Pass();
    EXPECT_EQ(view_->GetCelAnimator(), queue);
    Pass();  // past the last step: the resting cel is kept, the queue ends and wakes its caller
    EXPECT_EQ(view_->GetCel(), 9);
    EXPECT_EQ(view_->GetCelAnimator(), nullptr);
    // The end of the queue only marks the caller as ready; the script takes its step when it
    // checks for the wake.
    caller.CheckWake();
    EXPECT_EQ(caller.steps, 1);
}

TEST_F(Speech, EveryPhraseOfASetIsPickedAlike) {
    int picked[3] = {};
    for (int i = 0; i < 600; ++i) {
        SpeechQueue* queue = NewQueue(nullptr);
        queue->SayRandomPhrase(2);
        Pass();
        const int cel = view_->GetCel();
        ASSERT_TRUE(cel >= 10 && cel <= 12) << cel;
        // The phrases of set 2 show cels 10, 11 and 12, so the cel tells which was picked. The
        // ASSERT above keeps the array index in range.
        ++picked[cel - 10];
        queue->StopAll();
        ASSERT_EQ(view_->GetCelAnimator(), nullptr);
    }
    // An even pick gives 200 each with a standard deviation of about 11.5, so a margin of 60 is
    // over five deviations and a fair pick practically never fails.
    for (int count : picked) EXPECT_NEAR(count, 200, 60);
}

TEST_F(Speech, APhraseWithABadSoundIdPlaysSilentlyAndIsReportedOnce) {
    SpeechQueue* queue = NewQueue(nullptr);
    // Set 3 has a single phrase, so the random pick is certain. Its sound, 500, is not in the
    // pack.
    queue->SayRandomPhrase(3);
    queue->SayRandomPhrase(3);
    Pass();
    EXPECT_EQ(view_->GetCel(), 2);
    EXPECT_FALSE(queue->SoundFlagged());
    EXPECT_TRUE(mixer_->AllChannelsEmpty());
    std::size_t first = g_trace.find("Bad Sound 500***\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(g_trace.find("Bad Sound", first + 1), std::string::npos);
}

TEST_F(Speech, StopAllCutsTheSoundAndWakesTheCaller) {
    WokenScript caller;
    SpeechQueue* queue = NewQueue(&caller);
    queue->SayPhrase(1, 0);
    queue->SayPhrase(1, 1);
    Pass();
    ASSERT_FALSE(mixer_->AllChannelsEmpty());
    queue->StopAll();
    EXPECT_TRUE(mixer_->AllChannelsEmpty());
    // Stopping drops the queued second phrase too, and the view goes straight to the resting cel
    // of the phrase that was playing.
    EXPECT_EQ(view_->GetCel(), 9);
    EXPECT_EQ(view_->GetCelAnimator(), nullptr);
    caller.CheckWake();
    EXPECT_EQ(caller.steps, 1);
}

TEST_F(Speech, NothingToSayEndsAtTheNextUpdate) {
    for (int id : {99, 4}) {  // missing, and a resource whose last phrase runs past its end
        WokenScript caller;
        SpeechQueue* queue = NewQueue(&caller);
        queue->SayRandomPhrase(id);
        EXPECT_EQ(queue->QueuedCount(), 0);
        EXPECT_EQ(queue->GetPhraseCount(id), 0);
        Pass();
        EXPECT_EQ(view_->GetCelAnimator(), nullptr);
        caller.CheckWake();
        EXPECT_EQ(caller.steps, 1);
    }
    SpeechQueue* queue = NewQueue(nullptr);
    EXPECT_EQ(queue->GetPhraseCount(2), 3);
    for (int i = 0; i < 12; ++i) queue->SayPhrase(2, 0);
    // Twelve requests are more than the queue holds; those beyond kSlots are dropped.
    EXPECT_EQ(queue->QueuedCount(), SpeechQueue::kSlots);
    queue->SayPhrase(2, 3);  // out of range
    queue->StopAll();
}

}  // namespace
