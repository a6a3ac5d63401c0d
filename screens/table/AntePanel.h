// The panel on which the human antes into the next hand or sits it out. Each seat owns one; its
// answer sets the table's current seat's hand state and wakes the script that opened it.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class AntePanel;
class Script;

class AnteChoiceButton : public CommandButton {
public:
    AnteChoiceButton(AntePanel* panel, std::int32_t picture, std::int32_t result);
    void Click(std::int32_t unused) override;

private:
    AntePanel* panel_;
    std::int32_t result_;
};

class AntePanel : public ModalDialog {
public:
    static constexpr std::int32_t kAnte = 1;
    static constexpr std::int32_t kSitOut = 2;

    AntePanel();
    ~AntePanel() override = default;

    void Build();
    // Shows the panel; the script (none: nothing woken) replaces the one of the last opening.
    void Open(Script* script);
    // The answer of a button (kAnte or kSitOut).
    void Choose(std::int32_t result);

    AnteChoiceButton* AnteButton() const { return ante_; }
    AnteChoiceButton* SitOutButton() const { return sitOut_; }

private:
    Script* script_ = nullptr;
    AnteChoiceButton* ante_ = nullptr;
    AnteChoiceButton* sitOut_ = nullptr;
};
