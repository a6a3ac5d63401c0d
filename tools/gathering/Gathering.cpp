/*
 * Runs games from the organiser's side, with their whole state kept in Redis, so several gathering
 * places can work on the same games. After Connect, Create makes a game and returns its number,
 * Seat claims a slot and fills in a ticket, and AddSlotUser turns that ticket into a Redis account
 * limited to the game. Start marks the game running once enough players are present, and Close
 * marks it closed. The calls that return bool, and Create with its 0, leave the reason for a
 * failure in error_.
 */
#include "tools/gathering/Gathering.h"

#include <hiredis/hiredis.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/gaming.h"
#include "platform/gaming/GameKeys.h"
#include "platform/gaming/RedisLink.h"
#include "platform/gaming/ServerScripts.h"
#include "platform/gaming/Switches.h"

namespace gathering {

using gaming::Args;
using gaming::GameKeys;
using gaming::ReplyPtr;
using gaming::ReplyText;

// Turns each random byte into one of 62 letters and digits by its remainder: byte 63 leaves 1 and
// becomes 'B'. With no spaces or signs in it, the token can stand as it is in a ticket or an ACL
// rule.
std::string NewToken() {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[gaming::kTokenLength] = {};
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        if (std::fread(raw, 1, sizeof raw, f) != sizeof raw) raw[0] ^= 1;
        std::fclose(f);
    }
    std::string token;
    for (unsigned char c : raw) token += kDigits[c % 62];
    return token;
}

Gathering::Gathering() : link_(std::make_unique<gaming::BlockingLink>()) {}
// Defined here because unique_ptr needs the complete BlockingLink to delete it, and RedisLink.h is
// included in this file.
Gathering::~Gathering() = default;

bool Gathering::Connect(const gaming::ServerAddress& server) {
    if (!link_->Connect(server.host, server.port, 2000)) {
        error_ = "cannot reach " + server.host + ":" + std::to_string(server.port) + ": " + link_->LastError();
        return false;
    }
    return true;
}

// No reply means the link failed, so the text comes from the link; an error reply brings its own
// text. A nil reply passes as success, so callers that need a value check the type themselves. A
// reply passed straight from Command lives until this call has returned.
bool Gathering::Ok(const void* reply, const char* what) {
    const redisReply* r = static_cast<const redisReply*>(reply);
    if (r && r->type != REDIS_REPLY_ERROR) return true;
    error_ = std::string(what) + ": " + (r ? ReplyText(r) : link_->LastError());
    return false;
}

std::uint32_t Gathering::Create(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& options) {
    // INCR is atomic, so two creators get different numbers. It begins at 1 on a missing key,
    // which leaves 0 free to mean failure. A number is used up even if a later step fails.
    ReplyPtr id = link_->Command({"INCR", "kvt:games"});
    if (!Ok(id.get(), "create") || id->type != REDIS_REPLY_INTEGER) return 0;
    const GameKeys keys{static_cast<std::uint32_t>(id->integer)};
    Args hset{"HSET", keys.Game(), "kind", kind, "state", "open"};
    for (const auto& [name, value] : options) {
        // Checked before the hash is sent, so an option that is too long leaves no half-made game
        // behind. Exactly GAMING_OPTION_MAX bytes still pass.
        if (value.size() > GAMING_OPTION_MAX) {
            error_ = "option " + name + " is longer than " + std::to_string(GAMING_OPTION_MAX) + " bytes";
            return 0;
        }
        // The prefix keeps an option named "kind" or "state" from overwriting the game's own
        // field.
        hset.push_back("opt:" + name);
        hset.push_back(value);
    }
    if (!Ok(link_->Command(hset).get(), "create")) return 0;
    // The buffer starts at its full size, all zero bytes; the string is made with a length, so the
    // zeros do not end it.
    if (!Ok(link_->Command({"SET", keys.Buffer(), std::string(GAMING_BUFFER_SIZE, '\0')}).get(), "create")) return 0;
    return keys.game;
}

// A negative slot takes the first free one, any other value tries that slot alone. The ticket is
// written only on success.
bool Gathering::Seat(std::uint32_t game, const std::string& name, int slot, gaming::Ticket& ticket) {
    if (name.empty() || name.size() > GAMING_NAME_MAX) {
        error_ = "a name has 1-" + std::to_string(GAMING_NAME_MAX) + " bytes";
        return false;
    }
    const GameKeys keys{game};
    // Create writes the state with the hash, so an empty one means there is no such game.
    if (ReplyText(link_->Command({"HGET", keys.Game(), "state"}).get()).empty()) {
        error_ = "no game " + std::to_string(game);
        return false;
    }
    const std::string token = NewToken();
    // The slot stores what the script returns for the token, while the ticket carries the token
    // itself.
    ReplyPtr mark = link_->Command({"EVAL", gaming::kMarkScript, "0", token});
    if (!Ok(mark.get(), "seat")) return false;
    // Slot -1 runs from 0 to kSlots - 1, slot 3 runs over 3 only.
    for (int s = slot < 0 ? 0 : slot; s < (slot < 0 ? gaming::kSlots : slot + 1); ++s) {
        // HSETNX on the token claims the slot once, even with two gathering places at work.
        ReplyPtr claimed = link_->Command({"HSETNX", keys.Slot(s), "token", ReplyText(mark.get())});
        if (!Ok(claimed.get(), "seat")) return false;
        // HSETNX answers 0 when the field is already there: the slot is taken, so the search goes
        // on.
        if (claimed->type != REDIS_REPLY_INTEGER || claimed->integer != 1) continue;
        // The name is written only after the claim, so a place that lost the race cannot rename
        // the winner's seat.
        if (!Ok(link_->Command({"HSET", keys.Slot(s), "name", name, "late", "0"}).get(), "seat")) return false;
        ticket = gaming::Ticket{game, s, token};
        return true;
    }
    error_ = slot < 0 ? "no free slot" : "slot " + std::to_string(slot) + " is taken";
    return false;
}

// Counts the slots whose alive key exists, asking for all of them in one command: an existing key
// comes back as a string, a missing one as nil. A failed command gives -1.
int Gathering::Present(std::uint32_t game) {
    const GameKeys keys{game};
    Args mget{"MGET"};
    for (int s = 0; s < gaming::kSlots; ++s) mget.push_back(keys.Alive(s));
    ReplyPtr r = link_->Command(mget);
    if (!r || r->type != REDIS_REPLY_ARRAY) return -1;
    int n = 0;
    for (std::size_t i = 0; i < r->elements; ++i) n += r->element[i]->type == REDIS_REPLY_STRING ? 1 : 0;
    return n;
}

// With whenConnected at 0 or less the game starts without counting. Otherwise it counts about
// every 50 ms until the deadline; a -1 from Present is below the number too, so a failed count is
// simply tried again. The steady clock keeps a change of the system time from moving the deadline.
bool Gathering::Start(std::uint32_t game, int whenConnected, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (whenConnected > 0 && Present(game) < whenConnected) {
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "fewer than " + std::to_string(whenConnected) + " players connected in time";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Ok(link_->Command({"HSET", GameKeys{game}.Game(), "state", "running"}).get(), "start");
}

// Seats the player of a slot in another game, in whichever slot is free there, and leaves the new
// ticket in the old slot's hash. The old token and name stay in place.
bool Gathering::Reseat(std::uint32_t game, int slot, std::uint32_t into, gaming::Ticket& ticket) {
    const GameKeys keys{game};
    const std::string name = ReplyText(link_->Command({"HGET", keys.Slot(slot), "name"}).get());
    if (name.empty()) {
        error_ = "no player in slot " + std::to_string(slot);
        return false;
    }
    if (!Seat(into, name, -1, ticket)) return false;
    return Ok(link_->Command({"HSET", keys.Slot(slot), "reseat", gaming::FormatTicket(ticket)}).get(), "reseat");
}

bool Gathering::Say(std::uint32_t game, int from, const std::string& text) {
    // The server gives each entry its id for the "*". The "~" lets it trim roughly, so the stream
    // may hold somewhat more than 1000 entries.
    return Ok(link_->Command({"XADD", GameKeys{game}.Chat(), "MAXLEN", "~", "1000", "*", "from", std::to_string(from), "text", text}).get(),
              "say");
}

bool Gathering::Special(std::uint32_t game) {
    // Goes into the same stream as the chat but has a kind and no text, so readers have to tell
    // the two apart. Slots count from 0, so -1 is no player's.
    return Ok(link_->Command({"XADD", GameKeys{game}.Chat(), "MAXLEN", "~", "1000", "*", "from", "-1", "kind", "special"}).get(), "special");
}

bool Gathering::Kick(std::uint32_t game, int slot) {
    const GameKeys keys{game};
    // Without the token the slot can be claimed again by Seat. The name stays until then, so
    // Status goes on listing the player, as absent. Kicking an empty slot succeeds as well, since
    // HDEL and DEL of something missing are no errors.
    return Ok(link_->Command({"HDEL", keys.Slot(slot), "token"}).get(), "kick") && Ok(link_->Command({"DEL", keys.Alive(slot)}).get(), "kick");
}

bool Gathering::Close(std::uint32_t game) {
    // Only the state changes; the keys remain, so Status can still describe a closed game.
    return Ok(link_->Command({"HSET", GameKeys{game}.Game(), "state", "closed"}).get(), "close");
}

std::string Gathering::Status(std::uint32_t game) {
    const GameKeys keys{game};
    ReplyPtr g = link_->Command({"HGETALL", keys.Game()});
    if (!g || g->type != REDIS_REPLY_ARRAY || g->elements == 0) return "no game " + std::to_string(game) + "\n";
    std::string out = "game " + std::to_string(game) + "\n";
    // HGETALL answers with one flat list of field, value, field, value, hence the steps of two.
    for (std::size_t i = 0; i + 1 < g->elements; i += 2)
        out += "  " + ReplyText(g->element[i]) + " = " + ReplyText(g->element[i + 1]) + "\n";
    for (int s = 0; s < gaming::kSlots; ++s) {
        ReplyPtr slot = link_->Command({"HMGET", keys.Slot(s), "name", "late", "gamestate"});
        // The reads of elements 1 and 2 below depend on this check of the length and on skipping
        // slots without a name.
        const std::string name = ReplyText(slot && slot->elements == 3 ? slot->element[0] : nullptr);
        if (name.empty()) continue;
        const bool alive = !ReplyText(link_->Command({"GET", keys.Alive(s)}).get()).empty();
        out += "  slot " + std::to_string(s) + ": " + name + (alive ? ", present" : ", absent");
        if (ReplyText(slot->element[1]) == "1") out += ", late";
        const std::string state = ReplyText(slot->element[2]);
        if (!state.empty()) out += ", game state " + state;
        out += "\n";
    }
    return out;
}

bool Gathering::AddSlotUser(const gaming::Ticket& t) {
    const GameKeys keys{t.game};
    // The name is fixed by game and slot, as in "kvt-7-2", so a new ticket for the slot changes
    // the same account.
    const std::string user = "kvt-" + std::to_string(t.game) + "-" + std::to_string(t.slot);
    // Reads of the game's keys; writes only of the own stream, alive key and slot hash, the
    // buffer and the arrivals (the join script writes those two slot fields and the arrival).
    return Ok(link_->Command({"ACL", "SETUSER", user, "reset", "on", ">" + t.token, "+@read", "+@stream", "+@string", "+@hash",
                             "+@transaction", "+@scripting", "+ping", "-@dangerous", "+eval", "+pexpire", "+del", "%R~" + keys.Prefix() + "*",
                             "%RW~" + keys.Frames(t.slot), "%RW~" + keys.Alive(t.slot), "%RW~" + keys.Slot(t.slot),
                             "%RW~" + keys.Buffer(), "%RW~" + keys.Arrivals()}).get(),
              "acl");
}

}  // namespace gathering
