// The portrait: idling and fidgets, speaking, cutting speech short, and every caller cued once
// whatever happens to the figure.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "CharacterTestSupport.h"
#include "engine/sound/SpeechQueue.h"

// Inside the characters' namespace, its names come before the poker game's interfaces.
namespace characters {
namespace {

using namespace chartest;

// The tests read what a figure is doing from the classes of the script and the cel animators
// attached to its views. A view with none gives a null pointer, for which the casts below answer
// false.
class Portrait : public CharacterFixture {
protected:
    bool Idling(CharacterPortrait& c) { return dynamic_cast<PortraitIdleScript*>(c.GetBodyView()->GetScript()) != nullptr; }
    bool MouthSpeaks(CharacterPortrait& c) { return dynamic_cast<SpeechQueue*>(c.GetMouthView()->GetCelAnimator()) != nullptr; }
    // A fidget is a SpeechQueue too, run on the body view instead of the mouth.
    bool BodyFidgets(CharacterPortrait& c) { return dynamic_cast<SpeechQueue*>(c.GetBodyView()->GetCelAnimator()) != nullptr; }
    // Passes for that many seconds; true when the body ever showed another view than its rest.
    bool RunSecondsWatchingBody(CharacterPortrait& c, int seconds) {
        bool moved = false;
        // One pass takes about one tick, so 60 passes stand for a second.
        for (int i = 0; i < seconds * 60; ++i) {
            Pass();
            // Looks at both signs of a fidget, the changed view and the running animator, after
            // each pass, so that a short movement is not missed.
            if (c.GetBodyView()->GetView() != c.RestingBodyView() || BodyFidgets(c)) moved = true;
        }
        return moved;
    }
};

TEST_F(Portrait, IdlingStaysStillWithAttitudeZeroWithoutTheHelpFileOrInANetworkGame) {
    FakeNetworkSession session;
    enum Condition { kAttitudeZero, kNoHelpFile, kSession };
    for (Condition condition : {kAttitudeZero, kNoHelpFile, kSession}) {
        SCOPED_TRACE(condition);
        // Sets one condition at a time and leaves the other two at values that allow fidgets, so
        // each must be enough by itself.
        SetAttitude(condition == kAttitudeZero ? 0 : 9);
        g_helpFileMissing = condition == kNoHelpFile;
        SetCurrentNetworkSession(condition == kSession ? &session : nullptr);
        TableCharacter character(0, 1);
        character.Show();
        ASSERT_TRUE(Idling(character));
        // Twelve seconds are well past the 5 s after which a figure with zero draws would fidget.
        EXPECT_FALSE(RunSecondsWatchingBody(character, 12));
        EXPECT_FALSE(MouthSpeaks(character));
        EXPECT_EQ(character.GetBodyView()->GetScript()->GetWakeTick(), 0);  // asleep for good
        // The next round must start without this condition, and the session object must not stay
        // registered after the test.
        SetCurrentNetworkSession(nullptr);
        g_helpFileMissing = false;
    }
}

TEST_F(Portrait, IdlePhrasesThenFidgetsAndStateTwoRestoresTheBody) {
    TableCharacter character(0, 1);
    character.Show();
    Pass();  // state 0: the idle phrase; Random(5) = 0 goes on to the fidget after Random(5) + 5 = 5 s
    EXPECT_TRUE(MouthSpeaks(character));
    // The limit is the 5 s wait plus two passes of slack; the loop ends as soon as the fidget
    // begins.
    for (int i = 0; i < 5 * 60 + 2 && !BodyFidgets(character); ++i) Pass();
    ASSERT_TRUE(BodyFidgets(character));
    EXPECT_EQ(character.GetBodyView()->GetView(), 700);
    // The mouth is hidden while the body shows another view, and comes back with the resting one.
    EXPECT_FALSE(character.GetMouthView()->IsVisible());
    // Group 700 lasts 3 x 10 = 30 ticks, so the limit is generous.
    for (int i = 0; i < 5 * 60 + 2 && character.GetBodyView()->GetView() != 500; ++i) Pass();
    EXPECT_EQ(character.GetBodyView()->GetView(), 500);
    EXPECT_TRUE(character.GetMouthView()->IsVisible());
    EXPECT_FALSE(BodyFidgets(character));
}

TEST_F(Portrait, TheOtherFacingFidgetsWithTheNextViewAndTheGroupOfTheNormalOne) {
    TableCharacter character(3, 1);
    // Phrase pick 0, go on (0), wait 5 s; fidget r = 2 x Random(2) = 2, the phrase pick of group 702.
    app_.draws = {0, 0, 0, 1, 0, 0};
    character.Show();
    for (int i = 0; i < 5 * 60 + 3 && !BodyFidgets(character); ++i) Pass();
    ASSERT_TRUE(BodyFidgets(character));
    // The view is 700 + 2 for the fidget + 1 for the facing. The group stays 702, as the pack has
    // no group 703.
    EXPECT_EQ(character.GetBodyView()->GetView(), 703);
    Pass();
    EXPECT_EQ(character.GetBodyView()->GetCel(), 3);  // group 702 starts on cel 3
}

TEST_F(Portrait, LowMemoryNeverFidgets) {
    g_lowMemory = true;
    for (int id : {1, 5}) {  // with and without an idle phrase group
        SCOPED_TRACE(id);
        TableCharacter character(0, id);
        character.Show();
        // With draws of 0 the wait would be 5 s, so 25 s leave room for several fidgets.
        EXPECT_FALSE(RunSecondsWatchingBody(character, 25));
    }
    g_lowMemory = false;
}

TEST_F(Portrait, StopTalkingCuesTheCallerOnceAndIdlingStartsAgain) {
    TableCharacter character(0, 1);
    character.Show();
    CountingScript caller;
    character.Speak(&caller, 3);
    Pass();
    EXPECT_TRUE(MouthSpeaks(character));
    EXPECT_EQ(caller.cues, 0);
    character.StopTalking();
    // The cue may take a few passes to arrive after the speech is stopped.
    Passes(3);
    EXPECT_EQ(caller.cues, 1);
    EXPECT_TRUE(Idling(character));
    // Much longer than the phrase itself, so a second cue from its normal end would show up here.
    Passes(30);
    EXPECT_EQ(caller.cues, 1);
}

TEST_F(Portrait, APhraseThatEndsCuesTheCallerAndWithoutASoundDeviceTheCallerGoesOnAtOnce) {
    TableCharacter character(0, 1);
    character.Show();
    CountingScript spoken;
    character.Speak(&spoken, 0);
    Passes(10);  // the phrase lasts 6 ticks
    EXPECT_EQ(spoken.cues, 1);
    EXPECT_TRUE(Idling(character));

    g_soundSampleWidth = 0;
    CountingScript silent;
    character.Speak(&silent, 0);
    // Checked before any pass: without a sound device the cue comes inside the Speak call.
    EXPECT_EQ(silent.cues, 1);
    // A wake-up being set also raises cues, so the state is checked as well.
    EXPECT_EQ(silent.GetState(), 0);
    Passes(5);
    EXPECT_EQ(silent.cues, 1);
    EXPECT_TRUE(Idling(character));
}

TEST_F(Portrait, ANewCommentOrHidingCutsAPhraseAndCuesItsCaller) {
    TableCharacter character(0, 1);
    character.Show();
    CountingScript first;
    character.Speak(&first, 0);
    Pass();
    CountingScript second;
    character.Speak(&second, 1);
    // The first caller is cued within the second Speak call, while the second still waits for its
    // own phrase.
    EXPECT_EQ(first.cues, 1);
    EXPECT_EQ(second.cues, 0);
    Pass();
    character.Hide();
    EXPECT_EQ(second.cues, 1);
    // With no animator on the mouth and no script on the body, the hidden figure has nothing left
    // that could cue again.
    EXPECT_EQ(character.GetMouthView()->GetCelAnimator(), nullptr);
    EXPECT_EQ(character.GetBodyView()->GetScript(), nullptr);
    Passes(10);
    EXPECT_EQ(first.cues, 1);
    EXPECT_EQ(second.cues, 1);
}

TEST_F(Portrait, WithoutAMouthThePhraseStillRunsOnTheHiddenMouth) {
    TableCharacter character(0, 5);
    character.Show();
    // Record 5 has no mouth picture, but the mouth view exists and carries the speech, so the
    // caller is still cued.
    EXPECT_FALSE(character.GetMouthView()->IsVisible());
    CountingScript caller;
    character.Speak(&caller, 0);
    Pass();
    EXPECT_TRUE(MouthSpeaks(character));
    Passes(10);
    EXPECT_EQ(caller.cues, 1);
    EXPECT_FALSE(character.GetMouthView()->IsVisible());
}

// Random operations on two figures, with and without a sound device: every caller is cued exactly
// once, and none after it was deleted (the sanitizer sees any late cue).
TEST_F(Portrait, EveryCallerIsCuedExactlyOnceWhateverHappens) {
    for (int sound : {16, 0}) {
        g_soundSampleWidth = sound;
        // The fixed seed makes a failure repeatable, and the two sound settings get different
        // sequences.
        std::mt19937 random(20261227u + static_cast<unsigned>(sound));
        std::unique_ptr<TableCharacter> figures[2];
        struct Caller {
            // Held by pointer, so the script keeps its address when the vector grows; a speaking
            // figure still refers to it.
            std::unique_ptr<CountingScript> script;
            bool deleted = false;
        };
        std::vector<Caller> callers;
        for (int step = 0; step < 1500; ++step) {
            // Draws that are not used up stay queued, and once the queue is empty Random gives 0.
            for (int i = 0; i < 3; ++i) app_.draws.push_back(random() % 50);
            const int which = static_cast<int>(random() % 2);
            std::unique_ptr<TableCharacter>& figure = figures[which];
            switch (random() % 9) {
                case 0:
                case 1:
                    if (figure) {
                        callers.push_back({std::make_unique<CountingScript>()});
                        // The pack has speech groups for comments 0 to 60.
                        figure->Speak(callers.back().script.get(), static_cast<int>(random() % 61));
                    }
                    break;
                case 2:
                    if (figure) figure->StopTalking();
                    break;
                case 3:
                    if (figure) figure->Hide();
                    break;
                case 4:
                    if (figure) figure->Show();
                    break;
                case 5:
                    // The figure may go in the middle of a phrase, and its caller must still be
                    // cued.
                    figure.reset();
                    break;
                case 6:
                    if (!figure) {
                        // One figure uses the full record 1, the other record 5 without mouth,
                        // idle phrases or fidgets.
                        figure = std::make_unique<TableCharacter>(which == 0 ? 1 : 4, which == 0 ? 1 : 5);
                        figure->Show();
                    }
                    break;
                case 7:
                    if (!callers.empty()) {
                        Caller& c = callers[random() % callers.size()];
                        if (!c.deleted) {
                            // The figure may still be speaking for this caller and has to let go
                            // of it. The entry stays in the list, marked, so that later checks
                            // skip it.
                            c.script.reset();
                            c.deleted = true;
                        }
                    }
                    break;
                default:
                    Passes(static_cast<int>(random() % 8));
                    break;
            }
            for (const Caller& c : callers) {
                if (!c.deleted) {
                    // During the run a caller may still be waiting, so zero is allowed here;
                    // exactly one is asked for at the end.
                    ASSERT_LE(c.script->cues, 1) << "step " << step;
                }
            }
        }
        // Removing the figures ends any phrase still running, so after a few passes no remaining
        // caller may be left without its cue. It also comes before the callers are destroyed.
        for (auto& figure : figures) figure.reset();
        Passes(3);
        for (const Caller& c : callers) {
            if (!c.deleted) {
                EXPECT_EQ(c.script->cues, 1);
            }
        }
        // Leftover draws would otherwise carry over into the run without a sound device.
        app_.draws.clear();
    }
}

}  // namespace
}  // namespace characters
