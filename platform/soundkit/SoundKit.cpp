// The sound kit's digital driver: up to 16 voices mixed into the layer's audio stream. One driver
// at a time (handle 0). Voices that play to their end are reported by sosDIGIUserService, on the
// caller's (the window's) thread, as message 0xA000 to the driver's window.
#include <cstring>
#include <mutex>
#include <string>

#include "platform/backend/audio/PcmVoice.h"
#include "platform/mmsystem.h"
#include "platform/soundkit.h"
#include "platform/win32.h"

#define SOS_API extern "C" __attribute__((visibility("default")))

namespace {

using platform::audio::PcmCursor;
using platform::audio::PcmFormat;

constexpr int kVoices = 16;

// A voice goes from Free to Playing in sosDIGIStartSample, to Ended in Render, and back to Free
// through Silence. An Ended voice still holds its slot and handle until it is serviced or stopped.
enum class VoiceState { Free, Playing, Ended };

struct Voice {
    VoiceState state = VoiceState::Free;
    WORD handle = 0;
    // Points into the caller's sample memory, which is not copied, so that memory must stay valid
    // for as long as the voice is Playing.
    const std::uint8_t* data = nullptr;
    std::uint32_t frames = 0;
    std::int32_t playsLeft = 0;  // -1: endless
    PcmCursor cursor;
    // Rewinding for a loop does not reduce this, so the count keeps growing from pass to pass.
    std::uint64_t framesPlayed = 0;
    std::int32_t gainLeft = 0;
    std::int32_t gainRight = 0;
    DWORD id = 0;
};

struct Kit {
    bool detecting = false;
    bool systemUp = false;
    bool timerUp = false;
    bool driverUp = false;
    bool acquired = false;
    // What PlatformAudioAttach returned; 0 means not attached.
    int source = 0;
    // A copy taken in sosDIGIInitDriver; later changes to the caller's own struct are not seen
    // here.
    SOS_DIGI_DRIVER driver{};
    Voice voices[kVoices];
    WORD nextHandle = 1;
};

Kit g_kit;

bool ValidDriver(DWORD handle) { return g_kit.driverUp && handle == 0; }

void Log(const char* what, DWORD id) {
    std::string fields = std::string(what) + "\t" + std::to_string(id);
    PlatformLogEvent("sound", fields.c_str());
}

// Runs with the stream's lock held.
void Render(void*, std::int32_t* mix, std::uint32_t frames) {
    for (Voice& v : g_kit.voices) {
        if (v.state != VoiceState::Playing) continue;
        for (std::uint32_t f = 0; f < frames; ++f) {
            // The overshoot is carried into the next pass: position 1003 in a 1000-frame sample
            // goes on at 3. It is a loop because one step can jump over a very short sample more
            // than once: with 2 frames, position 5 becomes 3, then 1, and uses up two passes.
            while (v.cursor.Frame() >= v.frames) {
                // The test for zero frames ends an empty sample even when it is endless; without
                // it the loop would never leave, as 0 >= 0 stays true.
                if (v.playsLeft == 1 || v.frames == 0) {
                    v.state = VoiceState::Ended;
                    break;
                }
                if (v.playsLeft > 1) --v.playsLeft;
                v.cursor.Rewind(v.cursor.Frame() - v.frames);
            }
            // The break above leaves just the inner loop; this one stops the voice before it reads
            // past its data.
            if (v.state != VoiceState::Playing) break;
            std::int32_t left = 0;
            std::int32_t right = 0;
            v.cursor.Read(v.data, left, right);
            platform::audio::MixFrame(mix + 2 * f, left, right, v.gainLeft, v.gainRight);
            v.framesPlayed += v.cursor.Advance();
        }
        // The last frame read may have been the sample's last.
        if (v.state == VoiceState::Playing && v.cursor.Frame() >= v.frames && v.playsLeft == 1) {
            // Marking the end now lets the next sosDIGIUserService report it, without waiting for
            // another Render.
            v.state = VoiceState::Ended;
        }
    }
}

// Guards one entry point: the stream is pumped, then locked, and the destructor unlocks on every
// return path. Render runs under the same lock, so voices cannot change under it.
// sosDIGIInitDriver and sosDIGIUnInitDriver create no guard around their calls to acquire and
// release, which take their own.
class KitCall {
public:
    KitCall() {
        PlatformAudioPump();
        PlatformAudioLock();
    }
    ~KitCall() { PlatformAudioUnlock(); }
};

// Finds Ended voices too, so a finished sample can still be queried or stopped until it is
// serviced. Handle 0 never matches, as it marks a free slot.
Voice* FindVoice(WORD handle) {
    if (handle == 0) return nullptr;
    for (Voice& v : g_kit.voices) {
        if (v.state != VoiceState::Free && v.handle == handle) return &v;
    }
    return nullptr;
}

// Handles run from 1 to 65535 and wrap past 0: after 65535 is taken the counter becomes 0 and is
// set to 1. Numbers still held by a voice are skipped; with 16 voices at most, the search ends.
WORD NewHandle() {
    for (;;) {
        WORD h = g_kit.nextHandle++;
        if (g_kit.nextHandle == 0) g_kit.nextHandle = 1;
        if (h != 0 && !FindVoice(h)) return h;
    }
}

// The caller must hold the stream's lock. No end message is posted from here.
void Silence(Voice& v) {
    if (v.state != VoiceState::Free) Log("stop", v.id);
    v.state = VoiceState::Free;
    v.handle = 0;
}

void StopAll() {
    for (Voice& v : g_kit.voices) Silence(v);
}

// (0x7FFF full) x (pan law: the far side fades) x master volume / 64, as 1.15 fixed point.
std::int32_t Gain(DWORD volume, std::uint32_t pan, bool left) {
    // Pan 0x8000 is the centre, with both sides full. At 0xC000 the right stays full and the left
    // gets 0x3FFF of 0x8000, about half; at 0 the right is silent.
    const std::int64_t side = left ? (pan <= 0x8000 ? 0x8000 : 0xFFFF - pan) : (pan >= 0x8000 ? 0x8000 : pan);
    std::int64_t master = g_kit.driver.wMasterVolume > 64 ? 64 : g_kit.driver.wMasterVolume;
    std::int64_t g = static_cast<std::int64_t>(volume & 0x7FFF) * side / 0x8000 * master / 64;
    // Rescales so that full volume gives exactly 32768, which is 1.0. With volume 0x7FFF, a
    // centred pan and master 32, g is 16383 and the result is 16383, about a half.
    return static_cast<std::int32_t>(g * 32768 / 0x7FFF);
}

const struct {
    SOSRESULT code;
    const char* text;
} kErrors[] = {
    {SOS_NO_ERROR, "No error."},
    {SOS_ERROR_INVALID_POINTER, "Invalid pointer."},
    {SOS_ERROR_INVALID_DRIVER_ID, "Invalid driver id."},
    {SOS_ERROR_NO_DEVICE, "No sound device was found."},
    {SOS_ERROR_NOT_DETECTING, "Detection has not been started."},
    {SOS_ERROR_SYSTEM_NOT_INITIALIZED, "The digital system is not initialised."},
    {SOS_ERROR_DRIVER_IN_USE, "A driver is already initialised."},
    {SOS_ERROR_INVALID_DRIVER_HANDLE, "Invalid driver handle."},
    {SOS_ERROR_DRIVER_NOT_ACQUIRED, "The driver is not acquired."},
    {SOS_ERROR_NO_FREE_VOICE, "No free voice."},
    {SOS_ERROR_INVALID_SAMPLE_HANDLE, "Invalid sample handle."},
    {SOS_ERROR_INVALID_FORMAT, "Unsupported sample format."},
    {SOS_ERROR_NO_AUDIO_STREAM, "The audio stream is not available."},
    {SOS_NOTICE_TIMER_RUNNING, "The timer system is already running."},
};

// Detaches from the stream when the library goes while a driver is still up.
struct Unloader {
    ~Unloader() {
        // sosDIGIReleaseDriver sets the source to 0, so a driver that was shut down properly is
        // not detached twice.
        if (g_kit.source) PlatformAudioDetach(g_kit.source);
        g_kit.source = 0;
    }
} g_unloader;

}  // namespace

SOS_API SOSRESULT sosDIGIDetectInit(DWORD driverId, DWORD) {
    if (driverId != SOS_DRIVER_WAVE && driverId != SOS_DRIVER_DIRECTSOUND) return SOS_ERROR_INVALID_DRIVER_ID;
    if (waveOutGetNumDevs() == 0) return SOS_ERROR_NO_DEVICE;
    g_kit.detecting = true;
    return SOS_NO_ERROR;
}

// Needs sosDIGIDetectInit first. Only the capabilities and the name are filled in; wDriverID stays
// as the caller had it, and sosDIGIInitDriver checks it.
SOS_API SOSRESULT sosDIGIDetectFindFirst(SOS_DIGI_DRIVER* driver) {
    if (!driver) return SOS_ERROR_INVALID_POINTER;
    if (!g_kit.detecting) return SOS_ERROR_NOT_DETECTING;
    WAVEOUTCAPS caps{};
    if (waveOutGetDevCaps(0, &caps, sizeof caps) != MMSYSERR_NOERROR) return SOS_ERROR_NO_DEVICE;
    DWORD flags = SOS_CAPS_MIXING;
    const DWORD f = caps.dwFormats;
    if (f & (WAVE_FORMAT_1M08 | WAVE_FORMAT_1S08 | WAVE_FORMAT_2M08 | WAVE_FORMAT_2S08 | 0x100u | 0x200u)) {
        flags |= SOS_CAPS_8BIT;
    }
    if (f & (WAVE_FORMAT_1M16 | WAVE_FORMAT_1S16 | WAVE_FORMAT_2M16 | WAVE_FORMAT_2S16 | 0x400u | 0x800u)) {
        flags |= SOS_CAPS_16BIT;
    }
    // Mono and stereo formats alternate in the bits of dwFormats, so 0x555 picks the mono ones and
    // 0xAAA the stereo ones. A device with just WAVE_FORMAT_1S16 (8) gets the 16-bit and stereo
    // flags.
    if (f & 0x555u) flags |= SOS_CAPS_MONO;
    if (f & 0xAAAu) flags |= SOS_CAPS_STEREO;
    driver->wCapabilities = flags;
    std::strncpy(driver->szName, "Digital mixer", sizeof driver->szName - 1);
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIDetectUnInit() {
    g_kit.detecting = false;
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIInitSystem() {
    g_kit.systemUp = true;
    return SOS_NO_ERROR;
}

// Closes the gate for sosDIGIInitDriver; a driver that is already up is not touched.
SOS_API SOSRESULT sosDIGIUnInitSystem() {
    g_kit.systemUp = false;
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosTIMERInitSystem() {
    if (g_kit.timerUp) return SOS_NOTICE_TIMER_RUNNING;
    g_kit.timerUp = true;
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosTIMERUnInitSystem() {
    g_kit.timerUp = false;
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIAcquireDriver(DWORD handle) {
    KitCall call;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    // Acquiring again succeeds without attaching a second time. If attaching fails, acquired stays
    // false and the call can be repeated.
    if (!g_kit.acquired) {
        g_kit.source = PlatformAudioAttach(Render, nullptr);
        if (!g_kit.source) return SOS_ERROR_NO_AUDIO_STREAM;
        g_kit.acquired = true;
    }
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIReleaseDriver(DWORD handle) {
    KitCall call;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    if (g_kit.acquired) {
        // Voices are freed before detaching, so none resumes when the driver is acquired again.
        // Ends not yet reported are dropped.
        StopAll();
        PlatformAudioDetach(g_kit.source);
        g_kit.source = 0;
        g_kit.acquired = false;
    }
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIInitDriver(SOS_DIGI_DRIVER* driver, DWORD* handle) {
    if (!driver || !handle) return SOS_ERROR_INVALID_POINTER;
    if (!g_kit.systemUp) return SOS_ERROR_SYSTEM_NOT_INITIALIZED;
    if (driver->wDriverID != SOS_DRIVER_WAVE && driver->wDriverID != SOS_DRIVER_DIRECTSOUND) {
        return SOS_ERROR_INVALID_DRIVER_ID;
    }
    if (g_kit.driverUp) return SOS_ERROR_DRIVER_IN_USE;
    if (waveOutGetNumDevs() == 0) return SOS_ERROR_NO_DEVICE;
    g_kit.driver = *driver;
    // Must be set before acquiring, because sosDIGIAcquireDriver checks the handle through
    // ValidDriver. It is taken back below on failure, so that a retry is not refused as already in
    // use.
    g_kit.driverUp = true;
    *handle = 0;
    // A new driver is acquired until the program releases it.
    SOSRESULT r = sosDIGIAcquireDriver(0);
    if (r != SOS_NO_ERROR) g_kit.driverUp = false;
    return r;
}

SOS_API SOSRESULT sosDIGIUnInitDriver(DWORD handle) {
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    // Release comes first: once driverUp is false it would reject the handle and leave the stream
    // attached.
    sosDIGIReleaseDriver(handle);
    g_kit.driverUp = false;
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGISetActiveWindow(DWORD handle, HWND window) {
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    // End messages go to hWnd, not to this window.
    g_kit.driver.hWndActive = window;
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIStartSample(DWORD handle, const SOS_SAMPLE* sample, WORD* sampleHandle) {
    if (!sample || !sampleHandle || !sample->pSample) return SOS_ERROR_INVALID_POINTER;
    KitCall call;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    if (!g_kit.acquired) return SOS_ERROR_DRIVER_NOT_ACQUIRED;
    PcmFormat format;
    format.rate = sample->dwRate;
    format.channels = sample->wChannels;
    format.bits = sample->wBitsPerSample;
    // 8-bit data is unsigned unless the caller says otherwise; signed 8-bit is not supported.
    if (!format.Valid() || (format.bits == 8 && !(sample->wFlags & SOS_SAMPLE_UNSIGNED))) {
        return SOS_ERROR_INVALID_FORMAT;
    }
    Voice* v = nullptr;
    // Ended voices do not count as free, so a program that never calls sosDIGIUserService can run
    // out of voices.
    for (Voice& candidate : g_kit.voices) {
        if (candidate.state == VoiceState::Free) {
            v = &candidate;
            break;
        }
    }
    if (!v) return SOS_ERROR_NO_FREE_VOICE;
    v->handle = NewHandle();
    v->data = static_cast<const std::uint8_t*>(sample->pSample);
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
    v->frames = sample->dwLength / format.BlockAlign();
    // The loop count is the number of repeats after the first pass, so 0 plays once and 2 plays
    // three times. Negative counts and 0x7FFFFFFF mean endless, which also keeps the + 1 from
    // overflowing.
    v->playsLeft = sample->lLoopCount < 0 || sample->lLoopCount == 0x7FFFFFFF ? -1 : sample->lLoopCount + 1;
    v->cursor.Start(format, PlatformAudioRate());
    v->framesPlayed = 0;
    // The high word of dwVolume is the left volume, the low word the right. Gains are worked out
    // once, at the start.
    v->gainLeft = Gain(sample->dwVolume >> 16, sample->wPan, true);
    v->gainRight = Gain(sample->dwVolume & 0xFFFF, sample->wPan, false);
    v->id = sample->dwID;
    v->state = VoiceState::Playing;
    *sampleHandle = v->handle;
    Log("start", v->id);
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIStopSample(DWORD handle, WORD sampleHandle) {
    KitCall call;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    Voice* v = FindVoice(sampleHandle);
    if (!v) return SOS_ERROR_INVALID_SAMPLE_HANDLE;
    // The slot is free at once, and the window gets no end message for a stopped sample.
    Silence(*v);
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIStopAllSamples(DWORD handle) {
    KitCall call;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    StopAll();
    return SOS_NO_ERROR;
}

// Counts bytes of source data, not of mixed output. The result is zeroed before the handles are
// checked, so a failed lookup leaves 0.
SOS_API SOSRESULT sosDIGIGetBytesProcessed(DWORD handle, WORD sampleHandle, DWORD* bytes) {
    if (!bytes) return SOS_ERROR_INVALID_POINTER;
    KitCall call;
    *bytes = 0;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    Voice* v = FindVoice(sampleHandle);
    if (!v) return SOS_ERROR_INVALID_SAMPLE_HANDLE;
    *bytes = static_cast<DWORD>(v->framesPlayed * v->cursor.Format().BlockAlign());
    return SOS_NO_ERROR;
}

SOS_API SOSRESULT sosDIGIUserService(DWORD handle) {
    KitCall call;
    if (!ValidDriver(handle)) return SOS_ERROR_INVALID_DRIVER_HANDLE;
    for (Voice& v : g_kit.voices) {
        if (v.state != VoiceState::Ended) continue;
        // Read before Silence, which clears the handle. The voice is freed even when there is no
        // window to tell.
        const WORD ended = v.handle;
        Silence(v);
        if (g_kit.driver.hWnd) {
            // The ended handle travels in the high word of lParam.
            PostMessageA(g_kit.driver.hWnd, SOS_END_SAMPLE_MESSAGE, SOS_END_SAMPLE_WPARAM,
                         MAKELPARAM(SOS_END_SAMPLE_LPARAM, ended));
        }
    }
    return SOS_NO_ERROR;
}

SOS_API void* sosPrepare32Memory(void* address, DWORD length) {
    if (!address || length == 0) return nullptr;
    // The memory stays where it is; the handle is its address.
    return address;
}

// Nothing is released, as sosPrepare32Memory allocates nothing.
SOS_API SOSRESULT sosUnPrepare32Memory(void* prepared) { return prepared ? SOS_NO_ERROR : SOS_ERROR_INVALID_POINTER; }

// Returns string literals, which the caller must not free.
SOS_API const char* sosGetErrorString(SOSRESULT error) {
    for (const auto& e : kErrors) {
        if (e.code == error) return e.text;
    }
    return "Unknown error.";
}
