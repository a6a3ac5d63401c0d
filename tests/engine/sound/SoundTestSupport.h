// Small fixtures for the sound tests: sound resources written in memory, a pack that holds them,
// settings kept in memory and a game manager whose tick the test moves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/game/GameManager.h"
#include "engine/settings/SettingsStore.h"
#include "tools/packmaker/lib/SoundFormats.h"

class ResourceLibrary;

namespace soundtest {

using Bytes = packmaker::Bytes;
using packmaker::Put16;
using packmaker::Put32;

// A RIFF WAVE file: the fmt fields as given, then `data` as the data chunk.
inline Bytes Wave(std::uint16_t channels, std::uint32_t rate, std::uint16_t blockAlign, std::uint16_t bits, const Bytes& data) {
    return packmaker::WaveFile(channels, rate, blockAlign, bits, data);
}
// `frames` frames of a 16-bit mono tone at the rate.
Bytes ToneWave(std::uint32_t frames, std::uint32_t rate);
// A "CMP " resource: the header and the ADPCM bytes.
inline Bytes Compressed(const Bytes& adpcm, std::uint32_t statedLength, std::uint32_t statedOutput) {
    return packmaker::CompressedSound(adpcm, statedLength, statedOutput);
}

// A pack in memory ("WAVE", "CMP " and "SYNC" resources by tag and id), added to a library that
// holds nothing else. The library is deleted by the caller.
struct PackResource {
    const char* tag;
    std::uint16_t id;
    Bytes data;
};
ResourceLibrary* LibraryWith(const std::vector<PackResource>& resources);

class MemorySettings : public SettingsStore {
public:
    MemorySettings() : SettingsStore("memory", "Settings") {}
    std::int32_t GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) override;
    void PutString(const char* key, const char* text) override;

private:
    std::map<std::string, std::string> values_;
};

// The manager global with a tick the test sets; the clock is virtual in these tests.
class TestManager : public GameManager {
public:
    TestManager();
    ~TestManager() override;
    void SetTick(std::int32_t tick) { tick_ = tick; }
    // Stamps the tick from the clock, as a main-loop pass does.
    std::int32_t Stamp();
};

// Lets virtual time pass in whole ticks (ms x 3 / 50).
void PassTicks(std::int32_t ticks);

}  // namespace soundtest
