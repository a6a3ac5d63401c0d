// A panel in its own popup window with a result code and the standard OK, Cancel and Help
// buttons.
#pragma once

#include <cstdint>

#include "engine/panel/Panel.h"

class DialogCancelButton;
class DialogHelpButton;
class DialogOkButton;

// Left edges of the standard buttons of a layout (for a dialog and buttons of these widths).
struct StandardButtonPlaces {
    std::int32_t okLeft;
    std::int32_t cancelLeft;
    std::int32_t helpLeft;
};
StandardButtonPlaces PlaceStandardButtons(std::int32_t layout, std::int32_t dialogWidth, std::int32_t okWidth,
                                          std::int32_t cancelWidth, std::int32_t helpWidth);

class ModalDialog : public Panel {
public:
    static constexpr std::int32_t kResultOk = 32700;
    static constexpr std::int32_t kResultCancel = 32701;
    static constexpr std::int32_t kResultHelp = 32702;

    // The first argument is not used.
    ModalDialog(void* unused, bool modal);
    ~ModalDialog() override = default;

    // Both write the platform log's `panel` line when the dialog appears or goes.
    void Show() override;
    void Hide() override;

    virtual void OnOk();
    virtual void OnCancel();
    // WinHelp with the context id, or a notice when the dialog has none; the dialog stays.
    virtual void OnHelp();

    // 1 OK, 2 Help, 3 OK and Cancel, 4 OK and Help, 5 OK, Cancel and Help, along the bottom.
    void AddStandardButtons(std::int32_t layout);
    // Priority 1, this dialog as its panel, initialised, then shown or hidden.
    void AddControl(ScreenObject* control, bool show);
    // Relative to the main window's position.
    void PlaceAt(std::int32_t x, std::int32_t y);

    std::int32_t GetResult() const { return result_; }
    void SetResult(std::int32_t code) { result_ = code; }
    std::int32_t GetHelpContext() const { return helpContext_; }
    void SetHelpContext(std::int32_t id) { helpContext_ = id; }

    DialogOkButton* OkButton() const { return ok_; }
    DialogCancelButton* CancelButton() const { return cancel_; }
    DialogHelpButton* HelpButton() const { return help_; }

private:
    std::int32_t helpContext_ = 0;
    DialogOkButton* ok_ = nullptr;
    DialogCancelButton* cancel_ = nullptr;
    DialogHelpButton* help_ = nullptr;
    std::int32_t result_ = 0;
};
