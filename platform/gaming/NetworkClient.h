// One program's place in a game on the server: what the network library's entries do.
//
// Calls are made on the program's thread and never wait longer than a short timeout: the
// frames, arrivals, chat and presence of the game are fetched by one transaction per poll, whose
// answer is taken when it has arrived, and the entries answer from what it brought. A thread of
// the client renews the own alive key on real time with a connection of its own.
//
// A connection that breaks is made again within the grace, with growing pauses between tries:
// the program keeps its seat, its writes the server has not confirmed are sent again (those it
// has applied, known by the frame numbers and the slot's `written` note, never twice), and
// reading goes on from each stream's place.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gaming.h"
#include "platform/gaming/GameKeys.h"
#include "platform/gaming/RedisLink.h"
#include "platform/gaming/Switches.h"

namespace gaming {

// The connection block: game u32 little-endian, slot byte, the 15 token bytes.
void EncodeBlock(const Ticket& t, char block[GAMING_BLOCK_SIZE]);
bool DecodeBlock(const char block[GAMING_BLOCK_SIZE], Ticket& t);

class NetworkClient {
public:
    NetworkClient();
    ~NetworkClient();
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;

    int Initialize(const char* block, int a, int b);
    int CloseDll();
    int Send(const void* frame, std::uint16_t length);
    int CheckAny();
    int Peek(void* buffer, int size, int slot);
    int Recv(void* buffer, std::uint16_t length, int slot);
    int NumberOfPlayers();
    int MyNumber() const { return connected_ ? ticket_.slot : -1; }
    int PlayerName(char* name, int slot);
    int GameStatus();
    int CloseGame();
    int GameOption(const char* name, char* value);
    int PlayerStatus(int slot);
    int Activate(int slot);
    int NewPlayerIndex();
    int WasRunning() const { return connected_ && late_ ? 1 : 0; }
    int SetState(int a, int b);
    int SetChat(bool special, int on, GamingChatCallback callback);
    int WriteBuffer(const void* data, int length, int offset);
    int ReadBuffer(void* data, int length, int offset);

    bool IsLost() const { return lost_; }

private:
    enum class Kind { kDiscard, kPoll, kRange, kOption, kJoin, kWrite, kResume };
    struct Pending {
        Kind kind;
        std::uint64_t ticket;
        long long sentMs;
    };
    // A write the server has not confirmed yet, kept to be sent again over a new connection.
    struct Write {
        std::uint64_t seq;     // the program's writes, counted from its join
        std::uint64_t frame;   // its frame number; 0 for other writes
        std::uint64_t ticket;  // its reply's; 0 while it is not on the connection
        Args args;
    };
    struct Peer {
        std::string cursor = "0-0";  // frames stream
        std::string occupant;        // the mark this program takes frames from
        std::uint64_t expected = 1;  // the occupant's next frame number
        bool flagged = false;        // over the rate or trimmed past the cursor: gone for us
        bool departed = false;       // reported gone by PlayerStatus
        std::string alive;           // the alive key's mark, as last seen
        std::string name;
        bool late = false;
        std::string pendingMark;     // an arrival waiting for Activate
        long long pendingSinceMs = 0;
        std::string lastMark;        // the stream's last entry when this program joined
        std::uint64_t lastNumber = 0;
        double credit = 0;           // frame-rate bucket, on the server's clock
        std::uint64_t creditMs = 0;
        std::deque<std::string> frames;
    };

    bool Join(const Ticket& t, int waitMs);
    bool LinkUsable() const { return link_.IsOpen() && !resuming_; }
    void QueueWrite(Args args, std::uint64_t frame);
    std::string WrittenNote() const;
    void DropConnection();
    void TryReconnect(long long now);
    void Resume(const redisReply* exec);
    void ResetGame();
    void Log(const std::string& fields);
    void Lose(const std::string& why);
    std::uint64_t Queue(const Args& args, Kind kind);
    bool TakeOne(int ms);
    void Pump();
    bool Await(std::uint64_t ticket, int ms);
    void Dispatch(const Pending& p, ReplyPtr reply);
    void CheckHealth();
    void RequestPoll();
    void FreshPoll();
    void HandlePoll(const redisReply* exec);
    void TakeFrames(int s, const redisReply* entries);
    void SetOccupant(int s, const std::string& mark);
    bool ArrivalReady(int s) const;
    void DeliverChat();
    void Dropped(const std::string& what);
    void StartPresence();
    void StopPresence();
    void PresenceLoop();

    Timing timing_;
    ServerAddress server_;
    Ticket ticket_;
    GameKeys keys_;
    std::string mark_;
    PipeLink link_;
    std::deque<Pending> pending_;
    std::uint64_t nextTicket_ = 1;
    std::uint64_t dispatched_ = 0;
    ReplyPtr joinReply_;

    bool connected_ = false;
    bool lost_ = false;
    bool closedGame_ = false;
    bool late_ = false;
    bool started_ = false;
    bool frozen_ = false;  // the roster as of the start (or the own late arrival) is taken
    long long brokenSinceMs_ = 0;
    bool pollOutstanding_ = false;
    bool serverError_ = false;
    long long lastPollMs_ = 0;
    long long pollSentMs_ = 0;
    std::uint64_t sendNumber_ = 0;

    std::deque<Write> unconfirmed_;
    std::uint64_t writeSeq_ = 0;
    std::string session_;           // tells this join's `written` notes from an earlier one's
    bool resuming_ = false;         // connected again, waiting to learn what the server has
    long long retryAtMs_ = 0;
    int retryDelayMs_ = 0;

    Peer peers_[kSlots];
    std::string ownAlive_;
    std::string reseat_;
    std::string arrivalsCursor_ = "0-0";
    std::string chatCursor_ = "0-0";
    std::vector<int> frameSlots_;  // which slots the last poll fetched frames of

    std::uint64_t rangeTicket_ = 0;
    std::string rangeValue_;
    bool rangeOk_ = false;
    std::uint64_t optionTicket_ = 0;
    std::string optionValue_;
    bool optionOk_ = false;
    std::vector<std::pair<std::string, std::string>> options_;  // cache: name, value

    struct Line {
        bool special;
        int from;
        std::string text;
    };
    std::deque<Line> chat_;
    GamingChatCallback chatCallback_ = nullptr;
    GamingChatCallback specialCallback_ = nullptr;
    bool inCallback_ = false;

    // The presence thread: it sees only these, under presenceMutex_.
    std::mutex presenceMutex_;
    std::condition_variable presenceWake_;
    std::thread presence_;
    bool presenceStop_ = false;
    bool presenceRenewing_ = false;
    std::string presenceKey_;
    std::string presenceMark_;
    Args presenceAuth_;
    std::uint64_t presenceGeneration_ = 0;
    std::atomic<std::uint64_t> aliveGoneGeneration_{0};
};

}  // namespace gaming
