// A whole pack read from a file on disk (the file stream's seeks and reads), then every resource it
// lists loaded: the same checks as the pack in memory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/resource/ResourceArchive.h"
#include "tests/fuzz/PackEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    static const std::string path = [] {
        std::string p = "/tmp/fuzz_packfile_" + std::to_string(::getpid()) + ".prf";
        std::atexit([] { std::remove(("/tmp/fuzz_packfile_" + std::to_string(::getpid()) + ".prf").c_str()); });
        return p;
    }();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;
    auto* archive = new ResourceArchive;
    if (archive->Open(path.c_str(), "rb")) {
        LoadEveryEntry(*archive);
    } else if (!archive->Problem()) {
        __builtin_trap();  // a pack that does not open says why
    }
    delete archive;
    return 0;
}
