// The Hall of Fame / Hall of Shame result shown when the current player breaks the bank or
// loses it all; its OK leads to the player roster screen, where a player must be chosen.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class Script;
class TextLabel;

class HallResultDialog : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kFame = 1;
    static constexpr std::int32_t kShame = 2;

    HallResultDialog();
    ~HallResultDialog() override;
    void Build();
    // 1 the Hall of Fame, anything else the Hall of Shame.
    void SetHall(std::int32_t hall);
    void SetName(const char* text);
    void SetAmount(const char* text);
    void Open(Script* script);
    void OnChoice(std::int32_t value) override;
    void OnOk() override;

    TextLabel* NameLabel() const { return name_; }
    TextLabel* AmountLabel() const { return amount_; }
    ChoiceButton* OkChoice() const { return ok_; }

private:
    ChoiceButton* ok_ = nullptr;
    TextLabel* name_ = nullptr;
    TextLabel* amount_ = nullptr;
    Script* script_ = nullptr;
};

// The "No Cash" box, when the current player has money or loans left at the ATM.
void ShowNoCashNotice();
