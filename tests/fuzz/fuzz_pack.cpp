// A whole pack: header, directory, symbol table, and every resource it lists loaded and converted.
#include <cstdint>

#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceArchive.h"
#include "tests/fuzz/PackEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    auto* archive = new ResourceArchive;
    if (archive->OpenStream(new MemoryPackStream(data, static_cast<std::uint32_t>(size)))) LoadEveryEntry(*archive);
    delete archive;
    return 0;
}
