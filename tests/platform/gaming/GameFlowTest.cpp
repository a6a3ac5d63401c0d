// A game's course as each player's library reports it: statuses, players, names, options,
// validation of a ticket.
#include <hiredis/hiredis.h>

#include <cstring>

#include "platform/gaming/ServerScripts.h"
#include "platform/gaming/Validation.h"
#include "tests/platform/gaming/GamingFixture.h"

namespace gaming_test {

namespace {

using Flow = GamingTest;

// Slots are given in seating order, so Alice is 0, Bob 1 and Carol 2, and the bare numbers below
// rest on that. The status runs from 0 (waiting) to 1 (running), to 2 while a newcomer is not yet
// activated, and to -1 once the game is lost.
TEST_F(Flow, StatusesFromWaitingThroughALateJoinerToClose) {
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    auto bob = Join(Seat(game, "Bob"));
    // Before the start the players wait: 0, however often they ask.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(alice->GameStatus(), 0);
    ASSERT_TRUE(g_.Start(game, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    ASSERT_TRUE(StatusBecomes(*bob, 1));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(alice->GameStatus(), 1);
    // -1 means that no newcomer is waiting to be activated; a slot number takes its place while
    // the status is 2.
    EXPECT_EQ(alice->NewPlayerIndex(), -1);

    // Carol joins after the start, so she alone finds the game already running. The flag belongs
    // to the moment of joining: the two who were there before keep 0.
    auto carol = Join(Seat(game, "Carol"));
    EXPECT_EQ(carol->WasRunning(), 1);
    EXPECT_EQ(alice->WasRunning(), 0);
    EXPECT_EQ(bob->WasRunning(), 0);
    // The late joiner is 2 to the others until each activates it, and never 2 to itself.
    ASSERT_TRUE(StatusBecomes(*alice, 2));
    // Asking again does not use up the 2. It stays until Activate is called, so a program that
    // misses one answer still learns of the newcomer.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(alice->GameStatus(), 2);
    EXPECT_EQ(alice->NewPlayerIndex(), 2);
    char name[64];
    EXPECT_NE(alice->PlayerName(name, 2), 0);
    EXPECT_STREQ(name, "Carol");
    // Activation counts for the player that makes it: Alice drops back to 1 here while Bob, who
    // has activated nobody, still comes to 2 below.
    EXPECT_EQ(alice->Activate(2), 1);
    EXPECT_EQ(alice->GameStatus(), 1);
    EXPECT_EQ(alice->NewPlayerIndex(), -1);
    ASSERT_TRUE(StatusBecomes(*bob, 2));
    ASSERT_TRUE(StatusBecomes(*carol, 1));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(carol->GameStatus(), 1);

    EXPECT_EQ(alice->NumberOfPlayers(), 3);
    EXPECT_EQ(alice->MyNumber(), 0);
    EXPECT_EQ(carol->MyNumber(), 2);

    // GameClose: back to 0 for the one that left; the others find it gone at their next check.
    EXPECT_EQ(bob->CloseGame(), 1);
    EXPECT_EQ(bob->GameStatus(), 0);
    // The second given here is tighter than the usual five, so a departure that is noticed late
    // fails the test.
    EXPECT_TRUE(Until([&] { return alice->PlayerStatus(1) == -1; }, 1000));
    EXPECT_EQ(alice->PlayerStatus(2), 0);
    // Alice may have asked several times before she saw -1, yet the departure is logged once.
    // Carol's slot still answers 0, so only Bob is counted as gone.
    EXPECT_EQ(LogCount("net\tdeparture\t1"), 1);

    // A closed game is lost to everyone still in it.
    ASSERT_TRUE(g_.Close(game));
    EXPECT_TRUE(StatusBecomes(*alice, -1));
    EXPECT_EQ(alice->Send("x", 1), 0);
    // Bob left before the game was closed, so the loss does not reach him: he stays at 0 where
    // Alice goes to -1.
    EXPECT_EQ(bob->GameStatus(), 0);
    EXPECT_GE(LogCount("net\tlost\tgame closed"), 1);
}

TEST_F(Flow, ALiveSlotCannotBeJoinedTwice) {
    const std::uint32_t game = NewGame();
    // The ticket is kept in a variable because the same one is presented again while its slot is
    // in use.
    const gaming::Ticket t = Seat(game, "Alice");
    auto alice = Join(t);
    gaming::NetworkClient second;
    char block[GAMING_BLOCK_SIZE];
    gaming::EncodeBlock(t, block);
    // Token and slot are both right here; the only ground for refusal is that Alice holds the
    // slot.
    EXPECT_EQ(second.Initialize(block, kLoopback, server_.Port()), 0);
    gaming::Ticket forged = t;
    // The swap picks a letter that differs from whatever stood there, so the token is wrong for
    // every value it can have.
    forged.token[0] = forged.token[0] == 'A' ? 'B' : 'A';
    gaming::EncodeBlock(forged, block);
    EXPECT_EQ(second.Initialize(block, kLoopback, server_.Port()), 0);
    EXPECT_EQ(second.Initialize(block, kLoopback, 1), 0);  // nobody listens there
    // The refused attempts must not have cost Alice her place: she still waits as before.
    EXPECT_EQ(alice->GameStatus(), 0);
}

TEST_F(Flow, NamesAndOptionsKeepTheirBounds) {
    // Exactly the longest value allowed, so it has to come back whole; the name of the same kind
    // below tests its own limit likewise.
    const std::string longest(GAMING_OPTION_MAX, 'v');
    const std::uint32_t game = NewGame("KelvoPoker2", {{"game", "1"}, {"Money", longest}});
    auto alice = Join(Seat(game, std::string(GAMING_NAME_MAX, 'a')));
    const gaming::Ticket bobTicket = Seat(game, "Bob");
    auto bob = Join(bobTicket);
    // Written past the bounds by someone else: cut, and said so.
    Raw({"HSET", gaming::GameKeys{game}.Slot(1), "name", std::string(100, 'b') + std::string(1, '\0') + "x"});
    // Alice joined while this option still read "1". The long value she gets further down shows
    // that an answer is not fixed at the moment of joining.
    Raw({"HSET", gaming::GameKeys{game}.Game(), "opt:game", std::string(400, 'g')});

    char name[200];
    // The filler makes a stray write visible. A name of GAMING_NAME_MAX letters fills 0 to MAX - 1
    // and its NUL sits at MAX, so the byte at MAX + 1 must still be 0x7F.
    std::memset(name, 0x7F, sizeof name);
    // The names are read once each, without a retry, so the changed one needs time to reach Alice
    // first.
    Pause(300);
    EXPECT_EQ(alice->PlayerName(name, 0), 1);
    EXPECT_EQ(std::string(name), std::string(GAMING_NAME_MAX, 'a'));
    EXPECT_EQ(alice->PlayerName(name, 1), 1);
    EXPECT_EQ(std::string(name), std::string(GAMING_NAME_MAX, 'b'));
    EXPECT_EQ(name[GAMING_NAME_MAX + 1], 0x7F) << "wrote past the name and its NUL";
    // Nobody sits in slot 5. The answer is 0 and the buffer is emptied, so the name from the
    // previous call cannot be taken for this slot's.
    EXPECT_EQ(alice->PlayerName(name, 5), 0);
    EXPECT_STREQ(name, "");
    // Seats run from 0 to 7, so 8 is the first number outside them.
    EXPECT_EQ(alice->PlayerName(name, 8), 0);
    EXPECT_GE(LogCount("net\tdropped\tname of slot 1 cut"), 1);

    char value[400];
    std::memset(value, 0x7F, sizeof value);
    EXPECT_EQ(alice->GameOption("Money", value), 1);
    EXPECT_EQ(std::string(value), longest);
    EXPECT_EQ(alice->GameOption("game", value), 1);
    EXPECT_EQ(std::string(value), std::string(GAMING_OPTION_MAX, 'g'));
    EXPECT_EQ(value[GAMING_OPTION_MAX + 1], 0x7F);
    // An option the game does not have is treated like an empty seat: 0, with an empty string in
    // place of the old value.
    EXPECT_EQ(alice->GameOption("Colour", value), 0);
    EXPECT_STREQ(value, "");
}

using Validation = GamingTest;

TEST_F(Validation, EveryResult) {
    const std::uint32_t game = NewGame();
    const gaming::Ticket t = Seat(game, "Alice");
    const gaming::Ticket live = Seat(game, "Bob");
    auto bob = Join(live);
    // The seat has to be taken before the game closes, so that the ticket is good in all but the
    // state of its game.
    const std::uint32_t closed = NewGame();
    const gaming::Ticket closedTicket = Seat(closed, "Carol");
    ASSERT_TRUE(g_.Close(closed));
    gaming::Ticket wrong = t;
    wrong.token[3] = wrong.token[3] == 'x' ? 'y' : 'x';
    gaming::Ticket missing = t;
    // The test's server holds just the two games made above, so no game has this number.
    missing.game = 999;

    const std::string here = server_.Address();
    struct Case {
        const char* what;
        std::string server, ticket, kind;
        // 1 accepts and -1 refuses; -2 is kept apart for a ticket whose game has been closed.
        int expected;
    } cases[] = {
        {"a good ticket", here, gaming::FormatTicket(t), "KelvoPoker2", 1},
        {"another kind of game", here, gaming::FormatTicket(t), "KelvoPoker", -1},
        {"a wrong token", here, gaming::FormatTicket(wrong), "KelvoPoker2", -1},
        {"a slot in use", here, gaming::FormatTicket(live), "KelvoPoker2", -1},
        {"a closed game", here, gaming::FormatTicket(closedTicket), "KelvoPoker2", -2},
        {"no such game", here, gaming::FormatTicket(missing), "KelvoPoker2", -1},
        {"no ticket", here, "", "KelvoPoker2", -1},
        {"a ticket that does not parse", here, "1/9/abc", "KelvoPoker2", -1},
        {"no server", "", gaming::FormatTicket(t), "KelvoPoker2", -1},
        {"a server that does not answer", "127.0.0.1:1", gaming::FormatTicket(t), "KelvoPoker2", -1},
    };
    // Server and ticket reach Validate through the environment, so both are set again for each
    // case, and an empty string stands for a missing one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("PLATFORM_GAMING_SERVER", c.server.c_str(), 1);
        ::setenv("PLATFORM_GAMING_TICKET", c.ticket.c_str(), 1);
        char block[32];
        // The array is larger than a block, and the byte just behind the block must keep 0x55 in
        // the refused cases too.
        std::memset(block, 0x55, sizeof block);
        int a = 0, b = 0;
        EXPECT_EQ(gaming::Validate(c.kind.c_str(), block, &a, &b, "/games/zarn/", "/games/zarn/zarn -startNetPoker"), c.expected);
        EXPECT_EQ(static_cast<unsigned char>(block[GAMING_BLOCK_SIZE]), 0x55) << "wrote past the block";
        if (c.expected != 1) continue;
        gaming::Ticket back;
        // The block has to carry the whole ticket, since a program hands it on to the connecting
        // call and has nothing else to identify its seat.
        ASSERT_TRUE(gaming::DecodeBlock(block, back));
        EXPECT_EQ(gaming::FormatTicket(back), gaming::FormatTicket(t));
        EXPECT_EQ(a, kLoopback);
        EXPECT_EQ(b, server_.Port());
        // What the gathering place needs to start the program again is kept with the seat.
        gaming::ReplyPtr kept = Raw({"HMGET", gaming::GameKeys{game}.Slot(t.slot), "folder", "relaunch"});
        EXPECT_EQ(gaming::ReplyText(kept->element[0]), "/games/zarn/");
        EXPECT_EQ(gaming::ReplyText(kept->element[1]), "/games/zarn/zarn -startNetPoker");
        // Joining with the decoded ticket works because validating does not occupy the slot; a
        // validation that did would make this join fail.
        auto alice = Join(back);
        EXPECT_EQ(alice->MyNumber(), t.slot);
    }
    ::unsetenv("PLATFORM_GAMING_SERVER");
    ::unsetenv("PLATFORM_GAMING_TICKET");
    EXPECT_GE(LogCount("net\tvalidation\t-2\tgame closed"), 1);
}

TEST_F(Flow, ChatReachesTheCallbacksOnTheCallingThreadOnce) {
    // The callbacks are lambdas without captures, so what they touch must be static. Statics
    // outlive a run of the test, which is why they are reset below.
    static std::vector<std::pair<std::string, int>> lines;
    static int specials = 0;
    static gaming::NetworkClient* reentered = nullptr;
    static std::thread::id caller;
    lines.clear();
    specials = 0;
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    reentered = alice.get();
    caller = std::this_thread::get_id();
    alice->SetChat(false, 1, [](const char* text, int player) {
        // Lines are handed over inside the client's own calls, here CheckAny, so a program needs
        // no locking around what its callback changes.
        EXPECT_EQ(std::this_thread::get_id(), caller);
        lines.push_back({text, player});
        // A callback that polls again gets no line inside itself.
        reentered->CheckAny();
        reentered->GameStatus();
    });
    alice->SetChat(true, 1, [](const char*, int) { ++specials; });
    ASSERT_TRUE(g_.Say(game, -1, "Welcome to the table"));
    // Longer than a line may be: it arrives cut to GAMING_CHAT_MAX. Nobody sits in slot 3, but the
    // number is within -1..7 and so passes.
    ASSERT_TRUE(g_.Say(game, 3, std::string(300, 'c')));
    ASSERT_TRUE(g_.Special(game));
    Raw({"XADD", gaming::GameKeys{game}.Chat(), "*", "from", "12", "text", "from nowhere"});
    // Sent after the line with sender 12, so its arrival proves that the bad entry was skipped and
    // did not block those behind it.
    ASSERT_TRUE(g_.Say(game, 1, "last"));
    ASSERT_TRUE(Until([&] {
        alice->CheckAny();
        return lines.size() >= 3;
    }));
    // Five entries were sent: the special one goes to its own callback and the one from 12 is
    // dropped, which leaves three, in the order sent.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::pair<std::string, int>{"Welcome to the table", -1}));
    EXPECT_EQ(lines[1], (std::pair<std::string, int>{std::string(GAMING_CHAT_MAX, 'c'), 3}));
    EXPECT_EQ(lines[2], (std::pair<std::string, int>{"last", 1}));
    EXPECT_EQ(specials, 1);
    EXPECT_GE(LogCount("net\tdropped\tchat: sender outside -1..7"), 1);
    EXPECT_EQ(LogCount("net\tchat\t-1\tWelcome to the table"), 1);
}

TEST_F(Flow, AServerErrorIsMinusTwoAndNeverADeparture) {
    const std::uint32_t game = NewGame();
    auto alice = Join(Seat(game, "Alice"));
    auto bob = Join(Seat(game, "Bob"));
    ASSERT_TRUE(g_.Start(game, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    // The starting point: 0 means that Bob is present, so the -2 that follows comes from the
    // broken key alone.
    EXPECT_EQ(alice->PlayerStatus(1), 0);
    // A key of the wrong type makes the server refuse the poll's transaction.
    Raw({"DEL", gaming::GameKeys{game}.Arrivals()});
    // Stream commands on a plain string fail with a wrong-type error, which is an answer from the
    // server and not a lost connection.
    Raw({"SET", gaming::GameKeys{game}.Arrivals(), "not a stream"});
    EXPECT_TRUE(Until([&] { return alice->PlayerStatus(1) == -2; }, 2000));
    Raw({"DEL", gaming::GameKeys{game}.Arrivals()});
    // With the key gone the poll works again and Bob is back at 0 without joining anew, so -2 is a
    // passing state.
    EXPECT_TRUE(Until([&] { return alice->PlayerStatus(1) == 0; }, 2000));
    EXPECT_EQ(LogCount("net\tdeparture"), 0);
}

TEST_F(Flow, PlayersWithServerUsersOfTheirOwnPlayAndWriteOnlyWhatIsTheirs) {
    ::setenv("PLATFORM_GAMING_PRESENCE_MS", "500", 1);
    const std::uint32_t game = NewGame();
    // Both seats and their users are made while the default user still works.
    const gaming::Ticket a = Seat(game, "Alice"), b = Seat(game, "Bob");
    ASSERT_TRUE(g_.AddSlotUser(a)) << g_.Error();
    ASSERT_TRUE(g_.AddSlotUser(b)) << g_.Error();
    // The default user goes: only the slot users are left to the players.
    Raw({"ACL", "SETUSER", "gathering", "on", ">place", "~*", "&*", "+@all"});
    // The fixture's own link changes user before the default one is turned off, because Start and
    // the raw commands below still go through it.
    Raw({"AUTH", "gathering", "place"});
    Raw({"ACL", "SETUSER", "default", "off"});
    ::setenv("PLATFORM_GAMING_SERVER", server_.Address().c_str(), 1);
    ::setenv("PLATFORM_GAMING_TICKET", gaming::FormatTicket(a).c_str(), 1);
    char block[GAMING_BLOCK_SIZE];
    int ia = 0, ib = 0;
    // With the default user off, Validate must log in as the ticket's own user to read the seat at
    // all.
    EXPECT_EQ(gaming::Validate("KelvoPoker2", block, &ia, &ib, "", ""), 1);
    ::unsetenv("PLATFORM_GAMING_TICKET");
    auto alice = Join(a);
    auto bob = Join(b);
    ASSERT_TRUE(g_.Start(game, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*alice, 1));
    ASSERT_TRUE(StatusBecomes(*bob, 1));
    ASSERT_EQ(alice->Send("mine", 4), 1);
    EXPECT_EQ(NextFrame(*bob, 0), "mine");
    // Connections the server cuts are made again as the slot's own users (the default one is off).
    Raw({"CLIENT", "KILL", "TYPE", "normal", "SKIPME", "yes"});
    ASSERT_EQ(alice->Send("again", 5), 1);
    // Both players are polled in turn, and Bob waits just 20 ms a round, so neither holds up the
    // other while the connections are being made again.
    EXPECT_TRUE(Until([&] {
        alice->CheckAny();
        return NextFrame(*bob, 0, 20) == "again";
    }));
    // One line for each player: SKIPME spared the fixture's link.
    EXPECT_EQ(LogCount("net\treconnected\t" + std::to_string(game)), 2);
    ASSERT_EQ(bob->WriteBuffer("bb", 2, 20), 1);
    char seen[2] = {};
    EXPECT_TRUE(Until([&] { return alice->ReadBuffer(seen, 2, 20) == 1 && seen[0] == 'b'; }, 2000));
    Pause(1500);  // three times the presence: the renewals go through
    EXPECT_EQ(alice->PlayerStatus(1), 0);
    EXPECT_EQ(bob->GameStatus(), 1);

    // A bare connection logged in with Alice's user and token, to try commands that the client
    // would not send on her behalf.
    gaming::BlockingLink mallory;
    ASSERT_TRUE(mallory.Connect("127.0.0.1", server_.Port(), 1000));
    mallory.Command({"AUTH", gaming::SlotUser(a), a.token});
    const gaming::GameKeys keys{game};
    // Alice holds slot 0. The first three commands aim at Bob's frames, seat and presence, the
    // last at the state of the game itself.
    for (const gaming::Args& w : {gaming::Args{"XADD", keys.Frames(1), "*", "f", "x"}, gaming::Args{"HSET", keys.Slot(1), "name", "x"},
                                  gaming::Args{"DEL", keys.Alive(1)}, gaming::Args{"HSET", keys.Game(), "state", "closed"}}) {
        gaming::ReplyPtr r = mallory.Command(w);
        // A missing reply fails as well, so a dropped connection does not pass for a refusal.
        EXPECT_TRUE(r && r->type == REDIS_REPLY_ERROR) << w[0] << " " << w[1];
    }
    ::unsetenv("PLATFORM_GAMING_PRESENCE_MS");
    ::unsetenv("PLATFORM_GAMING_SERVER");
}

TEST_F(Flow, SetGameStateIsKeptWithTheSeat) {
    const std::uint32_t game = NewGame("KelvoPoker");
    const gaming::Ticket t = Seat(game, "Alice");
    auto alice = Join(t);
    EXPECT_EQ(alice->SetState(1, 4), 1);
    // The two numbers are stored as one text, "1 4". The seat is read repeatedly because the value
    // may arrive after SetState has returned.
    EXPECT_TRUE(Until([&] { return gaming::ReplyText(Raw({"HGET", gaming::GameKeys{game}.Slot(t.slot), "gamestate"}).get()) == "1 4"; }));
    EXPECT_EQ(LogCount("net\tsetgamestate\t1\t4"), 1);
}

TEST_F(Flow, APlayerThatLeftFollowsItsSeatInAnotherGame) {
    const std::uint32_t first = NewGame();
    auto alice = Join(Seat(first, "Alice"));
    auto bob = Join(Seat(first, "Bob"));
    ASSERT_TRUE(g_.Start(first, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*bob, 1));
    EXPECT_EQ(bob->CloseGame(), 1);
    const std::uint32_t second = NewGame();
    auto carol = Join(Seat(second, "Carol"));
    gaming::Ticket moved;
    // Reseat takes Bob's old slot, 1, and fills in the new ticket. Nobody hands that ticket to
    // Bob's client: it finds the new seat while its status is polled.
    ASSERT_TRUE(g_.Reseat(first, 1, second, moved)) << g_.Error();
    // It waits at 0 in the new game until that one starts.
    for (int i = 0; i < 50; ++i) {
        // Fifty polls 5 ms apart cover at least a quarter of a second, in which the move must show
        // neither -1 nor an early 1.
        ASSERT_EQ(bob->GameStatus(), 0);
        Pause(5);
    }
    EXPECT_EQ(bob->MyNumber(), moved.slot);
    ASSERT_TRUE(g_.Start(second, 2, 5000));
    ASSERT_TRUE(StatusBecomes(*bob, 1));
    ASSERT_TRUE(StatusBecomes(*carol, 1));
    EXPECT_EQ(bob->Send("hi", 2), 1);
    // Carol finds the frame under Bob's new slot number, so sending follows the move as well as
    // the status does.
    EXPECT_EQ(NextFrame(*carol, moved.slot), "hi");
    char name[64];
    EXPECT_EQ(carol->PlayerName(name, moved.slot), 1);
    EXPECT_STREQ(name, "Bob");
}

}  // namespace

}  // namespace gaming_test
