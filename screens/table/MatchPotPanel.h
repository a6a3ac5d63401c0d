// Match the pot or fold.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class View;

class MatchPotPanel : public ModalDialog, public ChoiceTarget {
public:
    // Both values differ from 0, which Open stores as the result, so a choice can be told apart
    // from a panel not yet answered.
    static constexpr std::int32_t kMatch = 1;
    static constexpr std::int32_t kFold = 2;

    MatchPotPanel();
    ~MatchPotPanel() override;
    void Build();
    // 1 or 2 frames that button; anything else frames none.
    void Open(std::int32_t suggestion);
    void OnChoice(std::int32_t value) override;

    ChoiceButton* MatchButton() const { return match_; }
    ChoiceButton* FoldButton() const { return fold_; }
    View* Highlight() const { return highlight_; }

private:
    // These are null until Build has run, so the getters above can return null before that.
    ChoiceButton* match_ = nullptr;
    ChoiceButton* fold_ = nullptr;
    View* highlight_ = nullptr;
};
