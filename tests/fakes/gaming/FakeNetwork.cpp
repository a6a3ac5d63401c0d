// The fake "MarbekNW.DLL". FAKE_ENTRIES limits it to the first 17 or 19 entries; FAKE_SHORT
// leaves out a required one.
#include <algorithm>
#include <cstring>

#include "platform/gaming.h"
#include "tests/fakes/gaming/FakeGaming.h"

#ifndef FAKE_ENTRIES
// By default all 22 entries are built. Below 19 the two chat entries drop out, and below 22 the
// last three.
#define FAKE_ENTRIES 22
#endif

namespace {
// Finds the slot's oldest frame, as Push appends at the end; null when the slot has none. The
// pointer holds only until the queue changes.
fakegaming::Frame* NextFrom(int slot) {
    for (fakegaming::Frame& f : FakeGaming().frames)
        if (f.slot == slot) return &f;
    return nullptr;
}
// A scripted total of 0 counts too; only a negative one falls back to the real size.
int PeekTotal(const fakegaming::Frame& f) { return f.peekTotal >= 0 ? f.peekTotal : static_cast<int>(f.bytes.size()); }
}  // namespace

GAMING_API int InitializeDLL(const char* block, int a, int b) {
    fakegaming::State& s = FakeGaming();
    // The length limit keeps the read inside a block that has no terminator; otherwise the text
    // ends at the first zero byte.
    s.block.assign(block, strnlen(block, GAMING_BLOCK_SIZE));
    s.a = a;
    s.b = b;
    return s.initializeResult;
}
GAMING_API int CloseDLL() { return ++FakeGaming().closeCalls, 1; }
GAMING_API int SendTCPMessage(const void* frame, std::uint16_t length) {
    const auto* p = static_cast<const std::uint8_t*>(frame);
    // Keeps a copy, so the caller may reuse its buffer, and records the frame even when sendResult
    // reports a failure.
    FakeGaming().sent.emplace_back(p, p + length);
    return FakeGaming().sendResult;
}
GAMING_API int CheckForAnyTCPMessage() {
    const fakegaming::State& s = FakeGaming();
    // Here 0 means that a frame waits and 1 that none does.
    return (s.checkAlwaysWaiting || !s.frames.empty()) ? 0 : 1;
}
GAMING_API int PeekForTCPMessage(void* buffer, int size, int slot) {
    // A slot out of range or the player's own gives -2, a valid slot with nothing queued -1.
    if (slot < 0 || slot > 7 || slot == FakeGaming().own) return -2;
    const fakegaming::Frame* f = NextFrom(slot);
    if (!f) return -1;
    // Copies at most size bytes but returns the total: peeking 5 bytes of a 20-byte frame fills 5
    // and returns 20. The frame stays queued.
    std::memcpy(buffer, f->bytes.data(), std::min<std::size_t>(static_cast<std::size_t>(size), f->bytes.size()));
    return PeekTotal(*f);
}
GAMING_API int RecvTCPMessage(void* buffer, std::uint16_t length, int slot) {
    fakegaming::State& s = FakeGaming();
    for (auto it = s.frames.begin(); it != s.frames.end(); ++it) {
        if (it->slot != slot) continue;
        const std::size_t n = std::min<std::size_t>(length, it->bytes.size());
        std::memcpy(buffer, it->bytes.data(), n);
        // Worked out before the erase, which ends the life of the frame that the iterator points
        // to.
        const int taken = it->recvTotal >= 0 ? it->recvTotal : static_cast<int>(n);
        // Takes the whole frame away even if length was shorter: reading 5 bytes of 20 loses the
        // other 15.
        s.frames.erase(it);
        return taken;
    }
    return 0;
}
GAMING_API int GetNumberOfPlayers(char*) { return FakeGaming().playerCount; }
GAMING_API int GetMyPlayerNumber() { return FakeGaming().own; }
GAMING_API int GetPlayerXName(char* name, int slot) {
    // Set before the slot is checked, so a bad slot still leaves an empty string.
    name[0] = '\0';
    if (slot < 0 || slot > 7) return 0;
    // A name of 64 characters or more comes without its end, as a careless library would write it.
    const std::string& n = FakeGaming().names[slot];
    std::memcpy(name, n.data(), std::min<std::size_t>(n.size(), 64));
    if (n.size() < 64) name[n.size()] = '\0';
    return n.empty() ? 0 : 1;
}
GAMING_API int CheckGameConnectStatus() { return FakeGaming().connectStatus; }
GAMING_API int GameClose() { return ++FakeGaming().gameCloseCalls, 1; }
GAMING_API int GetGameOption(const char*, char* value) {
    // The caller's buffer must have room for 256 bytes; longer text is cut and still terminated.
    std::snprintf(value, 256, "%s", FakeGaming().gameOption.c_str());
    return FakeGaming().gameOption.empty() ? 0 : 1;
}
GAMING_API int CheckPlayerConnectStatus(int slot) {
    // Recorded before the range check, so the test also sees questions about invalid slots.
    FakeGaming().statusChecks.push_back(slot);
    return slot >= 0 && slot < 8 ? FakeGaming().playerStatus[slot] : -2;
}
GAMING_API int ActivateNewPlayerX(int slot) { return FakeGaming().activated.push_back(slot), 1; }
GAMING_API int GetNewPlayersIndex() { return FakeGaming().newIndex; }
#ifndef FAKE_SHORT
GAMING_API int WasGameRunning() { return FakeGaming().wasRunning; }
#endif
GAMING_API int SetGameState(int, int) { return 1; }
#if FAKE_ENTRIES >= 19
// Accepts the callback and drops it, so no chat is ever reported.
GAMING_API int TellMeChatMessReceived(int, GamingChatCallback, int, int) { return 1; }
GAMING_API int TellMeSpecialChatReceived(int, GamingChatCallback, int, int) { return 1; }
#endif
#if FAKE_ENTRIES >= 22
GAMING_API int SetGameServerBufferData(const void*, int, int) { return 1; }
GAMING_API int GetGameServerBufferData(void*, int, int) { return 1; }
GAMING_API HWND GetGatheringPlaceHwnd() { return nullptr; }
#endif
