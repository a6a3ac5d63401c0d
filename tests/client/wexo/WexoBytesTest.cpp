// Frames and named parameters, byte for byte.
#include "client/wexo/NamedParameters.h"
#include "tests/client/wexo/WexoTestSupport.h"

namespace {

using wexotest::Bytes;
using wexotest::WexoTest;

TEST_F(WexoTest, FramesAreLengthKindAndPayloadInLittleEndian) {
    WEXO* session = Client();
    // Sent with no parameters added, this still carries the text's closing NUL, so its payload
    // length is 1 and not 0.
    session->SendParameters(20);
    session->AddIntParameter("PLAYERNUM", 3);
    session->AddIntParameter("COUNT", -1);
    session->SendParameters(135);
    session->SendMessage(19, "\x01\x02", 2);
    // A null payload of length 0 gives a bare five-byte header.
    session->SendMessage(7, nullptr, 0);
    const auto& sent = FakeGaming().sent;
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(Bytes(sent[0]), std::string("\x01\x00\x00\x00\x14\x00", 6));
    // The length 0x15 is 21: PLAYERNUM, separator, 3 and separator take 12 bytes, COUNT, separator
    // and -1 take 8, and the NUL takes 1. With the header that makes 26. The literals are split
    // because a hex escape would otherwise swallow a following digit or the C of COUNT.
    EXPECT_EQ(Bytes(sent[1]), std::string("\x15\x00\x00\x00\x87PLAYERNUM\x01" "3\x01" "COUNT\x01-1\0", 26));
    EXPECT_EQ(Bytes(sent[2]), std::string("\x02\x00\x00\x00\x13\x01\x02", 7));
    EXPECT_EQ(Bytes(sent[3]), std::string("\x00\x00\x00\x00\x07", 5));
    EXPECT_EQ(session->GetSentCount(), 4);
    // Sending clears the parameters.
    EXPECT_EQ(session->Parameters().Length(), 0);
    delete session;
}

TEST(WexoParameters, ReadingFindsPrefixesTakesTheFirstCutsAndStaysWithinTheLength) {
    struct Case {
        const char* what;
        std::string payload;
        const char* name;
        bool found;
        std::string value;
    };
    const std::string longValue(200, 'x');
    // A name is compared only over its own length, so COUNT matches the entry COUNTER when that
    // comes first and reads 9. When one name begins another, the order in which they were added
    // decides which value is read.
    const Case cases[] = {
        {"exact", std::string("SOUND\x01" "205\0", 10), "SOUND", true, "205"},
        {"second entry", std::string("A\x01" "1\x01" "B\x01" "2\0", 8), "B", true, "2"},
        {"prefix of a longer name", std::string("PLAYERNUM\x01" "4\0", 12), "PLAYER", true, "4"},
        {"first match wins", std::string("COUNTER\x01" "9\x01" "COUNT\x01" "1\0", 18), "COUNT", true, "9"},
        {"longer wanted name", std::string("COUNT\x01" "1\0", 8), "COUNTER", false, ""},
        {"absent", std::string("A\x01" "1\0", 4), "B", false, ""},
        {"empty text", std::string("\0", 1), "A", false, ""},
        {"cut to 127", "V\x01" + longValue + '\0', "V", true, std::string(127, 'x')},
        {"no NUL: the value ends with the length", std::string("V\x01" "12", 4), "V", true, "12"},
        {"name without value", std::string("V", 1), "V", false, ""},
        {"empty value", std::string("V\x01\x01W\x01" "2\0", 7), "V", true, ""},
    };
    for (const Case& c : cases) {
        // 128 bytes hold the longest value returned, 127 characters and the NUL.
        char value[128] = "unchanged";
        const bool found = FindParameter(reinterpret_cast<const std::uint8_t*>(c.payload.data()),
                                         static_cast<std::int32_t>(c.payload.size()), c.name, value);
        EXPECT_EQ(found, c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(std::string(value), c.value) << c.what;
        }
    }
}

TEST(WexoParameters, IntegersAbsentReadZeroAndOutOfRangeReadsGiveTheMinimum) {
    wexotest::g_trace.clear();
    SetDebugTraceSink(wexotest::RecordTrace);
    static const char kText[] = "N\x01" "12\x01" "BIG\x01" "99999999999\x01" "NEG\x01" "-7\x01" "JUNK\x01" "x1";
    // sizeof counts the literal's own NUL, which ends the parameter text just as in a received
    // payload.
    const std::string text(kText, sizeof kText);
    WEXOMessage message(1, 135, reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::int32_t>(text.size()));
    struct Case {
        const char* name;
        std::int32_t min, max, expected;
    };
    // 12 is above the maximum of 8 and gives the minimum 0; -7 is below -1 and gives -1. BIG does
    // not fit 32 bits and reads as 2147483647, which its range allows. JUNK and ABSENT read 0 even
    // though their minimum is -1.
    const Case cases[] = {
        {"N", 0, 100, 12},   {"N", 0, 8, 0},     {"NEG", -1, 8, -1},      {"NEG", -10, 8, -7},
        {"BIG", 0, 2147483647, 2147483647},       {"JUNK", -1, 8, 0},      {"ABSENT", -1, 8, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetMessageIntParameter(&message, c.name, c.min, c.max), c.expected) << c.name << " " << c.min;
    EXPECT_NE(wexotest::g_trace.find("GetMessageIntParameter(): parameter: N, got illegal value: 12\n"), std::string::npos);
    EXPECT_NE(wexotest::g_trace.find("ABSENT"), std::string::npos);
    char out[128];
    // The result is 0 although the value was found and copied, so callers cannot use it to tell
    // whether the parameter exists.
    EXPECT_EQ(GetParameter(&message, "NEG", out), 0);
    EXPECT_STREQ(out, "-7");
    EXPECT_EQ(GetParameter(nullptr, "N", nullptr), 0);
    SetDebugTraceSink(nullptr);
}

TEST(WexoParameters, AnEntryThatWouldPassOneFrameIsRefusedNotCut) {
    ParameterText text;
    // "A", 0x01, the value and the NUL exactly fill the largest payload; "AB" passes it.
    const std::string big(kWexoPayloadMax - 3, 'v');
    // A refused entry leaves the text as it was, so the shorter name can still be added
    // afterwards.
    EXPECT_FALSE(text.AddString("AB", big.c_str()));
    EXPECT_EQ(text.Length(), 0);
    EXPECT_TRUE(text.AddString("A", big.c_str()));
    EXPECT_EQ(text.Length(), kWexoPayloadMax);
    // Even an empty value needs room for its name and separator, and none is left.
    EXPECT_FALSE(text.AddString("B", ""));
    EXPECT_EQ(text.Length(), kWexoPayloadMax);
    // Grows by 1000 bytes at a time.
    ParameterText small;
    small.AddInt("X", 1);
    EXPECT_EQ(small.Capacity(), 1000);
}

TEST(WexoFrames, ASizeAddsUpOnlyWithinOneFrameAndWithoutWrapping) {
    struct Case {
        std::uint32_t n;
        std::int64_t total;
        bool adds;
    };
    // The claimed length plus the 5 header bytes must equal the bytes received, up to 65535 in
    // all. 65530 just fits, and 65531 is refused though its sum is right. In 32 bits, 0xFFFFFFFF +
    // 5 would wrap to 4 and 0xFFFFFFFB + 5 to 0, so those rows would pass if the sum wrapped.
    const Case cases[] = {{0, 5, true},         {10, 15, true},        {10, 14, false},      {65530, 65535, true},
                          {65531, 65536, false}, {0xFFFFFFFFu, 4, false}, {0xFFFFFFFBu, 0, false}, {0, 4, false}};
    for (const Case& c : cases) {
        // The length goes in lowest byte first; the fifth byte is the kind and has no part in the
        // size check.
        const std::uint8_t head[5] = {static_cast<std::uint8_t>(c.n), static_cast<std::uint8_t>(c.n >> 8),
                                      static_cast<std::uint8_t>(c.n >> 16), static_cast<std::uint8_t>(c.n >> 24), 0};
        EXPECT_EQ(WexoFrameSizeAddsUp(head, c.total), c.adds) << c.n << " " << c.total;
    }
}

}  // namespace
