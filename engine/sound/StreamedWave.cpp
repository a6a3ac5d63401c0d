/*
 * Delivers a streamed sound resource piece by piece; read_ advances only by the bytes really read,
 * so a failed call can be repeated from the same place.
 */
#include "engine/sound/StreamedWave.h"

#include "engine/resource/ResourceType.h"

StreamedWave::StreamedWave(std::int32_t id, ResourceLibrary* library)
    : ResourceHandle(kResourceSound, id, library, LoadMode::Stream) {}

std::uint32_t StreamedWave::Read(void* buffer, std::uint32_t bytes) {
    const std::uint32_t length = DataLength();
    if (!IsOpen() || !buffer || read_ >= length) return 0;
    // With a length of 100 and read_ at 90, a request for 64 becomes 10.
    if (bytes > length - read_) bytes = length - read_;
    if (SetFilePointer(StreamFile(), static_cast<LONG>(DataPosition() + read_), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return 0;
    DWORD got = 0;
    if (!ReadFile(StreamFile(), buffer, bytes, &got, nullptr)) return 0;
    read_ += got;
    return got;
}
