/*
 * Reads the gaming settings from environment variables and parses them strictly. A server address
 * or ticket is accepted whole or refused, and its output is written only after all parts have
 * passed. Timing values that are missing or malformed leave the defaults in place instead of
 * failing.
 */
#include "platform/gaming/Switches.h"

#include <cstdlib>

namespace gaming {

namespace {

bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    // Ten digits are enough for 4294967295, the largest game number, and cannot overflow v. Signs
    // and spaces are refused.
    if (text.empty() || text.size() > 10) return false;
    long long v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

bool ParseServer(const std::string& text, ServerAddress& out) {
    // Splits at the last colon, so the port is whatever follows it.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    long long port = 0;
    if (!ParseInt(text.substr(colon + 1), 1, 65535, port)) return false;
    out.host = text.substr(0, colon);
    out.port = static_cast<int>(port);
    return true;
}

bool ParseTicket(const std::string& text, Ticket& out) {
    const std::size_t a = text.find('/');
    if (a == std::string::npos) return false;
    const std::size_t b = text.find('/', a + 1);
    if (b == std::string::npos) return false;
    long long game = 0, slot = 0;
    if (!ParseInt(text.substr(0, a), 0, 0xFFFFFFFFll, game)) return false;
    if (!ParseInt(text.substr(a + 1, b - a - 1), 0, 7, slot)) return false;
    // Everything after the second slash is the token, which may itself contain slashes.
    // "12/3/abcdefghijklmno" gives game 12, slot 3 and a 15-character token.
    const std::string token = text.substr(b + 1);
    if (token.size() != static_cast<std::size_t>(kTokenLength)) return false;
    for (char ch : token)
        if (ch <= ' ' || ch > '~') return false;
    out.game = static_cast<std::uint32_t>(game);
    out.slot = static_cast<int>(slot);
    out.token = token;
    return true;
}

std::string FormatTicket(const Ticket& t) {
    return std::to_string(t.game) + "/" + std::to_string(t.slot) + "/" + t.token;
}

std::string SlotUser(const Ticket& t) { return "kvt-" + std::to_string(t.game) + "-" + std::to_string(t.slot); }

bool ServerSwitch(ServerAddress& out) { return ParseServer(Env("PLATFORM_GAMING_SERVER"), out); }
bool TicketSwitch(Ticket& out) { return ParseTicket(Env("PLATFORM_GAMING_TICKET"), out); }

Timing TimingSwitches() {
    Timing t;
    long long v = 0;
    if (ParseInt(Env("PLATFORM_GAMING_PRESENCE_MS"), 100, 60000, v)) {
        t.presenceMs = static_cast<int>(v);
        // Keeps the default ratio of 5000 to 3000: a presence of 1000 gives a grace of 600.
        t.graceMs = static_cast<int>(v * 3 / 5);
    }
    const std::string rate = Env("PLATFORM_GAMING_FRAME_RATE");
    const std::size_t slash = rate.find('/');
    long long r = 0, b = 0;
    // Rate and burst change together or not at all, so "200/" leaves both defaults.
    if (slash != std::string::npos && ParseInt(rate.substr(0, slash), 1, 1000000000, r) &&
        ParseInt(rate.substr(slash + 1), 1, 1000000000, b)) {
        t.frameRate = static_cast<int>(r);
        t.frameBurst = static_cast<int>(b);
    }
    return t;
}

}  // namespace gaming
