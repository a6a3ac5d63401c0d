// The panel on which the human builds a bet or raise of a spread-limit game from eight chips,
// between a minimum and a maximum and never beyond the cash left.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class BetPanel;
class TextLabel;

// A button that moves its step between the bet and the rest: click adds, right click takes off.
class BetStepButton : public CommandButton {
public:
    BetStepButton(BetPanel* panel, std::int32_t picture, std::int32_t step);
    void Click(std::int32_t unused) override;
    void SecondClick(std::int32_t unused) override;
    std::int32_t GetStep() const { return step_; }

protected:
    BetPanel* panel_;
    std::int32_t step_;
};

// The chips: held to the limits and the cash.
class BetChipButton : public BetStepButton {
public:
    using BetStepButton::BetStepButton;
    void Click(std::int32_t unused) override;
    void SecondClick(std::int32_t unused) override;
};

class BetClearButton : public BetStepButton {
public:
    using BetStepButton::BetStepButton;
    void Click(std::int32_t unused) override;
};

class BetOkButton : public BetStepButton {
public:
    using BetStepButton::BetStepButton;
    void Click(std::int32_t unused) override;
};

class BetCancelButton : public BetStepButton {
public:
    using BetStepButton::BetStepButton;
    void Click(std::int32_t unused) override;
};

class BetHelpButton : public BetStepButton {
public:
    using BetStepButton::BetStepButton;
    void Click(std::int32_t unused) override;
};

class BetPanel : public ModalDialog {
public:
    static constexpr std::int32_t kChips = 8;
    static constexpr std::int32_t kHelpContext = 117;

    BetPanel();
    ~BetPanel() override = default;

    // Backdrop, chips, Clear, OK, Cancel, Help and the two labels.
    void Build();
    // A maximum of 0 or less is no maximum.
    void Open(std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initialBet);

    void UseBetLook();
    void UseRaiseLook();
    void UseStandardLook();
    void UseAlternateLook();

    std::int32_t GetAmount() const { return bet_; }
    void SetAmount(std::int32_t bet) { bet_ = bet; }
    std::int32_t GetRest() const { return rest_; }
    std::int32_t GetMinimum() const { return minimum_; }
    std::int32_t GetMaximum() const { return maximum_; }
    void ShowAmount();
    void ShowRest();

    // The moves of the buttons: the plain move of delta (the result becomes step), and the
    // chips' moves of step s held to the limits.
    void MoveStep(std::int32_t delta, std::int32_t step);
    void AddChip(std::int32_t s);
    void RemoveChip(std::int32_t s);
    void Confirm();

    TextLabel* AmountLabel() const { return amountLabel_; }
    TextLabel* RestLabel() const { return restLabel_; }
    BetStepButton* Chip(std::int32_t i) const { return i >= 0 && i < kChips ? chips_[i] : nullptr; }
    BetStepButton* ClearButton() const { return clear_; }
    BetStepButton* ConfirmButton() const { return confirm_; }
    BetStepButton* DismissButton() const { return dismiss_; }
    bool IsAlternateLook() const { return alternate_ != 0; }
    bool IsRaiseLook() const { return raiseLook_ != 0; }

private:
    void ApplyBackdrop();
    void UseChipLook(std::int32_t alternate);

    std::int32_t bet_ = 0;
    std::int32_t rest_ = 0;
    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 0;
    std::int32_t raiseLook_ = 0;
    std::int32_t alternate_ = 0;
    BetStepButton* chips_[kChips] = {};
    BetStepButton* clear_ = nullptr;
    BetStepButton* confirm_ = nullptr;
    BetStepButton* dismiss_ = nullptr;
    TextLabel* amountLabel_ = nullptr;
    TextLabel* restLabel_ = nullptr;
};
