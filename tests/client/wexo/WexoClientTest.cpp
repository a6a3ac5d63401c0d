// The client's session: receive gate, drain, dispatch rules, future states, connection checks,
// session messages, the eject vote and the player table.
#include "tests/client/wexo/WexoTestSupport.h"

namespace {

using wexotest::Bytes;
using wexotest::Chat;
using wexotest::g_boxes;
using wexotest::g_trace;
using wexotest::WexoTest;

// The handler hooks are lambdas without captures, so they reach the session through this pointer.
// A test that uses such a hook must set it before the first pass.
WEXO* g_session = nullptr;

// Builds a state number as the four bytes that lead a state payload, lowest first: State(5) is 05
// 00 00 00. The braced list keeps the zero bytes, which a C string would cut off.
std::string State(std::int32_t state) {
    return std::string{static_cast<char>(state), static_cast<char>(state >> 8), static_cast<char>(state >> 16),
                       static_cast<char>(state >> 24)};
}

TEST_F(WexoTest, AReceivePassRunsOnlyWhenTheTickIsMoreThanSixPastTheLast) {
    WEXO* session = Client();
    Chat chat;
    session->SetChatWindow(&chat);
    FakeGaming().Push(1, SM_CHAT, std::string("one\0", 4));
    session->Poll();  // tick 1000
    EXPECT_EQ(chat.lines, (std::vector<std::string>{"1 one"}));
    FakeGaming().Push(1, SM_CHAT, std::string("two\0", 4));
    // 1006 is exactly six past the last pass at 1000, so the frame stays in the library. At 1007
    // the difference is seven and the pass runs.
    manager_.SetTick(1006);
    session->Poll();
    EXPECT_EQ(FakeGaming().frames.size(), 1u);
    manager_.SetTick(1007);
    session->Poll();
    EXPECT_EQ(chat.lines.size(), 2u);
    // An inactive handler stops everything.
    handler_->active = 0;
    FakeGaming().Push(1, SM_CHAT, std::string("three\0", 6));
    Pass(session);
    EXPECT_EQ(FakeGaming().frames.size(), 1u);
    delete session;
}

TEST_F(WexoTest, APassDrainsEveryWaitingFrameAndDispatchesOne) {
    WEXO* session = Client();
    Chat chat;
    session->SetChatWindow(&chat);
    // The slot 2 frame arrives first but is dispatched last, because slots are scanned from 0
    // upwards. Within one slot the order of arrival holds, so a comes before b.
    FakeGaming().Push(2, SM_CHAT, std::string("c\0", 2));
    FakeGaming().Push(1, SM_CHAT, std::string("a\0", 2));
    FakeGaming().Push(1, SM_CHAT, std::string("b\0", 2));
    Pass(session);
    EXPECT_TRUE(FakeGaming().frames.empty());
    EXPECT_EQ(session->GetReceivedCount(), 3);
    // The scan starts again from slot 0 after each frame.
    EXPECT_EQ(chat.lines, (std::vector<std::string>{"1 a"}));
    // All three frames left the library in one pass, but only one was dispatched, so two remain in
    // the session's own queue.
    EXPECT_EQ(session->QueuedCount(), 2);
    Pass(session);
    Pass(session);
    EXPECT_EQ(chat.lines, (std::vector<std::string>{"1 a", "1 b", "2 c"}));
    // A handler that takes a message at once keeps it out of the queue.
    handler_->takeOffers = 1;
    handler_->calls.clear();
    FakeGaming().Push(1, SM_GAMEMESSAGE1, "");
    Pass(session);
    // Only the offer is recorded and no message1 call follows, which shows that a message taken at
    // the offer is not dispatched a second time.
    EXPECT_EQ(handler_->calls, (std::vector<std::string>{"offer 19"}));
    EXPECT_EQ(session->QueuedCount(), 0);
    delete session;
}

TEST_F(WexoTest, WhichQueuedMessageIsTakenDependsOnReadinessWaitingAndKind) {
    struct Case {
        std::int32_t ready, waiting;
        std::vector<int> taken;  // of kinds 16-22 and 128
    };
    // A ready game that is not waiting takes every kind listed. While it waits, 16, 17, 20 and 21
    // stay queued; when it is not ready, only 128 gets through, whatever the waiting flag says.
    const Case cases[] = {
        {1, 0, {16, 17, 18, 19, 20, 21, 22, 128}},
        {1, 1, {18, 19, 22, 128}},
        {0, 0, {128}},
        {0, 1, {128}},
    };
    for (const Case& c : cases) {
        for (int kind : {16, 17, 18, 19, 20, 21, 22, 128}) {
            // Each combination gets a fresh session, because a message that is taken can change
            // it: kind 22, for one, removes the player.
            WEXO* session = Client();
            handler_->ready = c.ready;
            handler_->waiting = c.waiting;
            // Kinds that carry a state need at least four payload bytes; the chat kind needs text
            // ending in NUL.
            FakeGaming().Push(1, kind, kind == SM_CHAT ? std::string("x\0", 2) : State(4));
            Pass(session);
            const bool taken = session->QueuedCount() == 0;
            const bool expected = std::find(c.taken.begin(), c.taken.end(), kind) != c.taken.end();
            EXPECT_EQ(taken, expected) << "ready " << c.ready << " waiting " << c.waiting << " kind " << kind;
            delete session;
        }
    }
}

TEST_F(WexoTest, AMessagePassedOverWaitsWhileALaterOneIsTaken) {
    WEXO* session = Client();
    // While the handler waits, kind 20 is held back but kind 19 is not, so player 2's message
    // overtakes player 1's.
    handler_->waiting = 1;
    FakeGaming().Push(1, SM_READGAMESTATE, std::string("\0", 1));
    FakeGaming().Push(2, SM_GAMEMESSAGE1, "");
    Pass(session);
    // Both offers come before the dispatch because the pass drains the library completely before
    // it picks a message from the queue.
    EXPECT_EQ(handler_->calls, (std::vector<std::string>{"offer 20", "offer 19", "message1 2"}));
    handler_->waiting = 0;
    Pass(session);
    EXPECT_EQ(handler_->calls.back(), "readgamestate 1 1");
    delete session;
}

TEST_F(WexoTest, GameMessagesGoToTheHandlerAndRemovePlayerToTheTable) {
    WEXO* session = Client();
    // The removal comes last since it empties slot 1, and messages from a player who is not
    // present are ignored.
    for (int kind : {SM_GAMEMESSAGE1, SM_GAMEMESSAGE2, SM_GAMEMESSAGE3, SM_READGAMESTATE, SM_REMOVEPLAYER}) {
        FakeGaming().Push(1, kind, std::string("\0", 1));
        Pass(session);
    }
    // Each message is offered to the handler first and reaches its own call only after the offer
    // is declined. The removal also goes through the handler before the slot is cleared.
    const std::vector<std::string> expected{"offer 19", "message1 1", "offer 21", "message2 1", "offer 129", "message3 1",
                                            "offer 20", "readgamestate 1 1", "offer 22", "remove 1"};
    EXPECT_EQ(handler_->calls, expected);
    EXPECT_EQ(session->IsPlayerPresent(1), 0);
    EXPECT_EQ(session->GetPlayerCount(), 2);
    // The processing mark must be down again after the handler returns, or later messages would be
    // treated as arriving in the middle of another.
    EXPECT_FALSE(session->IsProcessing());
    delete session;
}

TEST_F(WexoTest, WhileAGameMessageIsHandledStateMessagesAreFiledAndOthersRequeued) {
    WEXO* session = Client();
    g_session = session;
    // Runs while the first game message is still being handled and dispatches the four that follow
    // it. They are already queued by then, because the pass drains every frame before its first
    // dispatch.
    handler_->duringMessage1 = [] {
        for (int i = 0; i < 4; ++i) g_session->DispatchQueuedMessage();
    };
    FakeGaming().Push(1, SM_GAMEMESSAGE1, "");
    FakeGaming().Push(1, SM_NEWSTATE, State(5));
    FakeGaming().Push(1, SM_PREVSTATE, State(9));  // dropped: a future state is filed
    FakeGaming().Push(1, SM_WAITINGFORYOURMOVE, "");
    FakeGaming().Push(1, SM_GAMEMESSAGE2, "");
    Pass(session);
    // Of the four nested messages, the new state was filed, the previous state and the waiting
    // notice were dropped, and the last one went back to the queue.
    EXPECT_EQ(session->FutureStateCount(), 1);
    EXPECT_EQ(session->QueuedCount(), 1);  // the requeued kind 21
    EXPECT_NE(g_trace.find("*** Queueing SM_NEWSTATE message received while processing.\n"), std::string::npos);
    // Dropping the previous state leaves no line in the trace, unlike the other three cases.
    EXPECT_EQ(g_trace.find("SM_PREVSTATE"), std::string::npos);
    EXPECT_NE(g_trace.find("*** Ignoring SM_WAITINGFORYOURMOVE message received while processing.\n"), std::string::npos);
    EXPECT_NE(g_trace.find("*** Requeuing miscellaneous message received while processing.\n"), std::string::npos);
    EXPECT_NE(g_trace.find("Alice (player 0) (state = 0) says:\n"), std::string::npos);
    // Nothing is being handled any more, so the requeued message now reaches the handler in the
    // ordinary way.
    Pass(session);
    EXPECT_EQ(handler_->calls.back(), "message2 1");
    delete session;
}

TEST_F(WexoTest, APreviousStateIsFiledOnlyWhenAheadAndNothingElseWaits) {
    struct Case {
        std::int32_t sessionState, payloadState;
        bool otherStateQueued;
        bool filed;
    };
    // State 3 is filed over a session at 0, but not at 3 or 4, since it must be strictly ahead. In
    // the last row it is ahead as well, yet player 2's queued state message keeps it out.
    const Case cases[] = {{0, 3, false, true}, {3, 3, false, false}, {4, 3, false, false}, {0, 3, true, false}};
    for (const Case& c : cases) {
        WEXO* session = Client();
        g_session = session;
        session->SetState(c.sessionState);
        // One nested dispatch takes exactly the previous state from slot 1, which leaves slot 2's
        // message queued while the decision is made.
        handler_->duringMessage1 = [] { g_session->DispatchQueuedMessage(); };
        FakeGaming().Push(1, SM_GAMEMESSAGE1, "");
        FakeGaming().Push(1, SM_PREVSTATE, State(c.payloadState));
        if (c.otherStateQueued) FakeGaming().Push(2, SM_NEWSTATE, State(8));
        Pass(session);
        EXPECT_EQ(session->FutureStateCount(), c.filed ? 1 : 0) << c.sessionState << " " << c.otherStateQueued;
        delete session;
    }
}

TEST_F(WexoTest, FutureStatesAreSortedAndNeighboursWithOneNumberResolved) {
    WEXO* session = Client();
    auto add = [&](std::int32_t state) {
        // The string's size leaves out its terminator, so the payload is 4 + 7 = 11 bytes.
        const std::string p = State(state) + "payload";
        session->AddFutureState(reinterpret_cast<const std::uint8_t*>(p.data()), static_cast<std::int32_t>(p.size()));
    };
    for (int s : {5, 3, 9}) add(s);
    // A second state 5 becomes a neighbour of the first and the handler is asked to resolve the
    // two. It succeeds here, so both stay and no box appears.
    add(5);
    std::vector<int> order;
    // Reading the first byte is enough, because these state numbers are below 256 and stored
    // lowest byte first.
    for (int i = 0; i < session->FutureStateCount(); ++i) order.push_back(*static_cast<std::uint8_t*>(session->GetFutureState(i)));
    EXPECT_EQ(order, (std::vector<int>{3, 5, 5, 9}));
    EXPECT_TRUE(g_boxes.empty());
    // The copy stops at the payload's end.
    const std::uint8_t* node = static_cast<std::uint8_t*>(session->GetFutureState(0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(node) + 4, 7), "payload");
    // Bytes 0 to 10 hold the number and the text, so byte 11 must still be zero; a copy running
    // too far would change it.
    EXPECT_EQ(node[11], 0);

    // The handler now fails to resolve equal numbers, so the second 9 raises the conflict box. It
    // is filed all the same.
    handler_->resolve = 0;
    add(9);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Player 0 says: *** Have conflicting FUTURE states in WEXO::AddFutureState()\n");
    EXPECT_EQ(g_boxes[0].caption, "WEXO Error");
    // With no node to fill, state 1 is reported as out of memory and not filed.
    handler_->giveNodes = false;
    add(1);
    EXPECT_EQ(g_boxes.back().text, "Player 0 says: *** Out of memory in WEXO::AddFutureState()\n");
    handler_->giveNodes = true;
    // A payload too short for its state number files nothing.
    session->AddFutureState(reinterpret_cast<const std::uint8_t*>("\x01\x02"), 2);
    // The first four states and the conflicting 9 make five; neither the failed 1 nor the short
    // payload added anything.
    EXPECT_EQ(session->FutureStateCount(), 5);
    EXPECT_EQ(handler_->liveNodes, 5);
    int closed = 0;
    handler_->closed = &closed;
    // Deleting the session closes its handler exactly once.
    delete session;
    EXPECT_EQ(closed, 1);
}

TEST_F(WexoTest, TheConnectionCheckMapsTheLibrarysStatus) {
    struct Case {
        int status, newIndex, own;
        std::int32_t result;
        std::vector<int> activated;
    };
    // Library status 0 gives 1, and status 1 gives 2. Status 2 announces a new player: with index
    // 3 the slot is activated and the result is 2, while -1 and 9 name no usable slot and give 0.
    // Other statuses give 0, and so does status 1 when the own slot number is 12, outside the
    // table.
    const Case cases[] = {
        {0, -1, 0, 1, {}},  {1, -1, 0, 2, {}}, {2, 3, 0, 2, {3}}, {2, -1, 0, 0, {}}, {2, 9, 0, 0, {}},
        {-1, -1, 0, 0, {}}, {3, -1, 0, 0, {}}, {1, -1, 12, 0, {}},
    };
    for (const Case& c : cases) {
        WEXO* session = Client({"Alice", "Bob"}, c.own);
        FakeGaming().connectStatus = c.status;
        FakeGaming().newIndex = c.newIndex;
        // The name has to be in place before the check, which adds the player to the table during
        // the call.
        if (c.newIndex == 3) FakeGaming().names[3] = "Dora";
        // Activations made while the session was being set up are discarded, so only those of the
        // check are compared.
        FakeGaming().activated.clear();
        EXPECT_EQ(session->CheckConnection(), c.result) << c.status << " " << c.newIndex << " " << c.own;
        EXPECT_EQ(FakeGaming().activated, c.activated);
        if (c.newIndex == 3) {
            EXPECT_EQ(session->GetPlayerCount(), 3);
            EXPECT_TRUE(session->IsPlayerJoining(3));
            EXPECT_EQ(handler_->calls, (std::vector<std::string>{"add 3"}));
        }
        delete session;
    }
}

TEST_F(WexoTest, ALostConnectionPostsTheCommandOutsideTheNetworkEntryRoom) {
    for (const std::int32_t room : {10, 9000, 9008}) {
        WEXO* session = Client();
        manager_.SetRoom(room);
        FakeGaming().connectStatus = -1;
        Pass(session);
        // Room 9008 posts nothing although the connection is just as lost. Reading the commands
        // also takes them off the record, which is what lets the second look below expect an empty
        // list.
        EXPECT_EQ(PostedCommands(), room == 9008 ? std::vector<WPARAM>{} : std::vector<WPARAM>{40009}) << room;
        // Not checked while the game is not ready.
        handler_->ready = 0;
        Pass(session);
        EXPECT_TRUE(PostedCommands().empty());
        delete session;
    }
}

TEST_F(WexoTest, PlayersAreCheckedWhenTheLibraryAsksAndRemovedWhenGone) {
    WEXO* session = Client();
    FakeGaming().playerStatus[1] = -1;
    FakeGaming().Push(2, SM_NEWSTATE, State(2));  // a state message waits: the player stays
    handler_->ready = 1;
    // Waiting holds the state message in the queue. While it is there, player 1 is reported as
    // disconnected but not removed, so a state already received is not lost with its sender.
    handler_->waiting = 1;
    Pass(session);
    EXPECT_EQ(session->IsPlayerPresent(1), 1);
    EXPECT_NE(g_trace.find("WEXO: player is no longer connected: 1\n"), std::string::npos);
    EXPECT_EQ(g_trace.find("removing"), std::string::npos);
    // Passing -1 clears the waiting message whoever sent it, and nothing then delays the removal
    // on the next pass.
    session->DropPlayerMessages(-1);
    Pass(session);
    EXPECT_NE(g_trace.find("WEXO: removing player: 1\n"), std::string::npos);
    EXPECT_EQ(session->IsPlayerPresent(1), 0);
    EXPECT_EQ(session->GetPlayerCount(), 2);
    // The own slot and slots marked left are not asked.
    FakeGaming().statusChecks.clear();
    // Slot 0 is the own one, slot 1 has been removed and slot 2 is marked as left, so no slot
    // remains to ask about.
    session->SetPlayerLeft(2, true);
    Pass(session);
    EXPECT_TRUE(FakeGaming().statusChecks.empty());
    // -2 is shown once a session.
    session->SetPlayerLeft(2, false);
    FakeGaming().playerStatus[2] = -2;
    // Two passes both meet the -2, but only the first shows a box. The player stays present, since
    // -2 does not count as gone.
    Pass(session);
    Pass(session);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "CheckPlayerConnectStatus() returned -2.");
    EXPECT_EQ(g_boxes[0].caption, "Kelvo Rallon");
    EXPECT_EQ(session->IsPlayerPresent(2), 1);
    delete session;
}

TEST_F(WexoTest, ThePlayerTableKeepsItsCounts) {
    // Set before the session is created, because the joining marks are decided while it starts.
    FakeGaming().wasRunning = 1;
    WEXO* session = Client({"Alice", "Bob", "Carol"}, 1);
    EXPECT_EQ(session->GetPlayerCount(), 3);
    EXPECT_EQ(session->GetOwnPlayerNumber(), 1);
    EXPECT_TRUE(session->IsPlayerJoining(1));
    EXPECT_STREQ(session->GetPlayerName(2), "Carol");
    // A present slot added again is counted once; its queued messages go.
    FakeGaming().Push(2, SM_GAMEMESSAGE1, "");
    // A game that is not ready leaves the message queued, so the next steps can show that adding
    // the player again discards it.
    handler_->ready = 0;
    Pass(session);
    EXPECT_EQ(session->QueuedCount(), 1);
    FakeGaming().names[2] = "Cora";
    // Adding a slot that is already present reads its name afresh but must not raise the count.
    EXPECT_EQ(session->AddPlayer(2), 1);
    EXPECT_EQ(session->GetPlayerCount(), 3);
    EXPECT_EQ(session->QueuedCount(), 0);
    EXPECT_STREQ(session->GetPlayerName(2), "Cora");
    EXPECT_EQ(session->AddPlayer(8), 0);
    EXPECT_EQ(session->AddPlayer(-1), 0);
    // A handler that keeps the slot's data keeps it present.
    handler_->keepOnRemove = 1;
    // The handler has the last word: while it asks to keep the slot, the removal changes nothing
    // and can be repeated later.
    session->RemovePlayer(2);
    EXPECT_EQ(session->IsPlayerPresent(2), 1);
    handler_->keepOnRemove = 0;
    session->RemovePlayer(2);
    EXPECT_EQ(session->IsPlayerPresent(2), 0);
    EXPECT_EQ(session->GetPlayerCount(), 2);
    // The slot is already empty, so a second removal must not lower the count again.
    session->RemovePlayer(2);
    EXPECT_EQ(session->GetPlayerCount(), 2);
    session->RemovePlayer(99);
    delete session;
}

TEST_F(WexoTest, MessagesOfPlayersNotPresentOrLeftAreIgnored) {
    WEXO* session = Client({"Alice", "Bob", "Carol"});
    Chat chat;
    session->SetChatWindow(&chat);
    // Player 1 is still present and only marked as left, while slot 5 was never filled. Both chats
    // end the same way, with the same trace line.
    session->SetPlayerLeft(1, true);
    FakeGaming().Push(1, SM_CHAT, std::string("left\0", 5));
    FakeGaming().Push(5, SM_CHAT, std::string("absent\0", 7));
    Pass(session);
    // Each pass dispatches one message, so two ignored messages need two passes.
    Pass(session);
    EXPECT_TRUE(chat.lines.empty());
    std::size_t at = g_trace.find("WEXO: Ignoring message from user who already left\n");
    ASSERT_NE(at, std::string::npos);
    // Searching from one past the first hit proves that the line was written twice.
    EXPECT_NE(g_trace.find("WEXO: Ignoring message from user who already left\n", at + 1), std::string::npos);
    delete session;
}

TEST_F(WexoTest, SessionMessagesChatVersionRemoteLogAndSound) {
    WEXO* session = Client({"Alice", "Bob", "Carol"}, 1);
    Chat chat;
    session->SetChatWindow(&chat);
    std::snprintf(g_versionText, sizeof g_versionText, "%s", "2.04");
    // The session owns slot 1, so the version request naming player 2 brings no answer and only
    // the one naming player 1 does. That leaves a single frame sent at the end.
    const std::vector<std::pair<int, std::string>> messages{
        {SM_CHAT, std::string("hello\0", 6)},
        {SM_VERSIONREQUEST, Params({{"PLAYERNUM", "2"}})},
        {SM_VERSIONREQUEST, Params({{"PLAYERNUM", "1"}})},
        {SM_VERSIONREPLY, Params({{"VERSION", "1.9"}})},
        {SM_REMOTESTRING, Params({{"STRING", "far away"}})},
        {SM_SOUND, Params({{"SOUND", "205"}})},
        {SM_GAMEMESSAGE3, ""},
        {SM_REMOTELOGREQUEST, Params({{"PLAYERNUM", "1"}})},
    };
    for (const auto& [kind, payload] : messages) {
        // The log request comes from slot 2 so that the recorded target can be told apart from the
        // sender of everything else.
        FakeGaming().Push(kind == SM_REMOTELOGREQUEST ? 2 : 0, kind, payload);
        Pass(session);
    }
    EXPECT_EQ(chat.lines, (std::vector<std::string>{"0 hello", "0 Player 0 has version: 1.9", "0 sound 205"}));
    ASSERT_EQ(FakeGaming().sent.size(), 1u);
    // The length 0x0d is 13: VERSION takes 7 bytes, the separator 1, the text 4 and the NUL 1. The
    // header brings the frame to 18.
    EXPECT_EQ(Bytes(FakeGaming().sent[0]), std::string("\x0d\x00\x00\x00\x83VERSION\x01" "2.04\0", 18));
    EXPECT_NE(g_trace.find("Player 0 has version: 1.9\n"), std::string::npos);
    EXPECT_NE(g_trace.find("REMOTE STRING FROM 0: far away\n"), std::string::npos);
    EXPECT_NE(std::find(handler_->calls.begin(), handler_->calls.end(), "message3 0"), handler_->calls.end());
    EXPECT_EQ(session->GetRemoteLogTarget(), 2);
    // From now on every log line also goes out; the game's parameters stay as they are.
    session->AddIntParameter("KEEP", 1);
    session->Log("watch this\n");
    ASSERT_EQ(FakeGaming().sent.size(), 2u);
    // Skips the five header bytes to compare the payload only.
    const std::string line = Bytes(FakeGaming().sent[1]).substr(5);
    static const char kLine[] = "STRING\x01" "Bob (player 1) (state = 0) says:\nwatch this\n";
    EXPECT_EQ(line, std::string(kLine, sizeof kLine));
    EXPECT_GT(session->Parameters().Length(), 0);
    delete session;
}

TEST_F(WexoTest, TheEjectVoteOfTwoThreeAndFourPlayers) {
    const char* names[] = {"Alice", "Bob", "Carol", "Dora"};
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(players);
        // The opener, Alice.
        WEXO* opener = Client(std::vector<const char*>(names, names + players), 0);
        // The last player is always the target, so that slot is players - 1 throughout the round.
        opener->StartEjectVote(names[players - 1]);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].text, std::string("Are you sure you want to force ") + names[players - 1] + " to be ejected from the game?");
        EXPECT_EQ(g_boxes[0].caption, "Eject Player");
        EXPECT_EQ(g_boxes[0].flags, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
        ASSERT_EQ(FakeGaming().sent.size(), 1u);
        const std::string opening = Bytes(FakeGaming().sent[0]).substr(5);
        // COUNT is the number of agreements still needed besides the opener's own: 0 with two
        // players, 1 with three and 2 with four.
        EXPECT_EQ(opening, Params({{"PLAYERNUM", std::to_string(players - 1)}, {"COUNT", std::to_string(players - 2)}}));
        delete opener;

        // The target: the opening and then one agreement from each other player are needed.
        g_boxes.clear();
        FakeGaming().sent.clear();
        WEXO* target = Client(std::vector<const char*>(names, names + players), players - 1);
        // Cleared after the opener is deleted and the target created, so that only a close caused
        // by the vote is counted.
        FakeGaming().gameCloseCalls = 0;
        FakeGaming().Push(0, SM_EJECT, opening);
        for (int agree = 1; agree < players - 1; ++agree)
            FakeGaming().Push(agree, SM_EJECT, Params({{"PLAYERNUM", std::to_string(players - 1)}, {"COUNT", "-1"}}));
        // The game must still be open before each message and close on the last. With four players
        // the opening asks for 2, and the two agreements of -1 bring that to 0.
        for (int message = 0; message < players - 1; ++message) {
            EXPECT_EQ(FakeGaming().gameCloseCalls, 0) << message;
            Pass(target);
        }
        EXPECT_EQ(FakeGaming().gameCloseCalls, 1);
        EXPECT_EQ(target->GetGameHandler(), nullptr);
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].text, "You have been removed from the game by the other player(s).");
        EXPECT_EQ(g_boxes[0].caption, "Network Game");
        EXPECT_EQ(g_boxes[0].flags, MB_TASKMODAL | MB_ICONWARNING);
        EXPECT_EQ(manager_.GetPendingRoom(), 9008);
        delete target;
        g_boxes.clear();
        // The manager outlives the round, so the request for 9008 is replaced; left in place, it
        // could satisfy the next round's check by itself.
        manager_.RequestRoom(-1);
    }
}

TEST_F(WexoTest, ABystanderIsAskedOnceAndAgreesWithMinusOne) {
    WEXO* session = Client({"Alice", "Bob", "Carol"}, 1);
    const std::vector<std::string> messages{
        Params({{"PLAYERNUM", "2"}, {"COUNT", "1"}}),   // asked
        Params({{"PLAYERNUM", "2"}, {"COUNT", "-1"}}),  // another's agreement: not asked
        Params({{"PLAYERNUM", "8"}, {"COUNT", "1"}}),   // nobody
        Params({{"PLAYERNUM", "6"}, {"COUNT", "1"}}),   // an empty slot
    };
    for (const std::string& m : messages) {
        FakeGaming().Push(0, SM_EJECT, m);
        Pass(session);
    }
    // Of the four messages only the first asks: the second has a negative COUNT, and the other two
    // name slots without a player.
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, "Do you agree that Carol should be ejected from the game?");
    EXPECT_EQ(g_boxes[0].flags, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
    ASSERT_EQ(FakeGaming().sent.size(), 1u);
    EXPECT_EQ(Bytes(FakeGaming().sent[0]).substr(5), Params({{"PLAYERNUM", "2"}, {"COUNT", "-1"}}));
    // No: nothing is sent; unknown or own names start nothing.
    wexotest::g_boxAnswer = IDNO;
    FakeGaming().Push(0, SM_EJECT, messages[0]);
    Pass(session);
    session->StartEjectVote("Bob");
    session->StartEjectVote("Zed");
    session->StartEjectVote("Carol");
    EXPECT_EQ(FakeGaming().sent.size(), 1u);
    // Three boxes in all: the first agreement, the one now declined and the opener's question
    // about Carol. The calls for Bob, the own name, and Zed, who is unknown, show none.
    EXPECT_EQ(g_boxes.size(), 3u);
    // A COUNT left out reads 0: the target goes at once.
    FakeGaming().Push(0, SM_EJECT, Params({{"PLAYERNUM", "1"}}));
    Pass(session);
    EXPECT_EQ(session->GetGameHandler(), nullptr);
    delete session;
}

TEST_F(WexoTest, ThePeriodicCheckAsksTheGameEveryPassOnceASecondHasPassed) {
    WEXO* session = Client();
    handler_->periodic = 1;
    Pass(session);
    // The first pass comes before a second has gone by, so the game is not asked yet.
    EXPECT_EQ(handler_->waitingAsked, 0);
    Sleep(1000);
    Pass(session);
    Pass(session);
    // Once the second has passed, each of the two passes asks; the interval does not start again
    // after the first.
    EXPECT_EQ(handler_->waitingAsked, 2);
    handler_->periodic = 0;
    Pass(session);
    EXPECT_EQ(handler_->waitingAsked, 2);
    // Not while a state message waits (nor when the game is not ready).
    handler_->periodic = 1;
    handler_->ready = 0;
    Pass(session);
    EXPECT_EQ(handler_->waitingAsked, 2);
    handler_->ready = 1;
    // A named string keeps the bytes alive for the pointer passed in the next call.
    const std::string p = State(3);
    // A filed future state counts as waiting even though the message queue is empty, so the check
    // is held back.
    session->AddFutureState(reinterpret_cast<const std::uint8_t*>(p.data()), 4);
    Pass(session);
    EXPECT_EQ(handler_->waitingAsked, 2);
    delete session;
}

}  // namespace
