// The one-voice waveOut device: buffers written to it play one after another into the back end's
// audio stream, with loops between a WHDR_BEGINLOOP and a WHDR_ENDLOOP buffer. Only one device can
// be open at a time. Each buffer's dwUser is the sound's id in the platform log.
#include <deque>
#include <string>
#include <vector>

#include "platform/backend/audio/AudioStream.h"
#include "platform/backend/audio/PcmVoice.h"
#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"

namespace {

using platform::audio::PcmCursor;
using platform::audio::PcmFormat;

struct LogLine {
    bool start;
    DWORD_PTR id;
};

struct WaveDevice {
    int source = 0;
    PcmFormat format;
    PcmCursor cursor;
    std::deque<WAVEHDR*> queue;  // written and not yet done, in order
    std::size_t current = 0;     // index in the queue of the buffer that plays
    bool entered = false;        // the current buffer has begun
    std::size_t loopStart = 0;
    bool inLoop = false;
    DWORD loopsLeft = 0;
    std::uint64_t framesPlayed = 0;  // since open or reset, loops included
    std::vector<WAVEHDR*> announced;  // buffers whose start is in the log
    std::vector<LogLine> log;         // noticed while rendering, written by the next call
};

WaveDevice* g_device = nullptr;

std::uint32_t FramesOf(const WaveDevice& d, const WAVEHDR* h) { return h->dwBufferLength / d.format.BlockAlign(); }

bool WasAnnounced(WaveDevice& d, WAVEHDR* h) {
    for (WAVEHDR* a : d.announced) {
        if (a == h) return true;
    }
    return false;
}

void Forget(WaveDevice& d, WAVEHDR* h) {
    for (std::size_t i = 0; i < d.announced.size(); ++i) {
        if (d.announced[i] == h) {
            d.announced.erase(d.announced.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void Retire(WaveDevice& d, WAVEHDR* h) {
    h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    if (WasAnnounced(d, h)) {
        d.log.push_back({false, h->dwUser});
        Forget(d, h);
    }
}

// The buffer at `current` begins: a loop opens at a WHDR_BEGINLOOP buffer.
void Enter(WaveDevice& d) {
    WAVEHDR* h = d.queue[d.current];
    d.entered = true;
    if ((h->dwFlags & WHDR_BEGINLOOP) && !d.inLoop) {
        d.inLoop = true;
        d.loopStart = d.current;
        d.loopsLeft = h->dwLoops == 0 ? 1 : h->dwLoops;
    }
    if (!WasAnnounced(d, h)) {
        d.announced.push_back(h);
        d.log.push_back({true, h->dwUser});
    }
}

// The current buffer has been played through, `framesPast` frames ago. Moves to the next buffer
// (back to the loop's start while loops remain); returns false when nothing is left to play.
bool Leave(WaveDevice& d, std::uint64_t framesPast) {
    WAVEHDR* h = d.queue[d.current];
    d.entered = false;
    if ((h->dwFlags & WHDR_ENDLOOP) && d.inLoop && d.loopsLeft > 1) {
        --d.loopsLeft;
        d.current = d.loopStart;
    } else if (d.inLoop && !(h->dwFlags & WHDR_ENDLOOP)) {
        ++d.current;  // inside a loop the buffers stay queued until the loop ends
    } else {
        const std::size_t last = d.current;
        for (std::size_t i = 0; i <= last; ++i) {
            Retire(d, d.queue.front());
            d.queue.pop_front();
        }
        d.current = 0;
        d.inLoop = false;
    }
    if (d.current >= d.queue.size()) {
        // What ran past the last buffer was never there.
        d.framesPlayed -= framesPast < d.framesPlayed ? framesPast : d.framesPlayed;
        d.cursor.Rewind(0);
        return false;
    }
    d.cursor.Rewind(framesPast);
    return true;
}

void Render(void* context, std::int32_t* mix, std::uint32_t frames) {
    WaveDevice& d = *static_cast<WaveDevice*>(context);
    int idle = 0;
    for (std::uint32_t f = 0; f < frames;) {
        if (d.current >= d.queue.size()) return;
        if (!d.entered) Enter(d);
        WAVEHDR* h = d.queue[d.current];
        const std::uint32_t length = FramesOf(d, h);
        if (d.cursor.Frame() >= length) {
            // A loop of empty buffers takes no time: it ends instead of spinning.
            if (++idle > 4096) d.inLoop = false;
            Leave(d, d.cursor.Frame() - length);
            continue;
        }
        idle = 0;
        std::int32_t left = 0;
        std::int32_t right = 0;
        d.cursor.Read(reinterpret_cast<const std::uint8_t*>(h->lpData), left, right);
        platform::audio::MixFrame(mix + 2 * f, left, right, 1 << 15, 1 << 15);
        d.framesPlayed += d.cursor.Advance();
        ++f;
    }
}

void WriteLog(WaveDevice& d) {
    for (const LogLine& line : d.log) {
        platform::LogFields("sound", {line.start ? "start" : "stop", std::to_string(line.id)});
    }
    d.log.clear();
}

// Brings the stream up to the clock and takes the lock; the device, when `handle` names it.
class DeviceCall {
public:
    explicit DeviceCall(HWAVEOUT handle) : hold_((platform::audio::Pump(), platform::audio::Lock())) {
        if (g_device && reinterpret_cast<WaveDevice*>(handle) == g_device) device_ = g_device;
        if (device_) WriteLog(*device_);
    }
    ~DeviceCall() {
        if (device_ && device_ == g_device) WriteLog(*device_);
    }
    WaveDevice* Device() const { return device_; }

private:
    std::lock_guard<std::recursive_mutex> hold_;
    WaveDevice* device_ = nullptr;
};

// The WAVE_FORMAT_* bit of a standard format, 0 for other rates.
DWORD FormatBit(const PcmFormat& f) {
    int rateIndex = f.rate == 11025 ? 0 : f.rate == 22050 ? 1 : f.rate == 44100 ? 2 : -1;
    if (rateIndex < 0) return 0;
    int kind = (f.channels == 2 ? 1 : 0) + (f.bits == 16 ? 2 : 0);
    return 1u << (rateIndex * 4 + kind);
}

// Whether the device that PLATFORM_AUDIO describes plays this format.
bool DevicePlays(const PcmFormat& f) {
    const platform::AudioDeviceProfile device = platform::AudioDevice();
    if (!device.present) return false;
    if (DWORD bit = FormatBit(f)) return (device.formats & bit) != 0;
    const int kind = (f.channels == 2 ? 1 : 0) + (f.bits == 16 ? 2 : 0);
    for (int rate = 0; rate < 3; ++rate) {
        if (device.formats & (1u << (rate * 4 + kind))) return true;
    }
    return false;
}

}  // namespace

PLATFORM_API MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback,
                                  DWORD_PTR instance, DWORD flags) {
    if (!format) return MMSYSERR_INVALPARAM;
    if (deviceId != WAVE_MAPPER && deviceId != 0) return MMSYSERR_BADDEVICEID;
    if (waveOutGetNumDevs() == 0) return MMSYSERR_NODRIVER;
    if ((flags & ~WAVE_FORMAT_QUERY) != CALLBACK_NULL || callback != 0) return MMSYSERR_NOTSUPPORTED;
    PcmFormat f;
    f.rate = format->nSamplesPerSec;
    f.channels = format->nChannels;
    f.bits = format->wBitsPerSample;
    if (format->wFormatTag != WAVE_FORMAT_PCM || !f.Valid() || format->nBlockAlign != f.BlockAlign()) {
        return WAVERR_BADFORMAT;
    }
    if (!DevicePlays(f)) return WAVERR_BADFORMAT;
    if (flags & WAVE_FORMAT_QUERY) return MMSYSERR_NOERROR;
    if (!device) return MMSYSERR_INVALPARAM;

    DeviceCall call(nullptr);
    if (g_device) return MMSYSERR_ALLOCATED;
    WaveDevice* d = new WaveDevice;
    d->format = f;
    d->cursor.Start(f, platform::audio::Rate());
    d->source = platform::audio::Attach(Render, d);
    if (d->source == 0) {
        delete d;
        return MMSYSERR_NOMEM;
    }
    g_device = d;
    *device = reinterpret_cast<HWAVEOUT>(d);
    return MMSYSERR_NOERROR;
}

PLATFORM_API MMRESULT waveOutClose(HWAVEOUT handle) {
    DeviceCall call(handle);
    WaveDevice* d = call.Device();
    if (!d) return MMSYSERR_INVALHANDLE;
    if (!d->queue.empty()) return WAVERR_STILLPLAYING;
    platform::audio::Detach(d->source);
    g_device = nullptr;
    delete d;
    return MMSYSERR_NOERROR;
}

PLATFORM_API MMRESULT waveOutPrepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT size) {
    DeviceCall call(handle);
    if (!call.Device()) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR) || (!header->lpData && header->dwBufferLength > 0)) return MMSYSERR_INVALPARAM;
    if (header->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    header->dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

PLATFORM_API MMRESULT waveOutUnprepareHeader(HWAVEOUT handle, WAVEHDR* header, UINT size) {
    DeviceCall call(handle);
    if (!call.Device()) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    if (header->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

PLATFORM_API MMRESULT waveOutWrite(HWAVEOUT handle, WAVEHDR* header, UINT size) {
    DeviceCall call(handle);
    WaveDevice* d = call.Device();
    if (!d) return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
    if (!(header->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
    if (header->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
    header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
    d->queue.push_back(header);
    // A buffer that starts at once is in the log at once.
    if (d->queue.size() == 1) Enter(*d);
    return MMSYSERR_NOERROR;
}

PLATFORM_API MMRESULT waveOutReset(HWAVEOUT handle) {
    DeviceCall call(handle);
    WaveDevice* d = call.Device();
    if (!d) return MMSYSERR_INVALHANDLE;
    while (!d->queue.empty()) {
        Retire(*d, d->queue.front());
        d->queue.pop_front();
    }
    d->current = 0;
    d->entered = false;
    d->inLoop = false;
    d->framesPlayed = 0;
    d->cursor.Rewind(0);
    return MMSYSERR_NOERROR;
}

PLATFORM_API MMRESULT waveOutGetPosition(HWAVEOUT handle, MMTIME* time, UINT size) {
    DeviceCall call(handle);
    WaveDevice* d = call.Device();
    if (!d) return MMSYSERR_INVALHANDLE;
    if (!time || size < sizeof(MMTIME)) return MMSYSERR_INVALPARAM;
    switch (time->wType) {
        case TIME_SAMPLES:
            time->u.sample = static_cast<DWORD>(d->framesPlayed);
            break;
        case TIME_MS:
            time->u.ms = static_cast<DWORD>(d->framesPlayed * 1000 / d->format.rate);
            break;
        default:
            // What the device does not count in comes back in bytes, as it says in wType.
            time->wType = TIME_BYTES;
            time->u.cb = static_cast<DWORD>(d->framesPlayed * d->format.BlockAlign());
            break;
    }
    return MMSYSERR_NOERROR;
}
