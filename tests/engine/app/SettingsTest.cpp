/*
 * Checks the settings stores in two layers. MemoryStore replaces only the text storage, so the
 * integer conversion of the base class is tested without a file; the later tests write real ini
 * files in the current folder and read them back both through the store and as raw bytes. Debug
 * traces are collected in a global list to count the reports of a failed write.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/DebugTrace.h"
#include "engine/settings/IniSettingsStore.h"

namespace {

// Settings in memory, to pin the integer conversion independently of any file.
struct MemoryStore : SettingsStore {
    MemoryStore() : SettingsStore("mem", "Settings") {}
    std::map<std::string, std::string> values;
    std::int32_t GetString(const char* key, const char* def, char* buffer, std::int32_t size) override {
        auto it = values.find(key);
        std::string text = it == values.end() ? def : it->second;
        // One place of the buffer is kept for the terminator, so size must be at least 1; the
        // returned length is that of the cut text.
        text = text.substr(0, static_cast<std::size_t>(size - 1));
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text.c_str());
        return static_cast<std::int32_t>(text.size());
    }
    void PutString(const char* key, const char* text) override { values[key] = text; }
};

TEST(SettingsStore, IntegersAreDecimalTextWithLeadingDigits) {
    MemoryStore store;
    struct Case {
        const char* text;
        std::int32_t value;
    } cases[] = {{"42", 42}, {"12ab", 12}, {"abc", 0}, {"", 0}, {"-7", -7}, {" 9", 9},
                 // Beyond the 32-bit range: the nearest end, never a wrapped value.
                 {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"4294967305", 2147483647},
                 {"9999999999999999999999999999999", 2147483647}, {"-2147483648", INT32_MIN},
                 {"-2147483649", INT32_MIN}, {"-99999999999999999999999", INT32_MIN}};
    for (const Case& c : cases) {
        store.values["Key"] = c.text;
        // The default 5 differs from every expected value, so "abc" and "" show that a key that is
        // present but has no digits gives 0, not the default.
        EXPECT_EQ(store.GetInt("Key", 5), c.value) << '"' << c.text << '"';
    }
    store.values["Room"] = std::string(1 << 20, '9');  // a 1 MB value
    EXPECT_EQ(store.GetInt("Room", 9002), 2147483647);
    EXPECT_EQ(store.GetInt("Missing", 9008), 9008);
    EXPECT_EQ(store.GetInt("Missing", -3), -3);
    store.PutInt("Written", -120);
    EXPECT_EQ(store.values["Written"], "-120");
}

TEST(SettingsStore, NamesAreCopiedAndCutAt254Characters) {
    const std::string longName(400, 'x');
    IniSettingsStore store(longName.c_str(), "Settings");
    EXPECT_EQ(std::string(store.FileName()), std::string(254, 'x'));
    EXPECT_STREQ(store.Section(), "Settings");
}

TEST(IniSettingsStore, RoundTripsThroughTheFile) {
    // The process id in the name keeps test runs going on at the same time off each other's file.
    const std::string name = "settings_" + std::to_string(::getpid()) + ".ini";
    const std::string path = ".\\" + name;
    std::remove(name.c_str());
    {
        IniSettingsStore store(path.c_str(), "Settings");
        char buffer[64];
        // The file does not exist yet: the default is copied into the buffer and its length, 3, is
        // returned.
        EXPECT_EQ(store.GetString("Gamma", "1.1", buffer, sizeof buffer), 3);
        EXPECT_STREQ(buffer, "1.1");
        store.PutString("Gamma", "1.4");
        store.PutInt("CD Drive", 'e');
        // Both stores write the same key to the same file; the section alone keeps 1.4 and 2.0
        // apart.
        IniSettingsStore other(path.c_str(), "Other");
        other.PutString("Gamma", "2.0");
        EXPECT_EQ(store.GetString("Gamma", "1.1", buffer, sizeof buffer), 3);
        EXPECT_STREQ(buffer, "1.4");
        EXPECT_EQ(store.GetInt("CD Drive", 0), 101);
        // A short buffer gets what fits.
        char tiny[3];
        store.GetString("Gamma", "", tiny, sizeof tiny);
        EXPECT_STREQ(tiny, "1.");
    }
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Settings]"), std::string::npos);
    EXPECT_NE(text.str().find("CD Drive=101"), std::string::npos);
    std::remove(name.c_str());
}

std::vector<std::string> g_traces;
void KeepTrace(const char* text) { g_traces.emplace_back(text); }

TEST(IniSettingsStore, AReadOnlyFileKeepsItsBytesAndIsReportedOnce) {
    const std::string name = "readonly_" + std::to_string(::getpid()) + ".ini";
    const std::string path = ".\\" + name;
    const std::string bytes = "[Settings]\r\nRoom=9026\r\nCardSpeed=5\r\n";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the mode changes. Binary mode keeps the \r\n pairs exact for the comparison below.
    std::ofstream(name, std::ios::binary) << bytes;
    ::chmod(name.c_str(), 0444);
    g_traces.clear();
    SetDebugTraceSink(KeepTrace);
    {
        IniSettingsStore store(path.c_str(), "Settings");
        store.PutInt("CardSpeed", 2);
        store.PutString("Sex", "1");
        EXPECT_EQ(store.GetInt("Room", 9002), 9026);  // what is stored still reads
    }
    SetDebugTraceSink(nullptr);
    // Two writes failed above, but one trace is expected. The assertion also guards the access to
    // g_traces[0].
    ASSERT_EQ(g_traces.size(), 1u);
    EXPECT_NE(g_traces[0].find(name), std::string::npos) << g_traces[0];
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), bytes);
    ::chmod(name.c_str(), 0644);
    std::remove(name.c_str());
}

}  // namespace
