/*
 * Keeps one global slot per kind of menu dialog. Closing only hides a dialog and sets its flag, so
 * the object outlives its own Close call until DeleteClientDialogIfClosed or another delete
 * removes it.
 */
#include "client/game/ClientMenuDialog.h"

namespace {

ClientMenuDialog* g_dialogs[kClientDialogCount] = {};

ClientMenuDialog*& Slot(ClientDialog which) { return g_dialogs[static_cast<std::int32_t>(which)]; }

}  // namespace

ClientMenuDialog::ClientMenuDialog() : PopupPanel(nullptr, true) {}

ClientMenuDialog::~ClientMenuDialog() {
    for (ClientMenuDialog*& dialog : g_dialogs)
        if (dialog == this) dialog = nullptr;
}

void ClientMenuDialog::Close() {
    Hide();
    closed_ = 1;
}

ClientMenuDialog* GetClientDialog(ClientDialog which) { return Slot(which); }

// Overwrites the slot without deleting a dialog already held there.
void SetClientDialog(ClientDialog which, ClientMenuDialog* dialog) { Slot(which) = dialog; }

void ForgetClientDialog(ClientDialog which) { Slot(which) = nullptr; }

void DeleteClientDialog(ClientDialog which) {
    ClientMenuDialog* dialog = Slot(which);
    // Emptied first, so the slot never names a dialog under destruction.
    Slot(which) = nullptr;
    delete dialog;
}

bool DeleteClientDialogIfClosed(ClientDialog which) {
    ClientMenuDialog* dialog = Slot(which);
    if (!dialog || !dialog->IsClosed()) return false;
    DeleteClientDialog(which);
    return true;
}
