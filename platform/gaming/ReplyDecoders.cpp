/*
 * Turns hiredis reply trees into plain values, checking types and lengths before reading them. The
 * stream decoders confirm the entry's shape with IsEntry, look up named fields with Field, then
 * convert the texts through the shared number, mark and text helpers. When one that takes why
 * refuses an entry, it points why at a fixed message. Outputs may be partly written on failure, so
 * callers should use them only after true.
 */
#include "platform/gaming/ReplyDecoders.h"

#include <hiredis/hiredis.h>

#include <cstring>

#include "platform/gaming.h"

namespace gaming {

namespace {

bool IsText(const redisReply* r) {
    return r && (r->type == REDIS_REPLY_STRING || r->type == REDIS_REPLY_STATUS) && r->str;
}

// At most 19 digits are taken: the largest, 9999999999999999999, still fits in 64 bits, so the sum
// cannot overflow. On failure out is untouched.
bool ParseUnsigned(const char* s, std::size_t n, std::uint64_t& out) {
    if (n == 0 || n > 19) return false;
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(s[i] - '0');
    }
    out = v;
    return true;
}

// The value of a field in an entry's field list; null when absent or not a text.
const redisReply* Field(const redisReply* entry, const char* name) {
    // Reads element[1] without checking the count, so the entry must have passed IsEntry first.
    const redisReply* fields = entry->element[1];
    if (!fields || fields->type != REDIS_REPLY_ARRAY) return nullptr;
    const std::size_t len = std::strlen(name);
    // Names and values alternate; a trailing name without a value is skipped, and the first
    // matching name wins.
    for (std::size_t i = 0; i + 1 < fields->elements; i += 2) {
        const redisReply* k = fields->element[i];
        if (IsText(k) && k->len == len && std::memcmp(k->str, name, len) == 0)
            return IsText(fields->element[i + 1]) ? fields->element[i + 1] : nullptr;
    }
    return nullptr;
}

bool IsEntry(const redisReply* entry) {
    return entry && entry->type == REDIS_REPLY_ARRAY && entry->elements == 2 && IsText(entry->element[0]) &&
           entry->element[1] && entry->element[1]->type == REDIS_REPLY_ARRAY;
}

// Marks are the 40 hex digits of a token's SHA-1.
bool IsMark(const redisReply* v) {
    if (!IsText(v) || v->len != 40) return false;
    for (std::size_t i = 0; i < v->len; ++i) {
        const char ch = v->str[i];
        // Upper case is refused because the server's sha1hex writes lower-case digits.
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    }
    return true;
}

}  // namespace

bool DecodeEntryId(const redisReply* entry, std::string& id, std::uint64_t& ms) {
    if (!IsEntry(entry)) return false;
    const redisReply* r = entry->element[0];
    const char* dash = static_cast<const char*>(std::memchr(r->str, '-', r->len));
    if (!dash) return false;
    std::uint64_t seq = 0;
    const std::size_t head = static_cast<std::size_t>(dash - r->str);
    // For "1526919030474-55" head is 13 and the sequence part is 16 - 13 - 1 = 2 characters long.
    // An empty part on either side of the dash fails.
    if (!ParseUnsigned(r->str, head, ms) || !ParseUnsigned(dash + 1, r->len - head - 1, seq)) return false;
    id.assign(r->str, r->len);
    return true;
}

bool DecodeFrame(const redisReply* entry, FrameEntry& out, const char*& why) {
    if (!IsEntry(entry)) return why = "not an entry", false;
    const redisReply* t = Field(entry, "t");
    const redisReply* n = Field(entry, "n");
    const redisReply* f = Field(entry, "f");
    if (!f) return why = "no frame", false;
    if (f->len == 0 || f->len > GAMING_FRAME_MAX) return why = "frame size", false;
    if (!IsMark(t)) return why = "no sender mark", false;
    // Numbering starts at 1, so 0 is refused like a missing number.
    if (!n || !ParseUnsigned(n->str, n->len, out.number) || out.number == 0) return why = "no frame number", false;
    out.mark.assign(t->str, t->len);
    // The bytes are not copied: the reply must stay alive as long as out.data is used.
    out.data = f->str;
    out.size = f->len;
    return true;
}

bool DecodeArrival(const redisReply* entry, int& slot, std::string& mark, const char*& why) {
    if (!IsEntry(entry)) return why = "not an entry", false;
    long long s = 0;
    if (!DecodeInt(Field(entry, "slot"), 0, 7, s)) return why = "slot outside 0-7", false;
    const redisReply* m = Field(entry, "mark");
    if (!IsMark(m)) return why = "no mark", false;
    // Written only once both fields have passed, so a refused arrival leaves slot and mark as they
    // were.
    slot = static_cast<int>(s);
    mark.assign(m->str, m->len);
    return true;
}

bool DecodeChat(const redisReply* entry, ChatLine& out, const char*& why) {
    if (!IsEntry(entry)) return why = "not an entry", false;
    long long from = -1;
    const redisReply* f = Field(entry, "from");
    // A line without a sender keeps -1, the gathering place; a sender that is present but out of
    // range refuses the whole line.
    if (f && !DecodeInt(f, -1, 7, from)) return why = "sender outside -1..7", false;
    const redisReply* kind = Field(entry, "kind");
    out.special = kind && kind->len == 7 && std::memcmp(kind->str, "special", 7) == 0;
    out.from = static_cast<int>(from);
    const redisReply* text = Field(entry, "text");
    // An ordinary line needs a text, while a special one may come without it.
    if (!out.special && !text) return why = "no text", false;
    if (text) DecodeText(text, GAMING_CHAT_MAX, out.text, out.cut);
    else out.text.clear();
    return true;
}

bool DecodeText(const redisReply* value, std::size_t max, std::string& out, bool& cut) {
    out.clear();
    cut = false;
    // Nil is an unset value, not a failure, so it succeeds with an empty text.
    if (value && value->type == REDIS_REPLY_NIL) return true;
    if (!IsText(value)) return false;
    std::size_t n = value->len;
    // The NUL is looked for before the length limit is applied. With max 255, "abc", a NUL and
    // more bytes gives "abc", and 300 plain bytes give the first 255; both set cut.
    const void* nul = std::memchr(value->str, '\0', n);
    if (nul) {
        n = static_cast<std::size_t>(static_cast<const char*>(nul) - value->str);
        cut = true;
    }
    if (n > max) {
        n = max;
        cut = true;
    }
    out.assign(value->str, n);
    return true;
}

bool DecodeInt(const redisReply* value, long long lo, long long hi, long long& out) {
    // Eleven characters hold any 32-bit value, the longest being "-2147483648". This also keeps
    // the sign change below far from overflow.
    if (!IsText(value) || value->len == 0 || value->len > 11) return false;
    std::size_t i = 0;
    bool negative = false;
    if (value->str[0] == '-') {
        negative = true;
        i = 1;
    }
    std::uint64_t v = 0;
    // A lone "-" leaves no digits, which ParseUnsigned refuses.
    if (!ParseUnsigned(value->str + i, value->len - i, v)) return false;
    const long long signedValue = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (signedValue < lo || signedValue > hi) return false;
    out = signedValue;
    return true;
}

}  // namespace gaming
