// The mixer in both output modes, sound effects, the sound switches and scripts that wait on sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "SoundTestSupport.h"
#include "engine/core/DebugTrace.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/script/Script.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/SoundSample.h"

namespace {

using namespace soundtest;

// Ticks are sixtieths of a second, and each play gets a quarter second, 15 ticks, on top of its
// length: one second is 60 + 15 = 75, a tenth of a second is 6 + 15 = 21.
constexpr int kSecond = 100;   // 22050 frames at 22050 Hz: 75 ticks a play
constexpr int kShort = 101;    // 2205 frames: 21 ticks
constexpr int kOther = 102;    // 11025 frames at 11025 Hz: 75 ticks
constexpr int kMissing = 999;

std::string g_trace;
void CollectTrace(const char* text) { g_trace += text; }

class WaitingScript : public Script {
public:
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        ++steps;
    }
    int steps = 0;
};

// Runs each test once per output mode. The subclasses further down exist so that tests for a
// single mode can be instantiated with that mode alone.
class Mixer : public ::testing::TestWithParam<SoundOutput> {
protected:
    void SetUp() override {
        setenv("PLATFORM_LIBRARY_DIR", ZARN_BIN_DIR, 1);
        g_trace.clear();
        SetDebugTraceSink(CollectTrace);
        SetSoundSettingsStore(&settings_);
        SetSoundsOn(true);
        // The mixer takes its output mode from this setting when it is constructed, so it has to
        // be stored before MakeMixer runs.
        settings_.PutInt("UseWaveOut", GetParam() == SoundOutput::WaveOut ? 1 : 0);
        library_ = LibraryWith({{"WAVE", kSecond, ToneWave(22050, 22050)},
                                {"WAVE", kShort, ToneWave(2205, 22050)},
                                {"WAVE", kOther, ToneWave(11025, 11025)}});
        SetDefaultResourceLibrary(library_);
    }
    void TearDown() override {
        // The mixer goes first because its channels may still hold references to samples of the
        // library. The settings store is unhooked since settings_ dies with this object.
        delete mixer_;
        delete library_;
        SetDefaultResourceLibrary(nullptr);
        SetSoundSettingsStore(nullptr);
        SetDebugTraceSink(nullptr);
        SetSoundsOn(true);
    }
    SoundMixer& MakeMixer() {
        mixer_ = new SoundMixer;
        // Without this check, a kit that failed to load would let the Kit tests run unnoticed on
        // waveOut.
        EXPECT_EQ(SoundMixer::Output(), GetParam());
        return *mixer_;
    }
    // One main-loop pass: the manager's tick, the mixer's service.
    void Pass() {
        manager_.Stamp();
        mixer_->Service();
    }
    void PassFor(std::int32_t ticks) {
        for (std::int32_t i = 0; i < ticks; ++i) {
            PassTicks(1);
            Pass();
        }
    }
    SoundSample* Playing(std::int32_t playHandle) {
        for (int c = 0; c < SoundChannels::kChannels; ++c) {
            // The channel must hold a sound as well as match the handle. A null result thus covers
            // a play that has ended, was cut or never started.
            if (mixer_->ChannelSound(c) && mixer_->ChannelPlayHandle(c) == playHandle) return mixer_->ChannelSound(c);
        }
        return nullptr;
    }

    MemorySettings settings_;
    TestManager manager_;
    ResourceLibrary* library_ = nullptr;
    SoundMixer* mixer_ = nullptr;
};

TEST_P(Mixer, EndTickIsLengthPlusAQuarterSecondPerPlay) {
    SoundMixer& mixer = MakeMixer();
    SoundEffect effect;
    const std::int32_t now = SoundClockTick();
    EXPECT_EQ(effect.Play(kSecond), 75);
    SoundSample* sample = Playing(effect.PlayHandle());
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->EndTick(), now + 75);
    EXPECT_EQ(effect.Play(kOther), 75);

    // One loop means two plays, and each brings its own quarter second: 2 * 75 = 150.
    effect.SetLoopCount(1);
    EXPECT_EQ(effect.Play(kSecond), 150);
    EXPECT_EQ(Playing(effect.PlayHandle())->EndTick(), now + 150);
    // The loop count was for that play only.
    EXPECT_EQ(effect.LoopCount(), 0);
    effect.Stop();
    EXPECT_TRUE(mixer.AllChannelsEmpty());
}

TEST_P(Mixer, AnEndlessSoundKeepsItsChannelUntilStopped) {
    SoundMixer& mixer = MakeMixer();
    SoundEffect effect;
    effect.SetLoopCount(-1);
    effect.Play(kShort);
    ASSERT_NE(Playing(effect.PlayHandle()), nullptr);
    EXPECT_EQ(Playing(effect.PlayHandle())->EndTick(), -1);
    PassFor(200);  // ten plays of the sound
    EXPECT_NE(Playing(effect.PlayHandle()), nullptr);
    // The position runs on across the loops, since one play lasts just 6 ticks. If 10 ticks come
    // to about 5, as in the waveOut test below, 200 ticks come to about 100, and 90 leaves some
    // room.
    EXPECT_GT(mixer.Position(effect.PlayHandle()), 90);
    effect.Stop();
    EXPECT_TRUE(mixer.AllChannelsEmpty());
}

TEST_P(Mixer, SoundSwitches) {
    SoundEffect ordinary;
    SoundEffect priority;
    priority.SetPriority(true);

    settings_.PutString("Sound", "off");
    MakeMixer();
    EXPECT_EQ(ordinary.Play(kShort), 0);
    EXPECT_EQ(priority.Play(kShort), 0);
    delete mixer_;

    settings_.PutString("Sound", "ON");
    mixer_ = new SoundMixer;
    // This switch silences ordinary sounds but lets priority sounds through, unlike the "off"
    // setting above, which silences both.
    SetSoundsOn(false);
    EXPECT_EQ(ordinary.Play(kShort), 0);
    EXPECT_EQ(priority.Play(kShort), 21);
    SetSoundsOn(true);
    // With waveOut the priority sound still holds the one voice, so the ordinary one is refused
    // with 0. The kit mixes both and returns the full 75 ticks.
    EXPECT_EQ(ordinary.Play(kOther), GetParam() == SoundOutput::Kit ? 75 : 0);
}

TEST_P(Mixer, ScriptsWakeWhenTheSoundEnds) {
    MakeMixer();
    SoundEffect effect;
    WaitingScript waiting;
    Pass();
    waiting.AdvanceAfter(1000);  // only the effect wakes it now
    EXPECT_EQ(effect.Play(kMissing, 0, &waiting), 0);
    // Nothing played: the next pass wakes it.
    PassTicks(1);
    Pass();
    waiting.CheckWake();
    EXPECT_EQ(waiting.steps, 1);

    waiting.AdvanceAfter(1000);
    const std::int32_t ticks = effect.Play(kShort, 0, &waiting);
    ASSERT_EQ(ticks, 21);
    const std::int32_t end = manager_.GetTick() + ticks;
    // The loop stops one tick short of the end, where the script must still be waiting; the single
    // pass after it reaches the end. Each pass comes before CheckWake because the mixer's service
    // wakes the script and CheckWake then runs it.
    while (manager_.GetTick() < end - 1) {
        PassTicks(1);
        Pass();
        waiting.CheckWake();
    }
    EXPECT_EQ(waiting.steps, 1);
    PassTicks(1);
    Pass();
    waiting.CheckWake();
    EXPECT_EQ(waiting.steps, 2);
}

TEST_P(Mixer, ASampleHeldByTwoChannelsIsReleasedByBoth) {
    MakeMixer();
    SoundEffect first;
    SoundEffect second;
    first.SetPriority(true);
    second.SetPriority(true);
    first.Play(kSecond);
    second.Play(kSecond);
    SoundSample* sample = Playing(second.PlayHandle());
    ASSERT_NE(sample, nullptr);
    // One voice: the second play cut the first, which gave its reference back.
    EXPECT_EQ(library_->ReferenceCount(sample), GetParam() == SoundOutput::Kit ? 2 : 1);
    first.Stop();
    second.Stop();
    EXPECT_EQ(library_->ReferenceCount(sample), 0);
    // With its count at 0 the sample is still cached, so the purge finds exactly one handle to
    // delete.
    EXPECT_EQ(library_->Purge(0), 1);
    EXPECT_EQ(library_->CacheCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOutputs, Mixer, ::testing::Values(SoundOutput::WaveOut, SoundOutput::Kit),
                         [](const auto& info) { return info.param == SoundOutput::Kit ? "Kit" : "WaveOut"; });

class WaveOutMixer : public Mixer {};

TEST_P(WaveOutMixer, APrioritySoundIsNeverCutByAnOrdinaryOne) {
    SoundMixer& mixer = MakeMixer();
    SoundEffect ordinary;
    SoundEffect priority;
    priority.SetPriority(true);
    EXPECT_EQ(priority.Play(kSecond), 75);
    EXPECT_EQ(ordinary.Play(kShort), 0);
    EXPECT_NE(Playing(priority.PlayHandle()), nullptr);
    EXPECT_EQ(Playing(ordinary.PlayHandle()), nullptr);

    // Once it has ended, ordinary sounds play again, and a priority sound cuts them.
    PassFor(76);
    // The sound was due to end after 75 ticks, so 76 passes go one beyond it.
    EXPECT_TRUE(mixer.AllChannelsEmpty());
    EXPECT_EQ(ordinary.Play(kSecond), 75);
    EXPECT_EQ(ordinary.Play(kShort), 21);  // an ordinary sound cuts an ordinary one
    EXPECT_EQ(priority.Play(kSecond), 75);
    EXPECT_EQ(Playing(ordinary.PlayHandle()), nullptr);
    EXPECT_NE(Playing(priority.PlayHandle()), nullptr);
    // The device plays what the channel holds, in step with the clock: 10 ticks of 16-bit mono
    // at 22050 Hz are about 7350 bytes, position 5 on the scale of 88200 bytes a second.
    PassFor(10);
    EXPECT_NEAR(mixer.Position(priority.PlayHandle()), 5, 1);
}

INSTANTIATE_TEST_SUITE_P(OneVoice, WaveOutMixer, ::testing::Values(SoundOutput::WaveOut),
                         [](const auto&) { return "WaveOut"; });

class KitMixer : public Mixer {};

TEST_P(KitMixer, TheDriverIsReleased301TicksAfterTheLastSound) {
    SoundMixer& mixer = MakeMixer();
    // Constructing the mixer does not take the driver; the first play does.
    EXPECT_FALSE(mixer.DriverAcquired());
    SoundEffect effect;
    effect.Play(kShort);
    EXPECT_TRUE(mixer.DriverAcquired());
    PassFor(5);
    effect.Stop();
    // The release is timed from this tick. At 300 ticks after it the driver is still held, and one
    // more pass lets it go.
    const std::int32_t stopped = mixer.LastStopTick();
    EXPECT_EQ(stopped, manager_.GetTick());
    while (manager_.GetTick() < stopped + 300) PassFor(1);
    EXPECT_TRUE(mixer.DriverAcquired());
    PassFor(1);
    EXPECT_FALSE(mixer.DriverAcquired());
    // The next sound acquires it again.
    EXPECT_EQ(effect.Play(kShort), 21);
    EXPECT_TRUE(mixer.DriverAcquired());
}

TEST_P(KitMixer, UpToSixteenSoundsMix) {
    SoundMixer& mixer = MakeMixer();
    SoundEffect effects[17];
    for (int i = 0; i < 16; ++i) EXPECT_EQ(effects[i].Play(kSecond), 75) << i;
    // The sixteen plays fill the channels, so the next one is refused with 0 and cuts none of
    // them. The -1 below then stops them all together.
    EXPECT_EQ(effects[16].Play(kShort), 0);
    for (int i = 0; i < 16; ++i) EXPECT_NE(Playing(effects[i].PlayHandle()), nullptr);
    mixer.Stop(-1, 1);
    EXPECT_TRUE(mixer.AllChannelsEmpty());
}

TEST_P(KitMixer, AKitThatCannotBeUsedLeavesTheMixerOnWaveOut) {
    char missing[] = "/tmp/zarn-sound-kitXXXXXX";
    ASSERT_NE(mkdtemp(missing), nullptr);
    setenv("PLATFORM_LIBRARY_DIR", missing, 1);
    // Built directly, since MakeMixer would report the expected fall back to waveOut as a failure.
    // The folder is empty, so the kit's library is not found at all.
    mixer_ = new SoundMixer;
    EXPECT_EQ(SoundMixer::Output(), SoundOutput::WaveOut);
    EXPECT_NE(g_trace.find("waveOut"), std::string::npos);
    SoundEffect effect;
    EXPECT_EQ(effect.Play(kSecond), 75);
    delete mixer_;
    // Cleared so that TearDown does not delete the same mixer again.
    mixer_ = nullptr;

    // A library of that name without the kit's entries.
    const std::string fake = std::string(missing) + "/libsos9503.so";
    // The link gives a real library the kit's file name. It loads, but the lookup of sosDIGI
    // fails, which is a later step than in the first case and needs its own trace text.
    ASSERT_EQ(symlink(ZARN_BIN_DIR "/libplatform.so", fake.c_str()), 0);
    g_trace.clear();
    mixer_ = new SoundMixer;
    EXPECT_EQ(SoundMixer::Output(), SoundOutput::WaveOut);
    EXPECT_NE(g_trace.find("no entry sosDIGI"), std::string::npos) << g_trace;
    EXPECT_EQ(effect.Play(kSecond), 75);
    delete mixer_;
    mixer_ = nullptr;
    unlink(fake.c_str());
    rmdir(missing);
}

// The main window's part: the kit's end-of-sample message frees the channel.
LRESULT EndOfSampleWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The message may arrive when no mixer exists, so Current() is checked before use. Other
    // messages go on to the default handling.
    if (IsSoundEndMessage(message, wParam, lParam) && SoundMixer::Current()) {
        SoundMixer::Current()->StopBySampleHandle(SoundEndSampleHandle(lParam), 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_P(KitMixer, TheKitReportsTheEndOfASample) {
    WNDCLASS wc{};
    wc.lpfnWndProc = EndOfSampleWindow;
    wc.lpszClassName = "SoundTestWindow";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "SoundTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    mixer_ = new SoundMixer(window);
    SoundEffect effect;
    effect.SetLoopCount(1);
    effect.Play(kShort);  // 0.2 seconds of sound in two plays
    // Two plays last 12 ticks, so the sound is there after 11 and gone after 14. The mixer's own
    // end tick would be 2 * 21 = 42 ticks after the start, so it is the kit's message that empties
    // the channel.
    PassFor(11);
    EXPECT_NE(Playing(effect.PlayHandle()), nullptr);
    PassFor(3);
    EXPECT_EQ(Playing(effect.PlayHandle()), nullptr);
    EXPECT_TRUE(mixer_->AllChannelsEmpty());
    DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(Kit, KitMixer, ::testing::Values(SoundOutput::Kit), [](const auto&) { return "Kit"; });

}  // namespace
