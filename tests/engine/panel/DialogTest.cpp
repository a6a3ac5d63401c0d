/*
 * Drives modal dialogs by characters sent to their own windows and checks the result, the
 * visibility and which panel the room holds as modal. The fixture installs a room before any
 * dialog is built, because a new dialog enters itself there. Dialogs are not deleted by the tests;
 * they go with their room. What help displays is read from a log, between a mark and the present.
 */
#include <gtest/gtest.h>

#include "engine/panel/DialogButtons.h"
#include "engine/panel/ModalDialog.h"
#include "engine/window/MainWindow.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::DrivenManager;
using looptest::TestApplication;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_.SetWindow(&window_);
        room_ = new Room;
        manager_.Install(room_);
    }
    // Members are destroyed in reverse order, so the window goes before the application, which
    // must not keep a pointer to it.
    void TearDown() override { app_.SetWindow(nullptr); }

    // A key typed into the dialog's own window.
    static void Type(ModalDialog* dialog, char key) { dialog->GetWindow()->HandleMessage(WM_CHAR, static_cast<unsigned char>(key), 0); }

    TestApplication app_;
    MainWindow window_;
    DrivenManager<GameManager> manager_;
    Room* room_ = nullptr;
};

TEST_F(DialogTest, EscapeCancelsEnterAndSpaceConfirmAndEachHidesTheDialog) {
    auto* dialog = new ModalDialog(nullptr, true);
    ASSERT_NE(dialog->GetWindow(), nullptr);
    EXPECT_TRUE(dialog->HasOwnWindow());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(room_->GetModalPanel(), dialog);  // from construction on
    // Layout 3 makes OK and Cancel but no Help button.
    dialog->AddStandardButtons(3);
    ASSERT_NE(dialog->OkButton(), nullptr);
    ASSERT_NE(dialog->CancelButton(), nullptr);
    EXPECT_EQ(dialog->HelpButton(), nullptr);
    EXPECT_EQ(dialog->GetResult(), 0);

    const struct {
        char key;
        std::int32_t result;
    } cases[] = {{27, ModalDialog::kResultCancel}, {13, ModalDialog::kResultOk}, {' ', ModalDialog::kResultOk}};
    for (const auto& c : cases) {
        // Cleared in each round, since Enter and Space give the same result and a leftover value
        // would hide a key that did nothing.
        dialog->SetResult(0);
        dialog->Show();
        EXPECT_EQ(room_->GetModalPanel(), dialog);
        Type(dialog, c.key);
        EXPECT_EQ(dialog->GetResult(), c.result) << int(c.key);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(room_->GetModalPanel(), nullptr);
    }
    // Another key does nothing.
    dialog->SetResult(0);
    dialog->Show();
    Type(dialog, 'x');
    EXPECT_EQ(dialog->GetResult(), 0);
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(DialogTest, HelpShowsThePlaceholderWithoutAContextAndAsksWinHelpWithOne) {
    auto* dialog = new ModalDialog(nullptr, true);
    dialog->AddStandardButtons(2);
    ASSERT_NE(dialog->HelpButton(), nullptr);
    dialog->Show();
    // Only text logged after the mark is searched, so the second check cannot find the message box
    // of the first.
    const std::size_t mark = looptest::LogMark();
    Type(dialog, '?');
    EXPECT_EQ(dialog->GetResult(), ModalDialog::kResultHelp);
    EXPECT_TRUE(dialog->IsShown());
    std::string log = looptest::LogSince(mark);
    EXPECT_NE(log.find("msgbox\t           Work In Progress\t"), std::string::npos) << log;

    dialog->HelpButton()->SetHelpContext(4711);
    const std::size_t second = looptest::LogMark();
    Type(dialog, '?');
    EXPECT_EQ(dialog->GetHelpContext(), 4711);
    log = looptest::LogSince(second);
    EXPECT_EQ(log.find("msgbox"), std::string::npos) << log;
    EXPECT_NE(log.find("4711"), std::string::npos) << log;
}

TEST_F(DialogTest, DeletingTheRoomDeletesItsDialogsAndTheirWindows) {
    // Built with false, the dialog joins the room's panels without becoming the modal one.
    auto* dialog = new ModalDialog(nullptr, false);
    // The handle is copied now because the dialog and its window object are gone once the room is
    // deleted.
    const HWND hwnd = dialog->GetWindow()->Handle();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(room_->GetModalPanel(), nullptr);
    EXPECT_EQ(room_->Panels().Count(), 1);
    manager_.EnterRoom(-1);
    EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
