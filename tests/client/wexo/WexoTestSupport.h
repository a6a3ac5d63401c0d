// The session's fixture: the fake gaming libraries loaded by name from a folder of the test
// build, a game manager whose tick the test moves, the client's boxes answered and recorded, the
// developer log captured, and a game handler whose answers the test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/wexo/WEXO.h"
#include "client/wexo/WexoChatWindow.h"
#include "client/wexo/WexoGameHandler.h"
#include "client/wexo/WexoServices.h"
#include "client/wexo/ZarnWEXO.h"
#include "engine/core/DebugTrace.h"
#include "tests/engine/game/LoopTestSupport.h"
#include "tests/fakes/gaming/FakeGaming.h"

namespace wexotest {

// The texts are copied into strings, so a record stays valid after the caller's buffers are gone.
struct BoxCall {
    std::string text, caption;
    UINT flags;
};

// These three are shared by every test that includes this header. SetUp resets them, and inline
// makes them one object across all source files, so the hooks and the tests see the same data.
inline std::vector<BoxCall> g_boxes;
inline int g_boxAnswer = IDYES;
inline std::string g_trace;

// Stands in for the real box: no window opens, and the caller at once gets the answer the test has
// chosen.
inline int RecordBox(HWND, const char* text, const char* caption, UINT flags) {
    g_boxes.push_back({text, caption, flags});
    return g_boxAnswer;
}
// Pieces are joined without a separator, so a test can search for text that was traced in several
// calls.
inline void RecordTrace(const char* text) { g_trace += text; }

inline std::string Bytes(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

// The manager of a test: the tick and the room number are the test's.
class Manager : public looptest::DrivenManager<GameManager> {
public:
    void SetRoom(std::int32_t room) { currentRoom_ = room; }
};

// Turns each call into one line that begins with the sender, such as "1 hi" or "1 sound 7", so the
// order of text and sound lines can be compared in one list.
struct Chat : WexoChatWindow {
    void AddLine(std::int32_t sender, const char* text) override { lines.push_back(std::to_string(sender) + " " + text); }
    void AddSoundLine(std::int32_t sender, std::int32_t id) override {
        lines.push_back(std::to_string(sender) + " sound " + std::to_string(id));
    }
    std::vector<std::string> lines;
};

// The main program's session, with a game that records the kinds it is handed.
class MainSession : public ZarnWEXO {
public:
    MainSession() : ZarnWEXO("KelvoPoker", " -startNetPoker") {}
    // Keeps the kind and not the pointer, so nothing here depends on how long the message lives.
    void HandleMessage(WEXOMessage* message) override { kinds.push_back(message->kind); }
    std::vector<int> kinds;
};

// Records what the session calls; answers as its fields say. Nodes are 16 bytes.
class Handler : public WexoGameHandler {
public:
    std::int32_t IsActive() override { return active; }
    std::int32_t IsReadyForMessages() override { return ready; }
    std::int32_t Reserved3() override { return 0; }
    std::int32_t WantsPeriodicCheck() override { return periodic; }
    // With giveNodes off it returns null, which lets a test play a handler that has no node to
    // give. The parentheses after the array zero its 16 bytes. liveNodes rises here and falls in
    // FreeStateNode, so it is back at zero once every node has been returned.
    void* NewStateNode() override {
        if (!giveNodes) return nullptr;
        ++liveNodes;
        return new std::uint8_t[16]();
    }
    void FreeStateNode(void* node) override {
        --liveNodes;
        delete[] static_cast<std::uint8_t*>(node);
    }
    // Must equal the length allocated in NewStateNode, or a caller trusting this size would run
    // past the node.
    std::uint16_t GetStateNodeSize() override { return 16; }
    std::int32_t Reserved8() override { return 0; }
    std::int32_t Reserved9() override { return 0; }
    std::int32_t Reserved10() override { return 0; }
    std::int32_t ResolveSameState(void*, void*) override { return resolve; }
    std::int32_t Reserved12() override { return 0; }
    std::int32_t Reserved13() override { return 0; }
    // Notes the offer before answering, so offers that are turned down are listed too.
    std::int32_t OfferMessage(WEXOMessage* message) override {
        calls.push_back("offer " + std::to_string(message->kind));
        return takeOffers;
    }
    void OnPlayersRefreshed() override { calls.push_back("refreshed"); }
    // Counted apart instead of being listed in calls, so that asking does not disturb the
    // comparisons of call order.
    std::int32_t IsWaiting() override {
        ++waitingAsked;
        return waiting;
    }
    void OnGameMessage1(std::int32_t sender, WEXOMessage*) override {
        calls.push_back("message1 " + std::to_string(sender));
        // Runs the test's function while the session is still inside its call to the handler, to
        // try what happens when something changes midway. Being a plain function pointer, it takes
        // only lambdas without captures.
        if (duringMessage1) duringMessage1();
    }
    void AddPlayer(std::int32_t slot) override { calls.push_back("add " + std::to_string(slot)); }
    void OnGameMessage2(std::int32_t sender, WEXOMessage*) override { calls.push_back("message2 " + std::to_string(sender)); }
    std::int32_t RemovePlayer(std::int32_t slot) override {
        calls.push_back("remove " + std::to_string(slot));
        return keepOnRemove;
    }
    void OnGameMessage3(std::int32_t sender, WEXOMessage*) override { calls.push_back("message3 " + std::to_string(sender)); }
    void ProcessREADGAMESTATE(std::int32_t sender, const std::uint8_t*, std::int32_t length) override {
        calls.push_back("readgamestate " + std::to_string(sender) + " " + std::to_string(length));
    }
    void OnClose() override {
        calls.push_back("close");
        // The counter belongs to the test, so it can still be read when the handler itself is
        // gone.
        if (closed) ++*closed;
    }

    // The defaults describe a willing handler: active, ready, not waiting, and leaving offered
    // messages to the session.
    std::int32_t active = 1, ready = 1, periodic = 0, waiting = 0, resolve = 1, takeOffers = 0, keepOnRemove = 0;
    bool giveNodes = true;
    int liveNodes = 0;
    int waitingAsked = 0;
    int* closed = nullptr;
    void (*duringMessage1)() = nullptr;
    std::vector<std::string> calls;
};

class WexoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake is shared by all tests, so frames, seats and statuses left by the previous one
        // are cleared before anything else.
        FakeGaming().Reset();
        UseLibraries("full");
        g_boxes.clear();
        g_boxAnswer = IDYES;
        g_trace.clear();
        SetGameMessageBox(RecordBox);
        SetDebugTraceSink(RecordTrace);
        manager_.SetTick(1000);
        manager_.SetRoom(10);
    }
    void TearDown() override {
        // Both hooks are taken out again so that later tests do not write into these records.
        SetGameMessageBox(nullptr);
        SetDebugTraceSink(nullptr);
        ::unsetenv("PLATFORM_LIBRARY_DIR");
        MSG m;
        // Commands a test posted but did not read are discarded here. Otherwise the next call of
        // PostedCommands, in another test, would return them.
        while (PeekMessageA(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
        }
    }
    static void UseLibraries(const std::string& folder) {
        ::setenv("PLATFORM_LIBRARY_DIR", (std::string(ZARN_FAKE_GAMING_DIR) + "/" + folder).c_str(), 1);
    }
    // A connected client session of slot own among the named players, with a handler.
    WEXO* Client(std::vector<const char*> names = {"Alice", "Bob", "Carol"}, int own = 0) {
        // The place in the list is the slot number, so with the default names Alice is 0, Bob 1
        // and Carol 2.
        for (std::size_t i = 0; i < names.size(); ++i) FakeGaming().Seat(static_cast<int>(i), names[i]);
        FakeGaming().own = own;
        FakeGaming().connectStatus = 1;
        WEXO* session = new WEXO("KelvoPoker2", "-relogin");
        handler_ = new Handler;
        session->SetGameHandler(handler_);
        // The handler is set before this refresh, so it hears of the players. Its list is then
        // cleared, and a test starts with an empty record.
        session->RefreshPlayers();
        handler_->calls.clear();
        return session;
    }
    // Moves the tick past the receive gate and polls.
    void Pass(NetworkSession* session) {
        manager_.SetTick(manager_.GetTick() + 7);
        session->Poll();
    }
    // The menu commands posted since the last call.
    static std::vector<WPARAM> PostedCommands() {
        std::vector<WPARAM> commands;
        MSG m;
        while (PeekMessageA(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE)) commands.push_back(m.wParam);
        return commands;
    }
    static std::vector<std::uint8_t> Frame(int kind, const std::string& payload) {
        // Uses a fake state of its own, so the bytes come out as Push would build them while the
        // shared fake's frames stay untouched.
        fakegaming::State s;
        s.Push(0, kind, payload);
        return s.frames.front().bytes;
    }
    static std::string Params(std::initializer_list<std::pair<const char*, std::string>> entries) {
        std::string text;
        // Names and values alternate with \x01 between them. The pairs A=1 and B=2 give A, 1, B, 2
        // with three separators and one zero at the end.
        for (const auto& [name, value] : entries) text += (text.empty() ? "" : "\x01") + std::string(name) + "\x01" + value;
        return text + std::string(1, '\0');
    }

    looptest::TestApplication app_;
    Manager manager_;
    // Null until Client has been called. Sessions of the main program are made without it.
    Handler* handler_ = nullptr;
};

}  // namespace wexotest
