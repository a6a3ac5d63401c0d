/*
 * Checks the card room's season and backdrop choice, its end-of-game animation, the removal of
 * menu dialogs, and its handling of seated characters. One fixture makes rooms under a chosen room
 * number; a second, built on it, seats characters and captures message boxes. Tests fill the user
 * record before making a room, because the picture is read right after. Manager passes, room
 * updates and Sleep move time on, and a hook replaces random draws where a result depends on them.
 * A waiter takes the game script's place and counts how often it is woken.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/characters/SeatedCharacter.h"
#include "client/game/CardGameRoom.h"
#include "client/game/ClientMenuDialog.h"
#include "client/game/EndAnimation.h"
#include "client/objects/ClientTextLabel.h"
#include "client/wexo/WEXO.h"
#include "client/wexo/WexoServices.h"
#include "client/window/ClientMainWindow.h"
#include "engine/objects/AnimatedView.h"
#include "engine/core/InputEvent.h"
#include "engine/settings/Random.h"
#include "tests/client/game/ClientGameTestSupport.h"
#include "tests/client/objects/ClientObjectTestSupport.h"

namespace {

using namespace clientgametest;

class CardGameRoomTest : public ClientGameFixture {
protected:
    void SetUp() override {
        ClientGameFixture::SetUp();
        // The window goes in before the first call of Manager(), which creates the manager on
        // demand. The request for -1 leaves no start room waiting, so a later Pass works on the
        // room from MakeRoom instead of switching away from it.
        app_->SetWindow(&window_);
        Manager().SetTick(10);
        Manager().RequestRoom(-1);
    }
    void TearDown() override {
        // The manager goes while the application still has its window. Nulling the pointer turns
        // the base fixture's own delete into a no-op. The random hook is global and would
        // otherwise reach later tests.
        delete manager_;
        manager_ = nullptr;
        app_->SetWindow(nullptr);
        SetRandomHookForTesting(nullptr);
        ClientGameFixture::TearDown();
    }
    // A card room made while the current room number is that.
    CardGameRoom* MakeRoom(std::int32_t number) {
        // The old room goes while it is still current, as at a room switch.
        delete Manager().GetRoom();
        // The number must be set before the room is made, because the backdrop depends on it: with
        // the same record, room 10 and room 9000 can show different pictures.
        Manager().SetCurrentRoomNumber(number);
        auto* room = new CardGameRoom;
        Manager().Install(room);
        return room;
    }

    // A member, because the application holds its address until TearDown takes it back.
    ClientMainWindow window_;
};

// Under setting 0 the season changes on the 21st: March 20 gives 0 and March 21 gives 1. Setting 1
// is half a year off, so December 25 gives 2 instead of 0. Settings 2 to 5 ignore the date and
// give setting - 2. Months 0 and 13 return the fourth argument, 3, unshifted even under setting 1.
TEST(CardGameRoomSeason, TheDateAndTheSettingGiveTheSeason) {
    const struct {
        std::int32_t setting, month, day, season;
    } cases[] = {{0, 12, 25, 0}, {1, 12, 25, 2}, {0, 3, 20, 0}, {0, 3, 21, 1}, {0, 6, 20, 1}, {0, 6, 21, 2},
                 {0, 9, 21, 3},  {0, 12, 20, 3}, {0, 1, 1, 0},  {0, 7, 4, 2},  {1, 7, 4, 0},  {1, 4, 30, 3},
                 {2, 7, 4, 0},   {3, 7, 4, 1},   {4, 1, 1, 2},  {5, 1, 1, 3},  {0, 0, 5, 3},  {1, 13, 5, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(CardGameRoom::SeasonFor(c.setting, c.month, c.day, 3), c.season)
            << "setting " << c.setting << " " << c.month << "/" << c.day;
}

// A last room of 9010 overrides the stored backdrop in card rooms 10 and 3, whether that is a
// picture (4013) or -3.
TEST_F(CardGameRoomTest, TheBackdropFollowsTheStartRoomAndDrawsARandomOne) {
    UserRecord& record = Manager().GetUserRecord();
    record.SetInt32(UserRecord::kBackdrop, 4013);
    record.SetInt32(UserRecord::kLastRoom, 9010);
    EXPECT_EQ(MakeRoom(10)->GetPicture(), 4025);
    record.SetInt32(UserRecord::kBackdrop, -3);
    EXPECT_EQ(MakeRoom(3)->GetPicture(), 4025);

    record.SetByte(UserRecord::kSeasonSetting, 4);  // summer
    record.SetInt32(UserRecord::kLastRoom, 9012);
    EXPECT_EQ(MakeRoom(10)->GetPicture(), 4051);

    // With 9000 as the last room the stored value decides. A stored -3 asks for a random picture,
    // and the hook's n - 1 takes the last choice; a stored 4013 is used as it is.
    record.SetInt32(UserRecord::kLastRoom, 9000);
    SetRandomHookForTesting([](std::int32_t n) { return n - 1; });
    EXPECT_EQ(MakeRoom(10)->GetPicture(), 4054);
    record.SetInt32(UserRecord::kBackdrop, 4013);
    EXPECT_EQ(MakeRoom(10)->GetPicture(), 4013);
    // Outside the card rooms the stored picture stands as it is.
    record.SetInt32(UserRecord::kLastRoom, 9010);
    EXPECT_EQ(MakeRoom(9000)->GetPicture(), 4013);
}

// A skipped animation must still wake the script at once, or the script would wait for a cue that
// never comes. The waiter is not reset between the two cases, so the second skip brings the count
// to 2.
TEST_F(CardGameRoomTest, TheEndAnimationIsSkippedWhenOffOrInANetworkGame) {
    CardGameRoom* room = MakeRoom(10);
    clienttest::Waiter script;
    Manager().GetUserRecord().SetInt32(UserRecord::kEndAnimationOn, 0);
    room->StartEndAnimation(&script, "Ann wins");
    EXPECT_EQ(script.wakes_, 1);
    EXPECT_EQ(room->GetEndAnimation(), nullptr);

    Manager().GetUserRecord().SetInt32(UserRecord::kEndAnimationOn, 1);
    FakeSession session;
    SetCurrentNetworkSession(&session);
    room->StartEndAnimation(&script, "Ann wins");
    EXPECT_EQ(script.wakes_, 2);
    EXPECT_EQ(room->GetEndAnimation(), nullptr);
    // The session is a local, so the global pointer has to be cleared before the test body ends.
    SetCurrentNetworkSession(nullptr);
}

TEST_F(CardGameRoomTest, AMousePressEndsTheAnimationAtOnceAndCuesTheScriptOnce) {
    CardGameRoom* room = MakeRoom(10);
    clienttest::Waiter script;
    for (std::int32_t draw : {3, 1, 0}) {
        // The hook lambda captures nothing, so the draw reaches it through a static, assigned anew
        // on each turn of the loop.
        static std::int32_t s_draw;
        s_draw = draw;
        // The first draw picks the animation; the rest place the pieces.
        SetRandomHookForTesting([](std::int32_t n) { return n == 5 ? s_draw : 0; });
        script.wakes_ = 0;
        room->StartEndAnimation(&script, "Ann wins");
        EndAnimation* animation = room->GetEndAnimation();
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->IsRunning());
        EXPECT_EQ(animation->GetDraw(), draw);
        for (std::int32_t tick = 11; tick < 14; ++tick) Manager().Pass(tick);
        EXPECT_EQ(script.wakes_, 0);
        if (draw == 3) {
            ASSERT_NE(animation->GetPiece(14), nullptr);
            EXPECT_EQ(animation->GetPiece(14)->GetView(), 2368);
        }
        if (draw == 1) {
            ASSERT_NE(animation->GetLabel(), nullptr);
            EXPECT_STREQ(animation->GetLabel()->GetText(), "Ann wins");
        }

        // The press is aimed at the room's panel, not at the animation, and still ends it.
        // Everything is checked without a Pass in between, so hiding, dropping the pieces and
        // waking the script must all happen inside HandleEvent.
        InputEvent press;
        press.SetKind(InputEvent::KindPress());
        press.SetTarget(room->GetRoomPanel());
        room->HandleEvent(press);
        EXPECT_FALSE(animation->IsRunning());
        EXPECT_FALSE(animation->IsVisible());
        EXPECT_EQ(animation->GetPiece(0), nullptr);
        EXPECT_EQ(animation->GetLabel(), nullptr);
        EXPECT_EQ(script.wakes_, 1);
        // The script it ran is dropped on the next pass and cues nothing more.
        for (std::int32_t tick = 14; tick < 300; ++tick) Manager().Pass(tick);
        EXPECT_EQ(animation->GetScript(), nullptr);
        EXPECT_EQ(script.wakes_, 1);
        // The next turn starts its passes at tick 11 again, so the clock is set back from 299.
        Manager().SetTick(10);
    }
}

// The hook answers 0 to every draw, so animation 0 runs. The loop stops at the first wake, with
// tick 399 as the limit if none comes.
TEST_F(CardGameRoomTest, UndisturbedTheAnimationFadesOutAndCuesTheScript) {
    CardGameRoom* room = MakeRoom(10);
    SetRandomHookForTesting([](std::int32_t n) { return n == 5 ? 0 : 0; });
    clienttest::Waiter script;
    room->StartEndAnimation(&script, "");
    EndAnimation* animation = room->GetEndAnimation();
    std::int32_t lowest = 255;
    for (std::int32_t tick = 11; tick < 400 && script.wakes_ == 0; ++tick) {
        Manager().Pass(tick);
        // Alpha counts only while the animation runs, so whatever value it has after the end
        // cannot lower the result. The last step of the fade seen is 5, not 0.
        if (animation->IsRunning() && animation->GetAlpha() < lowest) lowest = animation->GetAlpha();
    }
    EXPECT_EQ(script.wakes_, 1);
    EXPECT_EQ(lowest, 5);
    EXPECT_FALSE(animation->IsRunning());
}

// Closing only hides a dialog; the next Update deletes it and empties its slot. The seasons dialog
// was never shown and survives both updates, so being hidden is not enough to be removed: it must
// have been closed.
TEST_F(CardGameRoomTest, FinishedMenuDialogsGoAtTheNextPassAndAGoneDialogLeavesNoPointer) {
    CardGameRoom* room = MakeRoom(10);
    auto* options = new ClientMenuDialog;
    SetClientDialog(ClientDialog::Options, options);
    auto* seasons = new ClientMenuDialog;
    SetClientDialog(ClientDialog::Seasons, seasons);
    options->Show();
    room->Update();
    EXPECT_EQ(GetClientDialog(ClientDialog::Options), options);
    options->Close();
    EXPECT_FALSE(options->IsShown());
    room->Update();
    EXPECT_EQ(GetClientDialog(ClientDialog::Options), nullptr);
    EXPECT_EQ(GetClientDialog(ClientDialog::Seasons), seasons);
    // The room deletes its panels when it goes; the pointer does not outlive the dialog.
    Manager().RequestRoom(9008);
    Manager().SwitchRoom();
    EXPECT_EQ(GetClientDialog(ClientDialog::Seasons), nullptr);
}

}  // namespace

namespace {

using namespace clientgametest;

// A session that knows Bob in slot 1 without a gaming service behind it.
class KnownPlayersSession : public WEXO {
public:
    // The session's own number is 0, so Bob in slot 1 is another player, not the one at this
    // client.
    KnownPlayersSession() : WEXO("KelvoPoker2", "") {
        std::strcpy(names_[1], "Bob");
        present_[1] = 1;
        ownNumber_ = 0;
    }
};

class SeatedRoomTest : public CardGameRoomTest {
protected:
    // The recorded boxes are cleared here but g_answer is not, so a test that depends on the
    // answer sets it itself.
    void SetUp() override {
        CardGameRoomTest::SetUp();
        g_boxes.clear();
        SetGameMessageBox(AnswerBox);
        room_ = MakeRoom(10);
    }
    void TearDown() override {
        // The characters belong to the fixture and are deleted while the room still exists; the
        // base TearDown then deletes the manager.
        for (client::SeatedCharacter* c : seats_) delete c;
        SetGameMessageBox(nullptr);
        CardGameRoomTest::TearDown();
    }
    // The seat index is the number of characters seated so far, so the order of calls decides it:
    // the first gets 0, the second 1.
    client::SeatedCharacter* Seat(std::int32_t x, std::int32_t y, std::int32_t kind, std::uint32_t flags, const char* name) {
        auto* c = new client::SeatedCharacter(x, y, static_cast<std::int32_t>(seats_.size()), kind, flags, false, name);
        seats_.push_back(c);
        room_->AddCharacter(c, kind == client::BOARD_HUMAN);
        return c;
    }
    static std::int32_t Plate(client::SeatedCharacter* c) { return c->GetPortraitView()->GetView(); }

    CardGameRoom* room_ = nullptr;
    std::vector<client::SeatedCharacter*> seats_;
};

// Bob is highlighted first so that moving on to Ann also has to put out his plate. Added up, the
// sleeps reach 299, 300, 599, 600, 750, 900 and 1200 ms: the blink at 300 leaves the plate lit,
// 600 turns it off, 900 on and 1200 off.
TEST_F(SeatedRoomTest, TheHighlightLightsOnePlateAndBlinksEvery300Ms) {
    client::SeatedCharacter* ann = Seat(100, 50, client::BOARD_HUMAN, 0, "Ann");
    client::SeatedCharacter* bob = Seat(300, 50, client::BOARD_HUMAN, 0, "Bob");
    constexpr std::int32_t kLit = 25211, kUnlit = 27657;
    room_->HighlightCurrentPlayer(bob);
    room_->HighlightCurrentPlayer(ann);
    EXPECT_EQ(Plate(ann), kLit);
    EXPECT_EQ(Plate(bob), kUnlit);
    // The first blink keeps it lit, then off and on every 300 ms.
    const struct {
        DWORD sleep;
        std::int32_t plate;
    } steps[] = {{299, kLit}, {1, kLit}, {299, kLit}, {1, kUnlit}, {150, kUnlit}, {150, kLit}, {300, kUnlit}};
    for (const auto& s : steps) {
        Sleep(s.sleep);
        room_->Update();
        EXPECT_EQ(Plate(ann), s.plate) << s.sleep;
        EXPECT_EQ(Plate(bob), kUnlit);
    }
    // A null character ends the highlight and the blinking with it, so an update 600 ms later
    // leaves the plate unlit.
    room_->HighlightCurrentPlayer(nullptr);
    EXPECT_EQ(Plate(ann), kUnlit);
    Sleep(600);
    room_->Update();
    EXPECT_EQ(Plate(ann), kUnlit);
    // A character that leaves the room is no longer highlighted.
    room_->HighlightCurrentPlayer(bob);
    room_->RemoveCharacter(bob);
    EXPECT_EQ(room_->GetHighlighted(), nullptr);
}

// The button's top is 70 below the character's in both cases. Its left is 2 to the right for Ann
// (100 to 102) and 84 for Bob (400 to 484). A null character hides it.
TEST_F(SeatedRoomTest, TheDealerButtonSitsBesideTheCharacterBySide) {
    AnimatedView* button = room_->GetDealerButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_EQ(button->GetView(), 27634);
    room_->PlaceDealerButton(Seat(100, 50, client::BOARD_HUMAN, 0, "Ann"));
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetLeft(), 102);
    EXPECT_EQ(button->GetTop(), 120);
    room_->PlaceDealerButton(Seat(400, 200, client::BOARD_HUMAN, client::kLayoutNoPlate, "Bob"));
    EXPECT_EQ(button->GetLeft(), 484);
    EXPECT_EQ(button->GetTop(), 270);
    room_->PlaceDealerButton(nullptr);
    EXPECT_FALSE(button->IsVisible());
}

TEST_F(SeatedRoomTest, ClickingAHumanStartsAnEjectVoteOnlyInANetworkGame) {
    client::SeatedCharacter* bob = Seat(300, 50, client::BOARD_HUMAN, 0, "Bob");
    // The computer player is also called Bob, so a match by name alone would wrongly bring up the
    // box for it.
    client::SeatedCharacter* computer = Seat(100, 50, 0, 0, "Bob");
    room_->OnCharacterClicked(bob);
    EXPECT_TRUE(g_boxes.empty());
    // Nothing else is set before the next clicks, so making the session is what turns this into a
    // network game.
    auto* session = new KnownPlayersSession;
    g_boxes.clear();
    g_answer = IDNO;
    room_->OnCharacterClicked(computer);
    EXPECT_TRUE(g_boxes.empty());
    room_->OnCharacterClicked(bob);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"Eject Player|Are you sure you want to force Bob to be ejected from the game?"});
    delete session;
}

TEST_F(SeatedRoomTest, TwoHumansAtTheTableSkipTheEndAnimation) {
    Seat(100, 50, client::BOARD_HUMAN, 0, "Ann");
    clienttest::Waiter script;
    room_->StartEndAnimation(&script, "");
    ASSERT_NE(room_->GetEndAnimation(), nullptr);  // one human: it runs
    room_->GetEndAnimation()->Finish();
    EXPECT_EQ(script.wakes_, 1);
    Seat(300, 50, client::BOARD_HUMAN, 0, "Bob");
    room_->StartEndAnimation(&script, "");
    EXPECT_EQ(script.wakes_, 2);
    // The object of an ended animation may remain in the room, so this asks whether one is running
    // instead of expecting a null pointer.
    EXPECT_FALSE(room_->EndAnimationRunning());
}

}  // namespace
