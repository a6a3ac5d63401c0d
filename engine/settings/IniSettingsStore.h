// The settings store on an INI file (the private-profile functions).
#pragma once

#include "engine/settings/SettingsStore.h"

class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore(const char* fileName, const char* section);
    ~IniSettingsStore() override = default;

    std::int32_t GetString(const char* key, const char* defaultText, char* buffer, std::int32_t size) override;
    void PutString(const char* key, const char* text) override;

private:
    bool writeFailureTraced_ = false;
};
