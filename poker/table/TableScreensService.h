// What the table and its seats ask of the table screens (the main program's panels and seat
// buttons). The program registers its implementation; while none is registered the calls are
// skipped and the makers return null.
#pragma once

#include <cstdint>

class Panel;
class PlayerSeat;
class Script;
class ScreenObject;

class TableScreensService {
public:
    virtual ~TableScreensService() = default;

    // A seat's ante panel, placed at (268, 191) from the main window, hidden and built. It
    // belongs to the room's panels.
    virtual Panel* MakeAntePanel(PlayerSeat& seat) = 0;
    // Shows it; the answer sets the seat's hand state and wakes the script.
    virtual void OpenAntePanel(Panel* antePanel, Script* script) = 0;

    // The deal panel, placed at (267, 193), hidden and built.
    virtual Panel* MakeDealPanel() = 0;
    virtual void OpenDealPanel(Panel* dealPanel) = 0;
    virtual void SetDealPanelGameLabel(Panel* dealPanel, const char* text) = 0;
    virtual void SetDealPanelModeLabel(Panel* dealPanel, const char* text) = 0;
    virtual void SetDealPanelStakesLabel(Panel* dealPanel, const char* text) = 0;
    // The ATM button's four look cels (normal, pressed, disabled, hover) and whether it works.
    virtual void SetAtmButtonLooks(Panel* dealPanel, bool enabled, const std::int32_t cels[4]) = 0;

    // The seat's button (picture 3142); the table places it and gives it priority 100.
    virtual ScreenObject* MakeSeatButton(std::int32_t seatNumber) = 0;
    virtual void SetSeatButtonLooks(ScreenObject* seatButton, const std::int32_t cels[4]) = 0;

    // The Dealer's Choice panel for the human dealer; its OK sets the game and starts the deal.
    virtual void OpenDealersChoicePanel() {}

    // The high-score panel: title and second line, five rows of name and amount, woken script.
    virtual void OpenHighScorePanel(const char* title, const char* secondLine, const char* const names[5],
                                    const char* const amounts[5], Script* script) = 0;
};

// The program's implementation (not owned); null: none.
void SetTableScreens(TableScreensService* service);
TableScreensService* TableScreens();
