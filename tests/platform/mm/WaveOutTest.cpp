// The one-voice waveOut device: playing in step with the clock, loops, reset, refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/mmsystem.h"

namespace {

// Derives the two dependent fields from the other three: 22050 Hz, mono, 16 bits gives a block of
// 2 bytes and 44100 bytes a second. Tests that want a bad format spoil a field afterwards.
WAVEFORMATEX Pcm(DWORD rate, WORD channels, WORD bits) {
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = channels;
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = bits;
    f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    f.nAvgBytesPerSec = rate * f.nBlockAlign;
    return f;
}

// Asks for the position in bytes and checks that the answer is in bytes too, because a device may
// reply in another unit and u.cb would then be the wrong member of the union.
DWORD BytesPlayed(HWAVEOUT h) {
    MMTIME t{};
    t.wType = TIME_BYTES;
    EXPECT_EQ(waveOutGetPosition(h, &t, sizeof t), 0u);
    EXPECT_EQ(t.wType, TIME_BYTES);
    return t.u.cb;
}

// Gives each test a freshly opened 22050 Hz 16-bit mono device.
class WaveOut : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("PLATFORM_AUDIO");
        WAVEFORMATEX f = Pcm(22050, 1, 16);
        ASSERT_EQ(waveOutOpen(&device_, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), 0u);
    }
    void TearDown() override {
        // The reset must come first: closing is refused with WAVERR_STILLPLAYING while a block is
        // queued, for instance after an assertion ended the test early.
        waveOutReset(device_);
        EXPECT_EQ(waveOutClose(device_), 0u);
    }
    HWAVEOUT device_ = nullptr;
};

TEST_F(WaveOut, PlaysInStepWithTheClockAndLoops) {
    // Half a second of 22050 Hz 16-bit mono, played three times.
    std::vector<std::int16_t> samples(11025, 1000);
    WAVEHDR h{};
    h.lpData = reinterpret_cast<LPSTR>(samples.data());
    h.dwBufferLength = static_cast<DWORD>(samples.size() * 2);
    // Both flags on one header make the block a loop of its own. dwLoops is the total number of
    // plays, not of repeats.
    h.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    h.dwLoops = 3;
    ASSERT_EQ(waveOutWrite(device_, &h, sizeof h), static_cast<MMRESULT>(WAVERR_UNPREPARED));
    ASSERT_EQ(waveOutPrepareHeader(device_, &h, sizeof h), 0u);
    ASSERT_EQ(waveOutWrite(device_, &h, sizeof h), 0u);
    // No Sleep has run yet, so the block is certainly still queued, and both its header and the
    // device must be held.
    EXPECT_EQ(waveOutUnprepareHeader(device_, &h, sizeof h), static_cast<MMRESULT>(WAVERR_STILLPLAYING));
    EXPECT_EQ(waveOutClose(device_), static_cast<MMRESULT>(WAVERR_STILLPLAYING));

    EXPECT_EQ(BytesPlayed(device_), 0u);
    Sleep(100);
    // 0.1 s at 22050 Hz is 2205 samples of 2 bytes.
    EXPECT_EQ(BytesPlayed(device_), 2205u * 2);
    Sleep(1000);  // into the third play
    // After 1.1 s the count is 24255 samples, two whole plays of 11025 and 2205 of the third: it
    // runs on through the loops and does not wrap.
    EXPECT_EQ(BytesPlayed(device_), 24255u * 2);
    EXPECT_FALSE(h.dwFlags & WHDR_DONE);
    Sleep(1000);
    // 2.1 s have passed but the sound lasts 1.5 s, so the count stops at its end.
    EXPECT_EQ(BytesPlayed(device_), 3 * 11025u * 2);
    EXPECT_TRUE(h.dwFlags & WHDR_DONE);
    EXPECT_FALSE(h.dwFlags & WHDR_INQUEUE);
    EXPECT_EQ(waveOutUnprepareHeader(device_, &h, sizeof h), 0u);
}

TEST_F(WaveOut, ResetEndsPlayAndStartsTheCountAgain) {
    std::vector<std::int16_t> samples(22050, 1);
    WAVEHDR h{};
    h.lpData = reinterpret_cast<LPSTR>(samples.data());
    h.dwBufferLength = static_cast<DWORD>(samples.size() * 2);
    h.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    h.dwLoops = 0xFFFFFFFFu;  // practically without end
    ASSERT_EQ(waveOutPrepareHeader(device_, &h, sizeof h), 0u);
    ASSERT_EQ(waveOutWrite(device_, &h, sizeof h), 0u);
    Sleep(5000);
    // The block lasts one second, so five plays are over and the loop still goes on.
    EXPECT_EQ(BytesPlayed(device_), 5u * 22050 * 2);
    EXPECT_FALSE(h.dwFlags & WHDR_DONE);
    ASSERT_EQ(waveOutReset(device_), 0u);
    EXPECT_TRUE(h.dwFlags & WHDR_DONE);
    EXPECT_EQ(BytesPlayed(device_), 0u);
    // Time passing after the reset must not bring the dropped block back.
    Sleep(100);
    EXPECT_EQ(BytesPlayed(device_), 0u);
    EXPECT_EQ(waveOutUnprepareHeader(device_, &h, sizeof h), 0u);
}

// A plain TEST under its own suite name, as the fixture would hold the one device open and the
// first open here would be refused.
TEST(WaveOutDevice, RefusesWhatItCannotPlay) {
    unsetenv("PLATFORM_AUDIO");
    HWAVEOUT a = nullptr;
    HWAVEOUT b = nullptr;
    WAVEFORMATEX f = Pcm(22050, 2, 16);
    ASSERT_EQ(waveOutOpen(&a, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), 0u);
    EXPECT_EQ(waveOutOpen(&b, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_ALLOCATED));
    EXPECT_EQ(waveOutClose(a), 0u);
    EXPECT_EQ(waveOutClose(a), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));

    WAVEFORMATEX odd = Pcm(22050, 3, 16);
    EXPECT_EQ(waveOutOpen(&b, WAVE_MAPPER, &odd, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(WAVERR_BADFORMAT));
    WAVEFORMATEX misaligned = Pcm(22050, 1, 16);
    // One 16-bit mono sample takes 2 bytes, so a block of 1 contradicts the other fields.
    misaligned.nBlockAlign = 1;
    EXPECT_EQ(waveOutOpen(&b, WAVE_MAPPER, &misaligned, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(WAVERR_BADFORMAT));

    // An 8-bit device takes no 16-bit sound; no device takes nothing.
    setenv("PLATFORM_AUDIO", "8bit", 1);
    EXPECT_EQ(waveOutOpen(&b, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(WAVERR_BADFORMAT));
    WAVEFORMATEX eight = Pcm(22050, 1, 8);
    // A query only asks whether the format could be played. It needs no place for a handle and
    // leaves nothing to close.
    EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, &eight, 0, 0, WAVE_FORMAT_QUERY), 0u);
    setenv("PLATFORM_AUDIO", "none", 1);
    // The variable counts at each open, so a change within the process takes effect at once.
    EXPECT_EQ(waveOutOpen(&b, WAVE_MAPPER, &eight, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_NODRIVER));
    // Keeps the setting from leaking into later tests of this process.
    unsetenv("PLATFORM_AUDIO");
}

}  // namespace
