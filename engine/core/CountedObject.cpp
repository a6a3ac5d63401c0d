/*
 * Counts live objects and numbers them from 1 upwards. Serials are not reused after a delete, and
 * the unlocked counters expect construction and destruction on one thread at a time.
 */
#include "engine/core/CountedObject.h"

#include "engine/core/Memory.h"

namespace {
std::int32_t g_liveObjects = 0;
std::int32_t g_lastSerial = 0;
}  // namespace

CountedObject::CountedObject() : serial_(++g_lastSerial) { ++g_liveObjects; }

CountedObject::~CountedObject() {
    serial_ = 0;
    --g_liveObjects;
}

void* CountedObject::operator new(std::size_t size) noexcept { return MemAlloc(size); }
void CountedObject::operator delete(void* block) noexcept { MemFree(block); }

std::int32_t CountedObject::LiveCount() { return g_liveObjects; }
std::int32_t CountedObject::LastSerial() { return g_lastSerial; }
