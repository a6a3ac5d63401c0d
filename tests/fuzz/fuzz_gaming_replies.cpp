// Server replies into the gaming library's decoders: stream entries (frames, arrivals, chat),
// a slot's hash fields and option values. The input is turned into a reply in the server's
// protocol (arrays, texts, integers, nils, nested), parsed by hiredis as the library does, and
// every element is handed to every decoder.
#include <hiredis/hiredis.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gaming.h"
#include "platform/gaming/ReplyDecoders.h"

namespace {

struct Input {
    const std::uint8_t* p;
    std::size_t n;
    int Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
};

// Known field names make entries likely; anything else comes from the input.
const char* const kWords[] = {"t", "n", "f", "slot", "mark", "from", "text", "kind", "special", "1", "-1", "0-1",
                              "1700000000000-0", "da39a3ee5e6b4b0d3255bfef95601890afd80709"};

void Build(Input& in, std::string& out, int depth) {
    const int op = in.Byte() % (depth > 4 ? 4 : 6);
    switch (op) {
    case 0: {  // a known word
        const std::string w = kWords[in.Byte() % (sizeof kWords / sizeof kWords[0])];
        out += "$" + std::to_string(w.size()) + "\r\n" + w + "\r\n";
        break;
    }
    case 1: {  // raw bytes, sometimes long
        std::size_t len = static_cast<std::size_t>(in.Byte());
        if (len > 250) len = len * 300;
        std::string s;
        for (std::size_t i = 0; i < len; ++i) s += static_cast<char>(in.n ? in.Byte() : 'x');
        out += "$" + std::to_string(s.size()) + "\r\n" + s + "\r\n";
        break;
    }
    case 2:
        out += ":" + std::to_string(static_cast<int>(in.Byte()) - 128) + "\r\n";
        break;
    case 3:
        out += in.Byte() % 2 ? "$-1\r\n" : "*-1\r\n";
        break;
    default: {  // an array, usually of two (an entry) or of pairs (fields)
        const int count = in.Byte() % 9;
        out += "*" + std::to_string(count) + "\r\n";
        for (int i = 0; i < count; ++i) Build(in, out, depth + 1);
        break;
    }
    }
}

void Decode(const redisReply* r, int depth) {
    if (!r || depth > 8) return;
    std::string id, text, mark;
    std::uint64_t ms = 0;
    const char* why = "";
    bool cut = false;
    long long v = 0;
    int slot = 0;
    gaming::FrameEntry frame;
    gaming::ChatLine chat;
    gaming::DecodeEntryId(r, id, ms);
    if (gaming::DecodeFrame(r, frame, why) && frame.size) {
        volatile char last = frame.data[frame.size - 1];
        (void)last;
    }
    gaming::DecodeArrival(r, slot, mark, why);
    gaming::DecodeChat(r, chat, why);
    gaming::DecodeText(r, GAMING_NAME_MAX, text, cut);
    gaming::DecodeText(r, GAMING_OPTION_MAX, text, cut);
    gaming::DecodeInt(r, -1, 7, v);
    if (r->type == REDIS_REPLY_ARRAY)
        for (std::size_t i = 0; i < r->elements; ++i) Decode(r->element[i], depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    std::string resp;
    Build(in, resp, 0);
    redisReader* reader = redisReaderCreate();
    redisReaderFeed(reader, resp.data(), resp.size());
    void* reply = nullptr;
    if (redisReaderGetReply(reader, &reply) == REDIS_OK && reply) {
        Decode(static_cast<redisReply*>(reply), 0);
        freeReplyObject(reply);
    }
    redisReaderFree(reader);
    return 0;
}
