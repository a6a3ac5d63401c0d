// What the roster suites share: a scratch folder for the record files, file helpers and a small
// saved table with a format of its own.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screens/records/SavedGameFormat.h"
#include "tests/platform/PlatformTestSupport.h"

namespace rostertest {

// A fresh folder, removed at exit; Folder() ends in a separator as the roster wants.
class ScratchFolder {
public:
    ScratchFolder() : path_(platformtest::MakeTempFolder("roster")) { platformtest::RemoveAtExit(path_); }
    std::string Folder() const { return path_ + "/"; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    std::vector<std::uint8_t> Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The names in the folder that end in the extension (any case), sorted.
    std::vector<std::string> Files(const std::string& extension) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            if (name.size() >= extension.size() &&
                strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

// A saved table of the tests: a player name and one number.
class FakeSavedTable : public EngineObject {
public:
    FakeSavedTable(const char* name, std::int32_t value) : value_(value) { std::snprintf(name_, sizeof name_, "%s", name); }
    char name_[11] = {};
    std::int32_t value_;
};

inline const char* FakeName(EngineObject* t) { return static_cast<FakeSavedTable*>(t)->name_; }
inline bool FakeWrite(EngineObject* t, HANDLE file) {
    auto* table = static_cast<FakeSavedTable*>(t);
    std::uint8_t bytes[14] = {};
    std::memcpy(bytes, table->name_, std::strlen(table->name_));
    for (int i = 0; i < 4; ++i) bytes[10 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(table->value_) >> (8 * i));
    DWORD written = 0;
    return WriteFile(file, bytes, sizeof bytes, &written, nullptr) && written == sizeof bytes;
}
inline EngineObject* FakeRead(HANDLE file) {
    std::uint8_t bytes[14];
    DWORD got = 0;
    if (!ReadFile(file, bytes, sizeof bytes, &got, nullptr) || got != sizeof bytes) return nullptr;
    char name[11] = {};
    std::memcpy(name, bytes, 10);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[10 + i]) << (8 * i);
    return new FakeSavedTable(name, static_cast<std::int32_t>(v));
}
inline const SavedGameFormat kFakeFormat = {FakeName, FakeWrite, FakeRead};

}  // namespace rostertest
