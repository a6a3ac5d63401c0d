/*
 * Builds the sound tests' surroundings in memory: tone data, packs wrapped in a resource library,
 * a settings map and a game manager. A test passes resources to the library builder, which writes
 * a pack, keeps its bytes and opens a stream over them. The manager registers itself in the global
 * pointer and takes its tick from the clock, which a separate helper moves on; the tick changes
 * only when it is stamped or set.
 */
#include "SoundTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Memory.h"
#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceArchive.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/settings/GameClock.h"
#include "platform/mmsystem.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace {
// These programs load the sound kit from the build.
const int kEnvironment = [] {
    // The last argument, 0, leaves a value already set in the environment alone.
    setenv("PLATFORM_LIBRARY_DIR", ZARN_BIN_DIR, 0);
    return 0;
}();
}  // namespace

namespace soundtest {

Bytes ToneWave(std::uint32_t frames, std::uint32_t rate) {
    packmaker::Pcm samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    return packmaker::EncodeWave(samples, rate);
}

namespace {

// The stream reads a block the library never frees; each pack's bytes live to the end of the run.
std::vector<std::unique_ptr<Bytes>>& PackBytes() {
    // Holding each pack by pointer keeps its Bytes object in place when the vector grows.
    static std::vector<std::unique_ptr<Bytes>> packs;
    return packs;
}

}  // namespace

ResourceLibrary* LibraryWith(const std::vector<PackResource>& resources) {
    packmaker::PackWriter writer;
    for (const PackResource& r : resources) writer.Add(r.tag, r.id, r.data);
    PackBytes().push_back(std::make_unique<Bytes>(writer.Build(packmaker::ByteOrder::Little)));
    Bytes& p = *PackBytes().back();
    auto* library = new ResourceLibrary("no such pack");
    auto* archive = new ResourceArchive;
    archive->OpenStream(new MemoryPackStream(p.data(), static_cast<std::uint32_t>(p.size())));
    library->AddPack(archive);
    return library;
}

std::int32_t MemorySettings::GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) {
    auto it = values_.find(key);
    // A null default counts as an empty string.
    const std::string value = it == values_.end() ? std::string(defaultText ? defaultText : "") : it->second;
    if (size <= 0) return 0;
    std::strncpy(buffer, value.c_str(), static_cast<std::size_t>(size) - 1);
    // strncpy writes no terminator when it cuts the text. With size 4, "abcdef" becomes "abc" and
    // 3 is returned.
    buffer[size - 1] = '\0';
    return static_cast<std::int32_t>(std::strlen(buffer));
}

void MemorySettings::PutString(const char* key, const char* text) { values_[key] = text ? text : ""; }

TestManager::TestManager() {
    Stamp();
    g_gameManager = this;
}

TestManager::~TestManager() {
    // A manager created later may have taken over the global, so only the current holder clears
    // it.
    if (g_gameManager == this) g_gameManager = nullptr;
}

std::int32_t TestManager::Stamp() {
    tick_ = GameClock::TicksFromMs(timeGetTime());
    return tick_;
}

void PassTicks(std::int32_t ticks) {
    // Whole ticks from wherever the clock stands: to the start of the tick `ticks` on.
    const std::uint64_t now = timeGetTime();
    const std::uint64_t target = (GameClock::TicksFromMs(now) + ticks) * 50ull;
    // Rounds up so the clock lands inside the target tick. From 50 ms, tick 3, one tick on is 200
    // / 3, so 67 ms; 66 ms would still be tick 3.
    const std::uint64_t targetMs = target / 3 + (target % 3 ? 1 : 0);
    Sleep(static_cast<DWORD>(targetMs - now));
}

}  // namespace soundtest
