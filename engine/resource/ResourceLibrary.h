// A set of open resource packs with a cache of reference-counted resources. Every picture, sound
// and palette is taken with Get and given back with Release; unreferenced resources stay cached
// until a purge (memory pressure or a room change) deletes them, oldest first.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class PointerArray;
class ResourceLibrary;
class ResourceArchive;
class ResourceHandle;

class ResourceCacheEntry : public CountedObject {
public:
    explicit ResourceCacheEntry(ResourceHandle* resource) : resource_(resource) {}
    ~ResourceCacheEntry() override;

    ResourceHandle* resource_;   // owned
    std::int32_t references_ = 1;  // never below 0
};

// Makes the object for a resource type (the sound classes register theirs).
using ResourceFactory = ResourceHandle* (*)(int type, int id, ResourceLibrary* library);

class ResourceLibrary : public CountedObject {
public:
    // Without a name: every pack of the program's search folders (and the CD's root). With a name
    // such as "chars\pokrchar": that one pack from the first search folder that holds it, and its
    // copy on the CD, which is asked first. The library joins the application's library list.
    explicit ResourceLibrary(const char* name);
    ~ResourceLibrary() override;

    // The cached object of that type and id with one more reference, or a new one with one
    // reference. An object whose resource was not found is cached all the same (its data is
    // null); null only when memory ran out.
    ResourceHandle* Get(int type, int id);
    // One reference less (not below 0); an object that is not cached is only reported.
    void Release(ResourceHandle* resource);
    // Takes the object out of the cache and deletes it at once.
    void Discard(ResourceHandle* resource);
    // Get and Release: the resource is cached unreferenced.
    void Preload(int type, int id);
    // Deletes unreferenced resources, oldest first, until the allocator's running total is at or
    // below the limit; announces each to DebugTrace when asked. Returns the number deleted.
    virtual int Purge(std::int64_t limit, bool announce);
    int Purge(std::int64_t limit) { return Purge(limit, limit != 0); }

    // Null for the default library.
    const char* Name() const { return name_; }
    int PackCount() const;
    ResourceArchive* Pack(int index) const;
    // Puts an open pack at the front of the list (asked first); the library owns it.
    void AddPack(ResourceArchive* pack);

    // The data of the first pack in list order that has the tag and id (a MemAlloc block).
    bool LoadData(std::uint32_t tag, std::uint16_t id, void** data, std::uint32_t* size);
    // Opens the pack file anew, positioned at the data; the caller closes the file.
    bool OpenDataStream(std::uint32_t tag, std::uint16_t id, HANDLE* file, std::uint32_t* offset, std::uint32_t* size);

    int CacheCount() const;
    // The reference count of a cached object, -1 when it is not cached.
    int ReferenceCount(const ResourceHandle* resource) const;

    static void SetFactory(int type, ResourceFactory factory);

private:
    ResourceHandle* Make(int type, int id);
    int FindEntry(const ResourceHandle* resource) const;
    ResourceCacheEntry* EntryAt(int index) const;
    bool OpenPack(const char* path);
    void OpenFolderPacks(const char* folder, const char* pattern);

    PointerArray* packs_ = nullptr;
    PointerArray* cache_ = nullptr;
    char* name_ = nullptr;
    bool purging_ = false;
};

// The application's default library (while Application::Run runs). Without an application
// (tools, tests) it is the one set here.
ResourceLibrary* DefaultResourceLibrary();
void SetDefaultResourceLibrary(ResourceLibrary* library);
