/*
 * Fetches the bytes of one resource when the handle is constructed, or opens a file positioned at
 * them for streaming. Load asks the loose-file folders first, if they are switched on, and then
 * the library's packs. In load mode the result is a memory block in data_; in stream mode it is an
 * open file with offset and size, and data_ stays null. The handle owns either one and releases it
 * in its destructor. A failed search raises no error: it shows as null data or an invalid stream
 * file.
 */
#include "engine/resource/ResourceHandle.h"

#include <cstdio>

#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceOptions.h"
#include "engine/resource/ResourceType.h"

namespace {

HANDLE OpenForReading(const char* path) {
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// "OutputResources": keeps a copy of a loaded loose file in "prfout"; an existing copy stays.
void CopyToOutputFolder(const char* fileName, const std::uint8_t* data, std::uint32_t size) {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "prfout\\%s", fileName);
    // CREATE_NEW fails for an existing file and also when the folder does not exist; in both cases
    // the copy is silently left out.
    HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    if (size) WriteFile(out, data, size, &written, nullptr);
    CloseHandle(out);
}

// "ListResources": the developers' list of what was loaded.
void ListResource(int type, int id) {
    switch (type) {
    case kResourcePicture:
        DebugTraceF("file 'BTMP' (%d) \"..\\resource\\%d.BMP\"\n", id, id);
        break;
    case kResourceSound:
        DebugTraceF("file 'WAVE' (%d) \"..\\resource\\%d.WAV\"\n", id, id);
        break;
    case kResourceTexture:
        DebugTraceF("file 'TEX ' (%d) \"..\\resource\\%d.TEX\"\n", id, id);
        break;
    default:
        DebugTrace("unknown resource type\n");
        break;
    }
}

}  // namespace

ResourceHandle::ResourceHandle(int type, int id, ResourceLibrary* library)
    : ResourceHandle(type, id, library, LoadMode::Load) {}

ResourceHandle::ResourceHandle(int type, int id, ResourceLibrary* library, LoadMode mode)
    : type_(type), id_(static_cast<std::uint16_t>(id)), library_(library ? library : DefaultResourceLibrary()) {
    // The id has already been cut to 16 bits, so 65536 counts as 0 here and loads nothing.
    if (id_ != 0) Load(mode);
}

ResourceHandle::~ResourceHandle() {
    MemFree(data_);
    data_ = nullptr;
    if (stream_ != INVALID_HANDLE_VALUE) CloseHandle(stream_);
}

void* ResourceHandle::Data() { return data_; }

// The caller gets a new handle even when nothing was found, and has to check StreamFile before
// using it.
ResourceHandle* ResourceHandle::OpenForStreaming(int type, int id, ResourceLibrary* library) {
    return new ResourceHandle(type, id, library, LoadMode::Stream);
}

// Clearing the pointer keeps the destructor from freeing the block again. size_ keeps its value,
// so Size still reports the loaded length.
void ResourceHandle::FreeData() {
    MemFree(data_);
    data_ = nullptr;
}

void ResourceHandle::Load(LoadMode mode) {
    const ResourceOptions& options = CurrentResourceOptions();
    bool found = false;
    if (options.looseFiles) {
        const char* extension = LooseFileExtension(type_);
        if (extension) found = LoadLooseFile(extension, mode);
    }
    const std::uint32_t tag = ResourceTypeTag(type_);
    // A loose file hides the packed resource of the same type and id. Without a library, or with a
    // tag of 0 for the type, the search ends here and the handle stays empty.
    if (!found && library_ && tag) {
        if (mode == LoadMode::Load) {
            void* data = nullptr;
            found = library_->LoadData(tag, id_, &data, &size_);
            data_ = static_cast<std::uint8_t*>(data);
        } else {
            found = library_->OpenDataStream(tag, id_, &stream_, &streamOffset_, &streamSize_);
        }
    }
    if (found && options.listResources) ListResource(type_, id_);
}

bool ResourceHandle::LoadLooseFile(const char* extension, LoadMode mode) {
    const ResourceOptions& options = CurrentResourceOptions();
    const char* libraryName = library_ ? library_->Name() : nullptr;
    // Folders are tried in order and the first file that can be used wins; one that is too large
    // or fails to read passes the search on to the next folder.
    for (int f = 0; f < options.looseFolderCount; ++f) {
        char path[MAX_PATH];
        // For folder "res", library "main", id 12 and extension "bmp" the path is res\main\12.bmp;
        // for a library without a name it is res\12.bmp.
        if (libraryName)
            std::snprintf(path, sizeof path, "%s\\%s\\%d.%s", options.looseFolders[f], libraryName, id_, extension);
        else
            std::snprintf(path, sizeof path, "%s\\%d.%s", options.looseFolders[f], id_, extension);
        HANDLE file = OpenForReading(path);
        if (file == INVALID_HANDLE_VALUE) continue;
        DWORD high = 0;
        DWORD size = GetFileSize(file, &high);
        if (high != 0 || size == INVALID_FILE_SIZE) {
            CloseHandle(file);
            DebugTraceF("Resource file %s is too large.\n", path);
            continue;
        }
        if (mode == LoadMode::Stream) {
            // The file stays open at its start and now belongs to the handle. Nothing is read, so
            // size_ remains 0 and the length is in streamSize_.
            stream_ = file;
            streamOffset_ = 0;
            streamSize_ = size;
            return true;
        }
        // An empty file gets one byte, so that Data is not null and the resource counts as found.
        auto* block = static_cast<std::uint8_t*>(MemAlloc(size ? size : 1));
        DWORD got = 0;
        const bool read = block && (size == 0 || (ReadFile(file, block, size, &got, nullptr) && got == size));
        CloseHandle(file);
        if (!read) {
            MemFree(block);
            continue;
        }
        data_ = block;
        size_ = size;
        if (options.outputResources) {
            char fileName[32];
            std::snprintf(fileName, sizeof fileName, "%d.%s", id_, extension);
            CopyToOutputFolder(fileName, block, size);
        }
        return true;
    }
    return false;
}
