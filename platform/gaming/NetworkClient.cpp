/*
 * Holds one seat of a game on a Redis server over a single pipelined connection, where pending_
 * pairs replies with requests purely by order. RequestPoll asks for the shared state in one
 * transaction and HandlePoll spreads the answer over peers_, from which the game's calls then
 * read. Writes stay in unconfirmed_ until answered, so that Resume can send the unapplied ones
 * again after a break. A second thread renews the presence key over its own connection and shares
 * only what presenceMutex_ or an atomic guards. Initialize has to succeed before the calls that
 * use the game do anything.
 */
#include "platform/gaming/NetworkClient.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/gaming/ReplyDecoders.h"
#include "platform/gaming/ServerScripts.h"

namespace gaming {

namespace {

// The steady clock keeps timeouts and retry pauses unaffected when the system time is changed.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr int kConnectMs = 1000;
constexpr int kFlushMs = 50;
constexpr int kCacheMs = 250;        // the longest a presence answer may be old
constexpr int kArrivalHoldMs = 2000; // an arrival waits this long for the old occupant's departure
constexpr std::size_t kFetch = 512;  // frames a poll takes of one sender
// Checked before a fetch, not after: a sender with 1023 frames held is still asked for 512 more,
// so up to 1535 can be queued.
constexpr std::size_t kHeld = 1024;  // frames kept of one sender before fetching pauses
constexpr const char* kTrim = "25000";
// A broken connection is tried again after 25 ms, then after twice the pause before, at most
// 400 ms apart, each try waiting at most 100 ms for the connection and 150 ms for the answer
// that resumes it: a call within the grace stays short.
constexpr int kRetryFirstMs = 25;
constexpr int kRetryMaxMs = 400;
constexpr int kReconnectMs = 100;
constexpr int kResumeWaitMs = 150;

// A leading "(" makes a stream range start after the id, so the entry a cursor names is not read
// twice.
std::string Exclusive(const std::string& id) { return "(" + id; }

// Takes null and answers null for a wrong type or index, so nested lookups into a malformed reply
// end in null instead of a bad read.
const redisReply* Element(const redisReply* r, std::size_t i) {
    if (!r || r->type != REDIS_REPLY_ARRAY || i >= r->elements) return nullptr;
    return r->element[i];
}

long long IntOf(const redisReply* r) {
    if (!r) return 0;
    if (r->type == REDIS_REPLY_INTEGER) return r->integer;
    long long v = 0;
    return DecodeInt(r, -2147483648ll, 2147483647ll, v) ? v : 0;
}

}  // namespace

// Bytes 0 to 3 hold the game number, lowest byte first, byte 4 the slot, and the token follows
// from byte 5. Game 258 is stored as 2, 1, 0, 0. A short token leaves zero bytes behind it.
void EncodeBlock(const Ticket& t, char block[GAMING_BLOCK_SIZE]) {
    std::memset(block, 0, GAMING_BLOCK_SIZE);
    for (int i = 0; i < 4; ++i) block[i] = static_cast<char>((t.game >> (8 * i)) & 0xFF);
    block[4] = static_cast<char>(t.slot);
    std::memcpy(block + 5, t.token.data(), std::min<std::size_t>(t.token.size(), kTokenLength));
}

bool DecodeBlock(const char block[GAMING_BLOCK_SIZE], Ticket& t) {
    std::uint32_t game = 0;
    // The unsigned cast matters: a byte of 0x80 or more would otherwise be sign-extended and set
    // the higher bits of the number.
    for (int i = 0; i < 4; ++i) game |= static_cast<std::uint32_t>(static_cast<unsigned char>(block[i])) << (8 * i);
    const int slot = static_cast<unsigned char>(block[4]);
    std::string token(block + 5, kTokenLength);
    // The fields are put back into the text form so that ParseTicket decides alone what a valid
    // ticket is.
    return ParseTicket(std::to_string(game) + "/" + std::to_string(slot) + "/" + token, t);
}

NetworkClient::NetworkClient() : timing_(TimingSwitches()) {}

NetworkClient::~NetworkClient() {
    // The thread uses this object, and destroying a std::thread that is still joinable ends the
    // process, so it is joined first.
    StopPresence();
    link_.Close();
}

void NetworkClient::Log(const std::string& fields) { PlatformLogEvent("net", fields.c_str()); }

void NetworkClient::Lose(const std::string& why) {
    // The first reason is the one logged. Only ResetGame, after an accepted join, clears the flag
    // again.
    if (lost_) return;
    lost_ = true;
    unconfirmed_.clear();  // nothing is sent again once lost
    Log("lost\t" + why);
    std::lock_guard<std::mutex> lock(presenceMutex_);
    presenceRenewing_ = false;
}

void NetworkClient::Dropped(const std::string& what) { Log("dropped\t" + what); }

// ------------------------------------------------------------------------------ the connection

std::uint64_t NetworkClient::Queue(const Args& args, Kind kind) {
    // Replies carry no id, so each appended command needs exactly one pending_ entry, in the same
    // order. Nothing is flushed here; callers do that once their batch is complete.
    link_.Append(args);
    const std::uint64_t t = nextTicket_++;
    pending_.push_back({kind, t, NowMs()});
    return t;
}

void NetworkClient::QueueWrite(Args args, std::uint64_t frame) {
    // A ticket of 0 marks a write that is not on the current connection, and a frame of 0 one that
    // is not a game frame.
    Write w{++writeSeq_, frame, 0, std::move(args)};
    // While the connection is down (or being resumed) writes wait, in order, for the new one.
    if (LinkUsable()) w.ticket = Queue(w.args, Kind::kWrite);
    unconfirmed_.push_back(std::move(w));
}

// The + 1 is the number QueueWrite is about to give out: with writeSeq_ at 6 the note ends in 7.
// Build the note directly in the QueueWrite call, because another write in between would make it
// name the wrong one.
std::string NetworkClient::WrittenNote() const { return session_ + " " + std::to_string(writeSeq_ + 1); }

void NetworkClient::DropConnection() {
    // Whatever was on the old connection is answered no more.
    pending_.clear();
    pollOutstanding_ = false;
    resuming_ = false;
    // Tickets of the old connection must not confirm these writes when later replies arrive;
    // Resume gives them new ones.
    for (Write& w : unconfirmed_) w.ticket = 0;
    link_.Close();
}

void NetworkClient::TryReconnect(long long now) {
    if (now < retryAtMs_) return;
    // With calls coming often enough and tries that fail quickly, the tries fall at about 0, 25,
    // 75, 175, 375 and 775 ms after the break, then 400 ms apart.
    retryDelayMs_ = retryDelayMs_ ? std::min(2 * retryDelayMs_, kRetryMaxMs) : kRetryFirstMs;
    retryAtMs_ = now + retryDelayMs_;
    if (!link_.Connect(server_.host, server_.port, kReconnectMs)) return;
    // The own stream after the join and the `written` note say which writes the server applied.
    Queue({"AUTH", SlotUser(ticket_), ticket_.token}, Kind::kDiscard);
    // The transaction reads the stream and the note at one moment, and its EXEC answer carries
    // both, so the single replies before it can be discarded.
    Queue({"MULTI"}, Kind::kDiscard);
    Queue({"XREVRANGE", keys_.Frames(ticket_.slot), "+", Exclusive(peers_[ticket_.slot].cursor), "COUNT", "1"}, Kind::kDiscard);
    Queue({"HGET", keys_.Slot(ticket_.slot), "written"}, Kind::kDiscard);
    const std::uint64_t resume = Queue({"EXEC"}, Kind::kResume);
    resuming_ = true;
    link_.Flush(kFlushMs);
    // Mostly answered at once: the waiting writes then leave with this call.
    Await(resume, kResumeWaitMs);
}

void NetworkClient::Resume(const redisReply* exec) {
    resuming_ = false;
    // Two elements are expected, the newest own frame and the note. A failed login or an aborted
    // transaction gives something else and ends the game for this client.
    if (!exec || exec->type != REDIS_REPLY_ARRAY || exec->elements != 2) {
        Lose("reconnection refused");
        return;
    }
    // The note counts only if it starts with this session's id: for session "7-9", "7-9 12" means
    // writes up to 12 were applied, while a note of another session leaves applied at 0.
    std::uint64_t applied = 0;
    const std::string note = ReplyText(Element(exec, 1));
    if (note.size() > session_.size() && note.compare(0, session_.size() + 1, session_ + " ") == 0)
        applied = std::strtoull(note.c_str() + session_.size() + 1, nullptr, 10);
    FrameEntry last;
    const char* why = "";
    // Frames carry no note, so the newest one in the own stream stands in for it. If write 5 set
    // the note and write 6 sent frame 4, finding frame 4 raises applied from 5 to 6.
    if (const redisReply* entry = Element(Element(exec, 0), 0); entry && DecodeFrame(entry, last, why) && last.mark == mark_) {
        for (const Write& w : unconfirmed_)
            if (w.frame && w.frame <= last.number) applied = std::max(applied, w.seq);
    }
    // One connection runs its commands in order: what the server applied is a prefix.
    while (!unconfirmed_.empty() && unconfirmed_.front().seq <= applied) unconfirmed_.pop_front();
    // Queue is used directly because these writes keep their sequence numbers and already sit in
    // unconfirmed_; QueueWrite would store them a second time.
    for (Write& w : unconfirmed_) w.ticket = Queue(w.args, Kind::kWrite);
    link_.Flush(kFlushMs);
    // Cleared here and not on connecting, so that a server which accepts connections but never
    // completes a resume still uses up the grace.
    brokenSinceMs_ = 0;
    retryDelayMs_ = 0;
    Log("reconnected\t" + std::to_string(ticket_.game) + "\t" + std::to_string(ticket_.slot));
}

void NetworkClient::CheckHealth() {
    const long long now = NowMs();
    if (link_.IsBroken() || !link_.IsOpen()) {
        if (!brokenSinceMs_) {
            brokenSinceMs_ = now;
            retryDelayMs_ = 0;
            // The first try is due at once; the pauses start with the second.
            retryAtMs_ = now;
        }
        // Also a connection that broke again while it was being resumed.
        DropConnection();
        if (connected_ && !lost_ && now - brokenSinceMs_ <= timing_.graceMs) TryReconnect(now);
    }
    if (brokenSinceMs_ && now - brokenSinceMs_ > timing_.graceMs) {
        Lose("server unreachable");
    } else if (!pending_.empty() && now - pending_.front().sentMs > timing_.graceMs) {
        // The connection is open, but its oldest request has gone unanswered for longer than the
        // grace. A stalled server looks like this, since its socket need not report an error.
        Lose("server unreachable");
    }
    // Holds the generation of the seat whose key the presence thread found gone, or 0. The
    // comparison below ignores a report about a seat that has since been replaced.
    if (aliveGoneGeneration_.load() != 0) {
        std::uint64_t gen = 0;
        {
            std::lock_guard<std::mutex> lock(presenceMutex_);
            gen = presenceGeneration_;
        }
        if (aliveGoneGeneration_.load() == gen && !closedGame_) Lose("presence gone");
    }
}

// Takes one reply (waiting at most ms) and hands it to its request; false when none came.
bool NetworkClient::TakeOne(int ms) {
    ReplyPtr r = link_.Take(ms);
    if (!r || pending_.empty()) return false;
    const Pending p = pending_.front();
    pending_.pop_front();
    // A reply settles the writes sent with this ticket or an earlier one, even if it is an error.
    // Writes that Resume queues during Dispatch get higher tickets and therefore stay in
    // unconfirmed_.
    dispatched_ = p.ticket;
    // Join is waiting further up the call chain and needs the whole reply, so it is handed over
    // instead of being dispatched.
    if (p.kind == Kind::kJoin) joinReply_ = std::move(r);
    else Dispatch(p, std::move(r));
    while (!unconfirmed_.empty() && unconfirmed_.front().ticket && unconfirmed_.front().ticket <= dispatched_) unconfirmed_.pop_front();
    return true;
}

// Takes only replies that are already there. It can still block for a while when the connection is
// broken, because CheckHealth may reconnect.
void NetworkClient::Pump() {
    while (!pending_.empty() && TakeOne(0)) {
    }
    CheckHealth();
}

// Replies to earlier requests are handled on the way, so state such as peers_ can change during
// the wait. The loop ends early when a dropped connection has emptied pending_.
bool NetworkClient::Await(std::uint64_t ticket, int ms) {
    const long long deadline = NowMs() + ms;
    while (dispatched_ < ticket && !pending_.empty()) {
        const long long left = deadline - NowMs();
        if (!TakeOne(left > 0 ? static_cast<int>(left) : 0)) break;
    }
    CheckHealth();
    // True can also mean that a reconnect during CheckHealth moved dispatched_ past the ticket
    // without its own answer. Callers that need a value therefore also compare rangeTicket_ or
    // optionTicket_.
    return dispatched_ >= ticket;
}

void NetworkClient::Dispatch(const Pending& p, ReplyPtr reply) {
    switch (p.kind) {
    // Errors are dropped here as well: a command refused inside a transaction makes its EXEC fail,
    // and that answer is checked.
    case Kind::kDiscard:
    case Kind::kJoin:
    case Kind::kWrite:
        break;
    case Kind::kResume:
        Resume(reply.get());
        break;
    case Kind::kPoll:
        pollOutstanding_ = false;
        // An error answer (a refused command, a server out of memory) is the server's fault, not
        // the peers': it is -2 to CheckPlayerConnectStatus until a poll succeeds again.
        // A partly refused poll is not taken either: an unread presence would look like a departure.
        serverError_ = reply->type != REDIS_REPLY_ARRAY;
        for (std::size_t i = 0; !serverError_ && i < reply->elements; ++i)
            serverError_ = !reply->element[i] || reply->element[i]->type == REDIS_REPLY_ERROR;
        if (!serverError_) HandlePoll(reply.get());
        break;
    case Kind::kRange:
        rangeOk_ = reply->type == REDIS_REPLY_STRING;
        rangeValue_ = ReplyText(reply.get());
        rangeTicket_ = p.ticket;
        break;
    case Kind::kOption:
        // Nil is a good answer meaning the option is not set; an error leaves the value GameOption
        // stored earlier in place.
        optionOk_ = reply->type == REDIS_REPLY_STRING || reply->type == REDIS_REPLY_NIL;
        if (optionOk_) {
            bool cut = false;
            DecodeText(reply.get(), GAMING_OPTION_MAX, optionValue_, cut);
            if (cut) Dropped("option cut");
        }
        optionTicket_ = p.ticket;
        break;
    }
}

// ------------------------------------------------------------------------------------- polling

void NetworkClient::RequestPoll() {
    // One poll at a time: the cursors move only when an answer is handled, so a second request
    // sent before that would fetch the same entries again.
    if (!connected_ || lost_ || pollOutstanding_ || !LinkUsable()) return;
    Queue({"MULTI"}, Kind::kDiscard);
    auto queued = [&](const Args& a) { Queue(a, Kind::kDiscard); };
    // HandlePoll reads the results by position, so the order here is fixed: 0 is the state, 1 the
    // presences, 2 to 9 the slots, 10 the arrivals, 11 the chat, and the frame ranges follow from
    // 12.
    queued({"HMGET", keys_.Game(), "state"});
    Args mget{"MGET"};
    for (int s = 0; s < kSlots; ++s) mget.push_back(keys_.Alive(s));
    queued(mget);
    for (int s = 0; s < kSlots; ++s) queued({"HMGET", keys_.Slot(s), "name", "late", "reseat"});
    queued({"XRANGE", keys_.Arrivals(), Exclusive(arrivalsCursor_), "+", "COUNT", "64"});
    queued({"XRANGE", keys_.Chat(), Exclusive(chatCursor_), "+", "COUNT", "64"});
    // Records which slots were asked, since the conditions may have changed when the answer comes.
    // With 1 and 3 listed, result 12 belongs to slot 1 and result 13 to slot 3.
    frameSlots_.clear();
    if (!closedGame_) {
        for (int s = 0; s < kSlots; ++s) {
            if (s == ticket_.slot || peers_[s].flagged || peers_[s].frames.size() >= kHeld) continue;
            frameSlots_.push_back(s);
            queued({"XRANGE", keys_.Frames(s), Exclusive(peers_[s].cursor), "+", "COUNT", std::to_string(kFetch)});
        }
    }
    Queue({"EXEC"}, Kind::kPoll);
    pollOutstanding_ = true;
    pollSentMs_ = NowMs();
    link_.Flush(kFlushMs);
}

// A poll whose answer is at most kCacheMs old, waiting a short while for it.
void NetworkClient::FreshPoll() {
    Pump();
    if (NowMs() - lastPollMs_ <= kCacheMs) return;
    RequestPoll();
    // If a poll was already under way, the last pending request may be a later one; waiting for it
    // covers the poll too, as replies come in order. On a timeout the caller goes on with the
    // older state.
    if (pollOutstanding_ && !pending_.empty()) Await(pending_.back().ticket, timing_.waitMs);
}

void NetworkClient::SetOccupant(int s, const std::string& mark) {
    Peer& p = peers_[s];
    // An unchanged occupant keeps its queued frames, expected number and credit, which makes the
    // repeated calls before the start harmless.
    if (p.occupant == mark) return;
    p.occupant = mark;
    // The join answer names the last sender and frame number it found for the slot. If that sender
    // is still seated, with 40 as its last number, its next frame is 41; a new sender starts at 1.
    p.expected = (!mark.empty() && mark == p.lastMark) ? p.lastNumber + 1 : 1;
    p.flagged = false;
    p.departed = false;
    p.frames.clear();
    p.credit = timing_.frameBurst;
    // Zero means no frame has been timed yet, so the first one is charged against the full burst.
    p.creditMs = 0;
}

void NetworkClient::HandlePoll(const redisReply* exec) {
    // The answer is as old as its question.
    lastPollMs_ = pollSentMs_;
    std::size_t i = 0;
    const redisReply* game = Element(exec, i++);
    const std::string state = ReplyText(Element(game, 0));
    // A missing state reads as empty and counts as a vanished game. After CloseGame neither case
    // is a loss, and the rest of the answer is skipped.
    if (state != "open" && state != "running") {
        if (!closedGame_) Lose(state == "closed" ? "game closed" : "game gone");
        return;
    }
    const redisReply* alive = Element(exec, i++);
    for (int s = 0; s < kSlots; ++s) {
        const std::string a = ReplyText(Element(alive, s));
        if (s == ticket_.slot) ownAlive_ = a;
        else peers_[s].alive = a;
    }
    // The own presence key must still hold the mark the join gave out. Empty means it ran out,
    // another mark that someone else has taken the seat.
    if (!closedGame_ && ownAlive_ != mark_) Lose(ownAlive_.empty() ? "presence gone" : "re-seated");
    for (int s = 0; s < kSlots; ++s) {
        const redisReply* info = Element(exec, i++);
        bool cut = false;
        std::string name;
        if (!DecodeText(Element(info, 0), GAMING_NAME_MAX, name, cut)) Dropped("name of slot " + std::to_string(s));
        else if (cut && name != peers_[s].name) Dropped("name of slot " + std::to_string(s) + " cut");
        peers_[s].name = name;
        peers_[s].late = ReplyText(Element(info, 1)) == "1";
        if (s == ticket_.slot) reseat_ = ReplyText(Element(info, 2));
    }
    if (!started_ && state == "running") {
        started_ = true;
        Log("started");
    }
    if (!closedGame_) {
        if (!started_) {
            for (int s = 0; s < kSlots; ++s)
                if (s != ticket_.slot) SetOccupant(s, peers_[s].alive);
        } else if (!frozen_) {
            // From here on, occupants change only through Activate. A peer whose presence vanishes
            // or changes mark is thus seen as departed and is not silently replaced.
            frozen_ = true;
            // Everyone present at the start (or at the own late arrival) is in the game; later
            // ones come through the arrivals.
            for (int s = 0; s < kSlots; ++s)
                if (s != ticket_.slot) SetOccupant(s, (!late_ && peers_[s].late) ? "" : peers_[s].alive);
        }
    }
    const redisReply* arrivals = Element(exec, i++);
    for (std::size_t e = 0; arrivals && arrivals->type == REDIS_REPLY_ARRAY && e < arrivals->elements; ++e) {
        const redisReply* entry = arrivals->element[e];
        std::string id;
        std::uint64_t ms = 0;
        // Without a readable id the cursor cannot move past the entry, so the rest is left alone.
        // An entry with an id but bad fields is skipped for good, because the cursor moves first.
        if (!DecodeEntryId(entry, id, ms)) {
            Dropped("arrival: not an entry");
            break;
        }
        arrivalsCursor_ = id;
        int s = -1;
        std::string mark;
        const char* why = "";
        if (!DecodeArrival(entry, s, mark, why)) {
            Dropped(std::string("arrival: ") + why);
            continue;
        }
        // Passes over arrivals that are already seated and those whose mark is no longer the one
        // present, such as a player who came and left between two polls.
        if (closedGame_ || s == ticket_.slot || mark == peers_[s].occupant || mark != peers_[s].alive) continue;
        // Seeing the same mark again must not restart the hold time.
        if (peers_[s].pendingMark != mark) {
            peers_[s].pendingMark = mark;
            peers_[s].pendingSinceMs = NowMs();
            Log("arrival\t" + std::to_string(s));
        }
    }
    const redisReply* chat = Element(exec, i++);
    for (std::size_t e = 0; chat && chat->type == REDIS_REPLY_ARRAY && e < chat->elements; ++e) {
        const redisReply* entry = chat->element[e];
        std::string id;
        std::uint64_t ms = 0;
        if (!DecodeEntryId(entry, id, ms)) {
            Dropped("chat: not an entry");
            break;
        }
        chatCursor_ = id;
        ChatLine line;
        const char* why = "";
        if (!DecodeChat(entry, line, why)) {
            Dropped(std::string("chat: ") + why);
            continue;
        }
        if (line.cut) Dropped("chat cut");
        // Only stored here; DeliverChat runs the callbacks later, outside reply handling.
        chat_.push_back({line.special, line.from, line.text});
    }
    // Comes after the arrivals so that pendingMark is already set when TakeFrames meets a
    // newcomer's first frame.
    for (int s : frameSlots_) TakeFrames(s, Element(exec, i++));
}

void NetworkClient::TakeFrames(int s, const redisReply* entries) {
    Peer& p = peers_[s];
    if (!entries || entries->type != REDIS_REPLY_ARRAY) return;
    int foreign = 0;
    for (std::size_t e = 0; e < entries->elements; ++e) {
        const redisReply* entry = entries->element[e];
        std::string id;
        std::uint64_t ms = 0;
        if (!DecodeEntryId(entry, id, ms)) {
            Dropped("frame of slot " + std::to_string(s) + ": not an entry");
            return;
        }
        FrameEntry f;
        const char* why = "";
        if (!DecodeFrame(entry, f, why)) {
            p.cursor = id;
            Dropped("frame of slot " + std::to_string(s) + ": " + why);
            continue;
        }
        // The cursor stays in front of the newcomer's frames, so a later poll reads them again
        // after Activate has seated their sender.
        if (!p.pendingMark.empty() && f.mark == p.pendingMark) break;  // taken once activated
        p.cursor = id;
        // Leftovers of an earlier sender in the same stream are passed over and reported once per
        // batch.
        if (p.occupant.empty() || p.departed || f.mark != p.occupant) {
            ++foreign;
            continue;
        }
        // A number below the expected one has been taken already and is not queued twice.
        if (p.flagged || f.number < p.expected) continue;
        // A gap, such as 7 when 5 is expected, means frames were lost before they were read. The
        // sender is flagged, which stops further fetching and makes PlayerStatus report it as
        // gone.
        if (f.number > p.expected) {
            p.flagged = true;
            p.frames.clear();
            Dropped("slot " + std::to_string(s) + " trimmed past the cursor");
            return;
        }
        // The rate is measured on the server's clock (the entry ids), so a slow reader does not
        // count against a sender.
        if (p.creditMs) p.credit = std::min<double>(timing_.frameBurst, p.credit + (ms - std::min(ms, p.creditMs)) * timing_.frameRate / 1000.0);
        // At a frameRate of 100, for example, ids 30 ms apart give back 3 frames of credit, never
        // above frameBurst. The inner minimum keeps the unsigned difference at 0 if a time is
        // lower than the last.
        p.creditMs = ms;
        if (p.credit < 1) {
            p.flagged = true;
            p.frames.clear();
            Dropped("slot " + std::to_string(s) + " over the frame rate");
            return;
        }
        p.credit -= 1;
        ++p.expected;
        p.frames.emplace_back(f.data, f.size);
    }
    if (foreign) Dropped(std::to_string(foreign) + " frames of slot " + std::to_string(s) + " from another sender");
}

bool NetworkClient::ArrivalReady(int s) const {
    const Peer& p = peers_[s];
    if (p.pendingMark.empty()) return false;
    // A newcomer is offered when the seat is empty, its departure was reported, its presence no
    // longer matches the occupant, or the hold time has passed.
    return p.occupant.empty() || p.departed || p.alive != p.occupant || NowMs() - p.pendingSinceMs > kArrivalHoldMs;
}

void NetworkClient::DeliverChat() {
    // A callback may call back into the client, for instance CheckAny, which would start a nested
    // delivery. The inner call returns here and the outer loop goes on with whatever was added.
    if (inCallback_) return;
    inCallback_ = true;
    while (!chat_.empty()) {
        // Copied and removed before the callback runs, as the callback can cause chat_ to grow.
        const Line line = chat_.front();
        chat_.pop_front();
        Log("chat\t" + std::to_string(line.from) + "\t" + (line.special ? "special" : line.text));
        GamingChatCallback cb = line.special ? specialCallback_ : chatCallback_;
        if (cb) cb(line.text.c_str(), line.from);
    }
    inCallback_ = false;
}

// -------------------------------------------------------------------------------- the entries

void NetworkClient::ResetGame() {
    for (Peer& p : peers_) p = Peer();
    ownAlive_.clear();
    reseat_.clear();
    // Lies below any real entry id, so reading starts at the beginning of the stream unless Join
    // sets a later cursor.
    arrivalsCursor_ = chatCursor_ = "0-0";
    lost_ = closedGame_ = late_ = started_ = frozen_ = false;
    pollOutstanding_ = false;
    lastPollMs_ = 0;
    sendNumber_ = 0;
    options_.clear();
    unconfirmed_.clear();
    writeSeq_ = 0;
    resuming_ = false;
    std::random_device seed;
    // A new session id keeps notes left on the server by an earlier join from being taken for
    // writes of this one.
    session_ = std::to_string(seed()) + "-" + std::to_string(seed());
}

bool NetworkClient::Join(const Ticket& t, int waitMs) {
    GameKeys keys{t.game};
    // The "3" tells Redis that the first three names are keys; what follows reaches the script as
    // plain arguments.
    Args args{"EVAL", kJoinScript, "3", keys.Slot(t.slot), keys.Alive(t.slot), keys.Arrivals(),
              t.token, std::to_string(timing_.presenceMs), std::to_string(t.slot), keys.Game(), keys.Chat()};
    for (int s = 0; s < kSlots; ++s) args.push_back(keys.Frames(s));
    const std::uint64_t ticket = Queue(args, Kind::kJoin);
    link_.Flush(waitMs);
    // Emptied before the wait so that a reply left from an earlier join cannot be taken for this
    // one.
    joinReply_.reset();
    Await(ticket, waitMs);
    ReplyPtr reply = std::move(joinReply_);
    if (!reply || reply->type != REDIS_REPLY_ARRAY || IntOf(Element(reply.get(), 0)) != 1) {
        const std::string why = reply ? ReplyText(Element(reply.get(), 1)) + ReplyText(reply.get()) : "no answer";
        Log("connected\t" + std::to_string(t.game) + "\t" + std::to_string(t.slot) + "\trefused: " + why);
        return false;
    }
    // Five general elements come first, then three per slot: cursor, last mark and last number.
    // Slot 2 is at 11, 12 and 13, and eight slots need 29 in all. The former game's state is reset
    // only after this check.
    if (reply->elements < 5 + 3 * kSlots) return false;
    ResetGame();
    ticket_ = t;
    keys_ = keys;
    mark_ = ReplyText(Element(reply.get(), 1));
    late_ = IntOf(Element(reply.get(), 2)) == 1;
    // A player who is not late reads the arrivals from the start; HandlePoll passes over those
    // already seated.
    if (late_) arrivalsCursor_ = ReplyText(Element(reply.get(), 3));
    chatCursor_ = ReplyText(Element(reply.get(), 4));
    for (int s = 0; s < kSlots; ++s) {
        Peer& p = peers_[s];
        p.cursor = ReplyText(Element(reply.get(), 5 + 3 * s));
        p.lastMark = ReplyText(Element(reply.get(), 6 + 3 * s));
        long long n = 0;
        if (DecodeInt(Element(reply.get(), 7 + 3 * s), 0, 9007199254740991ll, n)) p.lastNumber = static_cast<std::uint64_t>(n);
    }
    {
        std::lock_guard<std::mutex> lock(presenceMutex_);
        presenceKey_ = keys_.Alive(t.slot);
        presenceMark_ = mark_;
        presenceAuth_ = {"AUTH", SlotUser(t), t.token};
        presenceRenewing_ = true;
        // Makes the presence thread open a connection with the new login and outdates any report
        // about the previous seat.
        ++presenceGeneration_;
    }
    Log("connected\t" + std::to_string(t.game) + "\t" + std::to_string(t.slot) + (late_ ? "\tlate" : ""));
    return true;
}

int NetworkClient::Initialize(const char* block, int a, int b) {
    if (connected_ || !block) return 0;
    Ticket t;
    if (!DecodeBlock(block, t) || b <= 0 || b > 65535) {
        Log("connected\t-\t-\trefused: bad connection block");
        return 0;
    }
    // The highest byte is the first number of the IPv4 address. Half of all addresses are negative
    // as an int, and the unsigned cast keeps the shifts from spreading the sign.
    const std::uint32_t ip = static_cast<std::uint32_t>(a);
    server_.host = std::to_string(ip >> 24) + "." + std::to_string((ip >> 16) & 0xFF) + "." + std::to_string((ip >> 8) & 0xFF) +
                   "." + std::to_string(ip & 0xFF);
    server_.port = b;
    if (!link_.Connect(server_.host, server_.port, kConnectMs)) {
        Log("connected\t" + std::to_string(t.game) + "\t" + std::to_string(t.slot) + "\trefused: server unreachable");
        return 0;
    }
    pending_.clear();
    brokenSinceMs_ = 0;
    // Its reply is not looked at: if the login fails, the join after it is refused.
    Queue({"AUTH", SlotUser(t), t.token}, Kind::kDiscard);
    if (!Join(t, kConnectMs)) {
        link_.Close();
        pending_.clear();
        return 0;
    }
    // Set only after the join because CheckHealth reconnects only while connected_ is true; a
    // failed first attempt is thus reported and not retried.
    connected_ = true;
    StartPresence();
    RequestPoll();
    return 1;
}

int NetworkClient::CloseDll() {
    if (!connected_) return 0;
    // Releases the seat explicitly, so the others need not wait for the presence key to run out.
    if (!closedGame_ && !lost_) CloseGame();
    link_.Flush(kFlushMs);
    StopPresence();
    link_.Close();
    pending_.clear();
    connected_ = false;
    return 1;
}

int NetworkClient::Send(const void* frame, std::uint16_t length) {
    // Pumped first so that the checks below see a loss found just now. A result of 1 means the
    // frame was accepted for sending, not that the server has it; during a break it waits in
    // unconfirmed_.
    Pump();
    if (!connected_ || lost_ || closedGame_ || !frame || length == 0) return 0;
    // Counts from 1, the number receivers expect first from a new sender.
    ++sendNumber_;
    // "~" lets Redis trim in whole blocks, so the stream may run somewhat longer than the limit.
    // Receivers use "n" to notice frames that were trimmed before they read them.
    QueueWrite({"XADD", keys_.Frames(ticket_.slot), "MAXLEN", "~", kTrim, "*", "t", mark_, "n", std::to_string(sendNumber_), "f",
                std::string(static_cast<const char*>(frame), length)},
               sendNumber_);
    link_.Flush(kFlushMs);
    return 1;
}

// 0 means a frame is waiting, 1 that there is none or no connection. The poll it sends is not
// awaited, so its frames usually show up at a later call.
int NetworkClient::CheckAny() {
    if (!connected_) return 1;
    Pump();
    DeliverChat();
    RequestPoll();
    for (int s = 0; s < kSlots; ++s)
        if (s != ticket_.slot && !peers_[s].frames.empty()) return 0;
    return 1;
}

// Looks only at frames already fetched and returns the full size even if less was copied: a
// 100-byte frame with size 40 copies 40 and returns 100. -1 means no frame, -2 an unusable slot or
// no connection.
int NetworkClient::Peek(void* buffer, int size, int slot) {
    if (!connected_ || slot < 0 || slot >= kSlots || slot == ticket_.slot) return -2;
    const Peer& p = peers_[slot];
    if (p.frames.empty()) return -1;
    const std::string& f = p.frames.front();
    if (buffer && size > 0) std::memcpy(buffer, f.data(), std::min<std::size_t>(static_cast<std::size_t>(size), f.size()));
    return static_cast<int>(f.size());
}

int NetworkClient::Recv(void* buffer, std::uint16_t length, int slot) {
    if (!connected_ || slot < 0 || slot >= kSlots || slot == ticket_.slot) return 0;
    Peer& p = peers_[slot];
    if (p.frames.empty()) return 0;
    // The frame leaves the queue whatever the length: reading 40 of 100 bytes loses the other 60,
    // and a null buffer discards the frame and returns 0.
    const std::string f = std::move(p.frames.front());
    p.frames.pop_front();
    const std::size_t n = buffer ? std::min<std::size_t>(length, f.size()) : 0;
    if (n) std::memcpy(buffer, f.data(), n);
    return static_cast<int>(n);
}

int NetworkClient::NumberOfPlayers() {
    if (!connected_) return 0;
    FreshPoll();
    int n = 0;
    // Counts presence keys, the own one included, so a peer flagged by TakeFrames still counts
    // while its key lives.
    for (int s = 0; s < kSlots; ++s) n += (s == ticket_.slot ? !ownAlive_.empty() : !peers_[s].alive.empty()) ? 1 : 0;
    return n;
}

int NetworkClient::PlayerName(char* name, int slot) {
    if (name) name[0] = '\0';
    if (!connected_ || slot < 0 || slot >= kSlots) return 0;
    FreshPoll();
    const bool taken = slot == ticket_.slot ? !ownAlive_.empty() : !peers_[slot].alive.empty();
    // The name is filled in even if the slot's presence is gone; only the result tells whether
    // someone is there. The buffer must hold GAMING_NAME_MAX characters and the final zero.
    if (name) {
        const std::string& n = peers_[slot].name;
        const std::size_t len = std::min<std::size_t>(n.size(), GAMING_NAME_MAX);
        std::memcpy(name, n.data(), len);
        name[len] = '\0';
    }
    return taken ? 1 : 0;
}

// Returns -1 when lost or not connected, 0 before the start or after closing, 1 while running, and
// 2 when a newcomer is ready for Activate.
int NetworkClient::GameStatus() {
    if (!connected_) return -1;
    Pump();
    DeliverChat();
    if (lost_) return -1;
    if (closedGame_) {
        // A player that left its game follows a seat the gathering place gives it in another.
        Ticket next;
        // A ticket equal to the current one is no new seat and is ignored.
        if (!reseat_.empty() && ParseTicket(reseat_, next) && FormatTicket(next) != FormatTicket(ticket_)) {
            reseat_.clear();
            // Requests on the old connection get no answer any more, and their entries would shift
            // the pairing of replies on the new one.
            pending_.clear();
            if (link_.Connect(server_.host, server_.port, kConnectMs)) Queue({"AUTH", SlotUser(next), next.token}, Kind::kDiscard);
            if (link_.IsOpen() && Join(next, kConnectMs)) {
                RequestPoll();
                return 0;
            }
            Lose("re-seat refused");
            return -1;
        }
        // Polling goes on after the close, without frames, because its answer is what fills
        // reseat_.
        RequestPoll();
        return 0;
    }
    RequestPoll();
    if (!started_) return 0;
    for (int s = 0; s < kSlots; ++s)
        if (s != ticket_.slot && ArrivalReady(s)) return 2;
    return 1;
}

int NetworkClient::CloseGame() {
    if (!connected_ || closedGame_) return 0;
    QueueWrite({"EVAL", kReleaseScript, "1", keys_.Alive(ticket_.slot), mark_}, 0);
    link_.Flush(kFlushMs);
    {
        std::lock_guard<std::mutex> lock(presenceMutex_);
        // Keeps the presence thread from reporting the key just released as gone.
        presenceRenewing_ = false;
    }
    closedGame_ = true;
    for (Peer& p : peers_) {
        p.frames.clear();
        p.pendingMark.clear();
    }
    Log("closed\t" + std::to_string(ticket_.game) + "\t" + std::to_string(ticket_.slot));
    return 1;
}

int NetworkClient::GameOption(const char* name, char* value) {
    if (value) value[0] = '\0';
    if (!connected_ || !name || !value) return 0;
    Pump();
    std::string result;
    bool found = false;
    if (!lost_ && LinkUsable()) {
        const std::uint64_t t = Queue({"HGET", keys_.Game(), std::string("opt:") + name}, Kind::kOption);
        link_.Flush(kFlushMs);
        // Without an answer in time, or while the connection is down, the search below falls back
        // on the value last received in this game.
        if (Await(t, timing_.waitMs) && optionTicket_ == t && optionOk_) {
            auto it = std::find_if(options_.begin(), options_.end(), [&](const auto& o) { return o.first == name; });
            if (it != options_.end()) options_.erase(it);
            options_.push_back({name, optionValue_});
        }
    }
    for (const auto& [n, v] : options_) {
        if (n == name) {
            result = v;
            found = true;
        }
    }
    // A nil answer is kept as an empty value: the option is not set.
    if (!found || result.empty()) return 0;
    // The caller gives no size, so its buffer must hold the longest option kept plus the final
    // zero.
    std::memcpy(value, result.data(), result.size());
    value[result.size()] = '\0';
    return 1;
}

int NetworkClient::PlayerStatus(int slot) {
    if (!connected_ || slot < 0 || slot >= kSlots) return -1;
    if (slot == ticket_.slot) return lost_ ? -1 : 0;
    FreshPoll();
    // A failing server says nothing about the peer, so the state from the last good poll is not
    // used to declare it gone.
    if (serverError_ && !lost_) return -2;
    Peer& p = peers_[slot];
    const bool gone = p.flagged || p.occupant.empty() || p.alive != p.occupant;
    if (!gone) return 0;
    // The first call that finds the peer gone drops its unread frames and logs it once. The flag
    // also makes TakeFrames pass over its later frames and lets a waiting newcomer be offered.
    if (!p.departed) {
        p.departed = true;
        p.frames.clear();
        if (!p.occupant.empty()) Log("departure\t" + std::to_string(slot));
    }
    return -1;
}

int NetworkClient::Activate(int slot) {
    if (!connected_ || slot < 0 || slot >= kSlots || slot == ticket_.slot) return 0;
    Peer& p = peers_[slot];
    if (p.pendingMark.empty()) return 0;
    const std::string mark = p.pendingMark;
    p.pendingMark.clear();
    // Emptied first so that SetOccupant cannot return early and the newcomer starts with fresh
    // counters.
    p.occupant.clear();
    SetOccupant(slot, mark);
    return 1;
}

// Gives the lowest ready slot and changes nothing, so the same slot comes back until it is
// activated or its arrival changes.
int NetworkClient::NewPlayerIndex() {
    if (!connected_) return -1;
    for (int s = 0; s < kSlots; ++s)
        if (s != ticket_.slot && ArrivalReady(s)) return s;
    return -1;
}

int NetworkClient::SetState(int a, int b) {
    if (!connected_ || lost_) return 0;
    // State and note go in one HSET, so after a break the note cannot claim a state that was not
    // stored.
    QueueWrite({"HSET", keys_.Slot(ticket_.slot), "gamestate", std::to_string(a) + " " + std::to_string(b), "written", WrittenNote()}, 0);
    link_.Flush(kFlushMs);
    Log("setgamestate\t" + std::to_string(a) + "\t" + std::to_string(b));
    return 1;
}

int NetworkClient::SetChat(bool special, int on, GamingChatCallback callback) {
    (special ? specialCallback_ : chatCallback_) = on ? callback : nullptr;
    return 1;
}

int NetworkClient::WriteBuffer(const void* data, int length, int offset) {
    // Subtracting the length avoids the overflow that offset + length could cause for large
    // values.
    if (!connected_ || lost_ || !data || length <= 0 || offset < 0 || offset > GAMING_BUFFER_SIZE - length) return 0;
    Pump();
    if (lost_) return 0;
    // The note goes to the script together with the data, so that Resume can tell whether this
    // write has to be sent again.
    QueueWrite({"EVAL", kBufferWriteScript, "2", keys_.Buffer(), keys_.Slot(ticket_.slot), std::to_string(offset),
                std::string(static_cast<const char*>(data), length), WrittenNote()},
               0);
    link_.Flush(kFlushMs);
    return 1;
}

int NetworkClient::ReadBuffer(void* data, int length, int offset) {
    if (!connected_ || lost_ || !data || length <= 0 || offset < 0 || offset > GAMING_BUFFER_SIZE - length) return 0;
    Pump();
    if (lost_ || !LinkUsable()) return 0;
    // The end of a GETRANGE is inclusive, hence the - 1: offset 10 with length 4 asks for 10 to
    // 13. Writes queued earlier on the connection run first, so this client reads back its own
    // data.
    const std::uint64_t t =
        Queue({"GETRANGE", keys_.Buffer(), std::to_string(offset), std::to_string(offset + length - 1)}, Kind::kRange);
    link_.Flush(kFlushMs);
    // The server returns fewer bytes when its buffer is shorter than the range; that counts as a
    // failure and data stays untouched.
    if (!Await(t, timing_.waitMs) || rangeTicket_ != t || !rangeOk_ || rangeValue_.size() != static_cast<std::size_t>(length)) return 0;
    std::memcpy(data, rangeValue_.data(), static_cast<std::size_t>(length));
    return 1;
}

// ------------------------------------------------------------------------------------ presence

void NetworkClient::StartPresence() {
    if (presence_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(presenceMutex_);
        // Reset here because an earlier CloseDll leaves it set, and the new thread would end at
        // once.
        presenceStop_ = false;
    }
    presence_ = std::thread([this] { PresenceLoop(); });
}

void NetworkClient::StopPresence() {
    {
        std::lock_guard<std::mutex> lock(presenceMutex_);
        presenceStop_ = true;
    }
    presenceWake_.notify_all();
    // Joined without holding the mutex, which the thread needs in order to see the flag and leave.
    if (presence_.joinable()) presence_.join();
}

// Runs on its own thread and touches only its connection and the presence fields.
void NetworkClient::PresenceLoop() {
    BlockingLink link;
    std::uint64_t linkGeneration = 0;
    // Several renewals fit into one lifetime, so a single failed one does no harm: 5000 ms gives
    // one every 1000 ms. The floor of 20 ms prevents a busy loop for tiny settings.
    const int every = std::max(20, timing_.presenceMs / 5);
    std::unique_lock<std::mutex> lock(presenceMutex_);
    while (!presenceStop_) {
        if (presenceRenewing_) {
            // Copied under the lock and used without it, so that a slow server never makes the
            // game's thread wait in Join, Lose or CloseGame.
            const std::string key = presenceKey_, mark = presenceMark_;
            const Args auth = presenceAuth_;
            const std::uint64_t gen = presenceGeneration_;
            const ServerAddress server = server_;
            lock.unlock();
            // A re-seat may change the server user: a new seat gets a new connection.
            if (linkGeneration != gen) link.Close();
            if (!link.IsOpen() && link.Connect(server.host, server.port, std::min(1000, every))) {
                link.Command(auth);
                linkGeneration = gen;
            }
            ReplyPtr r = link.Command({"EVAL", kRenewScript, "1", key, mark, std::to_string(timing_.presenceMs)});
            lock.lock();
            // Only a clear 0 from the server counts; a missing reply is just a connection problem.
            // The seat is compared again because it may have been changed or released during the
            // round trip.
            if (r && r->type == REDIS_REPLY_INTEGER && r->integer == 0 && gen == presenceGeneration_ && presenceRenewing_)
                aliveGoneGeneration_.store(gen);
        }
        // Waits for the next renewal but wakes at once for StopPresence; the condition also covers
        // a stop set before the wait began.
        presenceWake_.wait_for(lock, std::chrono::milliseconds(every), [this] { return presenceStop_; });
    }
}

}  // namespace gaming
