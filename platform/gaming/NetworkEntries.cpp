// The network library's entries (libmarbeknw.so): one client per process, made by InitializeDLL.
#include "platform/gaming.h"
#include "platform/gaming/NetworkClient.h"

namespace {

// Forwards the exported C calls to one heap-allocated client and answers with fixed values while
// there is none. The client lives from a successful InitializeDLL until CloseDLL or unload. The
// chat callbacks are kept apart from it, so a registration outlasts one client and is handed to
// the next. These pointers have no lock, so the entries rely on being called from one thread.
gaming::NetworkClient* client = nullptr;
GamingChatCallback chatCallback = nullptr;
GamingChatCallback specialCallback = nullptr;

gaming::NetworkClient* Client() { return client; }

// The library may be unloaded without CloseDLL: the presence thread must not outlive it.
__attribute__((destructor)) void Unload() {
    // After CloseDLL the pointer is null and this delete does nothing.
    delete client;
    client = nullptr;
}

}  // namespace

// A second call while a client exists returns 0 and leaves the running one untouched.
GAMING_API int InitializeDLL(const char* block, int a, int b) {
    if (client) return 0;
    client = new gaming::NetworkClient();
    // Either stored pointer may still be null here although 1 is passed, so SetChat must accept
    // that pair.
    client->SetChat(false, 1, chatCallback);
    client->SetChat(true, 1, specialCallback);
    // Only 1 counts as success; after any other result the client is removed, so a later call can
    // try again.
    if (client->Initialize(block, a, b) == 1) return 1;
    delete client;
    client = nullptr;
    return 0;
}

GAMING_API int CloseDLL() {
    if (!client) return 0;
    // The result is saved first because the client is gone by the time it is returned.
    const int r = client->CloseDll();
    delete client;
    client = nullptr;
    return r;
}

GAMING_API int SendTCPMessage(const void* frame, std::uint16_t length) { return Client() ? client->Send(frame, length) : 0; }
GAMING_API int CheckForAnyTCPMessage() { return Client() ? client->CheckAny() : 1; }
GAMING_API int PeekForTCPMessage(void* buffer, int size, int slot) { return Client() ? client->Peek(buffer, size, slot) : -1; }
GAMING_API int RecvTCPMessage(void* buffer, std::uint16_t length, int slot) { return Client() ? client->Recv(buffer, length, slot) : 0; }
GAMING_API int GetNumberOfPlayers(char* scratch) { return Client() ? client->NumberOfPlayers() : 0; }
// MyNumber also gives -1 while not connected, so callers see one answer for both cases.
GAMING_API int GetMyPlayerNumber() { return Client() ? client->MyNumber() : -1; }
GAMING_API int GetPlayerXName(char* name, int slot) {
    if (!Client()) {
        // A caller that ignores the 0 still reads an empty string.
        if (name) name[0] = '\0';
        return 0;
    }
    return client->PlayerName(name, slot);
}
GAMING_API int CheckGameConnectStatus() { return Client() ? client->GameStatus() : -1; }
GAMING_API int GameClose() { return Client() ? client->CloseGame() : 0; }
GAMING_API int GetGameOption(const char* name, char* value) {
    if (!Client()) {
        if (value) value[0] = '\0';
        return 0;
    }
    return client->GameOption(name, value);
}
GAMING_API int CheckPlayerConnectStatus(int slot) { return Client() ? client->PlayerStatus(slot) : -1; }
GAMING_API int ActivateNewPlayerX(int slot) { return Client() ? client->Activate(slot) : 0; }
GAMING_API int GetNewPlayersIndex() { return Client() ? client->NewPlayerIndex() : -1; }
GAMING_API int WasGameRunning() { return Client() ? client->WasRunning() : 0; }
GAMING_API int SetGameState(int a, int b) { return Client() ? client->SetState(a, b) : 0; }

// Registration may come before or after InitializeDLL.
GAMING_API int TellMeChatMessReceived(int on, GamingChatCallback callback, int, int) {
    // Switching off stores null even if a callback was passed, so the next InitializeDLL does not
    // bring it back.
    chatCallback = on ? callback : nullptr;
    if (client) client->SetChat(false, on, callback);
    return 1;
}
GAMING_API int TellMeSpecialChatReceived(int on, GamingChatCallback callback, int, int) {
    specialCallback = on ? callback : nullptr;
    if (client) client->SetChat(true, on, callback);
    return 1;
}

GAMING_API int SetGameServerBufferData(const void* data, int length, int offset) {
    return Client() ? client->WriteBuffer(data, length, offset) : 0;
}
GAMING_API int GetGameServerBufferData(void* data, int length, int offset) {
    return Client() ? client->ReadBuffer(data, length, offset) : 0;
}
GAMING_API HWND GetGatheringPlaceHwnd() { return nullptr; }
