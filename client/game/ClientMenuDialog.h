// The client's menu dialogs (options, statistics, sign-in, seasons): modal popups made by the
// menu commands, one of each at a time, reached through a program-wide pointer each. A dialog
// closes by hiding itself and setting its closed flag; the card room's next pass deletes it.
#pragma once

#include <cstdint>

#include "client/panel/PopupPanel.h"

class ClientMenuDialog : public PopupPanel {
public:
    // Without a window of the program's: the popup gets its own; modal.
    ClientMenuDialog();
    // Clears any program-wide pointer still naming it (the room may delete it with its panels).
    ~ClientMenuDialog() override;

    bool IsClosed() const { return closed_ != 0; }
    // Hidden and closed.
    void Close();

protected:
    std::int32_t closed_ = 0;
};

enum class ClientDialog : std::int32_t { Options = 0, Statistics = 1, SignIn = 2, Seasons = 3 };
constexpr std::int32_t kClientDialogCount = 4;

ClientMenuDialog* GetClientDialog(ClientDialog which);
void SetClientDialog(ClientDialog which, ClientMenuDialog* dialog);
// Clears the pointer and leaves the dialog alone.
void ForgetClientDialog(ClientDialog which);
// Deletes the dialog and clears its pointer.
void DeleteClientDialog(ClientDialog which);
// Deletes the dialog when it has closed; true when it did.
bool DeleteClientDialogIfClosed(ClientDialog which);
