/*
 * Plays the channels' samples through the sound kit or a single waveOut device, and falls back to
 * waveOut when the kit cannot be loaded or bound. The constructor picks the output;
 * SoundChannels::Play then leads to Start, which branches to PlayWaveOut or StartOnKit. A sample's
 * memory stays locked while it plays, and Stop undoes lock, preparation and channel together.
 * Service must be called regularly: it ends waveOut plays by the clock and lets the kit's end
 * messages through.
 */
#include "engine/sound/SoundMixer.h"

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/MemoryBlock.h"
#include "engine/settings/Random.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundKit.h"
#include "engine/sound/SoundOptions.h"
#include "engine/sound/SoundSample.h"
#include "engine/sound/StreamedWave.h"
#include "engine/window/MainWindow.h"

namespace {

SoundOutput g_output = SoundOutput::WaveOut;
SoundMixer* g_current = nullptr;

std::int32_t SettingInt(const char* key, std::int32_t fallback) {
    SettingsStore* settings = SoundSettings();
    return settings ? settings->GetInt(key, fallback) : fallback;
}

}  // namespace

SoundOutput SoundMixer::Output() { return g_output; }

SoundMixer* SoundMixer::Current() { return g_current; }

SoundMixer::SoundMixer(HWND notificationWindow) {
    g_current = this;
    window_ = notificationWindow ? notificationWindow : MainWindowHandle();
    active_ = true;
    const std::int32_t useWaveOut = SettingInt("UseWaveOut", 0);
    if (!Program().usesSoundKit || g_win32s) {
        g_output = SoundOutput::WaveOut;
    } else {
        g_output = useWaveOut != 0 ? SoundOutput::WaveOut : SoundOutput::Kit;
    }
    formatFlags_ = (g_soundSampleWidth == 8 || g_win32s) ? (SOS_CAPS_8BIT | SOS_CAPS_MONO)
                                                          : (SOS_CAPS_16BIT | SOS_CAPS_STEREO);
    if (g_output == SoundOutput::Kit) StartKit();
}

SoundMixer::~SoundMixer() {
    if (g_current == this) g_current = nullptr;
    active_ = false;
    StopSong();
    // The channels are stopped before StopKit, because Stop still calls the driver, and Unload
    // comes last, because StopKit calls the library's entries.
    Stop(-1, 1);
    if (kitLoaded_) {
        StopKit();
        SoundKit::Unload();
        kitLoaded_ = false;
    }
}

void SoundMixer::TraceKitError(SOSRESULT error) {
    DebugTraceF("SOS Error:%s\n", SoundKit::ErrorText(error));
}

void SoundMixer::StartKit() {
    const SOSRESULT loaded = SoundKit::Load();
    if (loaded != SOS_NO_ERROR || !SoundKit::Bound()) {
        // Nothing of a kit that is missing, or lacks an entry, is ever called.
        if (loaded != SOS_NO_ERROR) {
            TraceKitError(loaded);
        } else {
            DebugTraceF("SOS Error:the sound library has no entry %s.\n", SoundKit::MissingEntry());
            // Load succeeded and counted this user, but kitLoaded_ stays false, so the destructor
            // would not give the load back.
            SoundKit::Unload();
        }
        DebugTrace("Sound kit unavailable: playing through waveOut.\n");
        g_output = SoundOutput::WaveOut;
        return;
    }
    // Stays true when the driver fails to start below, so that the destructor still unloads the
    // library.
    kitLoaded_ = true;
    const SoundKitEntries& kit = SoundKit::Entries();
    const DWORD driverId = SettingInt("UseDirectSound", 0) != 0 ? SOS_DRIVER_DIRECTSOUND : SOS_DRIVER_WAVE;
    SOS_DIGI_DRIVER driver{};
    SOSRESULT r = kit.DetectInit(driverId, 0);
    if (r == SOS_NO_ERROR) {
        r = kit.DetectFindFirst(&driver);
        kit.DetectUnInit();
    }
    if (r == SOS_NO_ERROR) r = kit.InitSystem();
    if (r == SOS_NO_ERROR) {
        r = kit.TimerInitSystem();
        // A timer result with 1 in its high word, such as 0x10005, is taken as success.
        if ((r >> 16) == 1) r = SOS_NO_ERROR;
    }
    // Refuses a driver that lacks any wanted capability: wanted bits 5 against offered bits 4
    // leave 1, which is not zero. The code made here carries the offered bits and is itself
    // nonzero, so InitDriver is skipped.
    if (r == SOS_NO_ERROR && ((formatFlags_ | SOS_CAPS_MIXING) & ~driver.wCapabilities) != 0) {
        r = driver.wCapabilities | 0x1C0000u;
    }
    if (r == SOS_NO_ERROR) {
        const HWND window = window_;
        driver.wDriverID = driverId;
        driver.wFormatFlags = formatFlags_;
        driver.hWnd = window;
        driver.hWndActive = window;
        driver.wBufferSize = 1024;
        driver.wBufferCount = 3;
        driver.wServiceRate = 240;
        driver.wMasterVolume = 64;
        driver.wServiceMode = 1;
        r = kit.InitDriver(&driver, &driver_);
        if (r == SOS_NO_ERROR) {
            driverStarted_ = true;
            kit.SetActiveWindow(driver_, window);
        }
    }
    if (r != SOS_NO_ERROR) {
        TraceKitError(r);
        return;
    }
    // The driver stays initialised but released until the first sound, when StartOnKit acquires
    // it.
    r = kit.ReleaseDriver(driver_);
    if (r != SOS_NO_ERROR) TraceKitError(r);
    acquired_ = false;
}

// Takes down in the reverse order of StartKit: samples, driver, timer, system.
void SoundMixer::StopKit() {
    if (!driverStarted_) return;
    const SoundKitEntries& kit = SoundKit::Entries();
    SOSRESULT r = kit.StopAllSamples(driver_);
    if (r != SOS_NO_ERROR) TraceKitError(r);
    kit.SetActiveWindow(driver_, nullptr);
    r = kit.UnInitDriver(driver_);
    if (r != SOS_NO_ERROR) TraceKitError(r);
    kit.TimerUnInitSystem();
    kit.UnInitSystem();
    driverStarted_ = false;
    acquired_ = false;
}

void SoundMixer::Start(std::int32_t channel, std::int32_t* playHandle) {
    SoundSample* sample = sounds_[channel];
    if (!active_ || !sample) {
        EmptyChannel(channel);
        return;
    }
    if (g_output == SoundOutput::WaveOut) {
        std::int32_t priorityChannel = -1;
        for (std::int32_t i = 0; i < kChannels; ++i) {
            if (sounds_[i] && sounds_[i]->Priority()) priorityChannel = i;
        }
        // One voice: an ordinary sound never cuts a priority one; anything else cuts what plays.
        if (!sample->Priority() && priorityChannel >= 0 && priorityChannel != channel) {
            EmptyChannel(channel);
            return;
        }
        // device_ and header_ hold one play, so the others must be stopped before PlayWaveOut
        // fills them.
        for (std::int32_t i = 0; i < kChannels; ++i) {
            if (i != channel && sounds_[i]) Stop(i, 1);
        }
        // A failure in here leaves the sample in its channel: it still gets a handle and an end
        // tick, and Service frees it once a finite end tick has passed.
        PlayWaveOut(channel);
    } else {
        StartOnKit(channel);
        // StartOnKit empties the channel on failure; the sample may be gone by then, so only its
        // pointer is compared.
        if (sounds_[channel] != sample) return;
    }
    playHandles_[channel] = nextPlayHandle_;
    if (playHandle) *playHandle = nextPlayHandle_;
    ++nextPlayHandle_;
    if (nextPlayHandle_ <= 0) nextPlayHandle_ = 1;
    const std::int32_t loops = sample->LoopCount();
    // Loops are repeats after the first play: 50 ticks with 2 loops from clock tick 1000 end at
    // 1000 + 50 x 3 = 1150. An end tick of -1 marks a play without end.
    sample->SetEndTick(loops == -1 ? -1 : SoundClockTick() + sample->PlayTicks() * (loops + 1));
}

void SoundMixer::PlayWaveOut(std::int32_t channel) {
    if (!active_) return;
    SoundSample* sample = sounds_[channel];
    MemoryBlock* samples = sample->Samples();
    void* data = samples ? samples->Lock() : nullptr;
    if (!data) {
        DebugTrace("No Samples.\n");
        return;
    }
    // The device reads the samples straight from this memory, so the lock is held until Stop.
    locked_[channel] = true;
    const std::uint32_t align = sample->FrameBytes();
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = sample->Channels();
    format.nSamplesPerSec = sample->Rate();
    format.wBitsPerSample = sample->Bits();
    format.nBlockAlign = static_cast<WORD>(align);
    format.nAvgBytesPerSec = sample->Rate() * align;
    // With CALLBACK_NULL the device reports no end; Position works it out from the end tick.
    if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        DebugTrace("waveOutOpen error.\n");
        device_ = nullptr;
        samples->Unlock();
        locked_[channel] = false;
        return;
    }
    deviceChannel_ = channel;
    // The header is a member because the device uses it until it is unprepared, after this method
    // has returned.
    header_ = WAVEHDR{};
    header_.lpData = static_cast<LPSTR>(data);
    header_.dwBufferLength = align * sample->Count();
    header_.dwUser = static_cast<DWORD_PTR>(sample->Id());
    const std::int32_t loops = sample->LoopCount();
    if (loops != 0) {
        header_.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
        // The device counts plays, and the sound is timed for loops + 1 of them.
        header_.dwLoops = loops == -1 ? 0xFFFFFFFFu : static_cast<DWORD>(loops) + 1;
    }
    bool failed = false;
    if (waveOutPrepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
        DebugTrace("waveOutPrepareHeader error.\n");
        headerPrepared_ = false;
        failed = true;
    } else {
        headerPrepared_ = true;
        if (waveOutWrite(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) {
            DebugTrace("waveOutWrite error.\n");
            failed = true;
        }
    }
    if (failed) {
        // The device is closed before the unlock, so that it no longer reads the samples. Clearing
        // locked_ keeps a later Stop from unlocking a second time.
        CloseWaveOut();
        samples->Unlock();
        locked_[channel] = false;
    }
}

void SoundMixer::CloseWaveOut() {
    if (!device_) return;
    // The reset hands a queued block back; without it the header could not be unprepared nor the
    // device closed.
    waveOutReset(device_);
    if (headerPrepared_) waveOutUnprepareHeader(device_, &header_, sizeof header_);
    headerPrepared_ = false;
    waveOutClose(device_);
    device_ = nullptr;
    deviceChannel_ = -1;
}

void SoundMixer::StartOnKit(std::int32_t channel) {
    SoundSample* sample = sounds_[channel];
    const SoundKitEntries& kit = SoundKit::Entries();
    if (!kitLoaded_) {
        EmptyChannel(channel);
        return;
    }
    // Acquired with the first sound and then kept for later ones, until Service finds a long
    // enough silence.
    if (!acquired_) {
        const SOSRESULT r = kit.AcquireDriver(driver_);
        if (r != SOS_NO_ERROR) {
            TraceKitError(r);
            EmptyChannel(channel);
            return;
        }
        acquired_ = true;
    }
    MemoryBlock* samples = sample->Samples();
    void* data = samples ? samples->Lock() : nullptr;
    if (!data) {
        DebugTrace("No Samples.\n");
        EmptyChannel(channel);
        return;
    }
    locked_[channel] = true;
    SOS_SAMPLE& d = descriptors_[channel];
    d = SOS_SAMPLE{};
    d.pSample = data;
    d.dwLength = sample->Count() * sample->FrameBytes();
    d.dwVolume = 0x7FFF7FFFu;
    // The kit gets the repeat count as it is, whereas waveOut is given loops + 1 plays.
    d.lLoopCount = sample->LoopCount();
    d.dwRate = sample->Rate();
    d.wBitsPerSample = sample->Bits();
    d.wChannels = sample->Channels();
    d.wFlags = sample->Bits() == 8 ? SOS_SAMPLE_UNSIGNED : 0;
    // A pan of -1 becomes 0x8000, halfway through the WORD's range.
    d.wPan = sample->Pan() == -1 ? 0x8000 : static_cast<WORD>(sample->Pan());
    d.dwID = static_cast<DWORD>(sample->Id());
    // A failed preparation is only traced; the null left here tells Stop that there is nothing to
    // unprepare.
    prepared_[channel] = kit.Prepare32Memory(data, d.dwLength);
    if (!prepared_[channel]) TraceKitError(SOS_ERROR_INVALID_POINTER);
    WORD handle = 0;
    const SOSRESULT r = kit.StartSample(driver_, &d, &handle);
    if (r != SOS_NO_ERROR) {
        // A sample the kit did not start would never report its end: it is dropped.
        TraceKitError(r);
        if (prepared_[channel]) kit.UnPrepare32Memory(prepared_[channel]);
        prepared_[channel] = nullptr;
        samples->Unlock();
        locked_[channel] = false;
        EmptyChannel(channel);
        return;
    }
    driverHandles_[channel] = handle;
}

void SoundMixer::Stop(std::int32_t channel, std::int32_t stopFlag) {
    if (channel == -1) {
        // Stopping everything passes 1, whatever flag was given.
        for (std::int32_t i = 0; i < kChannels; ++i) Stop(i, 1);
        return;
    }
    if (channel < 0 || channel >= kChannels) return;
    DebugTraceF("EndSound %d\n", channel);
    SoundSample* sample = sounds_[channel];
    if (!sample) return;
    if (g_output == SoundOutput::WaveOut) {
        if (deviceChannel_ == channel) CloseWaveOut();
    } else if (kitLoaded_) {
        const SoundKitEntries& kit = SoundKit::Entries();
        if (prepared_[channel]) kit.UnPrepare32Memory(prepared_[channel]);
        prepared_[channel] = nullptr;
        // The flag is 0 when the kit itself has reported the end of the sample.
        if (stopFlag) kit.StopSample(driver_, driverHandles_[channel]);
    }
    if (locked_[channel] && sample->Samples()) sample->Samples()->Unlock();
    locked_[channel] = false;
    EmptyChannel(channel);
    lastStopTick_ = SoundManagerTick();
}

std::int32_t SoundMixer::Position(std::int32_t playHandle) {
    const std::int32_t channel = ChannelOfPlayHandle(playHandle);
    if (channel < 0) return -1;
    DWORD bytes = 0;
    if (g_output == SoundOutput::WaveOut) {
        const std::int32_t end = sounds_[channel]->EndTick();
        if (end != -1 && SoundClockTick() > end) return -1;
        if (device_ && deviceChannel_ == channel) {
            MMTIME time{};
            time.wType = TIME_BYTES;
            if (waveOutGetPosition(device_, &time, sizeof time) == MMSYSERR_NOERROR) bytes = time.u.cb;
        }
    } else if (kitLoaded_) {
        SoundKit::Entries().GetBytesProcessed(driver_, driverHandles_[channel], &bytes);
    }
    // -2 means that the play exists but has no position yet; counts above 0x7FFFFFFF turn negative
    // in the cast and end here too.
    if (static_cast<std::int32_t>(bytes) <= 0) return -2;
    // The factor is 1/1470, and the fraction is cut off: 3000 bytes give 2 ticks, 1000 give 0.
    return static_cast<std::int32_t>(bytes * 0.0006802721088435375);
}

void SoundMixer::Service() {
    if (g_output == SoundOutput::WaveOut) {
        for (std::int32_t i = 0; i < kChannels; ++i) {
            if (sounds_[i] && Position(playHandles_[i]) == -1) Stop(i, 1);
        }
        return;
    }
    if (!kitLoaded_) return;
    SoundKit::Entries().UserService(driver_);
    MSG message;
    // Takes at most one message per call; dispatching it leads to the window procedure, which
    // stops the channel.
    if (PeekMessageA(&message, nullptr, kSoundEndMessage, kSoundEndMessage, PM_REMOVE)) DispatchMessageA(&message);
    // With a last stop at tick 1000 the driver is released from tick 1301 on; StartOnKit acquires
    // it again.
    if (AllChannelsEmpty() && acquired_ && lastStopTick_ + 300 < SoundManagerTick() && !g_win32s) {
        const SOSRESULT r = SoundKit::Entries().ReleaseDriver(driver_);
        if (r != SOS_NO_ERROR) TraceKitError(r);
        acquired_ = false;
    }
}

namespace {
constexpr std::int32_t kSongTracks = 11;
}

void SoundMixer::PlaySong(std::int32_t id) {
    StopSong();
    if (id == -1) id = Random(kSongTracks);
    song_ = new StreamedWave(id, nullptr);
}

void SoundMixer::StopSong() {
    StreamedWave* song = song_;
    // Cleared before the delete, so CurrentSong() does not return a song that is being destroyed.
    song_ = nullptr;
    delete song;
}
