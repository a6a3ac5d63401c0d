/*
 * Mixes registered render callbacks into one process-wide stream and owns the single output that
 * consumes it. Opened() creates that output on the first call, and the output then asks for sound
 * through RenderFrames(), which sums the sources and clips the result. Attach() and Detach() pump
 * before they touch the source list, and the list is read and changed under the stream's lock.
 */
#include "platform/backend/audio/AudioStream.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"

namespace platform::audio {
namespace {

struct Source {
    int id;
    RenderProc render;
    void* context;
};

struct Stream {
    // Recursive because Pump() holds it while the headless output calls RenderFrames(), which
    // takes it again on the same thread.
    std::recursive_mutex lock;
    std::vector<Source> sources;
    std::vector<std::int32_t> mix;
    int nextId = 1;
    Output* output = nullptr;
    bool opened = false;
};

Stream& TheStream() {
    static Stream* stream = new Stream;  // never destroyed: the SDL thread may still pull at exit
    return *stream;
}

bool VideoIsHeadless() {
    std::string video = Switch("PLATFORM_VIDEO");
    for (char& c : video) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (video == "headless") return true;
    // An explicit "sdl" wins even without a display variable; for other values, a variable that is
    // set but empty counts as no display.
    if (video == "sdl") return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wayland && *wayland);
}

void FinishAtExit() {
    Stream& s = TheStream();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (s.output) s.output->Finish();
}

// Opens the output on first use. Audio that must keep step with a virtual clock, or that has no
// display to play on, goes to the headless stream.
Stream& Opened() {
    Stream& s = TheStream();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (!s.opened) {
        s.opened = true;
        if (!VideoIsHeadless() && !ClockIsVirtual() && Switch("PLATFORM_AUDIO_CAPTURE").empty()) {
            s.output = OpenSdlOutput();
        }
        // Also reached when SDL audio would not open, so s.output is set from here on.
        if (!s.output) s.output = OpenHeadlessOutput();
        std::atexit(FinishAtExit);
    }
    return s;
}

}  // namespace

int Attach(RenderProc render, void* context) {
    Stream& s = Opened();
    Pump();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    // Ids start at 1, which leaves 0 free to report a null callback or a 65th source.
    if (!render || s.sources.size() >= 64) return 0;
    const int id = s.nextId++;
    s.sources.push_back({id, render, context});
    return id;
}

void Detach(int source) {
    Stream& s = Opened();
    Pump();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    s.sources.erase(std::remove_if(s.sources.begin(), s.sources.end(), [&](const Source& x) { return x.id == source; }),
                    s.sources.end());
}

std::uint32_t Rate() { return kMixRate; }

void Pump() {
    Stream& s = Opened();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (s.output) s.output->Pump();
}

std::recursive_mutex& Lock() { return Opened().lock; }

void RenderFrames(std::int16_t* out, std::uint32_t frames) {
    // Called by the output itself, so it takes the stream as it is instead of opening one.
    Stream& s = TheStream();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    s.mix.assign(static_cast<std::size_t>(frames) * 2, 0);
    for (std::size_t i = 0; i < s.sources.size(); ++i) s.sources[i].render(s.sources[i].context, s.mix.data(), frames);
    for (std::size_t i = 0; i < s.mix.size(); ++i) {
        // Clipping waits for the full sum: 30000 + 10000 - 20000 passes as 20000, while 30000 +
        // 10000 alone becomes 32767.
        out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(s.mix[i], -32768, 32767));
    }
}

}  // namespace platform::audio

PLATFORM_API int PlatformAudioAttach(PlatformAudioRenderProc render, void* context) {
    return platform::audio::Attach(render, context);
}
PLATFORM_API void PlatformAudioDetach(int source) { platform::audio::Detach(source); }
PLATFORM_API DWORD PlatformAudioRate() { return platform::audio::Rate(); }
PLATFORM_API void PlatformAudioPump() { platform::audio::Pump(); }
PLATFORM_API void PlatformAudioLock() { platform::audio::Lock().lock(); }
PLATFORM_API void PlatformAudioUnlock() { platform::audio::Lock().unlock(); }
