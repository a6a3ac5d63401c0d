// A whole pack: header, directory, symbol table, and every resource it lists loaded and converted.
#include <cstdint>
#include <cstring>

#include "engine/core/Memory.h"
#include "engine/resource/PackStream.h"
#include "engine/resource/ResourceArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    auto* archive = new ResourceArchive;
    archive->OpenStream(new MemoryPackStream(data, static_cast<std::uint32_t>(size)));
    for (int i = 0; i < archive->EntryCount() && i < 256; ++i) {
        const PackDirectoryEntry* entry = archive->Entry(i);
        void* block = nullptr;
        std::uint32_t length = 0;
        if (archive->Load(entry->tag, entry->id, &block, &length)) {
            // Touch every byte the archive says it delivered (the sanitizer checks the reads).
            std::uint8_t copy[64];
            for (std::uint32_t b = 0; b < length; b += sizeof copy)
                std::memcpy(copy, static_cast<std::uint8_t*>(block) + b, length - b < sizeof copy ? length - b : sizeof copy);
            MemFree(block);
        }
    }
    delete archive;
    return 0;
}
