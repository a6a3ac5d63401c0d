// The pass panel of the seven-card passing game: the human marks exactly three cards to pass.
// Button i stands for the card at position 6 - i of the current seat's hand list.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/SevenCardRow.h"

class PassCardsPanel : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kHelpContext = 91;
    static constexpr std::int32_t kToPass = 3;

    PassCardsPanel();
    ~PassCardsPanel() override;
    void Build();
    // presets: null or three button numbers (0-6) to mark once the panel is shown.
    void Open(const std::int32_t* presets);
    // Closes only with exactly three cards marked; otherwise says so and stays.
    void OnOk() override;
    void OnChoice(std::int32_t button) override;

    // 1 pass, 0 hold; 0 outside 0-6.
    std::int32_t GetPassFlag(std::int32_t button) const { return Valid(button) ? flags_[button] : 0; }
    std::int32_t GetCount() const { return count_; }
    const SevenCardRow& Row() const { return row_; }

private:
    static bool Valid(std::int32_t i) { return i >= 0 && i < SevenCardRow::kCards; }

    SevenCardRow row_;
    std::int32_t flags_[SevenCardRow::kCards] = {};
    std::int32_t count_ = 0;
};
