// The sound mixer: 16 channels played either through the sound kit's digital driver, which mixes
// them all, or through the one-voice waveOut device. Serviced on every main-loop pass and on every
// tick of the main window's timer.
//
// The kit reports the end of a sample with window message kSoundEndMessage to the main window.
// The window procedure recognises it with IsSoundEndMessage, traces "Received END_SAMPLE.\n" and
// calls StopBySampleHandle(SoundEndSampleHandle(lParam), 0).
#pragma once

#include <cstdint>

#include "engine/sound/SoundChannels.h"
#include "platform/soundkit.h"
#include "platform/mmsystem.h"

class StreamedWave;

constexpr UINT kSoundEndMessage = 0xA000;
inline bool IsSoundEndMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return message == kSoundEndMessage && LOWORD(wParam) == 0xA003 && LOWORD(static_cast<std::uintptr_t>(lParam)) == 0x4000;
}
inline std::uint16_t SoundEndSampleHandle(LPARAM lParam) { return HIWORD(static_cast<std::uintptr_t>(lParam)); }

// The output mode, process-wide.
enum class SoundOutput { WaveOut, Kit };

class SoundMixer : public SoundChannels {
public:
    // Reads "Sound", "UseWaveOut" and "UseDirectSound"; in kit mode loads the kit and starts its
    // driver, released at once. A kit that cannot be loaded or bound leaves the mixer on waveOut.
    // The kit's end-of-sample messages go to the window given, by default the main window.
    explicit SoundMixer(HWND notificationWindow = nullptr);
    // Stops every channel; stops the kit's driver and unloads the kit.
    ~SoundMixer() override;

    void Stop(std::int32_t channel, std::int32_t stopFlag) override;
    std::int32_t Position(std::int32_t playHandle) override;
    void Start(std::int32_t channel, std::int32_t* playHandle) override;

    // waveOut: frees the channels whose play is over. Kit: services the kit, handles one waiting
    // end-of-sample message and releases the driver after 300 silent ticks.
    void Service();

    // The client's music: track n (-1: one of the 11 at random) opened as a StreamedWave and
    // kept until StopSong or the next song. Streaming plays only through the kit, which the
    // client never uses, so nothing is heard.
    void PlaySong(std::int32_t id);
    void StopSong();
    StreamedWave* CurrentSong() const { return song_; }

    static SoundOutput Output();
    // The mixer that exists (the application's), or null.
    static SoundMixer* Current();
    bool DriverAcquired() const { return acquired_; }
    std::int32_t LastStopTick() const { return lastStopTick_; }
    bool Active() const { return active_; }

private:
    void StartKit();
    void StopKit();
    void TraceKitError(SOSRESULT error);
    void PlayWaveOut(std::int32_t channel);
    // Ends the waveOut play of a channel: reset, unprepare, close.
    void CloseWaveOut();
    void StartOnKit(std::int32_t channel);

    HWND window_ = nullptr;
    bool active_ = false;
    HWAVEOUT device_ = nullptr;
    WAVEHDR header_{};
    bool headerPrepared_ = false;
    std::int32_t deviceChannel_ = -1;     // the channel that plays on the device
    bool locked_[kChannels] = {};         // the channel holds a lock of its samples
    DWORD driver_ = 0;
    bool driverStarted_ = false;
    bool acquired_ = false;
    bool kitLoaded_ = false;
    DWORD formatFlags_ = 0;
    SOS_SAMPLE descriptors_[kChannels] = {};
    void* prepared_[kChannels] = {};
    std::int32_t lastStopTick_ = 0;
    StreamedWave* song_ = nullptr;
};
