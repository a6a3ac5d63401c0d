// What the pack fuzzers do with a pack that opened: load every resource it lists (at most 256)
// and touch every byte the archive says it delivered, so the sanitizer checks the reads.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/Memory.h"
#include "engine/resource/ResourceArchive.h"

inline void LoadEveryEntry(ResourceArchive& archive) {
    for (int i = 0; i < archive.EntryCount() && i < 256; ++i) {
        const PackDirectoryEntry* entry = archive.Entry(i);
        void* block = nullptr;
        std::uint32_t length = 0;
        if (!archive.Load(entry->tag, entry->id, &block, &length)) continue;
        std::uint8_t copy[64];
        for (std::uint32_t b = 0; b < length; b += sizeof copy)
            std::memcpy(copy, static_cast<std::uint8_t*>(block) + b, length - b < sizeof copy ? length - b : sizeof copy);
        MemFree(block);
    }
}
