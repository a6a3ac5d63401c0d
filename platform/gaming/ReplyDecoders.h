// Decoders of what the server answers. The server's content is written by other programs and
// cannot be trusted: every decoder checks types and lengths and cuts texts to their bounds.
#pragma once

#include <cstdint>
#include <string>

struct redisReply;

namespace gaming {

// A stream entry's id "ms-seq"; false for anything else.
bool DecodeEntryId(const redisReply* entry, std::string& id, std::uint64_t& ms);

// A frame of a sender's stream: its occupant's mark, its number (1, 2, ...) and its bytes.
struct FrameEntry {
    std::string mark;
    std::uint64_t number = 0;
    const char* data = nullptr;  // points into the reply
    std::size_t size = 0;
};
bool DecodeFrame(const redisReply* entry, FrameEntry& out, const char*& why);

// An entry of the arrivals stream.
bool DecodeArrival(const redisReply* entry, int& slot, std::string& mark, const char*& why);

// An entry of the chat stream: from -1 (the gathering place) or 0-7; text cut at a NUL and to
// GAMING_CHAT_MAX bytes (cut is set then); special lines ask for the gathering place's window.
struct ChatLine {
    int from = -1;
    bool special = false;
    bool cut = false;
    std::string text;
};
bool DecodeChat(const redisReply* entry, ChatLine& out, const char*& why);

// A text value (a name or an option): nil is empty; cut at a NUL and to max bytes.
// False when the reply is not a text at all.
bool DecodeText(const redisReply* value, std::size_t max, std::string& out, bool& cut);

// A decimal integer value in lo..hi.
bool DecodeInt(const redisReply* value, long long lo, long long hi, long long& out);

}  // namespace gaming
