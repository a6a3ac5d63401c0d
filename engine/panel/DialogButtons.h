// The standard buttons of a modal dialog: command buttons (command id 0) whose click calls the
// dialog, with the cels 0 normal, 1 pressed, 2 disabled and 0 for hover.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"

class ModalDialog;

class DialogOkButton : public CommandButton {
public:
    // Picture 8301; Enter and Space.
    DialogOkButton();
    void Click(std::int32_t unused) override;
};

class DialogCancelButton : public CommandButton {
public:
    // Picture 8303; Escape.
    DialogCancelButton();
    void Click(std::int32_t unused) override;
};

class DialogHelpButton : public CommandButton {
public:
    // Picture 8305; "?".
    DialogHelpButton();
    // Copies its own help context id into the dialog first.
    void Click(std::int32_t unused) override;
    void SetHelpContext(std::int32_t id) { helpContext_ = id; }
    std::int32_t GetHelpContext() const { return helpContext_; }

private:
    std::int32_t helpContext_ = 0;
};
