// The panel on which the human calls or checks, raises or opens, or folds, for the table's
// current seat. The hand script opens it and polls the result.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class ActionPanel;
class TextLabel;
class View;

class ActionButton : public CommandButton {
public:
    ActionButton(ActionPanel* panel, std::int32_t picture, std::int32_t result);
    void Click(std::int32_t unused) override;

private:
    ActionPanel* panel_;
    std::int32_t result_;
};

class ActionPanel : public ModalDialog {
public:
    static constexpr std::int32_t kCall = 1;
    static constexpr std::int32_t kRaise = 2;
    static constexpr std::int32_t kFold = 3;
    static constexpr std::int32_t kHelpContext = 115;

    ActionPanel();
    ~ActionPanel() override = default;

    void Build();
    // raiseAmount: the fixed raise in dollars, 0 none, below 0 chosen in the bet panel (-1 also
    // refuses the raise when the cash after calling is below the minimum bet). raiseFlag: the
    // second button raises even with nothing to call. noRaiseFlag: no raise while the seat may
    // check. defaultButton: 1-3 the advised button, else none.
    void Open(std::int32_t raiseAmount, std::int32_t raiseFlag, std::int32_t noRaiseFlag, std::int32_t defaultButton);
    void Choose(std::int32_t result);

    ActionButton* CallButton() const { return call_; }
    ActionButton* RaiseButton() const { return raise_; }
    ActionButton* FoldButton() const { return fold_; }
    TextLabel* CallLabel() const { return callLabel_; }
    TextLabel* CashLabel() const { return cashLabel_; }
    TextLabel* RaiseLabel() const { return raiseLabel_; }
    View* Highlight() const { return highlight_; }

private:
    ActionButton* call_ = nullptr;
    ActionButton* raise_ = nullptr;
    ActionButton* fold_ = nullptr;
    TextLabel* callLabel_ = nullptr;
    TextLabel* cashLabel_ = nullptr;
    TextLabel* raiseLabel_ = nullptr;
    View* highlight_ = nullptr;
};
