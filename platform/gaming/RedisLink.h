// Connections to the server over hiredis.
//
// PipeLink is the library's own connection: commands are queued and written without waiting,
// replies come back in order and are taken when they have arrived, so a call never waits longer
// than it chooses to. A server that is stopped for a while keeps the connection; what was queued
// reaches it in order when it runs again, nothing twice.
//
// BlockingLink is a plain connection for short exchanges with a timeout (validation, presence,
// the gathering tool).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace gaming {

struct ReplyFree {
    void operator()(redisReply* r) const;
};
using ReplyPtr = std::unique_ptr<redisReply, ReplyFree>;

using Args = std::vector<std::string>;

class PipeLink {
public:
    PipeLink() = default;
    ~PipeLink();
    PipeLink(const PipeLink&) = delete;
    PipeLink& operator=(const PipeLink&) = delete;

    bool Connect(const std::string& host, int port, int timeoutMs);
    void Close();
    bool IsOpen() const { return context_ != nullptr && !broken_; }
    bool IsBroken() const { return broken_; }

    // Queues one command (not yet written).
    void Append(const Args& args);
    // Writes what is queued, waiting at most timeoutMs for the socket to take it.
    bool Flush(int timeoutMs);
    // The next reply, waiting at most timeoutMs for it (0: only what has arrived); null when none.
    ReplyPtr Take(int timeoutMs);

private:
    bool WaitFor(short events, int timeoutMs);

    redisContext* context_ = nullptr;
    bool broken_ = false;
};

class BlockingLink {
public:
    BlockingLink() = default;
    ~BlockingLink();
    BlockingLink(const BlockingLink&) = delete;
    BlockingLink& operator=(const BlockingLink&) = delete;

    bool Connect(const std::string& host, int port, int timeoutMs);
    void Close();
    bool IsOpen() const { return context_ != nullptr; }
    // One command and its reply; null on a connection error (the link is closed then).
    ReplyPtr Command(const Args& args);
    std::string LastError() const { return error_; }

private:
    redisContext* context_ = nullptr;
    std::string error_;
};

// A reply's text (string or status), else empty.
std::string ReplyText(const redisReply* r);
bool IsError(const redisReply* r);

}  // namespace gaming
