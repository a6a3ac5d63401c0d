/*
 * Checks the window's rules without a message queue. The rules for dirty rectangles, view
 * placement, full screen and drive removal are plain functions called with numbers, while the
 * message tests hand messages straight to HandleMessage on a window that was never created.
 * Nothing translates keys on that path, so the test sends each WM_CHAR itself. Each message test
 * registers its window with the application, lets the manager end in an inner scope, and only then
 * clears the registration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/objects/ScreenObject.h"
#include "engine/panel/Panel.h"
#include "engine/window/DirtyRects.h"
#include "engine/window/MainWindow.h"
#include "engine/window/WindowRules.h"
#include "tests/engine/game/LoopTestSupport.h"

namespace {

using looptest::DrivenManager;
using looptest::TestApplication;

// Copies the rectangles in list order; the cast needs a list that holds nothing but DirtyRect
// objects.
std::vector<RECT> Rects(ObjectList& list) {
    std::vector<RECT> out;
    for (std::int32_t i = 0; i < list.Count(); ++i) out.push_back(static_cast<DirtyRect*>(list.At(i))->rect_);
    return out;
}

// Takes the first entry each time, so no index has to follow the shrinking list, and removes it
// before the delete so that the list holds no freed pointer.
void Clear(ObjectList& list) {
    while (list.Count() > 0) {
        CountedObject* r = list.At(0);
        list.Remove(r);
        delete r;
    }
}

bool Same(const RECT& a, const RECT& b) { return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom; }

TEST(DirtyRects, OverlappingOnesMergeTouchingOnesStayApartAndAThirdMergesAgain) {
    ObjectList list;
    AddDirtyRect(list, RECT{0, 0, 10, 10});
    // Both cover 5 to 10 in x and y, so they become their union, 0, 0, 20, 20.
    AddDirtyRect(list, RECT{5, 5, 20, 20});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(Same(Rects(list)[0], RECT{0, 0, 20, 20}));
    Clear(list);

    // An empty rectangle inside another has an empty intersection with it.
    AddDirtyRect(list, RECT{0, 0, 10, 10});
    // Left and right are both 5, so it has no width. A merge would have left one rectangle, 0, 0,
    // 10, 30.
    AddDirtyRect(list, RECT{5, 2, 5, 30});
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(Same(Rects(list)[0], RECT{0, 0, 10, 10}));
    Clear(list);

    // These share only the edges x = 10 and y = 10, and the last two just the corner 10, 10, so no
    // intersection has an area.
    AddDirtyRect(list, RECT{0, 0, 10, 10});
    AddDirtyRect(list, RECT{10, 0, 20, 10});
    AddDirtyRect(list, RECT{0, 10, 10, 20});
    EXPECT_EQ(list.Count(), 3);
    // Overlaps the first only; the union then overlaps the other two.
    AddDirtyRect(list, RECT{5, 5, 8, 8});
    // Reaches one unit into each of the three, for instance x 10 to 11 and y 9 to 10 of the
    // second, so all end up in one union.
    AddDirtyRect(list, RECT{9, 9, 11, 11});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(Same(Rects(list)[0], RECT{0, 0, 20, 20}));
    Clear(list);
}

TEST(MainWindowRules, TheViewIsCentredAndNeverLeavesTheClientArea) {
    // The left edge is (800 - 640) / 2 = 80, and the right one 80 + 640 = 720.
    const RECT big = CentredView(800, 600);
    EXPECT_EQ(big.left, 80);
    EXPECT_EQ(big.top, 60);
    EXPECT_EQ(big.right, 720);
    const RECT small = CentredView(600, 400);
    EXPECT_EQ(small.left, 0);
    EXPECT_EQ(small.top, 0);
}

TEST(MainWindowRules, FullScreenUnlessTheSettingSaysNoOnAScreenWiderThan640) {
    EXPECT_TRUE(WantsFullScreenWindow("Yes", 1024));
    // A width of exactly 640 is not wider than 640, so the "No" has no effect here.
    EXPECT_TRUE(WantsFullScreenWindow("No", 640));
    // The setting is compared without regard to case.
    EXPECT_FALSE(WantsFullScreenWindow("nO", 1024));
    EXPECT_TRUE(WantsFullScreenWindow("", 800));
}

TEST(MainWindowRules, OnlyTheRemovalOfTheCdDriveItselfCounts) {
    // Bit n of the mask stands for the drive letter n places after A, so bit 5 is F and bit 4 is
    // E. A mask that names a second drive besides F does not count, and a letter of 0 matches
    // nothing.
    const struct {
        std::uint32_t unitMask;
        char letter;
        bool cd;
    } cases[] = {{1u << 5, 'f', true}, {1u << 5, 'F', true}, {1u << 4, 'f', false},
                 {(1u << 5) | (1u << 4), 'f', false}, {1u << 5, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(IsCdVolume(c.unitMask, c.letter), c.cd) << c.unitMask << " " << int(c.letter);
}

// Collects the keys that reach the window's panel.
class KeyProbe : public ScreenObject {
public:
    std::int32_t HandleEvent(InputEvent& event) override {
        if (event.IsKey()) keys_.push_back(event.Key());
        return 0;
    }
    std::vector<int> keys_;
};

TEST(MainWindowMessages, TabAndEnterArriveOnlyAsCharactersArrowsOnlyAsVirtualKeys) {
    TestApplication app;
    MainWindow window;
    app.SetWindow(&window);
    {
        DrivenManager<GameManager> manager;
        auto* room = new Room;
        manager.Install(room);
        auto* probe = new KeyProbe;
        probe->SetPanel(room->GetRoomPanel());
        probe->Init();
        probe->Show();

        window.HandleMessage(WM_KEYDOWN, VK_TAB, 0);
        window.HandleMessage(WM_CHAR, 9, 0);
        window.HandleMessage(WM_KEYDOWN, VK_RETURN, 0);
        window.HandleMessage(WM_CHAR, 13, 0);
        window.HandleMessage(WM_KEYDOWN, VK_LEFT, 0);
        window.HandleMessage(WM_KEYDOWN, VK_PRIOR, 0);
        window.HandleMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        window.HandleMessage(WM_KEYDOWN, 0x2E, 0);
        // Of the eight messages four arrive: the two characters, and the key-downs of VK_LEFT and
        // VK_PRIOR. The key-downs for Tab, Enter, Escape and 0x2E leave no entry.
        EXPECT_EQ(probe->keys_, (std::vector<int>{9, 13, VK_LEFT, VK_PRIOR}));
    }
    app.SetWindow(nullptr);
}

TEST(MainWindowMessages, WhileAModalPanelIsOpenTheMainWindowRefusesClicks) {
    TestApplication app;
    MainWindow window;
    app.SetWindow(&window);
    {
        DrivenManager<GameManager> manager;
        auto* room = new Room;
        manager.Install(room);
        auto* modal = new Panel(&window, true);
        room->AddPanel(modal);
        // With HTERROR as the answer to the hit test, the system sends the window no button
        // message for that point.
        EXPECT_EQ(window.HandleMessage(WM_NCHITTEST, 0, MAKELPARAM(10, 10)), HTERROR);
    }
    app.SetWindow(nullptr);
}

}  // namespace
