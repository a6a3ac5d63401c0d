// The sound device the start-up checks see, described by PLATFORM_AUDIO: a comma-separated list of
// "none" (no device), "8bit" (22.05 kHz mono 8-bit only), "16bit" (the default: 8 and 16-bit, mono
// and stereo, at 11.025, 22.05 and 44.1 kHz) and "sync" (the device cannot play asynchronously).
#include <cstdio>
#include <cstring>

#include "platform/mmsystem.h"
#include "platform/src/internal/Internal.h"

namespace platform {

AudioDeviceProfile AudioDevice() {
    AudioDeviceProfile device{true, 0xFFFu, WAVECAPS_VOLUME | WAVECAPS_LRVOLUME};
    std::string spec = Switch("PLATFORM_AUDIO");
    std::size_t start = 0;
    while (start <= spec.size()) {
        std::size_t end = spec.find(',', start);
        if (end == std::string::npos) end = spec.size();
        std::string token = spec.substr(start, end - start);
        for (char& c : token) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (token == "none") device.present = false;
        else if (token == "8bit") device.formats = WAVE_FORMAT_2M08;
        else if (token == "16bit") device.formats = 0xFFFu;
        else if (token == "sync") device.support |= WAVECAPS_SYNC;
        else if (!token.empty()) std::fprintf(stderr, "platform: PLATFORM_AUDIO: unknown word \"%s\"\n", token.c_str());
        start = end + 1;
    }
    if (!device.present) device = AudioDeviceProfile{false, 0, 0};
    return device;
}

}  // namespace platform

PLATFORM_API UINT waveOutGetNumDevs() { return platform::AudioDevice().present ? 1 : 0; }

PLATFORM_API MMRESULT waveOutGetDevCaps(UINT device, WAVEOUTCAPS* caps, UINT size) {
    const platform::AudioDeviceProfile profile = platform::AudioDevice();
    // Device 0 is the only one; the wave mapper (-1) answers for it.
    if (!profile.present || (device != 0 && device != static_cast<UINT>(-1))) return MMSYSERR_BADDEVICEID;
    if (!caps) return MMSYSERR_INVALPARAM;
    WAVEOUTCAPS filled{};
    filled.wMid = 1;
    filled.wPid = 1;
    filled.vDriverVersion = 0x0100;
    std::snprintf(filled.szPname, sizeof filled.szPname, "Platform Wave Out");
    filled.dwFormats = profile.formats;
    filled.wChannels = (profile.formats & 0xAAAu) ? 2 : 1;  // any stereo format
    filled.dwSupport = profile.support;
    std::memcpy(caps, &filled, size < sizeof filled ? size : sizeof filled);
    return MMSYSERR_NOERROR;
}
