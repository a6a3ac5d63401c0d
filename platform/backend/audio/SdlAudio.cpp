// The SDL2 audio output: SDL's audio thread pulls the mix in real time.
#include "platform/backend/audio/AudioStream.h"

#ifdef PLATFORM_HAVE_SDL

#include <SDL.h>

namespace platform::audio {
namespace {

void Pull(void*, Uint8* stream, int length) {
    RenderFrames(reinterpret_cast<std::int16_t*>(stream), static_cast<std::uint32_t>(length) / 4);
}

class SdlOutput : public Output {
public:
    explicit SdlOutput(SDL_AudioDeviceID device) : device_(device) {}
    void Finish() override { SDL_PauseAudioDevice(device_, 1); }

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

Output* OpenSdlOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(kMixRate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Pull;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device wants.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return new SdlOutput(device);
}

}  // namespace platform::audio

#else

namespace platform::audio {
Output* OpenSdlOutput() { return nullptr; }
}  // namespace platform::audio

#endif
