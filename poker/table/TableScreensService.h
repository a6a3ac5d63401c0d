// What the table and its seats ask of the table screens (the main program's panels and seat
// buttons). The program registers its implementation; while none is registered the calls are
// skipped and the makers return null.
#pragma once

#include <cstdint>

#include "poker/cards/HandValue.h"

class Panel;
class PlayerSeat;
class Script;
class ScreenObject;

// The panels of the card-table room. The room makes its own in SetUp and Init, the table its
// tournament entry, seat chooser and tournament result panels in its set-up.
enum class TablePanel : std::int32_t {
    Action,
    MatchPot,
    Bet,
    Discard,
    DealersChoice,
    PassCards,
    CardPicker,
    Declare,
    StudDeclare,
    CardBack,
    HighScore,
    Confirm,
    RosterScreen,
    HallResult,
    NewPlayer,
    ResetPlayer,
    TournamentEntry,
    SeatChooser,
    TournamentResult,
    Count
};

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

    // The high-score panel: title and second line, five rows of name and amount, woken script.
    virtual void OpenHighScorePanel(const char* title, const char* secondLine, const char* const names[5],
                                    const char* const amounts[5], Script* script) = 0;

    // Everything below answers "absent" until the program's screens provide it: a maker gives
    // null, an opener false (nothing shown, nothing to wait for), a result -1, a read-back 0.

    // A panel of the room, placed at (x, y) from the main window, hidden and built; it belongs to
    // the room's panels.
    virtual Panel* MakeTablePanel(TablePanel, std::int32_t /*x*/, std::int32_t /*y*/) { return nullptr; }
    // The panel's result (0 while open), -1 when the room has no such panel.
    virtual std::int32_t PanelResult(TablePanel) { return -1; }
    // Sets the panel's result back to 0 once its answer is taken (a result outlives the panel's
    // hiding).
    virtual void ResetPanelResult(TablePanel) {}
    virtual bool IsPanelOpen(TablePanel) { return false; }

    // The action panel for the table's current seat. raiseAmount: the raise in dollars, 0 none,
    // -1 chosen on the bet panel; highlighted 0 none, 1 call or check, 2 bet or raise, 3 fold.
    // Result 1 call or check, 2 bet or raise, 3 fold.
    virtual bool OpenActionPanel(std::int32_t /*raiseAmount*/, std::int32_t /*openedFlag*/, std::int32_t /*noOpenFlag*/,
                                 std::int32_t /*highlighted*/) {
        return false;
    }
    // 1 call or check, 2 raise or open, 3 fold, 4 the deal panel's Deal: the button is clicked
    // when its panel is shown.
    virtual void ClickTableButton(std::int32_t /*button*/) {}

    // The bet panel, all amounts in dollars (maximum 0 or less: none). Result 32700 OK, 32701
    // Cancel, else the last chip's step.
    virtual void UseBetPanelLook(bool /*raise*/) {}
    virtual void UseBetPanelScheme(bool /*alternate*/) {}
    virtual bool OpenBetPanel(std::int32_t /*cash*/, std::int32_t /*minimum*/, std::int32_t /*maximum*/,
                              std::int32_t /*initialAmount*/) {
        return false;
    }
    virtual std::int32_t BetPanelAmount() { return 0; }
    virtual void SetBetPanelAmount(std::int32_t /*amount*/) {}

    // The discard panel for the current seat's five cards; presetFlags null or five flags,
    // element 5 - k for button k. Result 32700 when confirmed; DiscardFlag(k) for k 1-5 (button k
    // stands for the card at position 5 - k of the hand).
    virtual bool OpenDiscardPanel(std::int32_t /*maxDiscards*/, const std::int32_t* /*presetFlags*/) { return false; }
    virtual std::int32_t DiscardFlag(std::int32_t /*k*/) { return 0; }

    // Criss Cross declaration: suggestion 0 none, 1 high, 2 low, 3 both, 4 both by the column,
    // 5 both by the row; mode 1 column only, 2 row only, 3 either. After 32700: choice 1 high,
    // 2 low, 3 both; line 1 column, 2 row.
    virtual bool OpenDeclarePanel(std::int16_t /*suggestion*/, std::int16_t /*mode*/, std::int32_t /*showHands*/,
                                  std::int32_t /*seat*/, HandValue /*high*/, HandValue /*low*/, HandValue /*columnHigh*/,
                                  HandValue /*columnLow*/, HandValue /*rowHigh*/, HandValue /*rowLow*/) {
        return false;
    }
    virtual std::int32_t DeclareChoice() { return 0; }
    virtual std::int32_t DeclareLine() { return 0; }

    // Stud declaration: suggestion and choice 1 high, 2 low; result 32700 after OK.
    virtual bool OpenStudDeclarePanel(std::int32_t /*suggestion*/) { return false; }
    virtual std::int16_t StudDeclareChoice() { return 0; }

    // Pass the Trash: slot k (0-6) shows the card at index 6 - k of the seat's hand list;
    // suggested null or three slot numbers. PassMark non-zero = pass.
    virtual bool OpenPassCardsPanel(const std::int32_t* /*suggestedSlots*/) { return false; }
    virtual std::int32_t PassMark(std::int32_t /*slot*/) { return 0; }

    // The card picker: seven discard flags and seven order values (-1 none, 0-4), each null for
    // no suggestion.
    virtual bool OpenCardPickerPanel(const std::int32_t* /*discardFlags*/, const std::int32_t* /*orderValues*/) {
        return false;
    }
    virtual std::int32_t CardPickerDiscard(std::int32_t /*slot*/) { return 0; }
    virtual std::int16_t CardPickerOrder(std::int32_t /*slot*/) { return -1; }

    // Dealer's Choice: its OK sets the played game and starts the deal itself.
    virtual bool OpenDealersChoicePanel() { return false; }

    // Match the pot: suggestion 1 match, 2 fold, else none; result 1 match, 2 fold.
    virtual bool OpenMatchPotPanel(std::int32_t /*suggestion*/) { return false; }

    virtual bool OpenCardBackDialog() { return false; }
    // Mode 1 reset player, 2 clear high scores; result 32700 yes, 32701 no.
    virtual bool OpenConfirmDialog(const char* /*text*/, std::int32_t /*mode*/, const char* /*title*/) { return false; }
    virtual bool OpenTournamentEntry() { return false; }
    virtual bool OpenSeatChooser(std::int32_t /*seat*/) { return false; }
    virtual bool OpenResetPlayer() { return false; }
    virtual bool OpenControls() { return false; }

    // The tournament result: with the second amount the tall backdrop. Its OK awards the
    // tournament, hides the panel and wakes the script.
    virtual bool OpenTournamentResult(bool /*withSecondAmount*/, const char* /*winner*/, const char* /*prize*/,
                                      const char* /*secondAmount*/, Script* /*script*/) {
        return false;
    }

    // The player screens. The roster screen wakes the script when a player is confirmed.
    virtual bool OpenRosterScreen(Script* /*script*/, std::int32_t /*mustChoose*/, std::int32_t /*replaceSeatedHuman*/) {
        return false;
    }
    // Hall 1 fame, 2 shame; its OK leads to the roster screen, which wakes the script.
    virtual bool OpenHallResult(std::int32_t /*hall*/, const char* /*name*/, const char* /*amount*/, Script* /*script*/) {
        return false;
    }
    // The box "No Cash" for the current player (nothing when nothing is left at the ATM).
    virtual void ShowNoCashNotice() {}

    // What the hand cycle asks of the roster beyond its cash.
    virtual std::int32_t PlayerBank(std::int16_t /*player*/) { return 0; }
    virtual std::int32_t PlayerLoanCount(std::int16_t /*player*/) { return 0; }
    // Negative on failure; on success the player is reset.
    virtual std::int32_t RecordHallEntry(std::int16_t /*player*/, std::int32_t /*hall*/) { return -1; }
    virtual void ResetPlayer(std::int16_t /*player*/) {}

    // The table room has set up its table, or is going; the screens link their menu commands.
    virtual void TableRoomReady() {}
    virtual void TableRoomGone() {}
};

// The program's implementation (not owned); null: none.
void SetTableScreens(TableScreensService* service);
TableScreensService* TableScreens();
