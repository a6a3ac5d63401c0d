/*
 * Lets the player toggle seven cards between hold and pass and accepts only a full set of three.
 * OnChoice changes flags_ and count_ together, so the count equals the number of set flags.
 */
#include "screens/table/PassCardsPanel.h"

#include "engine/app/Application.h"
#include "engine/panel/DialogButtons.h"
#include "engine/window/MainWindow.h"
#include "screens/table/TablePanels.h"

PassCardsPanel::PassCardsPanel() : ModalDialog(nullptr, false) {}

PassCardsPanel::~PassCardsPanel() { ForgetTablePanel(this); }

void PassCardsPanel::Build() {
    SetPicture(3809);
    AddStandardButtons(4);
    SetHelpContext(kHelpContext);
    if (DialogHelpButton* help = HelpButton()) help->SetHelpContext(kHelpContext);
    row_.Build(*this, this);
}

void PassCardsPanel::Open(const std::int32_t* presets) {
    SetResult(0);
    count_ = 0;
    for (std::int32_t& flag : flags_) flag = 0;
    row_.Load();
    Show();
    if (!presets) return;
    // Three entries are read, so a non-null array must hold that many; numbers outside 0-6 are
    // skipped. The panel's state must already be cleared, because a click toggles.
    for (std::int32_t p = 0; p < kToPass; ++p)
        if (Valid(presets[p]) && row_.buttons[presets[p]]) row_.buttons[presets[p]]->Click(0);
}

void PassCardsPanel::OnChoice(std::int32_t i) {
    if (!Valid(i)) return;
    if (flags_[i]) {
        flags_[i] = 0;
        --count_;
        row_.Label(i, "Hold");
        row_.Mark(i, false);
    } else {
        flags_[i] = 1;
        ++count_;
        row_.Label(i, "Pass");
        row_.Mark(i, true);
    }
}

void PassCardsPanel::OnOk() {
    // OnChoice sets no upper limit, so four or more marked cards are turned down here as well.
    if (count_ != kToPass) {
        MessageBoxA(MainWindowHandle(), "You need to select exactly 3 cards to pass.", "Pass 3 Cards",
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    SetResult(kResultOk);
    Hide();
}
