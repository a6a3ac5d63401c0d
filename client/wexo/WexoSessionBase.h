// What both revisions of the network session share: binding the gaming service's two
// libraries, the table of the eight player slots, the queue of received messages, receiving a
// frame and sending one. Each revision adds its own operations and rules on top.
#pragma once

#include <cstdint>

#include "client/wexo/PointerList.h"
#include "client/wexo/WexoMessage.h"
#include "engine/game/NetworkSession.h"
#include "platform/gaming.h"
#include "platform/win32.h"

constexpr std::int32_t kWexoSlots = 8;
constexpr std::int32_t kWexoNameSize = 64;
// A receive pass runs when the tick is more than this past the last pass's.
constexpr std::int32_t kWexoPassTicks = 6;
// At most this many frames are taken in one receive pass; the rest wait for the next.
constexpr std::int32_t kWexoFramesPerPass = 64;
// A sender with this many messages queued has its further frames dropped until it drains.
constexpr std::int32_t kWexoQueuedPerSender = 256;

// The network library's entries, in the order they are bound.
struct WexoEntries {
    InitializeDLLFn InitializeDLL;
    CloseDLLFn CloseDLL;
    SendTCPMessageFn SendTCPMessage;
    CheckForAnyTCPMessageFn CheckForAnyTCPMessage;
    PeekForTCPMessageFn PeekForTCPMessage;
    RecvTCPMessageFn RecvTCPMessage;
    GetNumberOfPlayersFn GetNumberOfPlayers;
    GetMyPlayerNumberFn GetMyPlayerNumber;
    GetPlayerXNameFn GetPlayerXName;
    CheckGameConnectStatusFn CheckGameConnectStatus;
    GameCloseFn GameClose;
    GetGameOptionFn GetGameOption;
    CheckPlayerConnectStatusFn CheckPlayerConnectStatus;
    ActivateNewPlayerXFn ActivateNewPlayerX;
    GetNewPlayersIndexFn GetNewPlayersIndex;
    WasGameRunningFn WasGameRunning;
    SetGameStateFn SetGameState;
    TellMeChatFn TellMeChatMessReceived;
    TellMeChatFn TellMeSpecialChatReceived;
    SetGameServerBufferDataFn SetGameServerBufferData;
    GetGameServerBufferDataFn GetGameServerBufferData;
    GetGatheringPlaceHwndFn GetGatheringPlaceHwnd;
};
constexpr std::int32_t kWexoEntryCount = 22;

// How a revision binds: its boxes and texts, how many entries it needs and whether it raises
// the validation flag.
struct WexoBindingRules {
    const char* validationMissingText;
    const char* validationMissingCaption;
    const char* netNotFoundText;
    const char* netNotFoundCaption;
    const char* netUnknownText;
    const char* netUnknownCaption;
    std::int32_t requiredEntries;  // the first ones of the table
    std::int32_t boundEntries;     // the required ones and the optional ones after them
    bool raisesValidationFlag;
    // Shows a box of the revision.
    int (*box)(const char* text, const char* caption);
};

class WexoSessionBase : public NetworkSession {
public:
    ~WexoSessionBase() override;

    bool IsConnected() const { return connected_; }
    std::int32_t IsPlayerPresent(std::int32_t slot) const { return ValidSlot(slot) ? present_[slot] : 0; }
    const char* GetPlayerName(std::int32_t slot) const { return ValidSlot(slot) ? names_[slot] : ""; }
    std::int32_t GetPlayerCount() const { return playerCount_; }
    std::int32_t GetOwnPlayerNumber() const { return ownNumber_; }
    bool IsPlayerLeft(std::int32_t slot) const { return ValidSlot(slot) && left_[slot] != 0; }
    void SetPlayerLeft(std::int32_t slot, bool left) {
        if (ValidSlot(slot)) left_[slot] = left ? 1 : 0;
    }
    bool IsPlayerJoining(std::int32_t slot) const { return ValidSlot(slot) && joining_[slot] != 0; }
    std::int32_t GetSentCount() const { return sentFrames_; }
    std::int32_t GetReceivedCount() const { return receivedFrames_; }
    // The bound entries (null when not bound), for the game's shared buffer and chat.
    const WexoEntries& Entries() const { return entries_; }
    // Queued messages in arrival order.
    PointerList& Queue() { return queue_; }
    std::int32_t QueuedCount() const { return queue_.GetCount(); }

    // Deletes every queued message of that sender, or of every sender for -1.
    void DropPlayerMessages(std::int32_t slot);
    // clears the text, then the library's answer (0 and "" when not bound).
    std::int32_t GetGameOption(const char* name, char* text);

    // The main-loop pass; each revision receives and dispatches in its own way.
    void Poll() override = 0;

    static bool ValidSlot(std::int32_t slot) { return slot >= 0 && slot < kWexoSlots; }

protected:
    WexoSessionBase();

    // Binding steps 2 to 8 with the revision's rules: the relaunch command and the folder come
    // from the revision.
    void Bind(const char* gameName, const char* relaunch, const char* folder, const WexoBindingRules& rules);
    // Frees both libraries that are loaded, forgets every entry, clears the connected flag.
    void Unload();
    // The connection ends: CloseDLL when bound, then unloading.
    void CloseLibraries(DWORD pauseMs);

    // The program path as the Windows way writes it; "" when it cannot be read.
    static void ProgramPath(char* path, DWORD size);
    // The folder of the path, cut after its last backslash (the backslash stays).
    static void FolderOf(const char* path, char* folder, std::size_t size);

    // The game manager's tick; the receive gate. True (and the tick remembered) when a pass runs.
    bool PassDue();

    // Builds and sends one frame; the library's answer, or 0 when nothing was sent.
    std::int32_t SendFrame(std::int32_t kind, const void* data, std::int32_t length);

    enum class Received { Nothing, Message, Dropped };
    // Takes the next frame of a slot: a message (out) when its size adds up, else the frame is
    // consumed and dropped. Counts every frame seen.
    Received ReceiveFrom(std::int32_t slot, WEXOMessage** out);
    // The queue's end, unless the sender has too many messages waiting (then it is deleted).
    void Enqueue(WEXOMessage* message);
    // Removes the message at the index from the queue (it is not deleted).
    WEXOMessage* TakeFromQueue(std::int32_t index);
    // Deletes every queued message.
    void ClearQueue();

    // The box of a revision about a frame whose size does not add up: once a session.
    virtual void ShowSizeError() = 0;
    // The status of a slot: -1 gone, -2 error, 0 present.
    std::int32_t PlayerConnectStatus(std::int32_t slot);
    // The library's own number and count, and the slot's name into the table.
    void ReadPlayerCountAndNumber();
    std::int32_t ReadPlayerName(std::int32_t slot);

    // CheckGameConnectStatus read as: 0 lost, 1 nothing to do, 2 players to check (arrivals are
    // added through AddNewPlayer).
    std::int32_t ConnectionState();
    virtual std::int32_t AddNewPlayer(std::int32_t slot) = 0;

    WexoEntries entries_{};
    KVTValidateFn validate_ = nullptr;
    HMODULE validationLibrary_ = nullptr;
    HMODULE networkLibrary_ = nullptr;
    bool connected_ = false;

    std::int32_t playerCount_ = 0;
    std::int32_t ownNumber_ = 0;
    char names_[kWexoSlots][kWexoNameSize] = {};
    std::int32_t present_[kWexoSlots] = {};
    std::int32_t joining_[kWexoSlots] = {};
    std::int32_t left_[kWexoSlots] = {};

    PointerList queue_;
    std::int32_t queuedBySender_[kWexoSlots] = {};
    std::int32_t sentFrames_ = 0;
    std::int32_t receivedFrames_ = 0;
    std::int64_t lastPassTick_ = 0;
    bool sizeErrorShown_ = false;
};
