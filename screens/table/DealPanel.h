// The panel between hands: deal the next hand, or go to the ATM; three lines name the game, the
// room (or the tournament) and the stakes.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class DealPanel;
class TextLabel;

class DealButton : public CommandButton {
public:
    explicit DealButton(DealPanel* panel);
    void Click(std::int32_t unused) override;

private:
    DealPanel* panel_;
};

class DealPanel : public ModalDialog {
public:
    DealPanel();
    ~DealPanel() override = default;

    void Build();
    void Open();
    // Hides the panel (and the seat buttons outside network play), then the deal or the
    // Dealer's Choice.
    void Deal();

    DealButton* GetDealButton() const { return deal_; }
    CommandButton* GetAtmButton() const { return atm_; }
    TextLabel* GameLabel() const { return game_; }
    TextLabel* ModeLabel() const { return mode_; }
    TextLabel* StakesLabel() const { return stakes_; }

private:
    DealButton* deal_ = nullptr;
    CommandButton* atm_ = nullptr;
    TextLabel* game_ = nullptr;
    TextLabel* mode_ = nullptr;
    TextLabel* stakes_ = nullptr;
};
