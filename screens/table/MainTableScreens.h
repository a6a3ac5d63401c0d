// The main program's table screens: what the table, its room and the hand scripts open and read
// of the panels, and the menu's link to the table while its room exists. zarn registers it.
#pragma once

#include <cstdint>

#include "poker/table/TableScreensService.h"
#include "screens/menu/PokerTableLink.h"

class ModalDialog;

// The menu's link to the table room: the table's part as PokerTableLink, the room's panels and
// colour scheme here.
class TableRoomLink : public PokerTableLink {
public:
    std::int32_t GetColorScheme() override;
    void SetColorScheme(std::int32_t scheme) override;
    void ClickTableButton(std::int32_t button) override;
    void ClearPotChips() override;
    // The pot again, in the chips of the current look.
    void UpdatePot() override;
    void OpenTournamentEntry() override;
    void OpenResetPlayer() override;
    void OpenCardBacks() override;
    void OpenControls() override;
};

class MainTableScreens : public TableScreensService {
public:
    Panel* MakeAntePanel(PlayerSeat& seat) override;
    void OpenAntePanel(Panel* antePanel, Script* script) override;
    Panel* MakeDealPanel() override;
    void OpenDealPanel(Panel* dealPanel) override;
    void SetDealPanelGameLabel(Panel* dealPanel, const char* text) override;
    void SetDealPanelModeLabel(Panel* dealPanel, const char* text) override;
    void SetDealPanelStakesLabel(Panel* dealPanel, const char* text) override;
    void SetAtmButtonLooks(Panel* dealPanel, bool enabled, const std::int32_t cels[4]) override;
    ScreenObject* MakeSeatButton(std::int32_t seatNumber) override;
    void SetSeatButtonLooks(ScreenObject* seatButton, const std::int32_t cels[4]) override;
    void OpenHighScorePanel(const char* title, const char* secondLine, const char* const names[5],
                            const char* const amounts[5], Script* script) override;

    Panel* MakeTablePanel(TablePanel kind, std::int32_t x, std::int32_t y) override;
    std::int32_t PanelResult(TablePanel kind) override;
    void ResetPanelResult(TablePanel kind) override;
    bool IsPanelOpen(TablePanel kind) override;

    bool OpenActionPanel(std::int32_t raiseAmount, std::int32_t openedFlag, std::int32_t noOpenFlag,
                         std::int32_t highlighted) override;
    void ClickTableButton(std::int32_t button) override;

    void UseBetPanelLook(bool raise) override;
    void UseBetPanelScheme(bool alternate) override;
    bool OpenBetPanel(std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initialAmount) override;
    std::int32_t BetPanelAmount() override;
    void SetBetPanelAmount(std::int32_t amount) override;

    bool OpenDiscardPanel(std::int32_t maxDiscards, const std::int32_t* presetFlags) override;
    std::int32_t DiscardFlag(std::int32_t k) override;

    // The game-choice panels, the seat chooser and the small dialogs (MainTableScreensPanels.cpp).
    bool OpenDeclarePanel(std::int16_t suggestion, std::int16_t mode, std::int32_t showHands, std::int32_t seat,
                          HandValue high, HandValue low, HandValue columnHigh, HandValue columnLow, HandValue rowHigh,
                          HandValue rowLow) override;
    std::int32_t DeclareChoice() override;
    std::int32_t DeclareLine() override;
    bool OpenStudDeclarePanel(std::int32_t suggestion) override;
    std::int16_t StudDeclareChoice() override;
    bool OpenPassCardsPanel(const std::int32_t* suggestedSlots) override;
    std::int32_t PassMark(std::int32_t slot) override;
    bool OpenCardPickerPanel(const std::int32_t* discardFlags, const std::int32_t* orderValues) override;
    std::int32_t CardPickerDiscard(std::int32_t slot) override;
    std::int16_t CardPickerOrder(std::int32_t slot) override;
    bool OpenDealersChoicePanel() override;
    bool OpenMatchPotPanel(std::int32_t suggestion) override;
    bool OpenCardBackDialog() override;
    bool OpenConfirmDialog(const char* text, std::int32_t mode, const char* title) override;
    bool OpenTournamentEntry() override;
    bool OpenSeatChooser(std::int32_t seat) override;
    bool OpenResetPlayer() override;
    bool OpenControls() override;
    // The panels of this folder that the room makes.
    static Panel* MakeChoicePanel(TablePanel kind, std::int32_t x, std::int32_t y);

    bool OpenTournamentResult(bool withSecondAmount, const char* winner, const char* prize, const char* secondAmount,
                              Script* script) override;

    bool OpenRosterScreen(Script* script, std::int32_t mustChoose, std::int32_t replaceSeatedHuman) override;
    bool OpenHallResult(std::int32_t hall, const char* name, const char* amount, Script* script) override;
    void ShowNoCashNotice() override;
    std::int32_t PlayerBank(std::int16_t player) override;
    std::int32_t PlayerLoanCount(std::int16_t player) override;
    std::int32_t RecordHallEntry(std::int16_t player, std::int32_t hall) override;
    void ResetPlayer(std::int16_t player) override;

    void TableRoomReady() override;
    void TableRoomGone() override;

    // The room's panel of that kind, or null.
    static ModalDialog* FindPanel(TablePanel kind);

private:
    TableRoomLink link_;
    Panel* newPlayerDialog_ = nullptr;
};

// The one implementation zarn registers.
MainTableScreens& TheMainTableScreens();
