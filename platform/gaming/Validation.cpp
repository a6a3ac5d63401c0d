/*
 * Checks the player's ticket with one script call on the Redis server and, on success, fills in
 * what the program needs to connect. Validate reads the server and ticket from the environment,
 * resolves the host, opens a short-lived BlockingLink and maps the script's answer to 1, -1 or -2.
 * Its exits all go through Result, so each outcome is logged with its reason.
 */
#include "platform/gaming/Validation.h"

#include <arpa/inet.h>
#include <hiredis/hiredis.h>
#include <netdb.h>

#include <cstring>
#include <string>

#include "platform/gaming.h"
#include "platform/gaming/GameKeys.h"
#include "platform/gaming/NetworkClient.h"
#include "platform/gaming/RedisLink.h"
#include "platform/gaming/ServerScripts.h"
#include "platform/gaming/Switches.h"

namespace gaming {

namespace {

// Texts stored for the gathering place: a path and a command line, cut to a sane length.
constexpr std::size_t kStoredTextMax = 1024;

// Null becomes an empty text, and strnlen never reads past the limit even when no NUL is found.
std::string Bounded(const char* text) {
    if (!text) return "";
    return std::string(text, strnlen(text, kStoredTextMax));
}

int Result(int result, const std::string& why) {
    PlatformLogEvent("net", ("validation\t" + std::to_string(result) + "\t" + why).c_str());
    return result;
}

}  // namespace

bool ResolveIPv4(const char* host, unsigned& address) {
    in_addr in{};
    if (inet_pton(AF_INET, host, &in) == 1) {
        address = ntohl(in.s_addr);
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return false;
    address = ntohl(reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return true;
}

int Validate(const char* gameName, char* block, int* a, int* b, const char* folder, const char* relaunch) {
    if (!gameName || !block || !a || !b) return Result(-1, "bad arguments");
    ServerAddress server;
    Ticket ticket;
    if (!ServerSwitch(server)) return Result(-1, "no server (PLATFORM_GAMING_SERVER)");
    if (!TicketSwitch(ticket)) return Result(-1, "no ticket (PLATFORM_GAMING_TICKET)");
    unsigned address = 0;
    if (!ResolveIPv4(server.host.c_str(), address)) return Result(-1, "unknown host " + server.host);
    BlockingLink link;
    if (!link.Connect(server.host, server.port, 1000)) return Result(-1, "server unreachable");
    // The answer is ignored on purpose: a server without slot users refuses it and the default
    // user goes on. If the connection failed instead, the link is closed and the next command
    // returns null.
    link.Command({"AUTH", SlotUser(ticket), ticket.token});
    const GameKeys keys{ticket.game};
    // "2" tells EVAL that the slot and alive names are KEYS; the five after them become ARGV 1 to
    // 5, in the order the script reads them.
    ReplyPtr r = link.Command({"EVAL", kValidateScript, "2", keys.Slot(ticket.slot), keys.Alive(ticket.slot), ticket.token,
                               Bounded(gameName), Bounded(folder), Bounded(relaunch), keys.Game()});
    // Makes sure of the reply's shape before its elements are read.
    if (!r || r->type != REDIS_REPLY_ARRAY || r->elements != 2 || r->element[0]->type != REDIS_REPLY_INTEGER)
        return Result(-1, r ? "server error: " + ReplyText(r.get()) : "no answer");
    const int result = static_cast<int>(r->element[0]->integer);
    const std::string why = ReplyText(r->element[1]);
    // Only a closed game keeps its own code, -2; other refusals become -1.
    if (result != 1) return Result(result == -2 ? -2 : -1, why);
    // The caller's outputs are written from here on, so a failed call leaves them untouched.
    EncodeBlock(ticket, block);
    *a = static_cast<int>(address);
    *b = server.port;
    return Result(1, std::to_string(ticket.game) + " " + std::to_string(ticket.slot));
}

}  // namespace gaming
