/*
 * Carries commands to a Redis server and replies back through hiredis, in two styles. On the
 * pipelined link, Append only fills hiredis's output buffer, Flush or Take pushes it to the
 * socket, and Take parses replies in the order they arrive. A socket or protocol error there sets
 * broken_, and Append, Flush and Take then do nothing until Connect starts afresh. The blocking
 * link sends one command, waits for its reply and closes itself when the connection fails.
 */
#include "platform/gaming/RedisLink.h"

#include <hiredis/hiredis.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>

namespace gaming {

void ReplyFree::operator()(redisReply* r) const { freeReplyObject(r); }

namespace {

// The pointers borrow the strings' storage, so args must outlive the result. Explicit lengths let
// arguments hold NUL bytes.
std::vector<const char*> ArgPointers(const Args& args, std::vector<std::size_t>& lengths) {
    std::vector<const char*> p;
    lengths.clear();
    for (const std::string& a : args) {
        p.push_back(a.data());
        lengths.push_back(a.size());
    }
    return p;
}

// 1500 ms becomes 1 s and 500000 microseconds.
timeval Timeval(int ms) { return timeval{ms / 1000, (ms % 1000) * 1000}; }

// Deadlines use the steady clock, so setting the system time cannot stretch or cut a wait.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PipeLink::~PipeLink() { Close(); }

void PipeLink::Close() {
    if (context_) redisFree(context_);
    context_ = nullptr;
    broken_ = false;
}

// False means timeout, interruption or error; only a socket error also sets broken_, which is how
// Take tells them apart.
bool PipeLink::WaitFor(short events, int timeoutMs) {
    pollfd p{context_->fd, events, 0};
    const int n = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
    if (n < 0) return false;
    if (n > 0 && (p.revents & (POLLERR | POLLNVAL))) {
        broken_ = true;
        return false;
    }
    return n > 0;
}

bool PipeLink::Connect(const std::string& host, int port, int timeoutMs) {
    Close();
    context_ = redisConnectNonBlock(host.c_str(), port);
    if (!context_ || context_->err) {
        Close();
        return false;
    }
    // The connection completes in the background; wait for it here.
    if (!WaitFor(POLLOUT, timeoutMs)) {
        Close();
        return false;
    }
    // Writable only says the attempt has ended; SO_ERROR says whether it succeeded.
    int error = 0;
    socklen_t len = sizeof error;
    if (::getsockopt(context_->fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) {
        Close();
        return false;
    }
    return true;
}

void PipeLink::Append(const Args& args) {
    if (!IsOpen()) return;
    std::vector<std::size_t> lengths;
    std::vector<const char*> p = ArgPointers(args, lengths);
    // A command that could not be queued would leave later replies matched to the wrong commands,
    // so the link is given up.
    if (redisAppendCommandArgv(context_, static_cast<int>(p.size()), p.data(), lengths.data()) != REDIS_OK) broken_ = true;
}

bool PipeLink::Flush(int timeoutMs) {
    if (!IsOpen()) return false;
    const long long deadline = NowMs() + timeoutMs;
    for (;;) {
        int done = 0;
        if (redisBufferWrite(context_, &done) != REDIS_OK) {
            broken_ = true;
            return false;
        }
        if (done) return true;
        const long long left = deadline - NowMs();
        // On a timeout the unwritten rest stays in hiredis's buffer and the link stays open; the
        // next Flush or Take carries on from there.
        if (left <= 0 || !WaitFor(POLLOUT, static_cast<int>(left))) return false;
    }
}

ReplyPtr PipeLink::Take(int timeoutMs) {
    if (!IsOpen()) return nullptr;
    const long long deadline = NowMs() + timeoutMs;
    for (;;) {
        void* reply = nullptr;
        // One read may bring several replies, so those already buffered are handed out before the
        // socket is touched.
        if (redisGetReplyFromReader(context_, &reply) != REDIS_OK) {
            broken_ = true;
            return nullptr;
        }
        if (reply) return ReplyPtr(static_cast<redisReply*>(reply));
        // Pending output goes first: a reply may wait on it.
        int done = 0;
        if (redisBufferWrite(context_, &done) != REDIS_OK) {
            broken_ = true;
            return nullptr;
        }
        const long long left = deadline - NowMs();
        // Even with no time left the socket is polled once, so a timeout of 0 still picks up data
        // that has arrived.
        if (!WaitFor(POLLIN, left > 0 ? static_cast<int>(left) : 0)) {
            if (broken_) return nullptr;
            if (left <= 0) return nullptr;
            continue;
        }
        if (redisBufferRead(context_) != REDIS_OK) {
            broken_ = true;
            return nullptr;
        }
    }
}

BlockingLink::~BlockingLink() { Close(); }

void BlockingLink::Close() {
    if (context_) redisFree(context_);
    context_ = nullptr;
}

bool BlockingLink::Connect(const std::string& host, int port, int timeoutMs) {
    Close();
    context_ = redisConnectWithTimeout(host.c_str(), port, Timeval(timeoutMs));
    if (!context_ || context_->err) {
        // The text lives inside the context, so it is copied before Close frees it.
        error_ = context_ ? context_->errstr : "cannot connect";
        Close();
        return false;
    }
    // Puts the same limit on the later reads and writes of Command.
    redisSetTimeout(context_, Timeval(timeoutMs));
    return true;
}

ReplyPtr BlockingLink::Command(const Args& args) {
    if (!context_) return nullptr;
    std::vector<std::size_t> lengths;
    std::vector<const char*> p = ArgPointers(args, lengths);
    void* reply = redisCommandArgv(context_, static_cast<int>(p.size()), p.data(), lengths.data());
    // Null means the connection failed; an error answered by the server is a normal reply, which
    // IsError detects.
    if (!reply) {
        error_ = context_->errstr;
        Close();
        return nullptr;
    }
    return ReplyPtr(static_cast<redisReply*>(reply));
}

std::string ReplyText(const redisReply* r) {
    if (r && (r->type == REDIS_REPLY_STRING || r->type == REDIS_REPLY_STATUS) && r->str) return std::string(r->str, r->len);
    return "";
}

// A missing reply counts as an error, so one test covers both cases.
bool IsError(const redisReply* r) { return !r || r->type == REDIS_REPLY_ERROR; }

}  // namespace gaming
