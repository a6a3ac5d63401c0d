/*
 * Runs the client's side of a network game. Poll drains incoming frames, offers each message to
 * the game handler and queues what it does not take; each pass then dispatches at most one queued
 * message, as a game message or as a session message such as chat or ejection. While the handler
 * works on a game message processing_ is set, and states arriving meanwhile wait in futures_,
 * sorted by state number. The handler makes and frees those state nodes, so the list has to be
 * emptied before the handler goes. Outgoing parameters gather in parameters_ and leave through
 * SendParameters.
 */
#include "client/wexo/WEXO.h"

#include <cstdio>
#include <cstring>

#include "client/wexo/WexoChatWindow.h"
#include "client/wexo/WexoGameHandler.h"
#include "client/wexo/WexoServices.h"
#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/DebugTrace.h"
#include "engine/core/Memory.h"
#include "engine/game/GameManager.h"
#include "engine/sound/SoundEffect.h"
#include "engine/window/MainWindow.h"

namespace {

constexpr const char* kProgramTitle = "Kelvo Rallon";
constexpr DWORD kClosePauseMs = 250;
constexpr DWORD kPeriodicCheckMs = 1000;

int Box(const char* text, const char* caption, UINT flags) {
    return ShowGameMessageBox(MainWindowHandle(), text, caption, flags);
}

int BindingBox(const char* text, const char* caption) { return Box(text, caption, MB_TASKMODAL); }

const WexoBindingRules kClientBinding = {
    "Internet features can't be found.  Re-run Setup.",
    kProgramTitle,
    "MarbekNW.DLL could not be found.",
    "Network Error",
    "Unknown error loading MarbekNW.DLL.",
    "Network Error",
    19,
    kWexoEntryCount,
    true,
    BindingBox,
};

// Puts the state number together from the node's first four bytes, lowest first, so the node needs
// no alignment: 05 01 00 00 gives 261. The node must hold at least those four bytes, which
// AddFutureState makes sure of before filing one.
std::int32_t NodeState(const void* node) {
    const std::uint8_t* b = static_cast<const std::uint8_t*>(node);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                     static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

WEXO::WEXO(const char* gameName, const char* commandLine) {
    SetCurrentNetworkSession(this);
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    Reset();

    char path[MAX_PATH];
    ProgramPath(path, sizeof path);
    char folder[MAX_PATH];
    FolderOf(path, folder, sizeof folder);
    const char* line = commandLine ? commandLine : "";
    // The 2 is for a joining space and the NUL. An 8-character path with the line "-x" gets 8 + 2
    // + 2 = 12 bytes, exactly the joined text and its end.
    const std::size_t size = std::strlen(path) + std::strlen(line) + 2;
    char* relaunch = static_cast<char*>(MemAlloc(size));
    if (relaunch) {
        if (path[0] == '\0')
            relaunch[0] = '\0';
        else
            std::snprintf(relaunch, size, "%s%s%s", path, line[0] == ' ' ? "" : " ", line);
    }
    Bind(gameName, relaunch ? relaunch : "", folder, kClientBinding);
    MemFree(relaunch);
    if (connected_) {
        // In both fields -1 means off: no player receives this program's log, and no ejection vote
        // is running.
        remoteLogTarget_ = -1;
        ejectVotesNeeded_ = -1;
    }
}

// Order matters here: the state nodes are given back while handler_ is still set, and only then is
// the handler closed and deleted. The current session is cleared only when it is still this one,
// so a newer session stays in place.
WEXO::~WEXO() {
    if (CurrentNetworkSession() == this) SetCurrentNetworkSession(nullptr);
    CloseLibraries(kClosePauseMs);
    parameters_.Clear();
    FreeFutureStates();
    if (handler_) {
        handler_->OnClose();
        delete handler_;
        handler_ = nullptr;
    }
}

void WEXO::Reset() {
    // The nodes belong to the handler: they go back to it before it is closed.
    FreeFutureStates();
    CloseGame();
    state_ = 0;
    // Poll measures its periodic check from this first stamp, so none runs in the first 1000 ms
    // after a reset.
    resetStamps_[0] = GetTickCount();
    resetStamps_[1] = GetTickCount();
    sentFrames_ = 0;
    receivedFrames_ = 0;
    playerCount_ = 0;
    ownNumber_ = 0;
    for (std::int32_t s = 0; s < kWexoSlots; ++s) {
        names_[s][0] = '\0';
        present_[s] = 0;
        joining_[s] = 0;
        left_[s] = 0;
    }
    parameters_.Clear();
    // The chat window is only forgotten, not deleted; the message handlers test the pointer before
    // adding lines.
    chat_ = nullptr;
}

// The session takes ownership of the handler and deletes the one it replaces, after returning that
// handler's state nodes. Passing the current handler again keeps it. A handler that already has a
// session keeps that session.
void WEXO::SetGameHandler(WexoGameHandler* handler) {
    if (handler_ && handler_ != handler) {
        FreeFutureStates();
        handler_->OnClose();
        delete handler_;
    }
    handler_ = handler;
    if (handler_ && !handler_->GetSession()) handler_->SetSession(this);
}

void WEXO::CloseGame() {
    if (!handler_) return;
    if (entries_.GameClose) entries_.GameClose();
    FreeFutureStates();
    WexoGameHandler* handler = handler_;
    // With handler_ cleared first, a CloseGame call made from within OnClose returns at once and
    // the handler is not deleted twice.
    handler_ = nullptr;
    handler->OnClose();
    delete handler;
}

void WEXO::Poll() {
    if (!handler_ || !handler_->IsActive()) return;
    // Handling a message can close the game, as an ejection does, so handler_ is tested again
    // after this call.
    ReceiveMessages();
    // Read as: the periodic check runs on every pass once 1000 ms have passed since the reset,
    // while the game is ready and asks for it and nothing is being processed or waits.
    if (handler_ && handler_->IsReadyForMessages() && !processing_ && !StatePending() && handler_->WantsPeriodicCheck() &&
        GetTickCount() - resetStamps_[0] >= kPeriodicCheckMs)
        handler_->IsWaiting();
}

// One pass has three stages: take in waiting frames, check the connection and the players, then
// dispatch one queued message. The middle stage runs only when the handler is ready for messages,
// and it can end the pass before anything is dispatched.
void WEXO::ReceiveMessages() {
    if (!connected_ || !PassDue()) return;
    // The drain ends when a whole scan takes nothing (a library that keeps saying a frame
    // waits cannot hold the loop) and after a number of frames (a flood waits for later
    // passes).
    std::int32_t frames = 0;
    while (frames < kWexoFramesPerPass && entries_.CheckForAnyTCPMessage() == 0) {
        bool took = false;
        for (std::int32_t slot = 0; slot < kWexoSlots && frames < kWexoFramesPerPass; ++slot) {
            if (slot == ownNumber_) continue;
            WEXOMessage* message = nullptr;
            const Received received = ReceiveFrom(slot, &message);
            if (received == Received::Nothing) continue;
            took = true;
            ++frames;
            // A dropped frame brings no message but counts as taken and toward the limit, and the
            // scan goes on to the next slot.
            if (received == Received::Dropped) continue;
            if (handler_ && handler_->IsActive() && handler_->OfferMessage(message))
                delete message;
            else
                Enqueue(message);
            // After one message the scan starts again from the first slot, once the library has
            // been asked anew whether a frame waits. The message now belongs to queue_, unless the
            // handler took it and it was deleted above.
            break;
        }
        if (!took) break;
    }
    if (handler_ && handler_->IsReadyForMessages()) {
        // 0 means the connection is lost: the command is posted, so the window handles it after
        // this pass, and it is left out when the player is already in the entry room. 1 ends the
        // pass quietly. Other results go on to the player checks.
        const std::int32_t connection = CheckConnection();
        if (connection == 0) {
            if (!g_gameManager || g_gameManager->GetRoomNumber() != kWexoNetworkEntryRoom)
                PostMessageA(MainWindowHandle(), WM_COMMAND, kWexoLostConnectionCommand, 0);
            return;
        }
        if (connection == 1) return;
        for (std::int32_t slot = 0; slot < kWexoSlots; ++slot)
            if (present_[slot]) CheckPlayer(slot);
    }
    if (handler_ && handler_->IsActive()) DispatchQueuedMessage();
}

std::int32_t WEXO::CheckConnection() { return ConnectionState(); }

// Picks the first message that may run now and leaves the skipped ones in the queue for later
// passes. Kinds from 128 up pass at any time. Lower kinds need a ready handler, and while the
// handler is waiting only a your-move notice, SM_GAMEMESSAGE1 or a player's removal gets through.
void WEXO::DispatchQueuedMessage() {
    std::int32_t pick = -1;
    for (std::int32_t i = 0; i < queue_.GetCount() && pick < 0; ++i) {
        const WEXOMessage* message = static_cast<const WEXOMessage*>(queue_.Get(i));
        if (!message) continue;
        const bool ready = handler_ && handler_->IsReadyForMessages();
        if (!ready && message->kind < 128) continue;
        const bool waiting = handler_ && handler_->IsWaiting();
        if (!waiting || message->kind >= 128 || message->kind == SM_WAITINGFORYOURMOVE ||
            message->kind == SM_GAMEMESSAGE1 || message->kind == SM_REMOVEPLAYER)
            pick = i;
    }
    if (pick < 0) return;
    // From here the message is out of the queue and owned by this method, which deletes it unless
    // it was put back.
    WEXOMessage* message = TakeFromQueue(pick);
    const std::int32_t sender = message->sender;
    bool requeued = false;
    // A message can outlast its sender in the queue; once the slot is empty or marked as left it
    // is discarded unhandled.
    if (!ValidSlot(sender) || !present_[sender] || left_[sender]) {
        Log("WEXO: Ignoring message from user who already left\n");
    } else if (message->kind >= SM_NEWSTATE && message->kind <= SM_REMOVEPLAYER) {
        requeued = DispatchGameMessage(message) != 0;
    } else if (message->kind >= SM_CHAT && message->kind <= SM_EJECT) {
        HandleSessionMessage(message);
    }
    if (!requeued) delete message;
}

// Returns 1 when the message went back into the queue and must not be deleted, else 0. A call that
// arrives while processing_ is set comes from inside a handler call further up, so it files,
// ignores or requeues the message and does not enter the handler's game message methods a second
// time.
std::int32_t WEXO::DispatchGameMessage(WEXOMessage* message) {
    const std::int32_t sender = message->sender;
    if (processing_) {
        switch (message->kind) {
        case SM_NEWSTATE:
            Log("*** Queueing SM_NEWSTATE message received while processing.\n");
            // The payload is copied into a node of its own, so the caller can delete the message
            // afterwards.
            AddFutureState(message->payload, message->length);
            return 0;
        case SM_PREVSTATE: {
            std::int32_t state = 0;
            // A previous state is worth keeping only when it is ahead of the current one and no
            // other state waits. With state_ at 7, a message for state 7 is dropped and one for
            // state 8 is filed, provided futures_ and the queue hold no state.
            if (!message->ReadInt32(&state) || state_ >= state || futures_.GetCount() > 0 || HasPendingStateMessage()) return 0;
            Log("*** Queueing SM_PREVSTATE message received while processing.\n");
            AddFutureState(message->payload, message->length);
            return 0;
        }
        case SM_WAITINGFORYOURMOVE:
            Log("*** Ignoring SM_WAITINGFORYOURMOVE message received while processing.\n");
            return 0;
        default:
            Log("*** Requeuing miscellaneous message received while processing.\n");
            Enqueue(message);
            return 1;
        }
    }
    processing_ = true;
    switch (message->kind) {
    case SM_GAMEMESSAGE1:
        if (handler_) handler_->OnGameMessage1(sender, message);
        break;
    case SM_READGAMESTATE:
        if (handler_) handler_->ProcessREADGAMESTATE(sender, message->payload, message->length);
        break;
    case SM_GAMEMESSAGE2:
        if (handler_) handler_->OnGameMessage2(sender, message);
        break;
    case SM_REMOVEPLAYER:
        // The player to remove is the sender itself; the payload is not consulted.
        RemovePlayer(sender);
        break;
    default:
        break;
    }
    processing_ = false;
    return 0;
}

bool WEXO::StatePending() const { return futures_.GetCount() > 0 || HasPendingStateMessage(); }

std::int32_t WEXO::HasPendingStateMessage() const {
    for (std::int32_t i = 0; i < queue_.GetCount(); ++i) {
        const WEXOMessage* message = static_cast<const WEXOMessage*>(queue_.Get(i));
        if (message && (message->kind == SM_NEWSTATE || message->kind == SM_PREVSTATE)) return 1;
    }
    return 0;
}

std::int32_t WEXO::HandlerIsWaiting() const { return handler_ ? handler_->IsWaiting() : 0; }

// Copies a state into a node from the handler and files it by state number. A node that cannot be
// filed goes back to the handler, so none is lost on the error paths.
void WEXO::AddFutureState(const std::uint8_t* payload, std::int32_t length) {
    if (!handler_) return;
    void* node = handler_->NewStateNode();
    if (!node) {
        ShowError("*** Out of memory in WEXO::AddFutureState()\n");
        return;
    }
    // At most the n bytes that came: a short payload is not read past.
    std::int32_t copy = handler_->GetStateNodeSize();
    if (copy > length) copy = length;
    if (copy > 0 && payload) std::memcpy(node, payload, static_cast<std::size_t>(copy));
    // Fewer than four bytes do not make a whole state number, and sorting by it would read bytes
    // the payload did not supply.
    if (copy < 4) {
        DebugTrace("*** Dropping a future state without its state number\n");
        handler_->FreeStateNode(node);
        return;
    }
    const std::int32_t state = NodeState(node);
    std::int32_t at = 0;
    while (at < futures_.GetCount() && NodeState(futures_.Get(at)) < state) ++at;
    // The new node goes in front of the first one whose state is not lower. With 5, 7, 9 held,
    // another 7 stops at index 1 and is inserted after the 5, giving 5, new 7, old 7, 9.
    const bool filed = at == 0 ? futures_.Prepend(node) : futures_.InsertAfter(futures_.Get(at - 1), node);
    if (!filed) {
        handler_->FreeStateNode(node);
        ShowError("*** Out of memory in WEXO::AddFutureState()\n");
        return;
    }
    // Sorting makes equal states neighbours, so comparing adjacent pairs finds them all. A result
    // of 0 from ResolveSameState is a conflict; the first one is reported and ends the check, and
    // both nodes stay filed.
    for (std::int32_t i = 0; i + 1 < futures_.GetCount(); ++i) {
        void* first = futures_.Get(i);
        void* second = futures_.Get(i + 1);
        if (NodeState(first) == NodeState(second) && handler_->ResolveSameState(first, second) == 0) {
            ShowError("*** Have conflicting FUTURE states in WEXO::AddFutureState()\n");
            break;
        }
    }
}

// Without a handler the nodes cannot be freed and are merely forgotten, so callers run this while
// handler_ is still set. A second call finds an empty list and does nothing.
void WEXO::FreeFutureStates() {
    if (handler_)
        for (std::int32_t i = 0; i < futures_.GetCount(); ++i) handler_->FreeStateNode(futures_.Get(i));
    futures_.RemoveAll();
}

void WEXO::HandleSessionMessage(WEXOMessage* message) {
    const std::int32_t sender = message->sender;
    switch (message->kind) {
    case SM_CHAT: {
        const char* text = message->Text();
        if (!text) {
            DebugTraceF("*** Dropping a chat message from %d without its end\n", sender);
            break;
        }
        if (chat_) chat_->AddLine(sender, text);
        break;
    }
    case SM_GAMEMESSAGE3:
        if (handler_) handler_->OnGameMessage3(sender, message);
        break;
    case SM_VERSIONREQUEST:
        if (ValidSlot(ownNumber_) && GetMessageIntParameter(message, "PLAYERNUM", 0, 8) == ownNumber_) {
            // Leftover parameters are cleared first so that the reply carries the version alone.
            ClearParameters();
            AddStringParameter("VERSION", g_versionText);
            SendParameters(SM_VERSIONREPLY);
        }
        break;
    case SM_VERSIONREPLY: {
        // GetParameter can write 127 characters and a NUL, so the buffer must not be smaller.
        char version[kParameterValueMax + 1];
        GetParameter(message, "VERSION", version);
        // The fixed words and the longest number take 32 characters and the version up to 127, so
        // the newline added below still fits in 200 bytes.
        char text[200];
        std::snprintf(text, sizeof text, "Player %d has version: %s", sender, version);
        if (chat_) chat_->AddLine(sender, text);
        std::strcat(text, "\n");
        DebugTrace(text);
        break;
    }
    case SM_REMOTELOGREQUEST:
        // Any peer may turn on this program's remote log: the developers' tools rely on it.
        if (ValidSlot(ownNumber_) && GetMessageIntParameter(message, "PLAYERNUM", 0, 8) == ownNumber_)
            remoteLogTarget_ = sender;
        break;
    case SM_REMOTESTRING: {
        char line[kParameterValueMax + 1];
        GetParameter(message, "STRING", line);
        DebugTraceF("REMOTE STRING FROM %d: %s\n", sender, line);
        break;
    }
    case SM_SOUND: {
        // A negative sound number is out of range and becomes 0.
        const std::int32_t sound = GetMessageIntParameter(message, "SOUND", 0, 2147483647);
        // The game manager's effect plays only while the user has sound effects on.
        if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(sound);
        if (chat_) chat_->AddSoundLine(sender, sound);
        break;
    }
    case SM_EJECT:
        HandleEject(message);
        break;
    default:
        break;
    }
}

// COUNT carries two meanings: 0 or more opens a vote and gives the agreements still needed, -1 is
// one agreement. With four players the opener sends 2; the target stores 2, the other two players
// are asked, and two answers of -1 bring it through 1 to 0, which ejects the target.
void WEXO::HandleEject(WEXOMessage* message) {
    const std::int32_t target = GetMessageIntParameter(message, "PLAYERNUM", 0, 8);
    // An absent COUNT reads 0 and ejects at once: peers of two players send nothing else.
    const std::int32_t count = GetMessageIntParameter(message, "COUNT", -1, 8);
    if (ValidSlot(target) && target == ownNumber_) {
        // Votes are counted, not tied to voters: the vote's opener counts for itself.
        if (count >= 0)
            ejectVotesNeeded_ = count;
        else if (ejectVotesNeeded_ >= 0)
            --ejectVotesNeeded_;
        if (ejectVotesNeeded_ == 0) {
            // The handler is gone before the modal box appears, so the game is already closed
            // while the player reads it.
            CloseGame();
            Box("You have been removed from the game by the other player(s).", "Network Game", MB_TASKMODAL | MB_ICONWARNING);
            if (g_gameManager) g_gameManager->RequestRoom(kWexoNetworkEntryRoom);
        }
        return;
    }
    // Only the opening message asks the player; the agreements of others, with COUNT -1, are not
    // questions.
    if (ValidSlot(target) && present_[target] && count != -1) {
        char text[kWexoNameSize + 64];
        std::snprintf(text, sizeof text, "Do you agree that %s should be ejected from the game?", names_[target]);
        if (Box(text, "Eject Player", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES) {
            ClearParameters();
            AddIntParameter("PLAYERNUM", target);
            AddIntParameter("COUNT", -1);
            SendParameters(SM_EJECT);
        }
    }
}

void WEXO::StartEjectVote(const char* playerName) {
    if (!playerName || !playerName[0]) return;
    std::int32_t target = -1;
    // The first slot with this name is taken when two players share one. Choosing oneself is
    // refused below.
    for (std::int32_t s = 0; s < kWexoSlots && target < 0; ++s)
        if (std::strcmp(names_[s], playerName) == 0) target = s;
    if (target < 0 || target == ownNumber_) return;
    char text[kWexoNameSize + 80];
    std::snprintf(text, sizeof text, "Are you sure you want to force %s to be ejected from the game?", playerName);
    if (Box(text, "Eject Player", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    // The count includes this player and the target, neither of whom is asked, hence the players -
    // 2 sent as COUNT: 1 with three players, and 0 with two, which ejects without further votes.
    std::int32_t players = 0;
    for (std::int32_t s = 0; s < kWexoSlots; ++s)
        if (present_[s] && !left_[s]) ++players;
    ClearParameters();
    AddIntParameter("PLAYERNUM", target);
    AddIntParameter("COUNT", players - 2);
    SendParameters(SM_EJECT);
}

// Does nothing while unconnected, so callers need not test the connection first.
void WEXO::SendMessage(std::int32_t kind, const void* data, std::int32_t length) {
    if (!connected_) return;
    SendFrame(kind, data, length);
}

// Sends the gathered parameters, or a single NUL when there are none. The text is cleared
// afterwards even if nothing could be sent, so the next message starts empty.
void WEXO::SendParameters(std::int32_t kind) {
    if (parameters_.Length() > 0)
        SendMessage(kind, parameters_.Data(), parameters_.Length());
    else
        SendMessage(kind, "", 1);
    parameters_.Clear();
}

const char* WEXO::GetParameterText(const WEXOMessage* message, const char* name, char* text) {
    GetParameter(message, name, text);
    return text;
}

// Joins a line naming the player and state to the text, traces it, and relays it when another
// player has asked for the log. If memory for the joined line is missing, both parts are traced
// separately and nothing is relayed.
void WEXO::Log(const char* text) {
    const char* own = ValidSlot(ownNumber_) ? names_[ownNumber_] : "";
    char head[kWexoNameSize + 80];
    std::snprintf(head, sizeof head, "%s (player %d) (state = %ld) says:\n", own, ownNumber_, static_cast<long>(state_));
    const std::size_t headLength = std::strlen(head);
    const std::size_t textLength = std::strlen(text);
    char* line = static_cast<char*>(MemAlloc(headLength + textLength + 1));
    if (!line) {
        DebugTrace(head);
        DebugTrace(text);
        return;
    }
    std::memcpy(line, head, headLength);
    std::memcpy(line + headLength, text, textLength + 1);
    DebugTrace(line);
    if (remoteLogTarget_ != -1) {
        // The relayed line is cut to what one frame holds; the game's own parameters are left
        // as they are.
        constexpr std::size_t kRoom = kWexoPayloadMax - 8;  // "STRING", 0x01 and the NUL
        // The cut comes after the local trace, which therefore shows the full line. A line of
        // kRoom characters makes an entry of exactly kWexoPayloadMax bytes, which AddString still
        // accepts.
        if (headLength + textLength > kRoom) line[kRoom] = '\0';
        ParameterText relay;
        if (relay.AddString("STRING", line)) SendMessage(SM_REMOTESTRING, relay.Data(), relay.Length());
    }
    MemFree(line);
}

void WEXO::ShowError(const char* text) {
    // The words around the text take 14 characters, the number up to 11 and the NUL 1, so 40 extra
    // bytes cover them.
    const std::size_t size = std::strlen(text) + 40;
    char* line = static_cast<char*>(MemAlloc(size));
    if (!line) return;
    std::snprintf(line, size, "Player %d says: %s", ownNumber_, text);
    Box(line, "WEXO Error", MB_TASKMODAL);
    MemFree(line);
}

void WEXO::ShowSizeError() {
    // The flag is set before the box opens, so further bad frames, even while it is on screen, do
    // not open another.
    if (sizeErrorShown_) return;
    sizeErrorShown_ = true;
    Box("Incorrect size of incoming message.", kProgramTitle, MB_TASKMODAL);
}

// Rebuilds the player table from the library: a slot counts as present when ReadPlayerName reports
// a name for it. Join marks are cleared, and only the own slot is marked again when the library
// says the game was already running. The handler is told last, when the table is complete.
void WEXO::RefreshPlayers() {
    ReadPlayerCountAndNumber();
    for (std::int32_t s = 0; s < kWexoSlots; ++s) {
        present_[s] = 0;
        present_[s] = ReadPlayerName(s);
        joining_[s] = 0;
    }
    if (entries_.WasGameRunning && entries_.WasGameRunning() == 1 && ValidSlot(ownNumber_)) joining_[ownNumber_] = 1;
    if (handler_) handler_->OnPlayersRefreshed();
}

// Fills a slot with a new player and tells first the library, then the handler; 0 is returned only
// for an invalid slot.
std::int32_t WEXO::AddPlayer(std::int32_t slot) {
    if (!ValidSlot(slot)) return 0;
    // A slot that is still occupied is taken off the count first, so a refill does not count
    // twice: 3 goes to 2 and back to 3.
    if (present_[slot]) --playerCount_;
    // Dispatching looks only at the slot's marks, so an old message left in the queue would pass
    // as the newcomer's once they are set.
    DropPlayerMessages(slot);
    present_[slot] = 0;
    left_[slot] = 0;
    joining_[slot] = 1;
    present_[slot] = ReadPlayerName(slot);
    if (present_[slot]) ++playerCount_;
    if (entries_.ActivateNewPlayerX) entries_.ActivateNewPlayerX(slot);
    if (handler_) handler_->AddPlayer(slot);
    return 1;
}

void WEXO::RemovePlayer(std::int32_t slot) {
    if (!ValidSlot(slot)) return;
    joining_[slot] = 0;
    DropPlayerMessages(slot);
    // A nonzero answer means the handler keeps the slot: its name, its presence and the player
    // count then stay as they are. Without a handler the slot is emptied.
    const std::int32_t kept = handler_ ? handler_->RemovePlayer(slot) : 0;
    if (!kept) {
        if (present_[slot]) {
            --playerCount_;
            present_[slot] = 0;
        }
        names_[slot][0] = '\0';
    }
}

// Looks up one other player's connection. A status of -1 is a lost player, -2 an error that is
// shown once, and other values need no action.
void WEXO::CheckPlayer(std::int32_t slot) {
    if (!ValidSlot(slot) || left_[slot]) return;
    if (!present_[slot] || slot == ownNumber_) return;
    const std::int32_t status = PlayerConnectStatus(slot);
    if (status == -2) {
        if (!playerErrorShown_) {
            playerErrorShown_ = true;
            Box("CheckPlayerConnectStatus() returned -2.", kProgramTitle, MB_TASKMODAL);
        }
        return;
    }
    if (status != -1) return;
    char text[80];
    std::snprintf(text, sizeof text, "WEXO: player is no longer connected: %d\n", slot);
    Log(text);
    // Removal waits while a state is filed or queued. The slot stays present, so a later pass
    // checks it again and removes the player once no state is pending.
    if (StatePending()) return;
    std::snprintf(text, sizeof text, "WEXO: removing player: %d\n", slot);
    Log(text);
    RemovePlayer(slot);
}
