/*
 * Lets the human pick a game by row and starts the deal with it. Rows are the buttons' values, and
 * a table turns them into game types only when needed. The row kept for the program run is written
 * only after a range check, so it can be used as an index without another one.
 */
#include "screens/table/DealersChoicePanel.h"

#include "poker/table/PokerTable.h"
#include "screens/table/TablePanels.h"

namespace {

// Indexed by row, in the order of the printed list: row 0 plays game 7 and row 3 game 20.
constexpr std::int32_t kRowGames[DealersChoicePanel::kRows] = {7, 8, 9, 20, 21, 15, 10, 11, 17, 19, 18, 16, 12, 13, 14};

// The program-wide row, kept between hands and tables.
std::int32_t g_rememberedRow = 0;

}  // namespace

DealersChoicePanel::DealersChoicePanel() : ModalDialog(nullptr, true) {}

DealersChoicePanel::~DealersChoicePanel() { ForgetTablePanel(this); }

std::int32_t DealersChoicePanel::GameTypeOfRow(std::int32_t row) { return row >= 0 && row < kRows ? kRowGames[row] : -1; }
std::int32_t DealersChoicePanel::RememberedRow() { return g_rememberedRow; }
void DealersChoicePanel::SetRememberedRow(std::int32_t row) {
    if (row >= 0 && row < kRows) g_rememberedRow = row;
}

void DealersChoicePanel::Build() {
    SetPicture(3806);
    AddStandardButtons(1);
    for (std::int32_t row = 0; row < kRows; ++row) rows_[row] = AddChoiceButton(*this, this, 8313, row, 13, 34 + 16 * row, 150);
}

void DealersChoicePanel::Open() {
    // Going through OnChoice sets the choice and lights its button together.
    OnChoice(g_rememberedRow);
    SetResult(0);
    Show();
}

void DealersChoicePanel::OnChoice(std::int32_t row) {
    if (row < 0 || row >= kRows) return;
    choice_ = row;
    for (std::int32_t r = 0; r < kRows; ++r)
        if (rows_[r]) rows_[r]->ShowChosen(r == row);
}

void DealersChoicePanel::OnOk() {
    PokerTable* table = CurrentTable();
    // The variant must be set before StartDeal below, which deals the game the table then holds.
    if (table) table->SetVariant(kRowGames[choice_]);
    g_rememberedRow = choice_;
    SetResult(kResultOk);
    Hide();
    if (table) table->StartDeal();
}
