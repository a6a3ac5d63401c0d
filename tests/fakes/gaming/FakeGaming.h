// A scriptable stand-in for the gaming service's two libraries, for the session's tests: the
// test sets what the entries answer and reads what they were given. The fake libraries (loaded
// by name like the real ones) and the test share this one state.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace fakegaming {

struct Frame {
    int slot = 0;
    std::vector<std::uint8_t> bytes;
    // What Peek reports as the total and Recv as the bytes taken; -1: the frame's size.
    int peekTotal = -1;
    int recvTotal = -1;
};

struct State {
    // KVTValidate
    int validateResult = 1;
    int validateCalls = 0;
    std::string gameName, folder, relaunch;
    HWND window = nullptr;
    void (*duringValidate)() = nullptr;

    // The network library
    int initializeResult = 1;
    std::string block;
    int a = 0, b = 0;
    int closeCalls = 0;
    int gameCloseCalls = 0;
    int own = 0;
    int playerCount = 0;
    std::string names[8];  // a slot is taken when its name is not empty
    int connectStatus = 0;
    int newIndex = -1;
    int wasRunning = 0;
    int playerStatus[8] = {};
    // Check says a frame waits although none can be peeked (a library that misreports).
    bool checkAlwaysWaiting = false;
    std::deque<Frame> frames;
    int sendResult = 1;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<int> activated;
    std::vector<int> statusChecks;
    std::string gameOption;

    void Reset() { *this = State{}; }
    // Queues a frame from a slot: payload length, kind, payload.
    void Push(int slot, int kind, const std::string& payload) {
        Frame f;
        f.slot = slot;
        const std::uint32_t n = static_cast<std::uint32_t>(payload.size());
        f.bytes = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
                   static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(kind)};
        f.bytes.insert(f.bytes.end(), payload.begin(), payload.end());
        frames.push_back(f);
    }
    void Seat(int slot, const char* name) {
        names[slot] = name;
        playerCount = 0;
        for (const std::string& n : names) playerCount += n.empty() ? 0 : 1;
    }
};

}  // namespace fakegaming

// The one state, in a library of its own that the fakes and the tests link.
__attribute__((visibility("default"))) fakegaming::State& FakeGaming();
