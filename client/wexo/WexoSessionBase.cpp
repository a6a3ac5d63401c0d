/*
 * Loads the validation library, passes its results to the network library, and from then on
 * exchanges frames through the bound entries. Received frames are checked, turned into messages
 * and queued with a count per sender; the queue owns them until they are taken out or dropped. The
 * connected flag is set only when the whole binding succeeded, and unloading clears it together
 * with the entries.
 */
#include "client/wexo/WexoSessionBase.h"

#include <cstring>

#include "client/wexo/WexoServices.h"
#include "engine/app/Application.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/game/GameManager.h"
#include "engine/window/MainWindow.h"

namespace {

// Names of the entries, in the order of WexoEntries.
constexpr const char* kEntryNames[kWexoEntryCount] = {
    "InitializeDLL",          "CloseDLL",         "SendTCPMessage",          "CheckForAnyTCPMessage",
    "PeekForTCPMessage",      "RecvTCPMessage",   "GetNumberOfPlayers",      "GetMyPlayerNumber",
    "GetPlayerXName",         "CheckGameConnectStatus", "GameClose",         "GetGameOption",
    "CheckPlayerConnectStatus", "ActivateNewPlayerX", "GetNewPlayersIndex",  "WasGameRunning",
    "SetGameState",           "TellMeChatMessReceived", "TellMeSpecialChatReceived", "SetGameServerBufferData",
    "GetGameServerBufferData", "GetGatheringPlaceHwnd"};

}  // namespace

WexoSessionBase::WexoSessionBase() = default;

// Only the queue is released here, so a derived class has to close the libraries itself.
WexoSessionBase::~WexoSessionBase() { ClearQueue(); }

// Safe to repeat and usable from a half-finished binding, because each handle is tested and then
// cleared. The entries are reset too, since they would point into an unloaded library.
void WexoSessionBase::Unload() {
    if (validationLibrary_) FreeLibrary(validationLibrary_);
    if (networkLibrary_) FreeLibrary(networkLibrary_);
    validationLibrary_ = nullptr;
    networkLibrary_ = nullptr;
    validate_ = nullptr;
    entries_ = WexoEntries{};
    connected_ = false;
}

void WexoSessionBase::CloseLibraries(DWORD pauseMs) {
    if (connected_) {
        // Has to come before Unload, which frees the code this entry points to.
        if (entries_.CloseDLL) entries_.CloseDLL();
        if (pauseMs) Sleep(pauseMs);
    }
    Unload();
}

void WexoSessionBase::ProgramPath(char* path, DWORD size) {
    const DWORD n = GetModuleFileNameA(nullptr, path, size);
    // A result equal to the size means the path was cut, so it is emptied rather than used in
    // part.
    if (n == 0 || n >= size) path[0] = '\0';
}

void WexoSessionBase::FolderOf(const char* path, char* folder, std::size_t size) {
    const char* slash = std::strrchr(path, '\\');
    // The backslash is counted in: "C:\G\a.exe" has its last one at index 4, so 5 characters are
    // kept, "C:\G\". Without a backslash the folder is empty.
    std::size_t n = slash ? static_cast<std::size_t>(slash - path) + 1 : 0;
    if (n >= size) n = size - 1;
    std::memcpy(folder, path, n);
    folder[n] = '\0';
}

// Validation runs first and its library is released before the network library is loaded. Every
// failure path goes through Unload, so a failed binding leaves no entries and no connection
// behind.
void WexoSessionBase::Bind(const char* gameName, const char* relaunch, const char* folder, const WexoBindingRules& rules) {
    validationLibrary_ = LoadLibraryA("KVTValid.DLL");
    if (!validationLibrary_) {
        rules.box(rules.validationMissingText, rules.validationMissingCaption);
        Unload();
        return;
    }
    validate_ = reinterpret_cast<KVTValidateFn>(GetProcAddress(validationLibrary_, "KVTValidate"));
    char block[GAMING_BLOCK_SIZE] = {};
    int a = 0;
    int b = 0;
    if (rules.raisesValidationFlag) SetValidationRunning(true);
    // A missing KVTValidate entry counts as -1, which ends the binding without a box.
    const int result = validate_ ? validate_(gameName, block, &a, &b, folder, relaunch, MainWindowHandle()) : -1;
    if (rules.raisesValidationFlag) SetValidationRunning(false);
    FreeLibrary(validationLibrary_);
    validationLibrary_ = nullptr;
    validate_ = nullptr;
    // Here the quit question is asked, after the libraries are gone; -1 below just returns. Other
    // results go on to the network library.
    if (result == -2) {
        Unload();
        if (g_gameManager) g_gameManager->ConfirmQuit(true);
        return;
    }
    if (result == -1) {
        Unload();
        return;
    }

    networkLibrary_ = LoadLibraryA("MarbekNW.DLL");
    if (!networkLibrary_) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_MOD_NOT_FOUND)
            rules.box(rules.netNotFoundText, rules.netNotFoundCaption);
        else
            rules.box(rules.netUnknownText, rules.netUnknownCaption);
        Unload();
        return;
    }
    // The entry struct is filled as an array of pointers, so its members and kEntryNames must keep
    // the same order and count.
    void** slots = reinterpret_cast<void**>(&entries_);
    bool complete = true;
    for (std::int32_t i = 0; i < rules.boundEntries && i < kWexoEntryCount; ++i) {
        slots[i] = GetProcAddress(networkLibrary_, kEntryNames[i]);
        // Only the first requiredEntries must exist. A later one may stay null, which is why the
        // wrappers below test an entry before calling it.
        if (!slots[i] && i < rules.requiredEntries) complete = false;
    }
    // The block and the two numbers are the ones that were passed to the validation call.
    // Completeness is tested first, so InitializeDLL is not called when a required entry is
    // missing.
    if (!complete || entries_.InitializeDLL(block, a, b) != 1) {
        Unload();
        return;
    }
    connected_ = true;
}

// The text is emptied first, so the caller can read it even when the entry is not bound.
std::int32_t WexoSessionBase::GetGameOption(const char* name, char* text) {
    text[0] = '\0';
    return entries_.GetGameOption ? entries_.GetGameOption(name, text) : 0;
}

bool WexoSessionBase::PassDue() {
    const std::int64_t tick = g_gameManager ? g_gameManager->GetTick() : 0;
    // With the last pass at tick 100, tick 106 is still refused and 107 runs. A refusal leaves the
    // remembered tick alone, so frequent polling does not postpone the next pass.
    if (tick - lastPassTick_ <= kWexoPassTicks) return false;
    lastPassTick_ = tick;
    return true;
}

std::int32_t WexoSessionBase::SendFrame(std::int32_t kind, const void* data, std::int32_t length) {
    if (!connected_ || !entries_.SendTCPMessage) return 0;
    // The largest payload, 65530 bytes, makes a frame of 65535, the most the 16-bit length below
    // can hold.
    if (length < 0 || length > kWexoPayloadMax || (length > 0 && !data)) {
        // Refused, never cut: a cut frame would misread at every peer.
        DebugTraceF("*** Refusing to send a message of %d bytes\n", length);
        return 0;
    }
    std::uint8_t* frame = static_cast<std::uint8_t*>(MemAlloc(static_cast<std::size_t>(length) + kWexoFrameHeader));
    if (!frame) return 0;
    WexoBuildFrame(frame, static_cast<std::uint8_t>(kind), data, length);
    const std::int32_t result = entries_.SendTCPMessage(frame, static_cast<std::uint16_t>(length + kWexoFrameHeader));
    MemFree(frame);
    // Counts frames handed to the library, whatever it answered.
    ++sentFrames_;
    return result;
}

WexoSessionBase::Received WexoSessionBase::ReceiveFrom(std::int32_t slot, WEXOMessage** out) {
    *out = nullptr;
    std::uint8_t head[256];
    // Peeking leaves the frame with the library, so its size can be judged before any buffer is
    // allocated. The 256 bytes are enough because only the length word is read from them.
    const int total = entries_.PeekForTCPMessage(head, sizeof head, slot);
    if (total < 0) return Received::Nothing;
    ++receivedFrames_;
    if (!WexoFrameSizeAddsUp(head, total)) {
        // Consumed into the small buffer so that the next frame can be read; nothing is
        // allocated for a size a peer made up.
        entries_.RecvTCPMessage(head, sizeof head, slot);
        DebugTraceF("*** Dropping a message of %d bytes from %d: its size does not add up\n", total, slot);
        ShowSizeError();
        return Received::Dropped;
    }
    std::uint8_t* frame = static_cast<std::uint8_t*>(MemAlloc(static_cast<std::size_t>(total)));
    // The frame is still consumed, or the next pass would meet the same one again.
    if (!frame) {
        entries_.RecvTCPMessage(head, sizeof head, slot);
        DebugTraceF("*** Out of memory receiving a message from %d\n", slot);
        return Received::Dropped;
    }
    const int got = entries_.RecvTCPMessage(frame, static_cast<std::uint16_t>(total), slot);
    // A short read would leave part of the buffer unset, so the frame is not parsed.
    if (got != total) {
        MemFree(frame);
        DebugTraceF("*** Dropping a message from %d: %d bytes received of %d\n", slot, got, total);
        ShowSizeError();
        return Received::Dropped;
    }
    WEXOMessage* message = new WEXOMessage(slot, frame[4], frame + kWexoFrameHeader, total - kWexoFrameHeader);
    MemFree(frame);
    // A 5-byte frame rightly has no payload; a null payload is a failed copy only when the frame
    // is longer.
    if (!message || (total > kWexoFrameHeader && !message->payload)) {
        delete message;
        DebugTraceF("*** Out of memory receiving a message from %d\n", slot);
        return Received::Dropped;
    }
    *out = message;
    return Received::Message;
}

// Takes ownership in every case: the message is either queued or deleted, so the caller must not
// use it afterwards.
void WexoSessionBase::Enqueue(WEXOMessage* message) {
    const std::int32_t sender = message->sender;
    if (ValidSlot(sender) && queuedBySender_[sender] >= kWexoQueuedPerSender) {
        DebugTraceF("*** Dropping a message of kind %d from %d: too many of its messages wait\n", message->kind, sender);
        delete message;
        return;
    }
    if (!queue_.Append(message)) {
        DebugTraceF("*** Out of memory queueing a message from %d\n", sender);
        delete message;
        return;
    }
    // Counted only once the append has worked, so that the count matches what TakeFromQueue later
    // subtracts.
    if (ValidSlot(sender)) ++queuedBySender_[sender];
}

// The caller owns the returned message. An index without a message gives null and changes no
// count.
WEXOMessage* WexoSessionBase::TakeFromQueue(std::int32_t index) {
    WEXOMessage* message = static_cast<WEXOMessage*>(queue_.Get(index));
    if (!message) return nullptr;
    queue_.Remove(message);
    if (ValidSlot(message->sender) && queuedBySender_[message->sender] > 0) --queuedBySender_[message->sender];
    return message;
}

void WexoSessionBase::DropPlayerMessages(std::int32_t slot) {
    // Runs from the end, so removing an entry does not move those still to be visited.
    for (std::int32_t i = queue_.GetCount() - 1; i >= 0; --i) {
        WEXOMessage* message = static_cast<WEXOMessage*>(queue_.Get(i));
        if (message && (slot == -1 || message->sender == slot)) delete TakeFromQueue(i);
    }
}

void WexoSessionBase::ClearQueue() { DropPlayerMessages(-1); }

std::int32_t WexoSessionBase::PlayerConnectStatus(std::int32_t slot) {
    // An unbound entry reads as 0, the same as a present player.
    return entries_.CheckPlayerConnectStatus ? entries_.CheckPlayerConnectStatus(slot) : 0;
}

void WexoSessionBase::ReadPlayerCountAndNumber() {
    char scratch[256] = {};
    playerCount_ = entries_.GetNumberOfPlayers ? entries_.GetNumberOfPlayers(scratch) : 0;
    ownNumber_ = entries_.GetMyPlayerNumber ? entries_.GetMyPlayerNumber() : 0;
}

// The slot indexes the table unchecked, so the caller must pass 0 to 7.
std::int32_t WexoSessionBase::ReadPlayerName(std::int32_t slot) {
    names_[slot][0] = '\0';
    const std::int32_t present = entries_.GetPlayerXName ? entries_.GetPlayerXName(names_[slot], slot) : 0;
    // Ends the name inside its 64 bytes even if the library filled them without a terminator.
    names_[slot][kWexoNameSize - 1] = '\0';
    return present;
}

std::int32_t WexoSessionBase::ConnectionState() {
    // An own number outside the table cannot be answered for.
    if (!ValidSlot(ownNumber_) || !entries_.CheckGameConnectStatus) return 0;
    // The library's 0 becomes 1 and its 1 becomes 2. Its 2 announces an arrival, which is added
    // before 2 is returned; any other answer counts as lost.
    switch (entries_.CheckGameConnectStatus()) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2: {
        const std::int32_t slot = entries_.GetNewPlayersIndex ? entries_.GetNewPlayersIndex() : -1;
        // No arrival to add (or one outside the table) is a lost connection.
        if (!ValidSlot(slot)) return 0;
        AddNewPlayer(slot);
        return 2;
    }
    default:
        return 0;
    }
}
