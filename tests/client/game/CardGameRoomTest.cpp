#include <gtest/gtest.h>

#include "client/game/CardGameRoom.h"
#include "client/game/ClientMenuDialog.h"
#include "client/game/EndAnimation.h"
#include "client/objects/ClientTextLabel.h"
#include "client/window/ClientMainWindow.h"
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
        app_->SetWindow(&window_);
        Manager().SetTick(10);
        Manager().RequestRoom(-1);
    }
    void TearDown() override {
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
        Manager().SetCurrentRoomNumber(number);
        auto* room = new CardGameRoom;
        Manager().Install(room);
        return room;
    }

    ClientMainWindow window_;
};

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

    record.SetInt32(UserRecord::kLastRoom, 9000);
    SetRandomHookForTesting([](std::int32_t n) { return n - 1; });
    EXPECT_EQ(MakeRoom(10)->GetPicture(), 4054);
    record.SetInt32(UserRecord::kBackdrop, 4013);
    EXPECT_EQ(MakeRoom(10)->GetPicture(), 4013);
    // Outside the card rooms the stored picture stands as it is.
    record.SetInt32(UserRecord::kLastRoom, 9010);
    EXPECT_EQ(MakeRoom(9000)->GetPicture(), 4013);
}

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
    SetCurrentNetworkSession(nullptr);
}

TEST_F(CardGameRoomTest, AMousePressEndsTheAnimationAtOnceAndCuesTheScriptOnce) {
    CardGameRoom* room = MakeRoom(10);
    clienttest::Waiter script;
    for (std::int32_t draw : {3, 1, 0}) {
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
        Manager().SetTick(10);
    }
}

TEST_F(CardGameRoomTest, UndisturbedTheAnimationFadesOutAndCuesTheScript) {
    CardGameRoom* room = MakeRoom(10);
    SetRandomHookForTesting([](std::int32_t n) { return n == 5 ? 0 : 0; });
    clienttest::Waiter script;
    room->StartEndAnimation(&script, "");
    EndAnimation* animation = room->GetEndAnimation();
    std::int32_t lowest = 255;
    for (std::int32_t tick = 11; tick < 400 && script.wakes_ == 0; ++tick) {
        Manager().Pass(tick);
        if (animation->IsRunning() && animation->GetAlpha() < lowest) lowest = animation->GetAlpha();
    }
    EXPECT_EQ(script.wakes_, 1);
    EXPECT_EQ(lowest, 5);
    EXPECT_FALSE(animation->IsRunning());
}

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
