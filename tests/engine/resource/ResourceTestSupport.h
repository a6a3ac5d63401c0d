// Packs built in memory for the resource tests, and a capture of the developer trace.
#pragma once

#include <deque>
#include <string>

#include "engine/core/DebugTrace.h"
#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceArchive.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace resource_test {

inline std::string& Trace() {
    static std::string text;
    return text;
}

inline void CaptureTrace() {
    Trace().clear();
    SetDebugTraceSink([](const char* t) { Trace() += t; });
}

// The bytes stay alive for the whole test program (the archive reads them in place).
inline ResourceArchive* OpenInMemory(const packmaker::Bytes& bytes) {
    static std::deque<packmaker::Bytes> kept;
    kept.push_back(bytes);
    auto* archive = new ResourceArchive;
    auto* stream = new MemoryPackStream(kept.back().data(), static_cast<std::uint32_t>(kept.back().size()));
    archive->OpenStream(stream);
    return archive;
}

}  // namespace resource_test
