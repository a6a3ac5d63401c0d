// String and integer settings of one file and section.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class SettingsStore : public CountedObject {
public:
    // Both names are copied (at most 254 characters each).
    SettingsStore(const char* fileName, const char* section);
    ~SettingsStore() override = default;

    // The key's text, or the default when the key is missing; returns the length copied.
    virtual std::int32_t GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) = 0;
    virtual void PutString(const char* key, const char* text) = 0;

    // Decimal text: the leading digits count ("12ab" is 12); a text without digits gives 0; a
    // number beyond the 32-bit range gives the nearest end of it.
    std::int32_t GetInt(const char* key, std::int32_t defaultValue);
    void PutInt(const char* key, std::int32_t value);

    const char* FileName() const { return fileName_; }
    const char* Section() const { return section_; }

protected:
    char fileName_[255] = {};
    char section_[255] = {};
};
