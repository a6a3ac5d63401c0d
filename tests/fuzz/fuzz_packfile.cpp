// A whole pack read from a file on disk (the file stream's seeks and reads), then every resource it
// lists loaded: the same checks as the pack in memory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Memory.h"
#include "engine/resource/ResourceArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    static const std::string path = "/tmp/fuzz_packfile_" + std::to_string(::getpid()) + ".prf";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    auto* archive = new ResourceArchive;
    if (archive->Open(path.c_str(), "rb")) {
        for (int i = 0; i < archive->EntryCount() && i < 256; ++i) {
            const PackDirectoryEntry* entry = archive->Entry(i);
            void* block = nullptr;
            std::uint32_t length = 0;
            if (archive->Load(entry->tag, entry->id, &block, &length)) {
                std::uint8_t copy[64];
                for (std::uint32_t b = 0; b < length; b += sizeof copy)
                    std::memcpy(copy, static_cast<std::uint8_t*>(block) + b, length - b < sizeof copy ? length - b : sizeof copy);
                MemFree(block);
            }
        }
    } else if (!archive->Problem()) {
        __builtin_trap();  // a pack that does not open says why
    }
    delete archive;
    return 0;
}
