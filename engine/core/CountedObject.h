// The two roots of every engine object. Objects come from MemAlloc; a failed allocation yields
// null from new without running the constructor, so callers test the pointer.
#pragma once

#include <cstddef>
#include <cstdint>

class CountedObject {
public:
    CountedObject();
    virtual ~CountedObject();
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    // Placement forms stay available for objects embedded in other storage.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    std::int32_t Serial() const { return serial_; }
    static std::int32_t LiveCount();
    static std::int32_t LastSerial();

private:
    std::int32_t serial_;
};

// Marks the objects of the game's object tree.
class EngineObject : public CountedObject {
public:
    EngineObject() = default;
    ~EngineObject() override = default;
};
