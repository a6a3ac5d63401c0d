// The card picker of the seven-card passing game: first exactly two of the seven cards are
// discarded, then the other five are numbered in the order they are to be shown. Button i
// stands for the card at position 6 - i of the current seat's hand list.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/SevenCardRow.h"

class CardPickerPanel : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kDiscards = 2;
    static constexpr std::int32_t kShown = 5;
    // Values of the panel's own buttons (cards are 0-6).
    static constexpr std::int32_t kClear = 10;
    static constexpr std::int32_t kBack = 11;
    static constexpr std::int32_t kNext = 12;

    CardPickerPanel();
    ~CardPickerPanel() override;
    void Build();
    // Null, or seven discard flags and seven show-order numbers (0-4) to click through.
    void Open(const std::int32_t* presetDiscards, const std::int16_t* presetOrder);
    void OnChoice(std::int32_t value) override;

    std::int32_t GetDiscardFlag(std::int32_t button) const { return Valid(button) ? discard_[button] : 0; }
    std::int16_t GetShowOrder(std::int32_t button) const { return Valid(button) ? order_[button] : -1; }
    bool IsDiscardPhase() const { return discardPhase_ != 0; }
    std::int32_t GetDiscardCount() const { return discarded_; }
    const SevenCardRow& Row() const { return row_; }
    ChoiceButton* ClearButton() const { return clear_; }
    ChoiceButton* BackButton() const { return back_; }
    ChoiceButton* NextButton() const { return next_; }

private:
    static bool Valid(std::int32_t i) { return i >= 0 && i < SevenCardRow::kCards; }
    void ClickCard(std::int32_t i);
    void Next();
    void ClearNumbers();
    void EnableNext(bool on);

    SevenCardRow row_;
    ChoiceButton* clear_ = nullptr;
    ChoiceButton* back_ = nullptr;
    ChoiceButton* next_ = nullptr;
    std::int32_t discard_[SevenCardRow::kCards] = {};
    std::int16_t order_[SevenCardRow::kCards] = {-1, -1, -1, -1, -1, -1, -1};
    std::int32_t discarded_ = 0;
    std::int32_t discardPhase_ = 1;
    std::int32_t nextOrder_ = 0;
};
