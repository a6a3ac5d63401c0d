/*
 * Drives a list box with simulated clicks, drags and keys and checks which rows are shown, which
 * one is selected and what the list reports. The fixture builds a list of nine rows on a panel,
 * and Shown compares the position of every visible item with the list's top row, so most tests
 * check the layout as they go. Scrolling, selecting, sorting and removing all act on the same
 * three things, the items' order, the top row and the selection. The last tests delete items,
 * parts and whole panels in differing orders, because list and panel both hold on to the same
 * objects.
 */
#include "client/widgets/ListBox.h"

#include <string>
#include <vector>

#include "client/panel/PopupPanel.h"
#include "client/widgets/GroupBox.h"
#include "client/widgets/ListScrollBar.h"
#include "client/widgets/ShadowChooser.h"
#include "engine/objects/View.h"
#include "tests/client/widgets/WidgetTestSupport.h"

namespace {

using widgettest::kFrameWidth;

// A list that records its notifications, as a dialog's list does.
class RecordingList : public ListBox {
public:
    // Keeps the index as it was passed, in order, so a test can tell a missing notification from a
    // repeated one.
    void OnSelect(std::int32_t index) override { selects_.push_back(index); }
    std::vector<int> selects_;
};

constexpr int kLeft = 50;
constexpr int kTop = 40;

class ListBoxTest : public widgettest::WidgetFixture {
protected:
    // Built as the dialogs build theirs: frame 200 x 150 (9 rows) at (50, 40).
    void SetUp() override {
        WidgetFixture::SetUp();
        list_ = new RecordingList;
        list_->SetPanel(panel_);
        list_->Init();
        list_->SetPicture(25217);
        // Placed after the picture is set, because the picture gives the frame its size and the
        // bar is placed along the frame's right edge.
        list_->MoveTo(kLeft, kTop);
    }
    void TearDown() override {
        delete list_;
        WidgetFixture::TearDown();
    }
    // The item joins the list before it gets its text, since the limit on its width comes from the
    // list's frame. Its height of 15 is the row step that Shown reckons with.
    ListItem* Add(const std::string& text) {
        auto* item = new ListItem;
        list_->AddItem(item);
        item->Init();
        item->SetText(text.c_str());
        item->SetHeight(15);
        item->SetPriority(4);
        return item;
    }
    void AddNumbered(int count) {
        // The number is read from the count each time, so a later call carries on where the list
        // ends and no text occurs twice. Tests that remove items by text depend on that.
        for (int i = 0; i < count; ++i) Add("Item " + std::to_string(list_->GetCount()));
    }
    // The rows shown, by index, top to bottom, each checked to stand on its row.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int i = 0; i < list_->GetCount(); ++i) {
            ListItem* item = list_->GetItemAt(i);
            if (!item->IsVisible()) continue;
            shown.push_back(i);
            EXPECT_EQ(item->GetLeft(), kLeft + 7) << i;
            // Rows are 15 apart and start 5 below the frame's top. With the list scrolled to 3,
            // item 5 stands at 40 + 2 * 15 + 5 = 75.
            EXPECT_EQ(item->GetTop(), kTop + (i - list_->GetTop()) * 15 + 5) << i;
        }
        return shown;
    }
    // The end is not included: Range(1, 10) is the nine rows 1 to 9.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }
    ListScrollBar* Bar() { return list_->GetScrollBar(); }
    // The bar runs from (232, 42), 16 x 144.
    void ArrowDown() { Click(240, 42 + 144 - 5); }
    // Both arrows are clicked at x = 240, within the bar's 232 to 247. This one is hit 3 pixels
    // below the bar's top, the other 5 above its bottom.
    void ArrowUp() { Click(240, 45); }
    // Sends a navigation key, code 1 for Up and 2 for Down. The list acts on it but must leave it
    // unclaimed, which is checked at each press.
    static void Key(ListBox* list, std::uint8_t code) {
        objtest::KeyEvent key(code, InputEvent::kNavigationKey);
        list->HandleEvent(key);
        EXPECT_FALSE(key.Claimed());
    }
    RecordingList* list_ = nullptr;
};

TEST_F(ListBoxTest, TheFrameGivesTheRowsAndPlacesTheBarAlongItsRightEdge) {
    const struct {
        int picture, rows;
    } cases[] = {{25217, 9}, {25218, 10}, {25219, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        list_->SetPicture(c.picture);
        // Moved again after each change of picture, so that the bar is placed and measured by the
        // new frame.
        list_->MoveTo(kLeft, kTop);
        EXPECT_EQ(list_->GetRows(), c.rows);
        EXPECT_EQ(list_->GetFrame()->GetView(), c.picture);
        EXPECT_EQ(list_->GetFrame()->GetLeft(), kLeft);
        // For a frame 200 wide this is 50 + 200 - 18 = 232. The bar is 16 wide, which leaves 2
        // pixels to the frame's edge.
        EXPECT_EQ(Bar()->GetLeft(), kLeft + kFrameWidth - 18);
        EXPECT_EQ(Bar()->GetTop(), kTop + 2);
        EXPECT_EQ(Bar()->GetWidth(), 16);
        EXPECT_EQ(Bar()->GetHeight(), list_->GetFrame()->GetHeight() - 6);
    }
    EXPECT_EQ(list_->GetFrame()->GetPriority(), 3);
    EXPECT_EQ(Bar()->GetPriority(), 4);
    EXPECT_FALSE(Bar()->IsHorizontal());
}

TEST_F(ListBoxTest, ItemsBeyondTheRowsEnableTheBarAndScrollingShowsThem) {
    AddNumbered(9);
    list_->Show();
    // Nine items fill the nine rows exactly, so there is nothing to scroll to yet.
    EXPECT_FALSE(Bar()->IsEnabled());
    EXPECT_EQ(Shown(), Range(0, 9));
    EXPECT_EQ(Add("Item 9")->GetIndex(), 9);
    EXPECT_TRUE(Bar()->IsEnabled());
    // The overflow is the number of items beyond the rows, 10 - 9 here. It is also the highest top
    // row.
    EXPECT_EQ(list_->GetOverflow(), 1);
    EXPECT_FALSE(list_->GetItemAt(9)->IsVisible());
    AddNumbered(2);  // 12 items, range 3

    ArrowDown();
    EXPECT_EQ(list_->GetTop(), 1);
    EXPECT_EQ(Shown(), Range(1, 10));
    ArrowUp();
    // The second click finds the list at its start already and must not take the top below 0.
    ArrowUp();
    EXPECT_EQ(list_->GetTop(), 0);
    // A page is rows - 1, limited to the end.
    Click(240, 150);
    // A page would be 8 rows, but 12 items in 9 rows leave only 3 to scroll.
    EXPECT_EQ(list_->GetTop(), 3);
    EXPECT_EQ(Shown(), Range(3, 12));
    EXPECT_EQ(Bar()->GetThumb()->GetTop(), Bar()->GetThumb()->GetTrackMax());
    ArrowDown();
    EXPECT_EQ(list_->GetTop(), 3);
    // Dragging the thumb back up to the start.
    const int thumb = Bar()->GetThumb()->GetTop();
    // Takes hold of the thumb 3 pixels inside it and pulls well past the start of the track, so
    // this also checks that the thumb stops there.
    Drag(240, thumb + 3, 240, thumb - 200);
    EXPECT_EQ(list_->GetTop(), 0);
    EXPECT_EQ(Shown(), Range(0, 9));

    // Removing until they fit disables the bar again.
    for (const char* text : {"Item 11", "Item 10"}) list_->RemoveItem(text);
    // Ten items are left for nine rows, so the bar is still needed. It goes off only with the next
    // removal.
    EXPECT_TRUE(Bar()->IsEnabled());
    list_->RemoveItem("Item 9");
    EXPECT_EQ(list_->GetOverflow(), 0);
    EXPECT_FALSE(Bar()->IsEnabled());
    EXPECT_FALSE(Bar()->GetThumb()->IsVisible());
}

TEST_F(ListBoxTest, SetTopKeepsWithinTheItems) {
    // The highest top is the number of items less 9, and never below 0: asking for 10 with 12
    // items gives 3, and with 5 items any request gives 0.
    const struct {
        int items, asked, top;
    } cases[] = {{12, 2, 2}, {12, 10, 3}, {12, -4, 0}, {5, 3, 0}, {0, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, top " << c.asked);
        while (list_->GetCount() > c.items) list_->RemoveItem(list_->GetTextAt(list_->GetCount() - 1));
        // Fills the list up to the case's count. The loop above has removed what was too many,
        // always from the end, so here the number is zero or more.
        AddNumbered(c.items - list_->GetCount());
        list_->Show();
        list_->SetTop(c.asked);
        EXPECT_EQ(list_->GetTop(), c.top);
        EXPECT_EQ(static_cast<int>(Shown().size()), std::min(c.items, 9));
    }
}

TEST_F(ListBoxTest, SelectMarksOneItemScrollsToItAndAlwaysNotifies) {
    AddNumbered(20);
    list_->Show();
    EXPECT_EQ(list_->GetSelectedIndex(), -1);
    EXPECT_EQ(list_->GetSelectedItem(), nullptr);

    // The list scrolls no further than needed. To show 15 as the last of nine rows the top becomes
    // 15 - 8 = 7, going back to 2 makes 2 the top, and 25 stops at the end, 20 - 9 = 11.
    const struct {
        const char* name;
        int index, selected, top;
    } cases[] = {
        {"a shown row stays put", 4, 4, 0},
        {"below the rows becomes the last row", 15, 15, 7},
        {"above them becomes the first", 2, 2, 2},
        {"beyond the last selects nothing and scrolls to the end", 25, -1, 11},
        {"negative selects nothing and scrolls to the top", -3, -1, 0},
    };
    std::vector<int> notified;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list_->Select(c.index), 1);
        // The index asked for is reported even when it selects nothing, so a handler of OnSelect
        // has to expect values such as 25 and -3.
        notified.push_back(c.index);
        EXPECT_EQ(list_->selects_, notified);
        EXPECT_EQ(list_->GetSelectedIndex(), c.selected);
        EXPECT_EQ(list_->GetTop(), c.top);
        int selectedItems = 0;
        for (int i = 0; i < list_->GetCount(); ++i) {
            ListItem* item = list_->GetItemAt(i);
            selectedItems += item->IsSelected();
            // The fill colour must follow the selection in both directions, so an item that lost
            // it may not keep colour 9.
            EXPECT_EQ(item->GetFillColor() == 9, item->IsSelected()) << i;
        }
        EXPECT_EQ(selectedItems, c.selected >= 0 ? 1 : 0);
        if (c.selected >= 0) {
            EXPECT_TRUE(list_->IsSelectionVisible());
        }
    }
    list_->Select(6);
    list_->DeselectAll();
    EXPECT_EQ(list_->GetSelectedIndex(), -1);
}

TEST_F(ListBoxTest, APressOnAnItemsTextSelectsIt) {
    AddNumbered(3);
    ListItem* longer = Add("A much longer entry");
    list_->Show();
    ListItem* first = list_->GetItemAt(1);
    // About the middle of a row 15 high, so the press cannot land on a neighbour.
    const int y = first->GetTop() + 7;
    // Right of the text's end: the item's box ends there.
    Click(first->GetRight() + 3, y);
    EXPECT_TRUE(list_->selects_.empty());
    Click(first->GetLeft() + 2, y, " right");
    EXPECT_TRUE(list_->selects_.empty());
    // Only the press is sent, without a release, to show that the selection happens on the way
    // down.
    Input("press " + std::to_string(first->GetLeft() + 2) + " " + std::to_string(y));
    EXPECT_EQ(list_->selects_, (std::vector<int>{1}));
    EXPECT_TRUE(first->IsPressed());
    // The release is far outside the item and must still end its pressed state.
    Input("release 400 400");
    EXPECT_FALSE(first->IsPressed());
    // A second press on the selected item selects nothing anew.
    Click(first->GetLeft() + 2, y);
    // A click on the selected item stops before Select, which would have notified again.
    EXPECT_EQ(list_->selects_, (std::vector<int>{1}));
    Click(longer->GetRight() - 2, longer->GetTop() + 7);
    EXPECT_EQ(list_->selects_, (std::vector<int>{1, 3}));
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(first->GetFillColor(), 255);
}

TEST_F(ListBoxTest, AnItemIsAsWideAsItsTextUpToTheFrameLessThirty) {
    ListItem* item = Add("Abc");
    EXPECT_EQ(item->GetWidth(), item->GetLineWidth() + 2);
    EXPECT_EQ(item->GetFont(), list_->GetItemAt(0)->GetFont());
    item->SetText(std::string(60, 'W').c_str());
    EXPECT_GT(item->GetLineWidth(), kFrameWidth);
    // 200 - 30 = 170 for this frame, although the text itself is wider than the whole frame.
    EXPECT_EQ(item->GetWidth(), kFrameWidth - 30);
    // A label on its own keeps its text's width.
    ListItem loose;
    loose.SetText(std::string(60, 'W').c_str());
    EXPECT_EQ(loose.GetWidth(), loose.GetLineWidth() + 2);
}

TEST_F(ListBoxTest, UpAndDownMoveTheSelectionAndScrollOneRow) {
    AddNumbered(12);
    list_->Show();
    Key(list_, 1);  // Up with nothing selected
    EXPECT_EQ(list_->GetSelectedIndex(), -1);
    // With nothing selected, Down starts at the first item, while Up before it did nothing.
    Key(list_, 2);
    EXPECT_EQ(list_->GetSelectedIndex(), 0);
    Key(list_, 1);  // Up on the first
    EXPECT_EQ(list_->GetSelectedIndex(), 0);
    for (int i = 0; i < 9; ++i) Key(list_, 2);
    EXPECT_EQ(list_->GetSelectedIndex(), 9);
    // Nine steps lead from 0 to 9. The rows 0 to 8 were in view, so only the last step scrolls,
    // and by one row.
    EXPECT_EQ(list_->GetTop(), 1);
    EXPECT_EQ(Shown(), Range(1, 10));
    Key(list_, 2);
    Key(list_, 2);
    Key(list_, 2);  // Down on the last
    EXPECT_EQ(list_->GetSelectedIndex(), 11);
    // The steps went to 10, to 11 and then nowhere. With 11 in the last row the top is 11 - 8 = 3.
    EXPECT_EQ(list_->GetTop(), 3);
    // Scrolled away from the selection, Up brings it back.
    list_->SetTop(0);
    Key(list_, 1);
    // The move is counted from the selection at 11 and not from the rows in view. The list then
    // scrolls just far enough for 10 to be the last row, so the top is 2.
    EXPECT_EQ(list_->GetSelectedIndex(), 10);
    EXPECT_EQ(Shown(), Range(2, 11));
    // Other keys and a hidden list change nothing.
    objtest::KeyEvent plain(2);
    list_->HandleEvent(plain);
    list_->Hide();
    // A hidden list ignores even the right key, and the selection stays at 10.
    Key(list_, 2);
    EXPECT_EQ(list_->GetSelectedIndex(), 10);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(list_->GetFrame()->IsVisible());
    EXPECT_FALSE(Bar()->IsVisible());
    // Shown again, the selection is in view.
    list_->SetTop(0);
    list_->Show();
    EXPECT_TRUE(list_->IsSelectionVisible());
}

TEST_F(ListBoxTest, RemovingMovesTheSelectionToTheRemovedPlace) {
    for (const char* text : {"Ann", "Bob", "Cy"}) Add(text);
    list_->Show();
    list_->RemoveItem("Nobody");
    list_->RemoveItem("bob");  // exact text only
    EXPECT_EQ(list_->GetCount(), 3);
    EXPECT_TRUE(list_->selects_.empty());
    list_->RemoveItem("Bob");
    // Nothing was selected before, yet removing Bob selects the item that moved up into his place.
    EXPECT_EQ(list_->GetSelectedIndex(), 1);
    EXPECT_STREQ(list_->GetSelectedItem()->GetText(), "Cy");
    // The items behind the removed one are renumbered, so index and place still agree.
    EXPECT_EQ(list_->GetItemAt(1)->GetIndex(), 1);
    list_->RemoveItem("Cy");  // the last: the one before it
    // Each removal notified once, with the index selected afterwards: 1 for Cy in Bob's place,
    // then 0 for Ann.
    EXPECT_EQ(list_->selects_, (std::vector<int>{1, 0}));
    EXPECT_STREQ(list_->GetSelectedItem()->GetText(), "Ann");
    list_->RemoveItem("Ann");
    EXPECT_EQ(list_->GetCount(), 0);
    EXPECT_EQ(list_->GetSelectedIndex(), -1);
    // Emptying the list ends the selection without a notification, so a dialog does not learn of
    // it through OnSelect.
    EXPECT_EQ(list_->selects_.size(), 2u);
}

TEST_F(ListBoxTest, TextsAreFoundExactlyAndSortingKeepsEqualItemsInOrder) {
    for (const char* text : {"bea", "Al", "Bea", "al"}) Add(text);
    EXPECT_EQ(list_->FindIndex("Bea"), 2);
    EXPECT_EQ(list_->FindIndex("BEA"), -1);
    EXPECT_EQ(list_->FindItem("al"), list_->GetItemAt(3));
    EXPECT_EQ(list_->FindItem("a"), nullptr);
    EXPECT_TRUE(list_->ContainsText("Al"));
    EXPECT_FALSE(list_->ContainsText("Al "));
    EXPECT_STREQ(list_->GetTextAt(1), "Al");
    // An index outside the items gives an empty text and not null, so the result can be compared
    // or copied without a check.
    EXPECT_STREQ(list_->GetTextAt(4), "");
    EXPECT_STREQ(list_->GetTextAt(-1), "");

    ListItem* firstBea = list_->GetItemAt(0);
    // Compares only the first letter, without regard to case, so both Als are equal and both Beas
    // too. The cast to unsigned char is needed because tolower is undefined for negative values
    // other than EOF.
    list_->Sort([](const ListItem* a, const ListItem* b) -> std::int32_t {
        return static_cast<std::int32_t>(std::tolower(static_cast<unsigned char>(a->GetText()[0]))) -
               std::tolower(static_cast<unsigned char>(b->GetText()[0]));
    });
    std::vector<std::string> order;
    for (int i = 0; i < list_->GetCount(); ++i) {
        order.push_back(list_->GetTextAt(i));
        EXPECT_EQ(list_->GetItemAt(i)->GetIndex(), i);
    }
    // Among equals the earlier one stays first: Al stood before al, and bea before Bea.
    EXPECT_EQ(order, (std::vector<std::string>{"Al", "al", "bea", "Bea"}));
    // Sorting moves the items themselves, so pointers to them stay good while their indexes
    // change.
    EXPECT_EQ(list_->GetItemAt(2), firstBea);
    EXPECT_EQ(list_->GetTop(), 0);
}

TEST_F(ListBoxTest, ItemsDeletedByTheirPanelLeaveTheList) {
    AddNumbered(3);
    // The item is deleted directly and not through RemoveItem. It has to take itself off the list,
    // or the list would be left with a dangling pointer.
    delete list_->GetItemAt(1);
    ASSERT_EQ(list_->GetCount(), 2);
    EXPECT_STREQ(list_->GetTextAt(1), "Item 2");
    EXPECT_EQ(list_->GetItemAt(1)->GetIndex(), 1);
    // The panel going first takes the list's parts and items with it.
    auto* other = new RecordingList;
    other->SetPanel(panel_);
    other->Init();
    other->SetPicture(25217);
    delete other->GetScrollBar();
    delete other->GetFrame();
    // The list must have forgotten the deleted parts, as its own deletion below would otherwise
    // reach for them again.
    EXPECT_EQ(other->GetScrollBar(), nullptr);
    EXPECT_EQ(other->GetFrame(), nullptr);
    delete other;
}

TEST_F(ListBoxTest, APanelDeletesItsWidgetsInWhateverOrderTheyStand) {
    // Each widget and its parts are features of the popup; deleting it takes them all, whether
    // an owner or its parts go first.
    for (const int ownerPriority : {1, 9}) {
        SCOPED_TRACE(ownerPriority);
        auto* popup = new PopupPanel(nullptr, false);
        popup->SetPicture(25217);
        auto* list = new RecordingList;
        list->SetPanel(popup);
        list->Init();
        list->SetPicture(25217);
        // The items have priority 4, so an owner at 1 stands on one side of them and an owner at 9
        // on the other. This is what changes the order in which the popup deletes them.
        list->SetPriority(ownerPriority);
        for (int i = 0; i < 12; ++i) {
            auto* item = new ListItem;
            list->AddItem(item);
            item->Init();
            item->SetText("row");
            item->SetPriority(4);
        }
        auto* chooser = new ShadowChooser;
        chooser->SetPanel(popup);
        chooser->Init();
        chooser->SetPriority(ownerPriority);
        auto* group = new GroupBox;
        group->SetPanel(popup);
        group->SetCaption("Options");
        group->SetPriority(ownerPriority);
        group->Init();
        popup->Show();
        // Nothing is compared after this. The test deletes neither list, chooser nor group itself,
        // and a second delete of any part or a use after it would show up here as a crash.
        delete popup;
    }
}

}  // namespace
