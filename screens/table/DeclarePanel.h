// The declaration panels of the hi-lo declare games: high, low or both (with which of the two
// both-ways arrangements of the hand), and the stud form with high or low alone.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "poker/cards/HandValue.h"
#include "screens/table/ChoiceButton.h"

class View;

class DeclarePanel : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kHigh = 1;
    static constexpr std::int32_t kLow = 2;
    static constexpr std::int32_t kBoth = 3;
    static constexpr std::int32_t kFirstSplit = 4;
    static constexpr std::int32_t kSecondSplit = 5;
    static constexpr std::int32_t kHelpContext = 93;

    DeclarePanel();
    ~DeclarePanel() override;
    void Build();
    // suggestion 0 none, 1-3 a choice, 4/5 both by that split; mode 1 only the first split, 2
    // only the second, 3 either. Hands: high, low, first split high and low, second split high
    // and low.
    void Open(std::int16_t suggestion, std::int16_t mode, std::int32_t showFlag, std::int32_t seat, HandValue high,
              HandValue low, HandValue firstHigh, HandValue firstLow, HandValue secondHigh, HandValue secondLow);
    void OnChoice(std::int32_t value) override;

    // 1 high, 2 low, 3 both; 1 first split, 2 second.
    std::int32_t GetChoice() const { return choice_; }
    std::int32_t GetSplit() const { return split_; }

    ChoiceButton* Button(std::int32_t value) const { return value >= 1 && value <= 5 ? buttons_[value - 1] : nullptr; }
    ChoiceButton* SplitPicture(std::int32_t split) const { return split == 1 || split == 2 ? pictures_[split - 1] : nullptr; }
    View* Highlight(std::int32_t n) const { return n == 1 || n == 2 ? highlights_[n - 1] : nullptr; }

private:
    void Choose(std::int32_t value);
    void ShowHands(HandValue high, HandValue low);

    ChoiceButton* buttons_[5] = {};
    ChoiceButton* pictures_[2] = {};
    View* highlights_[2] = {};
    std::int32_t choice_ = kHigh;
    std::int32_t split_ = 1;
    std::int32_t seat_ = 0;
    std::int32_t showFlag_ = 0;
    // high, low, first split high, first split low, second split high, second split low
    HandValue hands_[6] = {};
};

class StudDeclarePanel : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kHelpContext = 91;

    StudDeclarePanel();
    ~StudDeclarePanel() override;
    void Build();
    // Preselects 1 high or 2 low.
    void Open(std::int16_t suggestion);
    void OnChoice(std::int32_t value) override;
    std::int16_t GetChoice() const { return choice_; }
    ChoiceButton* Button(std::int32_t value) const { return value == 1 || value == 2 ? buttons_[value - 1] : nullptr; }

private:
    ChoiceButton* buttons_[2] = {};
    std::int16_t choice_ = 1;
};
