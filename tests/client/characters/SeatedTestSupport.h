// The seated characters' fixture: the client's objects over a pack of character records, views
// and lines written for the tests, a scripted Random, and a counting caller.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/characters/SeatedCharacter.h"
#include "client/characters/SpeechTables.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientGameManager.h"
#include "engine/objects/AnimatedView.h"
#include "engine/settings/GameClock.h"
#include "platform/mmsystem.h"
#include "tests/client/objects/ClientObjectTestSupport.h"
#include "engine/settings/Random.h"
#include "tools/packmaker/lib/SoundFormats.h"

namespace seatedtest {

using packmaker::Bytes;

// The speech bases of the test characters.
constexpr std::int32_t kBase0 = 2000;  // kind 0
constexpr std::int32_t kBase5 = 3000;  // kind 5 (a rival of 0)
constexpr std::int32_t kBase8 = 4000;  // kind 8 (a friend of 0)

struct SetSpec {
    std::int32_t body = 0, mouth = 0, mx = 0, my = 0, idleMouth = 0;
    std::int32_t fidgets[10] = {};
};

struct RecordSpec {
    SetSpec sets[3];  // view sets 0, 4, 1 in record order
    std::int32_t speech = 0, fidgetBase = 0, fidgetCount1 = 0, idle = 0, face = 0, fidgetCount = 0;
    std::int32_t groups[10] = {};
    std::string name;
    int statedLength = -1;
};

// A "PLYR" record, field by field.
inline Bytes Record(const RecordSpec& r) {
    Bytes b(221, 0);
    auto put = [&b](std::size_t at, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    };
    for (int s = 0; s < 3; ++s) {
        put(16 * static_cast<std::size_t>(s), r.sets[s].body);
        put(16 * static_cast<std::size_t>(s) + 4, r.sets[s].mouth);
        put(16 * static_cast<std::size_t>(s) + 8, r.sets[s].mx);
        put(16 * static_cast<std::size_t>(s) + 12, r.sets[s].my);
        put(72 + 4 * static_cast<std::size_t>(s), r.sets[s].idleMouth);
    }
    put(48, r.speech);
    put(52, r.fidgetBase);
    put(56, r.fidgetCount1);
    put(68, r.idle);
    put(92, r.face);
    put(96, r.fidgetCount);
    for (int i = 0; i < 10; ++i) {
        put(100 + 4 * static_cast<std::size_t>(i), r.sets[0].fidgets[i]);
        put(140 + 4 * static_cast<std::size_t>(i), r.sets[1].fidgets[i]);
        put(180 + 4 * static_cast<std::size_t>(i), r.groups[i]);
    }
    b[220] = static_cast<std::uint8_t>(r.statedLength < 0 ? r.name.size() : static_cast<std::size_t>(r.statedLength));
    b.insert(b.end(), r.name.begin(), r.name.end());
    return b;
}

inline Bytes FaceRecord() {
    Bytes b(48, 0);
    const std::int32_t values[3][3] = {{530, 3, 4}, {531, 5, 6}, {532, 7, 8}};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 4; ++i)
                b[4 + 16 * static_cast<std::size_t>(s) + 4 * static_cast<std::size_t>(k) + static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(static_cast<std::uint32_t>(values[s][k]) >> (8 * i));
    return b;
}

// n phrases of one sound, each 6 ticks long.
inline Bytes Lines(int n) {
    std::vector<packmaker::SyncPhraseSpec> phrases;
    for (int i = 0; i < n; ++i) phrases.push_back({1001, 0, {{1, 3}, {2, 3}}});
    return packmaker::EncodeSync(phrases);
}

// Kind 0 "Mara": three view sets, a face, idle phrases and fidgets, and lines for the situations
// the tests use. Kind 1 "Otto" has the mouth 1041. Kind 2's record is short; kind 3 states a name
// longer than its bytes. Kinds 5 and 8 answer kind 0. Id 13 is the human.
inline void AddSeatedResources(packmaker::PackWriter& pack) {
    RecordSpec mara;
    mara.sets[0] = {500, 502, 10, 20, 503, {600, 601}};
    mara.sets[1] = {510, 512, 11, 21, 513, {610, 611}};
    mara.sets[2] = {520, 522, 12, 22, 523, {}};
    mara.speech = kBase0;
    mara.fidgetBase = 620;
    mara.fidgetCount1 = 2;
    mara.idle = 800;
    mara.face = 50;
    mara.fidgetCount = 2;
    mara.groups[0] = 700;
    mara.groups[1] = 701;
    mara.name = "Mara";
    pack.Add("PLYR", 1, Record(mara));
    pack.Add("PLYR", 50, FaceRecord());
    RecordSpec otto;
    otto.sets[0] = {540, 1041, 1, 1, 0, {}};
    otto.speech = kBase0;
    otto.name = "Otto";
    pack.Add("PLYR", 2, Record(otto));
    Bytes shortRecord = Record(otto);
    shortRecord.resize(100);
    pack.Add("PLYR", 3, shortRecord);
    RecordSpec rick = otto;
    rick.name = "Rick";
    rick.statedLength = 200;
    pack.Add("PLYR", 4, Record(rick));
    for (auto [id, base, name] : {std::tuple{6, kBase5, "Vera"}, std::tuple{9, kBase8, "Hugo"}}) {
        RecordSpec r;
        r.sets[0] = {540, 502, 0, 0, 0, {}};
        r.speech = base;
        r.name = name;
        pack.Add("PLYR", static_cast<std::uint16_t>(id), Record(r));
    }
    // Kind 7: the gesture figure (body 1047) speaking from group 10000 on.
    RecordSpec gesturer;
    gesturer.sets[0] = {1047, 502, 0, 0, 0, {}};
    gesturer.speech = 10000;
    gesturer.name = "Gus";
    pack.Add("PLYR", 8, Record(gesturer));
    pack.Add("TEX ", 1047, objtest::CelPicture(80, 84, 3));
    pack.Add("TEX ", 1068, objtest::CelPicture(80, 84, 4));
    pack.Add("TEX ", 1043, objtest::CelPicture(80, 84, 22));
    pack.Add("SYNC", static_cast<std::uint16_t>(10000 + client::SituationGroupOffset(230)), Lines(1));
    RecordSpec human;
    human.sets[0] = {550, 0, 0, 0, 0, {}};
    human.idle = 800;
    human.fidgetCount = 2;
    human.name = "Human";
    pack.Add("PLYR", 13, Record(human));
    for (int id : {500, 510, 520, 540, 550, 1440, 600, 601, 610, 611, 620, 621})
        pack.Add("TEX ", static_cast<std::uint16_t>(id), objtest::CelPicture(80, 84, 3));
    for (int id : {502, 503, 512, 513, 522, 523, 1041, 1441, 530, 531, 532})
        pack.Add("TEX ", static_cast<std::uint16_t>(id), objtest::CelPicture(16, 10, 5));
    for (int id : {25201, 25202, 25203, 1428, 27657, 1038, 25211, 2385})
        pack.Add("TEX ", static_cast<std::uint16_t>(id), objtest::CelPicture(100, 20, 1));
    pack.Add("SYNC", 800, Lines(1));
    pack.Add("SYNC", 700, Lines(1));
    pack.Add("SYNC", 701, Lines(1));
    auto lines = [&pack](std::int32_t base, std::int32_t situation, int n) {
        pack.Add("SYNC", static_cast<std::uint16_t>(base + client::SituationGroupOffset(situation)), Lines(n));
    };
    // Kind 0: 233 has no lines of its own (its generic 207 has).
    for (auto [situation, n] : {std::pair{228, 3}, {229, 1}, {230, 8}, {207, 2}, {225, 1}, {226, 1}, {12, 1}, {13, 1},
                                {17, 1}, {208, 1}, {16, 1}, {0, 1}, {4, 1}, {5, 1}, {9, 1}, {236, 1}, {10, 1}})
        lines(kBase0, situation, n);
    for (std::int32_t base : {kBase5, kBase8})
        for (auto situation : {2, 3, 7, 8, 16, 226}) lines(base, situation, 1);
    packmaker::Pcm tone(2205);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 25) % 2 ? 0x2000 : -0x2000;
    pack.Add("WAVE", 1001, packmaker::EncodeWave(tone, 22050));
}

// A caller that counts its cues and tells when it is deleted.
class Caller : public Script {
public:
    explicit Caller(int* deleted = nullptr) : deleted_(deleted) {}
    ~Caller() override {
        if (deleted_) *deleted_ = 1;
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

// Random for the tests: each draw takes the next scripted number; once the script is used up
// the draws count round (0, 1, 2, ... modulo n), so that a draw repeated until it changes ends.
class SeatedRandom {
public:
    SeatedRandom() { SetRandomHookForTesting(&Draw); }
    ~SeatedRandom() { SetRandomHookForTesting(nullptr); }
    SeatedRandom(const SeatedRandom&) = delete;
    SeatedRandom& operator=(const SeatedRandom&) = delete;

    void Script(std::vector<std::int32_t> script) { State() = {std::move(script), 0, {}, 0}; }
    // The n of every draw since the last script.
    const std::vector<std::int32_t>& Asked() const { return State().asked; }

private:
    struct Data {
        std::vector<std::int32_t> script;
        std::size_t next;
        std::vector<std::int32_t> asked;
        std::uint32_t round;
    };
    static Data& State() {
        static Data data;
        return data;
    }
    static std::int32_t Draw(std::int32_t n) {
        Data& d = State();
        if (d.asked.size() < 100000) d.asked.push_back(n);
        if (d.next < d.script.size()) return d.script[d.next++];
        return n > 0 ? static_cast<std::int32_t>(d.round++ % static_cast<std::uint32_t>(n)) : 0;
    }
};

// The client's objects and game manager over the characters' pack; the room is a card room
// (10) unless a test enters another.
class SeatedFixture : public clienttest::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        app_.UseClock();
        // The client's manager in place of the engine's, with a room of its own.
        manager_.reset();
        client_ = new looptest::DrivenManager<ClientGameManager>;
        Stamp();
        room_ = new CardGameRoom;
        client_->Install(room_);
        panel_ = room_->GetRoomPanel();
        client_->SetCurrentRoomNumber(10);
        Record().SetText(UserRecord::kName, UserRecord::kNameSize, "Alice");
        Record().SetByte(UserRecord::kShadow, 3);
    }
    void TearDown() override {
        delete client_;
        client_ = nullptr;
        ClientFixture::TearDown();
    }
    void AddResources(packmaker::PackWriter& pack) override {
        ClientFixture::AddResources(pack);
        AddSeatedResources(pack);
    }
    UserRecord& Record() { return client_->GetUserRecord(); }
    void SetTalkativeness(std::int32_t t) { Record().SetInt32(UserRecord::kTalkativeness, t); }
    void SetSpeechOn(bool on) { Record().SetInt32(UserRecord::kSpeechOn, on ? 1 : 0); }
    void EnterRoomNumber(std::int32_t room) { client_->SetCurrentRoomNumber(room); }
    std::int32_t Tick() const { return client_->GetTick(); }
    // The manager's tick from the platform's clock (virtual in the tests), which the speech
    // queues read too.
    void Stamp() { client_->SetTick(GameClock::TicksFromMs(timeGetTime())); }
    // One pass a tick later.
    void Pass() {
        Sleep(17);
        Stamp();
        room_->Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i) Pass();
    }

    looptest::DrivenManager<ClientGameManager>* client_ = nullptr;
    SeatedRandom random_;
};

}  // namespace seatedtest
