// The client game fixture: a test application with settings in memory, the client's game
// manager driven by the test, and a scratch folder as the current folder for the user files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/app/ClientProgramInfo.h"
#include "client/game/ClientGameManager.h"
#include "client/game/UserRecord.h"
#include "engine/app/ProgramInfo.h"
#include "engine/game/NetworkSession.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/platform/PlatformTestSupport.h"

namespace clientgametest {

class FakeSession : public NetworkSession {
public:
    void Poll() override {}
    void SendMessage(std::int32_t, const void*, std::int32_t) override {}
    void AddIntParameter(const char*, std::int32_t) override {}
    void SendParameters(std::int32_t) override {}
};

// A record of that name written whole (or cut to `size` bytes) to the file.
inline void WriteRecordFile(const std::string& path, const char* name, std::size_t size = kUserRecordSize) {
    UserRecord record;
    ClientGameManager::MakeUserRecord(record);
    record.SetText(UserRecord::kName, UserRecord::kNameSize, name);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(record.Bytes()), static_cast<std::streamsize>(size));
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ClientGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramInfo(VelkinProgramInfo());
        // The log stays where it is while the test works in its own folder.
        if (const char* log = std::getenv("PLATFORM_LOG"))
            ::setenv("PLATFORM_LOG", std::filesystem::absolute(log).string().c_str(), 1);
        folder_ = platformtest::MakeTempFolder("client_game");
        platformtest::RemoveAtExit(folder_);
        oldFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        app_ = new looptest::TestApplication;
    }
    void TearDown() override {
        delete manager_;
        manager_ = nullptr;
        delete app_;
        SetCurrentNetworkSession(nullptr);
        SetLastLeaveCommand(0);
        ClientGameManager::ClearAutoReturnRoom();
        std::filesystem::current_path(oldFolder_);
        SetProgramInfo(ZarnProgramInfo());
    }
    // The manager made after the test has put its settings in place.
    looptest::DrivenManager<ClientGameManager>& Manager() {
        if (!manager_) manager_ = new looptest::DrivenManager<ClientGameManager>;
        return *manager_;
    }

    std::string folder_;
    std::filesystem::path oldFolder_;
    looptest::TestApplication* app_ = nullptr;
    looptest::DrivenManager<ClientGameManager>* manager_ = nullptr;
};

}  // namespace clientgametest

namespace clientgametest {

// The client's boxes answered by the test and recorded as "caption|text".
inline std::vector<std::string> g_boxes;
inline int g_answer = IDYES;
inline int AnswerBox(HWND, const char* text, const char* caption, UINT) {
    g_boxes.push_back(std::string(caption) + "|" + text);
    return g_answer;
}

// A session that counts its deletion.
class CountedSession : public FakeSession {
public:
    explicit CountedSession(int* deleted) : deleted_(deleted) {}
    ~CountedSession() override {
        ++*deleted_;
        if (CurrentNetworkSession() == this) SetCurrentNetworkSession(nullptr);
    }

private:
    int* deleted_;
};

}  // namespace clientgametest
