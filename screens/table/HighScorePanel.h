// The five high scores of one tournament game and buy-in; its Cancel button clears them after
// a confirmation.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"

class Script;
class TextLabel;

class HighScorePanel : public ModalDialog {
public:
    static constexpr std::int32_t kRows = 5;

    HighScorePanel();
    ~HighScorePanel() override;
    void Build();
    // "%s -- %s", or the first text alone when the second is null or empty.
    void SetTitle(const char* text, const char* second);
    // Row 1-5.
    void SetRow(std::int32_t row, const char* name, const char* amount);
    void SetRow1(const char* name, const char* amount) { SetRow(1, name, amount); }
    void SetRow2(const char* name, const char* amount) { SetRow(2, name, amount); }
    void SetRow3(const char* name, const char* amount) { SetRow(3, name, amount); }
    void SetRow4(const char* name, const char* amount) { SetRow(4, name, amount); }
    void SetRow5(const char* name, const char* amount) { SetRow(5, name, amount); }
    void Open(Script* script);
    void OnOk() override;
    // Clear: asks the confirmation, then hides.
    void OnCancel() override;

    TextLabel* TitleLabel() const { return title_; }
    TextLabel* NameLabel(std::int32_t row) const { return row >= 1 && row <= kRows ? names_[row - 1] : nullptr; }
    TextLabel* AmountLabel(std::int32_t row) const { return row >= 1 && row <= kRows ? amounts_[row - 1] : nullptr; }

private:
    TextLabel* title_ = nullptr;
    TextLabel* names_[kRows] = {};
    TextLabel* amounts_[kRows] = {};
};
