/*
 * Checks the popup panel that other client boxes build on: its centring, its title label and the
 * log lines written when it is shown or hidden. The picture gives the popup its size, so
 * SetPicture has to come before Center.
 */
#include "client/panel/PopupPanel.h"

#include "client/objects/ClientTextLabel.h"
#include "engine/text/TextLabel.h"
#include "tests/client/panel/PanelTestSupport.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

class PopupPanelTest : public paneltest::PanelFixture {};

TEST_F(PopupPanelTest, AMadePopupWaitsCentresAndCarriesAClippedTitle) {
    auto* popup = new PopupPanel(nullptr, true);
    ASSERT_NE(popup->GetWindow(), nullptr);
    EXPECT_FALSE(manager_->IsReady());
    EXPECT_EQ(popup->GetTitle(), nullptr);
    popup->SetPicture(25060);
    popup->Center();
    // (640 - 300) / 2 = 170 and (480 - 120) / 2 = 180.
    EXPECT_EQ(popup->GetLeft(), 170);
    EXPECT_EQ(popup->GetTop(), 180);

    popup->SetTitle("Hi");
    ClientTextLabel* title = popup->GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetLeft(), 7);
    EXPECT_EQ(title->GetTop(), 3);
    EXPECT_EQ(title->GetWidth(), 280);
    EXPECT_EQ(title->GetHeight(), 20);
    EXPECT_EQ(title->GetFont(), 2);
    EXPECT_EQ(title->GetPriority(), 3);
    EXPECT_TRUE(title->IsVisible());
    // Wider than the popup: cut, on one line.
    std::string wide(100, 'W');
    popup->SetTitle(wide.c_str());
    EXPECT_EQ(title->GetLineCount(), 1);
    EXPECT_LT(title->GetLineWidth(), 280);
    // The lower bound shows that the text was shortened to fit and not dropped.
    EXPECT_GT(std::string(title->GetText()).size(), 20u);
    // A second SetTitle changes the text of the same label, so a pointer taken earlier stays good.
    EXPECT_EQ(popup->GetTitle(), title);
    popup->Center();
    // Center also resizes the title, from 280 to the popup's full width of 300.
    EXPECT_EQ(title->GetWidth(), 300);
    delete popup;
}

TEST_F(PopupPanelTest, ShowingAndHidingAreLoggedWithPictureTitleAndResult) {
    // Returns a result other than the default 0, so the hidden line shows that the override is
    // asked.
    struct Logged : PopupPanel {
        Logged() : PopupPanel(nullptr, false) {}
        std::int32_t LoggedResult() const override { return 7; }
    };
    auto* plain = new PopupPanel(nullptr, false);
    plain->SetPicture(25060);
    auto* titled = new Logged;
    titled->SetPicture(25166);
    titled->SetTitle("Options");
    const std::size_t mark = looptest::LogMark();
    plain->Show();
    plain->Show();
    plain->Hide();
    titled->Show();
    titled->Hide();
    titled->Hide();
    const std::string log = looptest::LogSince(mark);
    // The newline straight after the picture number shows that a popup without a title logs no
    // empty field for it.
    EXPECT_NE(log.find("\tpanel\tshown\t25060\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tpanel\thidden\t25060\t0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tpanel\tshown\t25166\tOptions\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\tpanel\thidden\t25166\t7\n"), std::string::npos) << log;
    std::size_t panelLines = 0;
    for (std::size_t at = log.find("\tpanel\t"); at != std::string::npos; at = log.find("\tpanel\t", at + 1)) ++panelLines;
    // Two popups, each shown and hidden once. The repeated Show and Hide calls change nothing and
    // must not be logged.
    EXPECT_EQ(panelLines, 4u) << log;
    delete plain;
    delete titled;
}

}  // namespace
