/*
 * Runs a two-button panel whose result is the value of the button clicked. Open frames the
 * suggested button and shows the panel, then OnChoice stores the clicked value and hides it again.
 */
#include "screens/table/MatchPotPanel.h"

#include "engine/objects/View.h"
#include "screens/table/TablePanels.h"

MatchPotPanel::MatchPotPanel() : ModalDialog(nullptr, false) {}

MatchPotPanel::~MatchPotPanel() { ForgetTablePanel(this); }

void MatchPotPanel::Build() {
    SetPicture(3330);
    match_ = AddChoiceButton(*this, this, 3331, kMatch, 6, 29, 0, 'M');
    fold_ = AddChoiceButton(*this, this, 3305, kFold, 6, 53, 0, 'F');
    highlight_ = AddPanelPicture(*this, 3307, 0, 0, 2, false);
}

void MatchPotPanel::Open(std::int32_t suggestion) {
    // Clears the answer left from an earlier opening, since the same panel object is reused.
    SetResult(0);
    if (suggestion == kMatch)
        FrameWith(highlight_, match_);
    else if (suggestion == kFold)
        FrameWith(highlight_, fold_);
    else if (highlight_)
        highlight_->Hide();
    Show();
}

void MatchPotPanel::OnChoice(std::int32_t value) {
    SetResult(value);
    Hide();
}
