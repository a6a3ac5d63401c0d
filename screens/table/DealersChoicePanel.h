// The list of fifteen games from which the human picks the next hand's game when dealing
// Dealer's Choice. The row chosen last stays chosen for the program run.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class DealersChoicePanel : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kRows = 15;

    DealersChoicePanel();
    ~DealersChoicePanel() override;
    void Build();
    // Preselects the remembered row and shows the list.
    void Open();
    // Plays the chosen row's game, remembers the row, closes and starts the deal.
    void OnOk() override;
    void OnChoice(std::int32_t row) override;

    std::int32_t GetChoice() const { return choice_; }
    ChoiceButton* Row(std::int32_t row) const { return row >= 0 && row < kRows ? rows_[row] : nullptr; }
    // The GameType of a row, or -1.
    static std::int32_t GameTypeOfRow(std::int32_t row);
    static std::int32_t RememberedRow();
    static void SetRememberedRow(std::int32_t row);

private:
    ChoiceButton* rows_[kRows] = {};
    std::int32_t choice_ = 0;
};
