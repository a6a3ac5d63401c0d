// The headless audio stream: what plays is recorded to the capture file at the clock's pace.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/mmsystem.h"

extern char** environ;

namespace {

constexpr std::uint32_t kRate = 22050;

// Runs one test of this program in a process of its own, with its own capture file.
int RunChild(const std::string& test, const std::string& capture, const std::string& log) {
    std::vector<std::string> env;
    // The child's own capture and log replace the ones this process has.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("PLATFORM_AUDIO_CAPTURE=", 0) != 0 && entry.rfind("PLATFORM_LOG=", 0) != 0) env.push_back(entry);
    }
    env.push_back("PLATFORM_AUDIO_CAPTURE=" + capture);
    env.push_back("PLATFORM_LOG=" + log);
    env.push_back("ZARN_AUDIO_CHILD=1");
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=" + test;
    char self[] = "/proc/self/exe";
    char* argv[] = {self, filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Capture {
    std::uint32_t rate = 0;
    std::uint16_t channels = 0;
    std::vector<std::int16_t> frames;  // interleaved
};

Capture ReadCapture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Capture c;
    if (b.size() < 44) return c;
    auto le32 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24); };
    c.channels = static_cast<std::uint16_t>(b[22] | (b[23] << 8));
    c.rate = le32(24);
    const std::uint32_t size = le32(40);
    for (std::size_t i = 44; i + 1 < b.size() && i < 44 + size; i += 2) {
        c.frames.push_back(static_cast<std::int16_t>(b[i] | (b[i + 1] << 8)));
    }
    return c;
}

// In the child: half a second of silence, a quarter second of a square wave, silence to 1 s.
TEST(AudioCaptureChild, PlaysATone) {
    if (!std::getenv("ZARN_AUDIO_CHILD")) GTEST_SKIP() << "runs in its own process";
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 1;
    f.nSamplesPerSec = 11025;  // played at the stream's rate
    f.wBitsPerSample = 8;
    f.nBlockAlign = 1;
    f.nAvgBytesPerSec = 11025;
    std::vector<std::uint8_t> tone(11025 / 4);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 10) % 2 ? 228 : 28;
    HWAVEOUT h = nullptr;
    Sleep(500);
    ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), 0u);
    WAVEHDR hdr{};
    hdr.lpData = reinterpret_cast<LPSTR>(tone.data());
    hdr.dwBufferLength = static_cast<DWORD>(tone.size());
    hdr.dwUser = 9205;  // the sound's id in the log
    ASSERT_EQ(waveOutPrepareHeader(h, &hdr, sizeof hdr), 0u);
    ASSERT_EQ(waveOutWrite(h, &hdr, sizeof hdr), 0u);
    Sleep(500);
    // Any call of the device brings its buffers up to the clock.
    MMTIME played{};
    played.wType = TIME_BYTES;
    ASSERT_EQ(waveOutGetPosition(h, &played, sizeof played), 0u);
    EXPECT_EQ(played.u.cb, tone.size());
    EXPECT_TRUE(hdr.dwFlags & WHDR_DONE);
    EXPECT_EQ(waveOutUnprepareHeader(h, &hdr, sizeof hdr), 0u);
    waveOutClose(h);
}

TEST(AudioCapture, RecordsWhatPlaysAtTheMomentItPlays) {
    const std::string path = ::testing::TempDir() + "capture-" + std::to_string(getpid()) + ".wav";
    const std::string logPath = ::testing::TempDir() + "capture-" + std::to_string(getpid()) + ".log";
    std::remove(logPath.c_str());
    ASSERT_EQ(RunChild("AudioCaptureChild.PlaysATone", path, logPath), 0);
    const Capture c = ReadCapture(path);
    std::remove(path.c_str());
    std::ifstream logFile(logPath);
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    std::remove(logPath.c_str());
    // Started at 500 ms; its end is noticed by the next call of the device, at 1000 ms.
    EXPECT_NE(log.find("500\tsound\tstart\t9205\n"), std::string::npos) << log;
    EXPECT_NE(log.find("1000\tsound\tstop\t9205\n"), std::string::npos) << log;
    ASSERT_EQ(c.rate, kRate);
    ASSERT_EQ(c.channels, 2);
    const std::size_t frames = c.frames.size() / 2;
    EXPECT_EQ(frames, kRate);  // one second of the child's clock
    auto loud = [&](std::size_t frame) { return c.frames[2 * frame] != 0 && c.frames[2 * frame + 1] != 0; };
    const std::size_t start = kRate / 2;
    const std::size_t end = start + kRate / 4;
    for (std::size_t i = 0; i < frames; ++i) {
        ASSERT_EQ(loud(i), i >= start && i < end) << "frame " << i;
    }
    // 8-bit 28 is (28 - 128) << 8 at full volume, on both sides.
    EXPECT_EQ(c.frames[2 * start], -100 * 256);
    EXPECT_EQ(c.frames[2 * start + 1], -100 * 256);
}

}  // namespace
