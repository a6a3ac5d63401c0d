// Frames between players and the shared buffer: order, sizes, what a peek and a receive give,
// and that a reader holding a frame sees every write its sender made before it.
#include <cstring>

#include "tests/platform/gaming/GamingFixture.h"

namespace gaming_test {

namespace {

class Frames : public GamingTest {
protected:
    void SetUp() override {
        GamingTest::SetUp();
        if (HasFatalFailure()) return;
        game_ = NewGame();
        alice_ = Join(Seat(game_, "Alice"));
        bob_ = Join(Seat(game_, "Bob"));
        carol_ = Join(Seat(game_, "Carol"));
        ASSERT_TRUE(g_.Start(game_, 3, 5000));
        for (auto* c : {alice_.get(), bob_.get(), carol_.get()}) ASSERT_TRUE(StatusBecomes(*c, 1));
    }

    std::uint32_t game_ = 0;
    std::unique_ptr<gaming::NetworkClient> alice_, bob_, carol_;
};

TEST_F(Frames, TenThousandArriveInOrderAtEveryOtherPlayerAndNeverAtTheSender) {
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) {
        char frame[6] = {'F', 0};
        std::memcpy(frame + 2, &i, sizeof i);
        ASSERT_EQ(alice_->Send(frame, sizeof frame), 1);
    }
    for (auto* reader : {bob_.get(), carol_.get()}) {
        for (int i = 0; i < kCount; ++i) {
            const std::string f = NextFrame(*reader, 0);
            ASSERT_EQ(f.size(), 6u) << "frame " << i;
            int n = -1;
            std::memcpy(&n, f.data() + 2, sizeof n);
            ASSERT_EQ(n, i);
        }
    }
    Pause(100);
    EXPECT_EQ(alice_->CheckAny(), 1);
    char head[256];
    EXPECT_EQ(alice_->Peek(head, 256, 0), -2) << "the own slot";
    for (int s : {1, 2, 3}) EXPECT_EQ(alice_->Peek(head, 256, s), -1);
    EXPECT_EQ(alice_->Peek(head, 256, 8), -2);
    EXPECT_EQ(alice_->Peek(head, 256, -1), -2);
}

TEST_F(Frames, SizesPeekAndReceive) {
    for (int size : {1, 5, 256, 257, 65535}) {
        SCOPED_TRACE(size);
        std::string sent(static_cast<std::size_t>(size), '\0');
        for (int i = 0; i < size; ++i) sent[static_cast<std::size_t>(i)] = static_cast<char>(i * 7 + size);
        ASSERT_EQ(bob_->Send(sent.data(), static_cast<std::uint16_t>(size)), 1);
        ASSERT_TRUE(Until([&] { return alice_->CheckAny() == 0; }));
        // Check agrees with Peek: a frame waits exactly when a peek shows one.
        char head[300];
        std::memset(head, 0x7F, sizeof head);
        EXPECT_EQ(alice_->Peek(head, 256, 1), size);
        EXPECT_EQ(std::memcmp(head, sent.data(), static_cast<std::size_t>(std::min(size, 256))), 0);
        EXPECT_EQ(static_cast<unsigned char>(head[std::min(size, 256)]), 0x7F) << "peek wrote past what it copies";
        EXPECT_EQ(alice_->Peek(head, 256, 2), -1);
        std::string got(static_cast<std::size_t>(size), '\0');
        EXPECT_EQ(alice_->Recv(got.data(), static_cast<std::uint16_t>(size), 1), size);
        EXPECT_EQ(got, sent);
        EXPECT_EQ(alice_->Peek(head, 256, 1), -1);
        EXPECT_EQ(alice_->CheckAny(), 1);
    }
    EXPECT_EQ(bob_->Send("x", 0), 0);

    // A short receive still takes the whole frame.
    ASSERT_EQ(bob_->Send("abcdefgh", 8), 1);
    ASSERT_EQ(bob_->Send("next", 4), 1);
    ASSERT_TRUE(Until([&] { return alice_->CheckAny() == 0; }));
    char part[4] = {};
    EXPECT_EQ(alice_->Recv(part, 3, 1), 3);
    EXPECT_EQ(std::string(part, 3), "abc");
    EXPECT_EQ(NextFrame(*alice_, 1), "next");
}

TEST_F(Frames, BufferWritesAtTheRecordsOffsetsAndOutside) {
    // The game state record: a 17-byte header, one status byte per seat at 9 + s, 44-byte player
    // blocks at 104 + 44 p; then the whole 456 bytes read back as written.
    std::string record(456, '\0');
    auto write = [&](gaming::NetworkClient& c, int offset, int length, char fill) {
        std::string data(static_cast<std::size_t>(length), fill);
        record.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(length), data);
        return c.WriteBuffer(data.data(), length, offset);
    };
    EXPECT_EQ(write(*alice_, 0, 17, 'H'), 1);
    // The seats' bytes lie inside the header: they go after it. Writes of different players have no
    // order of their own; Alice's read on her connection comes after her write.
    char header[17];
    ASSERT_TRUE(Until([&] { return alice_->ReadBuffer(header, 17, 0) == 1; }));
    for (int s = 0; s < 8; ++s) EXPECT_EQ(write(s % 2 ? *bob_ : *carol_, 9 + s, 1, static_cast<char>('0' + s)), 1);
    for (int p = 0; p < 8; ++p) EXPECT_EQ(write(*alice_, 104 + 44 * p, 44, static_cast<char>('a' + p)), 1);
    std::string whole(456, '\0');
    ASSERT_TRUE(Until([&] { return carol_->ReadBuffer(whole.data(), 456, 0) == 1 && whole == record; }));
    char seventeen[17];
    // A read may answer 0 when the server is slower than a call's wait (a loaded machine).
    EXPECT_TRUE(Until([&] { return bob_->ReadBuffer(seventeen, 17, 0) == 1; }));
    EXPECT_EQ(std::string(seventeen, 17), record.substr(0, 17));

    char byte = 0;
    struct Outside {
        int length, offset;
    } outside[] = {{1, -1}, {0, 0}, {-5, 0}, {17, GAMING_BUFFER_SIZE - 16}, {1, GAMING_BUFFER_SIZE}, {GAMING_BUFFER_SIZE + 1, 0}};
    std::string big(GAMING_BUFFER_SIZE + 1, 'z');
    for (const Outside& o : outside) {
        SCOPED_TRACE(std::to_string(o.length) + " at " + std::to_string(o.offset));
        EXPECT_EQ(alice_->WriteBuffer(big.data(), o.length, o.offset), 0);
        EXPECT_EQ(alice_->ReadBuffer(big.data(), o.length, o.offset), 0);
    }
    EXPECT_TRUE(Until([&] { return alice_->ReadBuffer(&byte, 1, GAMING_BUFFER_SIZE - 1) == 1; }));
    EXPECT_EQ(byte, 0);
}

TEST_F(Frames, AFrameComesAfterEveryWriteItsSenderMadeBeforeIt) {
    for (int round = 0; round < 1000; ++round) {
        char value[4];
        std::memcpy(value, &round, sizeof round);
        ASSERT_EQ(alice_->WriteBuffer(value, 4, 200), 1);
        ASSERT_EQ(alice_->Send(value, 4), 1);
        const std::string f = NextFrame(*bob_, 0);
        ASSERT_EQ(f, std::string(value, 4)) << "round " << round;
        char seen[4] = {};
        ASSERT_TRUE(Until([&] { return bob_->ReadBuffer(seen, 4, 200) == 1; }));
        ASSERT_EQ(std::memcmp(seen, value, 4), 0) << "round " << round;
    }
}

}  // namespace

}  // namespace gaming_test
