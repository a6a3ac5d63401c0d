/*
 * Sets up a tab group on a popup, then selects tabs by value or by scripted mouse input and reads
 * the effect back from the tabs, their captions and their pages. The fixture creates the group
 * first, and MakeTab then adds one tab at a time, so tab i and its two page probes sit at the same
 * index in tabs_ and pages_. Mouse points are relative to the popup and must hit a tab's rectangle
 * as laid out at that moment, because selecting a tab can move whole rows.
 */
#include "client/widgets/TabGroup.h"

#include <vector>

#include "client/objects/ClientTextLabel.h"
#include "engine/objects/ScreenObject.h"
#include "tests/client/widgets/ToggleTestSupport.h"

namespace {

using toggletest::kTabHeight;
using toggletest::kTabWidth;

// A page object that counts how often it is shown and hidden.
class PageProbe : public ScreenObject {
public:
    // Counts calls, not changes of visibility, so showing an already visible object still adds
    // one. The base call keeps IsVisible true to the state the tests ask about.
    void Show() override {
        ++shows_;
        ScreenObject::Show();
    }
    void Hide() override {
        ++hides_;
        ScreenObject::Hide();
    }
    int shows_ = 0;
    int hides_ = 0;
};

class TabGroupTest : public toggletest::PopupFixture {
protected:
    // The options dialog's fonts: 6 and 7 for unselected tabs, 2 and 3 for the selected one;
    // its drag strip 10 high, above the tabs (a press in the strip drags the popup).
    void SetUp() override {
        // The base SetUp has to run first, since it creates the popup that the next lines use.
        PopupFixture::SetUp();
        popup_->SetDragStripHeight(10);
        group_ = new TabGroup;
        group_->SetPanel(popup_);
        group_->Init();
        group_->SetCaptionFonts(6, 7, 2, 3);
    }
    // A tab of value `value` at x, y with a caption and one page object, added before the tab's
    // Init, and one after.
    TabButton* MakeTab(std::int32_t value, std::int32_t x, std::int32_t y, std::int16_t rowOffset = 1) {
        auto* tab = new TabButton(value, false);
        tab->SetPanel(popup_);
        tab->SetView(25017);
        tab->SetCaption("Tab");
        EXPECT_EQ(group_->AddTab(tab), 0);
        // Add initialises and shows this probe, so it starts out visible; the second probe below
        // is never shown by the helper itself.
        auto* before = Add(new PageProbe);
        tab->AddPageObject(before);
        tab->Init();
        tab->MoveTo(x, y);
        tab->SetRowOffset(rowOffset);
        tab->Show();
        // No SetPanel is needed for this one: AddPageObject hands it the tab's panel, so it has
        // one by the time Init runs.
        auto* after = new PageProbe;
        tab->AddPageObject(after);
        after->Init();
        tabs_.push_back(tab);
        pages_.push_back({before, after});
        return tab;
    }
    // Not the opposite of PageHidden: a page with one probe visible and the other hidden fails
    // both.
    bool PageShown(int i) const { return pages_[i][0]->IsVisible() && pages_[i][1]->IsVisible(); }
    bool PageHidden(int i) const { return !pages_[i][0]->IsVisible() && !pages_[i][1]->IsVisible(); }
    ClientTextLabel* Caption(int i) const { return tabs_[i]->GetCaption(); }

    TabGroup* group_ = nullptr;
    std::vector<TabButton*> tabs_;
    std::vector<std::vector<PageProbe*>> pages_;
};

TEST_F(TabGroupTest, ATabTakesItsPicturesSizeAndShowsNoSeparatePressedOrHoverPicture) {
    TabButton* tab = MakeTab(0, 4, 11);
    EXPECT_EQ(tab->GetWidth(), kTabWidth);
    EXPECT_EQ(tab->GetHeight(), kTabHeight);
    EXPECT_EQ(Caption(0)->GetWidth(), kTabWidth);
    // Indexed by look. Look 2 is the disabled one and alone has its own cel, 1 when off and 5 when
    // on; the others share cel 0 or 4.
    const std::int32_t off[4] = {0, 0, 1, 0}, on[4] = {4, 4, 5, 4};
    for (int look = 0; look < 4; ++look) EXPECT_EQ(tab->GetLookCel(look), off[look]) << look;
    tab->TurnOn();
    for (int look = 0; look < 4; ++look) EXPECT_EQ(tab->GetLookCel(look), on[look]) << look;
    // The caption is centred both ways.
    Caption(0)->ComputeEndPosition();
    // The tab's middle is at 4 + 60 / 2 = 34, and text centred there ends to the right of it.
    EXPECT_GT(Caption(0)->GetEndX(), 4 + kTabWidth / 2);
}

TEST_F(TabGroupTest, SelectingATabShowsItsPageAndHidesTheOthers) {
    MakeTab(0, 4, 11);
    MakeTab(1, 70, 11);
    group_->SelectValue(0);
    EXPECT_TRUE(PageShown(0));
    EXPECT_TRUE(PageHidden(1));
    EXPECT_EQ(group_->GetSelectedValue(), 0);
    group_->SelectValue(1);
    EXPECT_TRUE(PageHidden(0));
    EXPECT_TRUE(PageShown(1));
    // No page: every tab off, every page hidden, the tabs still shown.
    group_->SelectValue(7);
    EXPECT_TRUE(PageHidden(0));
    EXPECT_TRUE(PageHidden(1));
    // Neither the unmatched 7 nor the earlier 1 is kept: -1 stands for no selected tab.
    EXPECT_EQ(group_->GetSelectedValue(), -1);
    for (TabButton* tab : tabs_) EXPECT_TRUE(tab->IsVisible());
}

TEST_F(TabGroupTest, ATabSwitchesOnThePressAndTheReleaseChangesNothing) {
    MakeTab(0, 4, 11);
    MakeTab(1, 70, 11);
    group_->SelectValue(0);
    // The point lies in tab 1 (x 70 to 129, y 11 to 30) and below the 10 high drag strip, so the
    // press reaches the tab.
    Press(80, 15);
    EXPECT_EQ(group_->GetSelectedValue(), 1);
    EXPECT_TRUE(PageHidden(0));
    EXPECT_TRUE(PageShown(1));
    Release(80, 15);
    EXPECT_EQ(group_->GetSelectedValue(), 1);
    EXPECT_TRUE(PageShown(1));
    // The right button switches too.
    Click(10, 15, " right");
    EXPECT_EQ(group_->GetSelectedValue(), 0);
    EXPECT_TRUE(PageShown(0));
    EXPECT_TRUE(PageHidden(1));
    // A disabled tab stays off.
    tabs_[1]->Disable();
    Click(80, 15);
    EXPECT_EQ(group_->GetSelectedValue(), 0);
}

TEST_F(TabGroupTest, ClickingTheSelectedTabHidesAndShowsItsPageAgainAndKeepsItSelected) {
    MakeTab(0, 4, 11);
    group_->SelectValue(0);
    PageProbe* page = pages_[0][0];
    // Selecting the tab has already shown the page, so the test compares against these counts
    // instead of fixed numbers.
    const int shows = page->shows_, hides = page->hides_;
    Click(10, 15);
    EXPECT_TRUE(tabs_[0]->IsOn());
    EXPECT_TRUE(PageShown(0));
    EXPECT_EQ(page->hides_, hides + 1);
    EXPECT_EQ(page->shows_, shows + 1);
}

TEST_F(TabGroupTest, TheSelectedTabsCaptionTakesTheSelectedFontsAndKeepsItsNormalFontUnderThePointer) {
    MakeTab(0, 4, 11);
    MakeTab(1, 70, 11);
    group_->SelectValue(0);
    EXPECT_EQ(Caption(0)->GetFont(), 2);
    EXPECT_EQ(Caption(1)->GetFont(), 6);
    Move(10, 15);
    // Look 3 is the hover look: the tab does react to the pointer, and only its caption font stays
    // put.
    EXPECT_EQ(tabs_[0]->GetLook(), 3);
    EXPECT_EQ(Caption(0)->GetFont(), 2);
    Move(80, 15);
    EXPECT_EQ(Caption(1)->GetFont(), 7);
    // Inside the 400 x 300 popup but off both tabs, which ends the hover.
    Move(300, 250);
    EXPECT_EQ(Caption(1)->GetFont(), 6);
    // Disabled captions take the normal font of their state.
    tabs_[0]->Disable();
    tabs_[1]->Disable();
    EXPECT_EQ(Caption(0)->GetFont(), 2);
    EXPECT_EQ(Caption(1)->GetFont(), 6);
    EXPECT_EQ(tabs_[0]->GetCel(), 5);
    EXPECT_EQ(tabs_[1]->GetCel(), 1);
}

TEST_F(TabGroupTest, TheRowOffsetRaisesATabAboveItsTopEdgeAndTheSelectedTabGoesAboveAll) {
    TabButton* tab = MakeTab(0, 4, 11, 1);
    EXPECT_EQ(tab->GetRowOffset(), 1);
    // An unselected tab's priority is its top plus its row offset: 11 + 1 = 12 here, and 11 - 3 =
    // 8 after the change below. The caption lies one above its tab.
    EXPECT_EQ(tab->GetPriority(), 12);
    EXPECT_EQ(Caption(0)->GetPriority(), 13);
    tab->SetRowOffset(-3);
    EXPECT_EQ(tab->GetPriority(), 8);
    group_->SelectValue(0);
    EXPECT_EQ(tab->GetPriority(), 100);
    EXPECT_EQ(Caption(0)->GetPriority(), 101);
}

TEST_F(TabGroupTest, SelectingATabOfABackRowBringsItsRowToTheFront) {
    // Two rows: 0 and 1 at the back (top 10), 2 and 3 in front (top 30).
    struct Place {
        std::int32_t x, y;
        std::int16_t offset;
    };
    const Place places[] = {{4, 10, 1}, {70, 10, 2}, {4, 30, 1}, {70, 30, 2}};
    for (int i = 0; i < 4; ++i) MakeTab(i, places[i].x, places[i].y, places[i].offset);
    struct Case {
        std::int32_t select;
        // Expected tops and priorities by tab index. In the second case tab 0 moves to top 30 with
        // offset 1, giving 31, while the selected tab 1 has 100 in place of its sum.
        std::int32_t tops[4];
        std::int32_t priorities[4];
    };
    const Case cases[] = {
        // A front-row tab: nothing moves.
        {2, {10, 10, 30, 30}, {11, 12, 100, 32}},
        // A back-row tab: the rows change places.
        {1, {30, 30, 10, 10}, {31, 100, 11, 12}},
        {3, {10, 10, 30, 30}, {11, 12, 31, 100}},
    };
    // The cases share the same tabs, so each starts from the rows the one before left: the third
    // finds tabs 2 and 3 at the back and brings them forward again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        group_->SelectValue(c.select);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tabs_[i]->GetTop(), c.tops[i]) << i;
            EXPECT_EQ(tabs_[i]->GetLeft(), places[i].x) << i;
            EXPECT_EQ(Caption(i)->GetTop(), c.tops[i]) << i;
            EXPECT_EQ(tabs_[i]->GetPriority(), c.priorities[i]) << i;
        }
        EXPECT_TRUE(PageShown(c.select));
    }
    // A back-row tab pressed where it stands comes to the front.
    Press(10, 15);
    EXPECT_EQ(group_->GetSelectedValue(), 0);
    EXPECT_EQ(tabs_[0]->GetTop(), 30);
    EXPECT_EQ(tabs_[2]->GetTop(), 10);
    // After the swap this point belongs to tab 2, yet the release does not select it.
    Release(10, 15);
    EXPECT_EQ(group_->GetSelectedValue(), 0);
}

TEST_F(TabGroupTest, APageObjectAddedTwiceIsOnThePageOnceAndTakesTheTabsPanel) {
    TabButton* tab = MakeTab(0, 4, 11);
    auto* probe = new PageProbe;
    tab->AddPageObject(probe);
    tab->AddPageObject(probe);
    tab->AddPageObject(pages_[0][0]);
    // Two objects come from MakeTab and one is the new probe; neither its second adding nor that
    // of the tab's first object counts.
    EXPECT_EQ(tab->GetPageObjectCount(), 3);
    EXPECT_EQ(tab->GetPageObject(2), probe);
    EXPECT_EQ(tab->GetPageObject(3), nullptr);
    EXPECT_EQ(probe->GetPanel(), popup_);
    // The page objects outlive their tab.
    delete tab;
    tabs_.clear();
    // Reading the probe here relies on the tab not owning its page objects. The count is 0 because
    // the tab was never selected.
    EXPECT_EQ(probe->shows_, 0);
    delete probe;
}

TEST_F(TabGroupTest, TabsOutliveTheirGroup) {
    MakeTab(0, 4, 11);
    MakeTab(1, 70, 11);
    delete group_;
    group_ = nullptr;
    // Deleting the group clears the tabs' owner, so the press below has to turn the tab on and
    // show its page without a group.
    EXPECT_EQ(tabs_[0]->GetOwner(), nullptr);
    Press(80, 15);
    EXPECT_TRUE(tabs_[1]->IsOn());
    EXPECT_TRUE(PageShown(1));
}

}  // namespace
