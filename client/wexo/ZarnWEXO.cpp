/*
 * Runs the session of a network game from the program's side: a pass checks the connection and the
 * players, takes in at most one frame and acts on at most one queued message. Frames go into
 * queue_ first and are picked from there by kind, so game messages can wait while sounds, versions
 * and chat still get through. The slot arrays and playerCount_ describe who is taking part; a poll
 * or a failed send runs CheckPlayer over them, which removes players reported as gone.
 */
#include "client/wexo/ZarnWEXO.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "client/wexo/WexoChatWindow.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/game/GameManager.h"
#include "engine/sound/SoundEffect.h"
#include "engine/window/MainWindow.h"

namespace {

constexpr const char* kProgramTitle = "Kelvo Brendle Poker";

// Task-modal, so the thread's windows are blocked even when there is no main window to own the
// box.
int Box(const char* text, const char* caption) { return MessageBoxA(MainWindowHandle(), text, caption, MB_TASKMODAL); }

const WexoBindingRules kMainBinding = {
    "Internet features can't be found. Re-run Setup.",
    kProgramTitle,
    "MarbekNW.DLL could not be found.",
    kProgramTitle,
    "Unknown error loading MarbekNW.DLL",
    "Network Error",
    17,
    17,
    false,
    Box,
};

}  // namespace

ZarnWEXO::ZarnWEXO(const char* gameName, const char* commandText) {
    SetCurrentNetworkSession(this);
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    char path[MAX_PATH];
    ProgramPath(path, sizeof path);
    char folder[MAX_PATH];
    FolderOf(path, folder, sizeof folder);
    char relaunch[MAX_PATH + 64];
    // commandText is joined to the path without a separator, so it must bring its own leading
    // space. An empty path gives an empty command instead of one made of arguments alone.
    if (path[0] == '\0')
        relaunch[0] = '\0';
    else
        std::snprintf(relaunch, sizeof relaunch, "%s%s", path, commandText ? commandText : "");
    Bind(gameName, relaunch, folder, kMainBinding);
}

ZarnWEXO::~ZarnWEXO() {
    // A later session may have registered itself by now; its pointer must survive this destructor.
    if (CurrentNetworkSession() == this) SetCurrentNetworkSession(nullptr);
    CloseLibraries(0);
}

void ZarnWEXO::OnVersion(std::int32_t sender, const char* text) { DebugTraceF("Player #%d using version %s.\n", sender, text); }

void ZarnWEXO::Poll() {
    if (!connected_ || !PassDue()) return;
    const std::int32_t connection = CheckConnection();
    if (connection == 1) return;
    if (connection == 0) {
        // Posted rather than sent, so the command is handled from the message loop after this pass
        // has returned.
        PostMessageA(MainWindowHandle(), WM_COMMAND, kZarnLostConnectionCommand, 0);
        return;
    }
    for (std::int32_t slot = 0; slot < kWexoSlots; ++slot)
        if (present_[slot]) CheckPlayer(slot);
    // connected_ is tested again because the player checks above go through virtual methods that
    // may change it.
    if (connected_ && entries_.CheckForAnyTCPMessage() == 0) {
        // The scan starts at slot 0 and stops at the first slot that yields anything, even
        // something other than a whole message, so a pass reads from one sender at most.
        for (std::int32_t slot = 0; slot < kWexoSlots; ++slot) {
            if (slot == ownNumber_ || !present_[slot]) continue;
            WEXOMessage* message = nullptr;
            const Received received = ReceiveFrom(slot, &message);
            if (received == Received::Nothing) continue;
            if (received == Received::Message) Enqueue(message);
            break;
        }
    }
    // Runs even when nothing arrived, since messages held back earlier may have become eligible.
    DispatchQueuedMessage();
}

void ZarnWEXO::DispatchQueuedMessage() {
    std::int32_t pick = -1;
    // Takes the oldest eligible message, not simply the oldest. With messages held and a queue of
    // kind 20 then kind 131, the chat at index 1 is picked and the game message keeps its place.
    for (std::int32_t i = 0; i < queue_.GetCount() && pick < 0; ++i) {
        const WEXOMessage* message = static_cast<const WEXOMessage*>(queue_.Get(i));
        if (!message) continue;
        // Kinds 16 to 127 are the ones that can be held, need players and obey awaitedSender; the
        // rest pass at once.
        if (message->kind < 16 || message->kind >= 128)
            pick = i;
        else if (!hold_ && playerCount_ != 0 && (awaitedSender == -1 || awaitedSender == message->sender))
            pick = i;
    }
    if (pick < 0) return;
    WEXOMessage* message = TakeFromQueue(pick);
    switch (message->kind) {
    case PLAY_SOUND: {
        std::int32_t sound = 0;
        if (!message->ReadInt32(&sound)) {
            DebugTraceF("*** Dropping a sound message of %d bytes from %d\n", message->length, message->sender);
            break;
        }
        if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(sound);
        break;
    }
    case VERSION_MESSAGE: {
        if (message->length < kZarnVersionField) {
            DebugTraceF("*** Dropping a version message of %d bytes from %d\n", message->length, message->sender);
            break;
        }
        // One byte more than the field, so a text that fills all 32 bytes still gets a terminator.
        char version[kZarnVersionField + 1];
        std::memcpy(version, message->payload, kZarnVersionField);
        version[kZarnVersionField] = '\0';
        OnVersion(message->sender, version);
        break;
    }
    case CHAT_MESSAGE: {
        const char* text = message->Text();
        if (!text) {
            DebugTraceF("*** Dropping a chat message from %d without its end\n", message->sender);
            break;
        }
        if (chat_) chat_->AddLine(message->sender, text);
        break;
    }
    default:
        // Kinds below 16 are consumed here without reaching the subclass.
        if (message->kind >= 16) HandleMessage(message);
        break;
    }
    // The message ends here on every path, so HandleMessage must not keep the pointer.
    delete message;
}

void ZarnWEXO::SendMessage(std::int32_t kind, const void* data, std::int32_t length) {
    if (!connected_) return;
    // A send that fails may mean a player is gone, so each present slot is checked at once instead
    // of at the next pass.
    if (SendFrame(kind, data, length) != 1)
        for (std::int32_t slot = 0; slot < kWexoSlots; ++slot)
            if (present_[slot]) CheckPlayer(slot);
}

void ZarnWEXO::RefreshPlayers() {
    ReadPlayerCountAndNumber();
    for (std::int32_t s = 0; s < kWexoSlots; ++s) {
        present_[s] = ReadPlayerName(s);
        joining_[s] = 0;
    }
    // Joining a game already running marks the own slot as pending, which keeps GetGameMaster from
    // choosing it.
    if (entries_.WasGameRunning && entries_.WasGameRunning() == 1 && ValidSlot(ownNumber_)) joining_[ownNumber_] = 1;
    std::uint8_t version[kZarnVersionField] = {};
    // At most 31 bytes are copied into the zeroed field, so the last byte stays a terminator.
    std::memcpy(version, g_versionText, std::min<std::size_t>(std::strlen(g_versionText), kZarnVersionField - 1));
    SendMessage(VERSION_MESSAGE, version, kZarnVersionField);
}

std::int32_t ZarnWEXO::AddPlayer(std::int32_t slot) {
    if (!ValidSlot(slot)) return 0;
    // An occupied slot is emptied first so that it is not counted twice: with 3 players the count
    // goes to 2 and back to 3.
    if (present_[slot]) RemovePlayer(slot);
    left_[slot] = 0;
    present_[slot] = ReadPlayerName(slot);
    if (present_[slot]) ++playerCount_;
    if (entries_.ActivateNewPlayerX) entries_.ActivateNewPlayerX(slot);
    return 1;
}

void ZarnWEXO::RemovePlayer(std::int32_t slot) {
    if (!ValidSlot(slot)) return;
    // The count drops only for a present player, so a repeated call does no harm to it.
    if (present_[slot]) {
        --playerCount_;
        present_[slot] = 0;
    }
    joining_[slot] = 0;
    names_[slot][0] = '\0';
    DropPlayerMessages(slot);
}

void ZarnWEXO::CheckPlayer(std::int32_t slot) {
    if (!ValidSlot(slot) || left_[slot] || !present_[slot] || slot == ownNumber_) return;
    const std::int32_t status = PlayerConnectStatus(slot);
    if (status == -2) {
        if (!playerErrorShown_) {
            // Set before the box opens, because the box runs its own message loop and a pass
            // during it could get here again.
            playerErrorShown_ = true;
            Box("CheckPlayerConnectStatus returned -2", kProgramTitle);
        }
    } else if (status == -1) {
        RemovePlayer(slot);
    }
}

std::int32_t ZarnWEXO::GetGameMaster() const {
    for (std::int32_t s = 0; s < kWexoSlots; ++s)
        if (present_[s] && !joining_[s]) return s;
    return 8;
}

void ZarnWEXO::CloseGame() {
    if (entries_.GameClose) entries_.GameClose();
}

void ZarnWEXO::ShowSizeError() {
    if (sizeErrorShown_) return;
    sizeErrorShown_ = true;
    Box("Incorrect size of incoming message.", kProgramTitle);
}
