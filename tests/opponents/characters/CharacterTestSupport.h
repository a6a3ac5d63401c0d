// The fixture of the character tests: the main program's game manager over settings in memory, a
// room with its panel, a scripted Random, and a characters' pack written into a scratch folder
// that the test process works in.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/EngineGlobals.h"
#include "engine/game/NetworkSession.h"
#include "engine/objects/AnimatedView.h"
#include "engine/script/Script.h"
#include "engine/settings/GameClock.h"
#include "platform/mmsystem.h"
#include "opponents/characters/TableCharacter.h"
#include "tests/engine/game/FakeNetworkSession.h"
#include "tests/engine/objects/ObjectTestSupport.h"
#include "tools/packmaker/lib/SoundFormats.h"

namespace chartest {

using characters::PortraitRecord;

using packmaker::Bytes;

using packmaker::Put16;

struct RecordSpec {
    std::uint16_t body = 500, mouth = 502, speech = 900, stride = 2;
    std::int16_t mx0 = 10, my0 = 20, mx1 = 30, my1 = 40;
    std::uint16_t fidget = 700, fidgets = 2, special = 0, specialFlag = 0, idle = 800;
    std::string name = "Kathryn";
    int statedLength = -1;  // -1: the name's length
};

// A "POPL" record, field by field.
inline Bytes Record(const RecordSpec& r) {
    Bytes b;
    for (std::uint32_t v : {std::uint32_t(r.body), std::uint32_t(r.mouth), std::uint32_t(r.speech), std::uint32_t(r.stride),
                            std::uint32_t(std::uint16_t(r.mx0)), std::uint32_t(std::uint16_t(r.my0)),
                            std::uint32_t(std::uint16_t(r.mx1)), std::uint32_t(std::uint16_t(r.my1)), std::uint32_t(r.fidget),
                            std::uint32_t(r.fidgets), std::uint32_t(r.special), std::uint32_t(r.specialFlag), std::uint32_t(r.idle)})
        Put16(b, v);
    b.push_back(static_cast<std::uint8_t>(r.statedLength < 0 ? r.name.size() : static_cast<std::size_t>(r.statedLength)));
    b.insert(b.end(), r.name.begin(), r.name.end());
    return b;
}

// A lip-sync group of phrases (sound id, resting cel, mouth steps of cel and ticks).
inline Bytes Sync(std::vector<packmaker::SyncPhraseSpec> phrases) { return packmaker::EncodeSync(phrases); }

// Records of the test pack: 1 full, 2 of 26 bytes, 3 of 27 bytes, 4 with a name length beyond the
// record, 5 without mouth, idle phrases or fidgets, 6 without a voice.
inline void AddCharacterPack(packmaker::PackWriter& pack) {
    pack.Add("POPL", 1, Record({}));
    Bytes shortRecord = Record({});
    shortRecord.resize(26);
    pack.Add("POPL", 2, shortRecord);
    RecordSpec empty;
    empty.name = "";
    pack.Add("POPL", 3, Record(empty));
    RecordSpec oversized;
    oversized.name = "Rick";
    oversized.statedLength = 200;
    pack.Add("POPL", 4, Record(oversized));
    RecordSpec plain;
    plain.mouth = 0;
    plain.idle = 0;
    plain.fidgets = 0;
    plain.name = "Bart";
    pack.Add("POPL", 5, Record(plain));
    RecordSpec mute;
    mute.speech = 0;
    mute.name = "Mute";
    pack.Add("POPL", 6, Record(mute));
    for (int id : {500, 501}) pack.Add("TEX ", static_cast<std::uint16_t>(id), objtest::CelPicture(80, 84, 3));
    for (int id : {502, 503}) pack.Add("TEX ", static_cast<std::uint16_t>(id), objtest::CelPicture(16, 10, 5));
    for (int id : {700, 701, 702, 703}) pack.Add("TEX ", static_cast<std::uint16_t>(id), objtest::CelPicture(80, 84, 4));
    for (int n = 0; n <= 60; ++n)
        pack.Add("SYNC", static_cast<std::uint16_t>(900 + 2 * n), Sync({{1001, 0, {{2, 3}, {4, 3}}}}));
    pack.Add("SYNC", 800, Sync({{0xFFFF, 0, {{1, 2}, {3, 2}}}}));
    pack.Add("SYNC", 700, Sync({{0xFFFF, 0, {{1, 10}, {2, 10}, {3, 10}}}}));
    pack.Add("SYNC", 702, Sync({{0xFFFF, 0, {{3, 10}, {1, 10}}}}));
    // Half a second of a tone.
    packmaker::Pcm tone(11025);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 25) % 2 ? 0x2000 : -0x2000;
    pack.Add("WAVE", 1001, packmaker::EncodeWave(tone, 22050));
}

// The scratch folder of this process below the system's temporary folder, made once and
// removed when the process ends, with the characters' pack in chars/. The process works in it.
inline std::filesystem::path& ScratchFolder() {
    static std::filesystem::path folder;
    return folder;
}
inline void EnterScratchFolder() {
    static const bool ready = [] {
        ScratchFolder() = std::filesystem::temp_directory_path() / ("zarn_characters_" + std::to_string(::getpid()));
        const std::filesystem::path& folder = ScratchFolder();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        packmaker::PackWriter pack;
        AddCharacterPack(pack);
        const bool written = pack.WriteFile((folder / "chars" / "pokrchar.prf").string(), packmaker::ByteOrder::Little);
        EXPECT_TRUE(written);
        return ::chdir(folder.c_str()) == 0;
    }();
    ASSERT_TRUE(ready);
}

// The application with a Random whose draws the test lays out (an empty list draws 0).
class ScriptedApp : public objtest::TestApp {
public:
    std::uint32_t DrawRandom(std::uint32_t n) override {
        asked.push_back(n);
        if (draws.empty()) return 0;
        const std::uint32_t value = draws.front();
        draws.pop_front();
        return value < n ? value : n - 1;
    }
    std::deque<std::uint32_t> draws;
    std::vector<std::uint32_t> asked;
};

// A hand script that counts its cues (each cue enters the next state).
class CountingScript : public Script {
public:
    explicit CountingScript(int* deletedFlag = nullptr) : deleted_(deletedFlag) {}
    ~CountingScript() override {
        if (deleted_) *deleted_ = 1;
    }
    // A cue is a step run now or a wake-up set.
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        ++cues;
    }
    void AdvanceAfter(std::int32_t ticks) override {
        Script::AdvanceAfter(ticks);
        ++cues;
        lastDelay = ticks;
    }
    int cues = 0;
    std::int32_t lastDelay = -1;

private:
    int* deleted_;
};

using looptest::FakeNetworkSession;

class CharacterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnterScratchFolder();
        g_helpFileMissing = false;
        g_lowMemory = false;
        g_soundSampleWidth = 16;
        window_.SetViewRect(RECT{0, 0, 640, 480});
        window_.SetClientRect(RECT{0, 0, 640, 480});
        window_.SetBackBuffer(new Picture(640, 480, 8));
        app_.SetWindow(&window_);
        app_.UseClock();
        library_ = new ResourceLibrary("no such folder\\no such pack");
        app_.SetLibrary(library_);
        app_.Memory().PutString("Attitude", "9");
        app_.Memory().PutString("CardSpeed", "0");
        manager_.emplace();
        Stamp();
        room_ = new Room;
        manager_->Install(room_);
    }
    void TearDown() override {
        manager_.reset();
        app_.SetLibrary(nullptr);
        delete library_;
        app_.SetWindow(nullptr);
        SetCurrentNetworkSession(nullptr);
        g_soundSampleWidth = 0;
    }
    void Stamp() { manager_->SetTick(GameClock::TicksFromMs(timeGetTime())); }
    std::int32_t Tick() const { return manager_->GetTick(); }
    // One main-loop pass one tick later: the room's scripts and updaters.
    void Pass() {
        Sleep(17);
        Stamp();
        room_->Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i) Pass();
    }
    void SetAttitude(int a) { manager_->SetAttitude(a); }
    void SetCardSpeed(int s) { manager_->SetCardSpeed(s); }

    ScriptedApp app_;
    MainWindow window_;
    ResourceLibrary* library_ = nullptr;
    std::optional<looptest::DrivenManager<PokerGameManager>> manager_;
    Room* room_ = nullptr;
};

}  // namespace chartest
