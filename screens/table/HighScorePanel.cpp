/*
 * Shows a title and five rows of name and amount, and uses the standard Cancel button as the one
 * that clears the scores. Build creates the labels, so it must run before any text is set. Closing
 * by either button leaves a result to be read afterwards.
 */
#include "screens/table/HighScorePanel.h"

#include <cstdio>

#include "engine/panel/DialogButtons.h"
#include "engine/text/TextLabel.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/TablePanels.h"

HighScorePanel::HighScorePanel() : ModalDialog(nullptr, true) {}

HighScorePanel::~HighScorePanel() { ForgetTablePanel(this); }

void HighScorePanel::Build() {
    SetPicture(2345);
    AddStandardButtons(3);
    if (DialogCancelButton* clear = CancelButton()) {
        clear->SetView(8311);
        clear->ApplyLook();
    }
    // Light ink: the title lies on the dark body.
    title_ = AddPanelLabel(*this, 0, 33, 335, 18, 4, "", false);
    for (std::int32_t i = 0; i < kRows; ++i) {
        // Row 1 lies at y 63 and row 5 at 63 + 29 * 4 = 179.
        const std::int32_t y = 63 + 29 * i;
        names_[i] = AddAlignedLabel(*this, 43, y, 150, 18, 0, kAlignCentre | kAlignTop, "");
        amounts_[i] = AddAlignedLabel(*this, 225, y, 90, 18, 0, kAlignCentre | kAlignBottom, "");
    }
}

void HighScorePanel::SetTitle(const char* text, const char* second) {
    // A title over 127 characters is cut; snprintf still ends it with a null.
    char title[128];
    if (second && *second)
        std::snprintf(title, sizeof title, "%s -- %s", text ? text : "", second);
    else
        std::snprintf(title, sizeof title, "%s", text ? text : "");
    if (title_) title_->SetText(title);
}

// A row outside 1-5 finds no label and changes nothing.
void HighScorePanel::SetRow(std::int32_t row, const char* name, const char* amount) {
    if (TextLabel* label = NameLabel(row)) label->SetText(name);
    if (TextLabel* label = AmountLabel(row)) label->SetText(amount);
}

void HighScorePanel::Open(Script*) {
    SetResult(0);
    Show();
}

void HighScorePanel::OnOk() {
    SetResult(kResultOk);
    Hide();
}

void HighScorePanel::OnCancel() {
    // Nothing is cleared here: the confirmation gets the clear mode and this panel just closes.
    // Without a confirmation dialog it closes all the same.
    SetResult(kResultCancel);
    if (ConfirmDialog* confirm = TheConfirmDialog())
        confirm->Open("Are you sure you want to\nclear the high scores for\nthis tournament?", ConfirmDialog::kClearHighScores,
                       "Clear High Scores");
    Hide();
}
