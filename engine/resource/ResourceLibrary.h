// A set of open resource packs with a cache of reference-counted resources. (First cut.)
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class ResourceLibrary : public CountedObject {
public:
    explicit ResourceLibrary(const char* name) {}
    ~ResourceLibrary() override = default;
    // Deletes unreferenced cached resources while the allocator's total is above the limit.
    // Returns the number deleted.
    virtual int Purge(std::int64_t limit, bool announce) { return 0; }
};
