/*
 * Drives seat buttons with scripted mouse input and checks what each click leads to. A press
 * inside cuts the speech of the seat's character, a left click opens the options dialog or is
 * refused with a message box, and a right click goes to the room, which may ask for a vote. The
 * result depends on whether a table session exists, whose seat it is and what kind of character
 * sits there. Dialog, session and seats outlive a single case, so the loops clear them by hand.
 */
#include "client/table/ClientSeatButton.h"

#include <string>
#include <vector>

#include "client/characters/SeatedCharacter.h"
#include "client/dialogs/OptionsDialog.h"
#include "client/widgets/TabGroup.h"
#include "tests/client/dialogs/OptionsTestSupport.h"

namespace {

using namespace optionstest;
using client::SeatButton;
using client::SeatedCharacter;

// Counts what its seat button passes on.
class CountingCharacter : public SeatedCharacter {
public:
    CountingCharacter(std::int32_t x, std::int32_t y, std::int32_t seat, std::int32_t kind, std::uint32_t flags,
                      bool enabled, const char* name)
        : SeatedCharacter(x, y, seat, kind, flags, enabled, name) {}
    // Counts without calling the base, so the tests see only that the button passed the press on.
    void CutSpeech() override { ++cuts_; }
    int cuts_ = 0;
};

class SeatButtonTest : public OptionsFixture {
protected:
    void TearDown() override {
        // Seats go before the session, and both before the base teardown takes down what they were
        // built on.
        DropSeats();
        delete session_;
        session_ = nullptr;
        OptionsFixture::TearDown();
    }
    void StartSession(std::int32_t own) {
        // Overwrites the pointer, so an earlier session must have been deleted first. The argument
        // is the player's own seat.
        session_ = new TableSession(own, {"Alice", "Bob", "Carol"});
        g_boxes.clear();
    }
    // A seat (shown away from where the test clicks) and a button for it at (x, y).
    SeatButton* Seat(std::int32_t x, std::int32_t y, std::int32_t seat, std::int32_t kind, bool large = false,
                     bool enabled = true, const char* name = nullptr) {
        // The character itself is created disabled; the enabled parameter goes to the button
        // alone.
        auto* c = new CountingCharacter(500, 380, seat, kind, 0, false, name);
        characters_.push_back(c);
        c->Refresh();
        auto* button = new SeatButton(c, panel_, x, y, large, enabled);
        buttons_.push_back(button);
        button->Show();
        Pump();
        return button;
    }
    // The cast holds because Seat gives its buttons no other type of character.
    static CountingCharacter* Character(const SeatButton* b) { return static_cast<CountingCharacter*>(b->GetCharacter()); }
    // The extra text is added to the click command as it is, so it needs its own leading space, as
    // in " right".
    static void ClickSeat(const SeatButton* b, const char* more = "") { Click(b->GetLeft() + 10, b->GetTop() + 10, more); }
    void DropSeats() {
        // Buttons go first, since each one refers to its character.
        for (SeatButton* b : buttons_) delete b;
        buttons_.clear();
        for (CountingCharacter* c : characters_) delete c;
        characters_.clear();
    }

    std::vector<SeatButton*> buttons_;
    std::vector<CountingCharacter*> characters_;
    TableSession* session_ = nullptr;
};

TEST_F(SeatButtonTest, TheButtonIsSizedByTheLayoutAndAlwaysShowsLookTwo) {
    const struct {
        bool large, enabled;
        std::int32_t w, h;
    } cases[] = {{false, true, 100, 84}, {true, true, 233, 196}, {false, false, 100, 84}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        SeatButton* b = Seat(100, 120, 1, client::kEmptySeat, c.large, c.enabled);
        EXPECT_NE(b->GetCharacter(), nullptr);
        EXPECT_EQ(b->GetLeft(), 100);
        EXPECT_EQ(b->GetTop(), 120);
        EXPECT_EQ(b->GetWidth(), c.w);
        EXPECT_EQ(b->GetHeight(), c.h);
        EXPECT_EQ(b->GetPriority(), 1);
        EXPECT_EQ(b->IsEnabled(), c.enabled);
        // Hover, press, drag and a release outside would normally change a button's look. The
        // release at (400, 400) is clear even of the large button, which ends at (333, 316).
        for (const char* step : {"move 110 130", "press 110 130", "move 112 131", "release 400 400"}) {
            Input(step);
            for (std::int32_t look = 0; look < 4; ++look) EXPECT_EQ(b->GetLookCel(look), 2) << step;
        }
        DeleteClientDialog(ClientDialog::Options);
        DropSeats();
    }
}

TEST_F(SeatButtonTest, APressInsideCutsTheCharactersSpeech) {
    SeatButton* b = Seat(100, 120, 1, client::kEmptySeat);
    CountingCharacter* seat = Character(b);
    // The speech is cut on the press, with either mouse button, before it is known whether a click
    // will follow.
    Input("press 110 130 right");
    EXPECT_EQ(seat->cuts_, 1);
    Input("release 110 130 right");
    Input("press 400 400");
    Input("release 400 400");
    EXPECT_EQ(seat->cuts_, 1);
    Input("press 150 150");
    EXPECT_EQ(seat->cuts_, 2);
    // Released outside, so the left press does not become a click; otherwise the options dialog
    // would be open at the final check.
    Input("release 600 400");
    // A hidden button takes nothing.
    b->Hide();
    Input("press 110 130");
    Input("release 110 130");
    EXPECT_EQ(seat->cuts_, 2);
    EXPECT_EQ(GetOptionsDialog(), nullptr);
}

TEST_F(SeatButtonTest, ALeftClickOpensTheSeatsOptionsOrTheOwnControlsOrRefuses) {
    const struct {
        const char* name;
        bool network;
        std::int32_t seat, kind;
        const char* box;    // null: none
        std::int32_t page;  // -1: no dialog; 0 the controls, 1 the character's
    } cases[] = {
        {"the own network seat", true, 0, client::BOARD_HUMAN, nullptr, 0},
        {"another player's seat", true, 1, client::BOARD_HUMAN, "Network Game|Cannot change network player.", -1},
        {"an empty seat in a network game", true, 2, client::kEmptySeat, nullptr, 1},
        {"a human seat offline", false, 0, client::BOARD_HUMAN, nullptr, 1},
        {"an empty seat offline", false, 3, client::kEmptySeat, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seat 0 is the player's own only while there is a session. Offline the same seat opens
        // the character's page.
        if (c.network) StartSession(0);
        g_boxes.clear();
        SeatButton* b = Seat(100, 120, c.seat, c.kind, false, true, c.kind == client::BOARD_HUMAN ? "Bob" : nullptr);
        ClickSeat(b);
        // Boxes are recorded as caption and text with a bar between them.
        if (c.box) EXPECT_EQ(g_boxes, std::vector<std::string>{c.box});
        else EXPECT_TRUE(g_boxes.empty());
        OptionsDialog* d = GetOptionsDialog();
        if (c.page < 0) {
            EXPECT_EQ(d, nullptr);
        } else {
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->IsShown());
            EXPECT_EQ(d->GetLeft(), (640 - 530) / 2);
            EXPECT_EQ(d->GetControlsTab()->IsOn(), c.page == 0);
            // On the controls page the dialog is tied to no character.
            EXPECT_EQ(d->GetCharacter(), c.page == 1 ? b->GetCharacter() : nullptr);
            // Made once: a second click shows the same dialog.
            ClickOn(d, d->GetCancelButton());
            ClickSeat(b);
            // Cancel only hides the dialog, so the pointer stays valid and the next click shows
            // the same object again.
            EXPECT_EQ(GetOptionsDialog(), d);
            EXPECT_TRUE(d->IsShown());
            ClickOn(d, d->GetCancelButton());
        }
        // The dialog outlives Cancel, so it is deleted here; a case that expects none would
        // otherwise find the last one.
        DeleteClientDialog(ClientDialog::Options);
        DropSeats();
        delete session_;
        session_ = nullptr;
    }
}

TEST_F(SeatButtonTest, ARightClickGoesToTheRoomWhichPutsANetworkPlayerToTheVote) {
    const struct {
        const char* name;
        bool network;
        std::int32_t kind;
        const char* box;  // null: none
    } cases[] = {
        {"another player", true, client::BOARD_HUMAN,
         "Eject Player|Are you sure you want to force Bob to be ejected from the game?"},
        {"a computer character in a network game", true, 0, nullptr},
        {"an empty seat in a network game", true, client::kEmptySeat, nullptr},
        {"a human offline", false, client::BOARD_HUMAN, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.network) StartSession(0);
        g_boxes.clear();
        // The list points to characters that the last case deleted.
        room->clicked_.clear();
        SeatButton* b = Seat(100, 120, 1, c.kind, false, true, c.kind == client::BOARD_HUMAN ? "Bob" : nullptr);
        ClickSeat(b, " right");
        // The room gets the click in all four cases. Whether a vote is offered depends on there
        // being both a session and a human in the seat.
        EXPECT_EQ(room->clicked_, std::vector<SeatedCharacter*>{b->GetCharacter()});
        if (c.box) EXPECT_EQ(g_boxes, std::vector<std::string>{c.box});
        else EXPECT_TRUE(g_boxes.empty());
        EXPECT_EQ(GetOptionsDialog(), nullptr);
        DropSeats();
        delete session_;
        // Set to null because TearDown deletes session_ again, which does nothing for a null
        // pointer.
        session_ = nullptr;
    }
}

}  // namespace
