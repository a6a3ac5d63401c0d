// The client's music: a "WAVE" resource left open in its pack for streaming instead of loaded.
// Its samples start after the 44-byte RIFF header; its length is the resource's size less 46.
#pragma once

#include <cstdint>

#include "engine/resource/ResourceHandle.h"

class StreamedWave : public ResourceHandle {
public:
    static constexpr std::uint32_t kDataOffset = 44;
    static constexpr std::uint32_t kSizeLessLength = 46;

    // Library null: the application's default library.
    StreamedWave(std::int32_t id, ResourceLibrary* library);
    ~StreamedWave() override = default;

    bool IsOpen() const { return StreamFile() != INVALID_HANDLE_VALUE; }
    // Where the samples start in the stream's file.
    std::uint32_t DataPosition() const { return StreamOffset() + kDataOffset; }
    // 0 for a resource shorter than 46 bytes.
    std::uint32_t DataLength() const { return StreamSize() < kSizeLessLength ? 0 : StreamSize() - kSizeLessLength; }
    // The next piece of the samples: at most `bytes`, never past their end. Returns the bytes read.
    std::uint32_t Read(void* buffer, std::uint32_t bytes);
    std::uint32_t ReadPosition() const { return read_; }

private:
    std::uint32_t read_ = 0;
};
