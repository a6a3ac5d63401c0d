// A user's record: 4864 bytes, the same in memory and on disk, every field little-endian at a
// fixed offset. Kept as bytes so that a file is read and written whole, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::int32_t kUserRecordSize = 4864;
constexpr std::int32_t kChatSettingsSize = 168;
constexpr std::int32_t kGameBlockSize = 256;
constexpr std::int32_t kGameBlockCount = 15;

class UserRecord {
public:
    // Field offsets.
    static constexpr std::int32_t kName = 0;
    static constexpr std::int32_t kNameSize = 16;
    static constexpr std::int32_t kShadow = 16;
    static constexpr std::int32_t kFileName = 17;
    static constexpr std::int32_t kFileNameSize = 15;
    static constexpr std::int32_t kEndAnimationOn = 32;
    static constexpr std::int32_t kMusicOn = 36;
    static constexpr std::int32_t kSoundEffectsOn = 40;
    static constexpr std::int32_t kSpeechOn = 44;
    static constexpr std::int32_t kAnimationSpeed = 48;
    static constexpr std::int32_t kTalkativeness = 52;
    static constexpr std::int32_t kSong = 56;
    static constexpr std::int32_t kBackdrop = 60;
    static constexpr std::int32_t kCardBack = 64;
    static constexpr std::int32_t kCardFaceBase = 68;
    static constexpr std::int32_t kLastRoom = 72;
    static constexpr std::int32_t kSeasonSetting = 76;
    static constexpr std::int32_t kCharacterSettings = 77;  // 20 rooms x 20 characters
    static constexpr std::int32_t kCharacterRooms = 20;
    static constexpr std::int32_t kCharactersPerRoom = 20;
    static constexpr std::int32_t kGameFlags = 480;  // 20 x int32
    static constexpr std::int32_t kGameFlagCount = 20;
    static constexpr std::int32_t kChatSettings = 560;
    static constexpr std::int32_t kGameBlocks = 1024;

    // Offsets inside the chat settings block, from the record's start.
    static constexpr std::int32_t kChatLogShown = 560;
    static constexpr std::int32_t kChatBalloonsShown = 564;
    static constexpr std::int32_t kChatFade = 568;
    static constexpr std::int32_t kChatLogScrollSpeed = 572;  // int16
    static constexpr std::int32_t kChatBalloonSpeed = 574;    // int16
    static constexpr std::int32_t kChatWindowPlaces = 576;    // 15 x {int32 x, int32 y}
    static constexpr std::int32_t kChatLineCounts = 696;      // 15 x int16
    static constexpr std::int32_t kChatRooms = 15;

    // All zero.
    UserRecord();

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;

    void Clear();
    std::uint8_t* Bytes() { return bytes_; }
    const std::uint8_t* Bytes() const { return bytes_; }

    // Reads outside the record give 0; writes outside it do nothing.
    std::uint8_t GetByte(std::int32_t offset) const;
    void SetByte(std::int32_t offset, std::uint8_t value);
    std::int16_t GetInt16(std::int32_t offset) const;
    void SetInt16(std::int32_t offset, std::int16_t value);
    std::int32_t GetInt32(std::int32_t offset) const;
    void SetInt32(std::int32_t offset, std::int32_t value);
    // A text field of that width: copied out always terminated (a field without its NUL is cut at
    // the field's end); written cut to width - 1 and padded with NULs.
    void GetText(std::int32_t offset, std::int32_t width, char* out, std::size_t outSize) const;
    void SetText(std::int32_t offset, std::int32_t width, const char* text);

    // The name field equals the text exactly (a name filling the field without its NUL compares
    // as its 16 characters).
    bool NameEquals(const char* text) const;

    // Whole records as files ("rb" / "wb"). Read: false unless all 4864 bytes came in (the
    // record is then left as it was); ReadPrefix takes what the file holds, at most 4864 bytes,
    // over a cleared record and returns the count. Write: false unless all were written.
    bool ReadWhole(const char* path);
    std::int32_t ReadPrefix(const char* path);
    bool WriteWhole(const char* path) const;

private:
    std::uint8_t bytes_[kUserRecordSize];
};
