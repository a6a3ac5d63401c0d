/*
 * Keeps a set of resource packs and a cache of the resource objects made from them. The
 * constructor opens the packs, by name or by folder pattern, and registers the library with the
 * application. Get returns a cached object or has Make create one, whose constructor in turn comes
 * back to LoadData to search the packs. Each Get should be paired with a Release, which only
 * lowers the reference count. The object itself goes when Purge needs memory and finds it
 * unreferenced, or when Discard removes it.
 */
#include "engine/resource/ResourceLibrary.h"

#include <cstdio>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/core/PointerArray.h"
#include "engine/graphics/FramedPicture.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/SystemPalette.h"
#include "engine/resource/ResourceArchive.h"
#include "engine/resource/ResourceHandle.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/resource/ResourceType.h"

namespace {

constexpr int kFactorySlots = 32;
// Shared by all libraries and indexed by resource type; a null slot means that Make uses its
// built-in choice.
ResourceFactory g_factories[kFactorySlots] = {};
ResourceLibrary* g_defaultWithoutApplication = nullptr;

// Sounds without a registered factory: the compressed form first, the wave form after it.
ResourceHandle* MakeRawSound(int, int id, ResourceLibrary* library) {
    auto* compressed = new ResourceHandle(kResourceCompressed, id, library);
    // Null data means that no compressed form exists. An empty one still has a block and is
    // therefore kept.
    if (compressed && compressed->Data()) return compressed;
    delete compressed;
    return new ResourceHandle(kResourceSound, id, library);
}

}  // namespace

// The entry owns its resource, so deleting an entry is enough to delete both.
ResourceCacheEntry::~ResourceCacheEntry() { delete resource_; }

// Once there is an application its library counts, and the one set by SetDefaultResourceLibrary is
// ignored. The result can be null.
ResourceLibrary* DefaultResourceLibrary() {
    if (g_application) return g_application->DefaultLibrary();
    return g_defaultWithoutApplication;
}

void SetDefaultResourceLibrary(ResourceLibrary* library) { g_defaultWithoutApplication = library; }

void ResourceLibrary::SetFactory(int type, ResourceFactory factory) {
    if (type >= 0 && type < kFactorySlots) g_factories[type] = factory;
}

ResourceLibrary::ResourceLibrary(const char* name) {
    packs_ = new PointerArray;
    cache_ = new PointerArray;
    if (name) {
        const std::size_t length = std::strlen(name);
        name_ = static_cast<char*>(MemAlloc(length + 1));
        if (name_) std::memcpy(name_, name, length + 1);
    }
    const ResourceOptions& options = CurrentResourceOptions();
    char path[MAX_PATH];
    if (name) {
        // A named library takes its pack from the first folder where one opens, then looks on the
        // CD in the same way, so it can hold one of each. AddPack puts each new pack at the front,
        // so the CD's pack is asked before the other.
        for (int f = 0; f < options.folderCount; ++f) {
            std::snprintf(path, sizeof path, "%s\\%s.prf", options.searchFolders[f], name);
            if (OpenPack(path)) break;
        }
        if (g_cdDriveLetter) {
            for (int f = 0; f < options.folderCount; ++f) {
                std::snprintf(path, sizeof path, "%c:\\%s\\%s.prf", g_cdDriveLetter, options.searchFolders[f], name);
                if (OpenPack(path)) break;
            }
        }
    } else {
        // Without a name, every matching pack in every folder is opened, not just the first.
        for (int f = 0; f < options.folderCount; ++f) OpenFolderPacks(options.searchFolders[f], options.folderPattern);
        if (g_cdDriveLetter) {
            // Gives "D:" for drive D; OpenFolderPacks adds the backslash before the pattern.
            char root[4] = {g_cdDriveLetter, ':', '\0', '\0'};
            OpenFolderPacks(root, options.cdPattern);
        }
    }
    if (g_application && g_application->Libraries()) g_application->Libraries()->Add(this);
}

ResourceLibrary::~ResourceLibrary() {
    MemFree(name_);
    name_ = nullptr;
    // The library leaves the application's list before its cache and packs go, so that nobody
    // finds it there half destroyed.
    if (g_application && g_application->Libraries()) g_application->Libraries()->Remove(this);
    delete cache_;
    cache_ = nullptr;
    delete packs_;
    packs_ = nullptr;
}

bool ResourceLibrary::OpenPack(const char* path) {
    auto* pack = new ResourceArchive;
    if (!pack) return false;
    if (!pack->Open(path, "rb")) {
        delete pack;
        return false;
    }
    AddPack(pack);
    return true;
}

void ResourceLibrary::OpenFolderPacks(const char* folder, const char* pattern) {
    char search[MAX_PATH];
    std::snprintf(search, sizeof search, "%s\\%s", folder, pattern);
    WIN32_FIND_DATA found;
    HANDLE find = FindFirstFileA(search, &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        char path[2 * MAX_PATH];
        const int length = std::snprintf(path, sizeof path, "%s\\%s", folder, found.cFileName);
        // snprintf returns the length the full path would need, so this test drops paths of
        // MAX_PATH characters or more.
        if (length > 0 && length < MAX_PATH) OpenPack(path);
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

// Takes over the pack in every case: one that cannot be added is deleted here, so the caller must
// not use it afterwards without checking.
void ResourceLibrary::AddPack(ResourceArchive* pack) {
    if (!packs_) {
        delete pack;
        return;
    }
    const int before = packs_->Count();
    packs_->AddFront(pack);
    // An unchanged count is the sign that the list could not take the pack.
    if (packs_->Count() == before) delete pack;
}

int ResourceLibrary::PackCount() const { return packs_ ? packs_->Count() : 0; }

ResourceArchive* ResourceLibrary::Pack(int index) const {
    return packs_ ? static_cast<ResourceArchive*>(packs_->At(index)) : nullptr;
}

// Packs are asked in list order, and a pack whose copy is damaged or cannot be loaded does not end
// the search: the next one gets its turn.
bool ResourceLibrary::LoadData(std::uint32_t tag, std::uint16_t id, void** data, std::uint32_t* size) {
    for (int i = 0; i < PackCount(); ++i)
        if (Pack(i)->Load(tag, id, data, size)) return true;
    return false;
}

bool ResourceLibrary::OpenDataStream(std::uint32_t tag, std::uint16_t id, HANDLE* file, std::uint32_t* offset,
                                     std::uint32_t* size) {
    for (int i = 0; i < PackCount(); ++i) {
        ResourceArchive* pack = Pack(i);
        std::uint32_t at = 0;
        std::uint32_t length = 0;
        // Streaming needs a second handle on the pack's file, so a pack opened from a stream,
        // which has an empty path, is passed over. The separate handle also keeps playback from
        // moving the archive's own read position.
        if (!pack->Find(tag, id, &at, &length) || !pack->Path()[0]) continue;
        HANDLE h = CreateFileA(pack->Path(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        if (h == INVALID_HANDLE_VALUE) continue;
        if (at > 0x7FFFFFFFu || SetFilePointer(h, static_cast<LONG>(at), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
            CloseHandle(h);
            continue;
        }
        *file = h;
        *offset = at;
        *size = length;
        return true;
    }
    return false;
}

ResourceCacheEntry* ResourceLibrary::EntryAt(int index) const {
    return cache_ ? static_cast<ResourceCacheEntry*>(cache_->At(index)) : nullptr;
}

int ResourceLibrary::CacheCount() const { return cache_ ? cache_->Count() : 0; }

// Compares addresses only and never looks into the resource, so a pointer that is not in the
// cache, even a stale one, is just reported as -1.
int ResourceLibrary::FindEntry(const ResourceHandle* resource) const {
    if (!resource) return -1;
    for (int i = 0; i < CacheCount(); ++i)
        if (EntryAt(i)->resource_ == resource) return i;
    return -1;
}

// Returns -1 for a resource that is not cached, as distinct from 0 for one that is cached but
// unused.
int ResourceLibrary::ReferenceCount(const ResourceHandle* resource) const {
    const int index = FindEntry(resource);
    return index < 0 ? -1 : EntryAt(index)->references_;
}

// A registered factory takes precedence over the built-in types. The object returned may hold no
// data, since the last choice in each case is returned unchecked.
ResourceHandle* ResourceLibrary::Make(int type, int id) {
    if (type >= 0 && type < kFactorySlots && g_factories[type]) return g_factories[type](type, id, this);
    switch (type) {
    case kResourcePicture: {
        // A texture picture first; the plain picture only when there is no texture of that id.
        auto* framed = new FramedPicture(id, this, false);
        if (framed && framed->Data()) return framed;
        delete framed;
        return new Picture(id, this, false);
    }
    case kResourceSound:
        return MakeRawSound(type, id, this);
    case kResourcePalette:
        return new SystemPalette(id);
    default:
        return new ResourceHandle(type, id, this);
    }
}

// Every successful call counts one reference for the caller. An object that found no data is
// cached like any other, so later calls return it without searching the packs again.
ResourceHandle* ResourceLibrary::Get(int type, int id) {
    const ResourceOptions& options = CurrentResourceOptions();
    if (options.beforeGet) options.beforeGet();
    // Handles keep 16-bit ids, so the wanted id is cut the same way: 65537 has to match a cached
    // id of 1, or each call would add another copy.
    const auto wanted = static_cast<std::uint16_t>(id);
    for (int i = 0; i < CacheCount(); ++i) {
        ResourceCacheEntry* entry = EntryAt(i);
        if (entry->resource_->Type() == type && entry->resource_->Id() == wanted) {
            ++entry->references_;
            return entry->resource_;
        }
    }
    ResourceHandle* resource = Make(type, id);
    if (!resource) return nullptr;
    auto* entry = new ResourceCacheEntry(resource);
    if (!entry) {
        delete resource;
        return nullptr;
    }
    const int before = CacheCount();
    if (cache_) cache_->Add(entry);
    if (CacheCount() == before) {
        // Deleting the entry deletes the resource with it; a separate delete would free it twice.
        delete entry;
        return nullptr;
    }
    return resource;
}

void ResourceLibrary::Release(ResourceHandle* resource) {
    const int index = FindEntry(resource);
    if (index < 0) {
        DebugTrace("Freeing an invalid resource!\n");
        return;
    }
    ResourceCacheEntry* entry = EntryAt(index);
    // At zero the resource stays cached, ready for another Get, until Purge takes it. The test
    // keeps surplus calls from making the count negative, which Purge would not recognise as
    // unused.
    if (entry->references_ > 0) --entry->references_;
}

// Deletes the resource whatever its reference count, so no other holder may still be using it.
void ResourceLibrary::Discard(ResourceHandle* resource) {
    const int index = FindEntry(resource);
    if (index < 0) return;
    ResourceCacheEntry* entry = EntryAt(index);
    cache_->RemoveAt(index);
    delete entry;
}

// Leaves the resource in the cache without holding a reference, so a later Get is quick but Purge
// may remove it before then.
void ResourceLibrary::Preload(int type, int id) {
    ResourceHandle* resource = Get(type, id);
    if (resource) Release(resource);
}

int ResourceLibrary::Purge(std::int64_t limit, bool announce) {
    // A destructor that allocates would come back here through the allocator's purge.
    if (purging_) return 0;
    purging_ = true;
    int deleted = 0;
    // The total is read again after each deletion, so no more goes than needed. Each round takes
    // the first unreferenced entry in cache order; when every entry is in use the loop ends, even
    // if the total is still above the limit.
    while (MemRunningTotal() > limit) {
        int index = -1;
        for (int i = 0; i < CacheCount(); ++i) {
            if (EntryAt(i)->references_ == 0) {
                index = i;
                break;
            }
        }
        if (index < 0) break;
        ResourceCacheEntry* entry = EntryAt(index);
        // The entry leaves the list before it is deleted, so that code run by the resource's
        // destructor does not come across it in the cache.
        cache_->RemoveAt(index);
        if (announce) DebugTrace("Purging a resource.\n");
        delete entry;
        ++deleted;
    }
    purging_ = false;
    return deleted;
}
