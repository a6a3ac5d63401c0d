/*
 * Gives three ready-made buttons their picture, look cels and hot keys, and passes their clicks to
 * the dialog they were added to. A button that has no panel yet ignores the click.
 */
#include "engine/panel/DialogButtons.h"

#include "engine/panel/ModalDialog.h"

namespace {

// The dialog is the button's panel once it has been added to it.
ModalDialog* DialogOf(const CommandButton& button) { return static_cast<ModalDialog*>(button.GetPanel()); }

void SetUp(CommandButton& button, std::int32_t picture, std::uint8_t hotKey, std::uint8_t secondHotKey) {
    button.SetView(picture);
    button.SetLookCels(0, 1, 2, 0);
    button.SetHotKey(hotKey);
    button.SetSecondHotKey(secondHotKey);
}

}  // namespace

DialogOkButton::DialogOkButton() : CommandButton(0) { SetUp(*this, 8301, '\r', ' '); }

void DialogOkButton::Click(std::int32_t) {
    if (ModalDialog* dialog = DialogOf(*this)) dialog->OnOk();
}

DialogCancelButton::DialogCancelButton() : CommandButton(0) { SetUp(*this, 8303, 27, 0); }

void DialogCancelButton::Click(std::int32_t) {
    if (ModalDialog* dialog = DialogOf(*this)) dialog->OnCancel();
}

DialogHelpButton::DialogHelpButton() : CommandButton(0) { SetUp(*this, 8305, '?', 0); }

void DialogHelpButton::Click(std::int32_t) {
    if (ModalDialog* dialog = DialogOf(*this)) {
        // This replaces the dialog's own context, even with 0, and it must come first because
        // OnHelp reads it to choose between WinHelp and the notice.
        dialog->SetHelpContext(helpContext_);
        dialog->OnHelp();
    }
}
