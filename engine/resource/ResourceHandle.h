// The raw form of a resource: the bytes of one type and id from the first pack of a library that
// holds it. Pictures, palettes and sounds derive from it.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class ResourceLibrary;

class ResourceHandle : public CountedObject {
public:
    // Loads the resource (library null: the application's default library); id 0 loads nothing.
    ResourceHandle(int type, int id, ResourceLibrary* library);
    ~ResourceHandle() override;

    // The data, null when nothing was found.
    virtual void* Data();

    int Type() const { return type_; }
    int Id() const { return id_; }
    std::uint32_t Size() const { return size_; }
    ResourceLibrary* Library() const { return library_; }

    // A handle for streaming (the client's music): instead of loading, an open file is left at the
    // data's position. Null data; the handle closes the file.
    static ResourceHandle* OpenForStreaming(int type, int id, ResourceLibrary* library);
    HANDLE StreamFile() const { return stream_; }
    std::uint32_t StreamOffset() const { return streamOffset_; }
    std::uint32_t StreamSize() const { return streamSize_; }

protected:
    enum class LoadMode { Load, Stream };
    ResourceHandle(int type, int id, ResourceLibrary* library, LoadMode mode);

    // The loaded bytes as they came from the pack (subclasses keep or free them).
    std::uint8_t* RawData() const { return data_; }
    void FreeData();
    // A texture picture is loaded as type 14 and then presents itself as a picture (type 1).
    void SetType(int type) { type_ = type; }

private:
    void Load(LoadMode mode);
    bool LoadLooseFile(const char* extension, LoadMode mode);

    int type_;
    std::uint16_t id_;
    std::uint8_t* data_ = nullptr;
    std::uint32_t size_ = 0;
    ResourceLibrary* library_;
    HANDLE stream_ = INVALID_HANDLE_VALUE;
    std::uint32_t streamOffset_ = 0;
    std::uint32_t streamSize_ = 0;
};
