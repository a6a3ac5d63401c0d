/*
 * Runs a popup dialog with standard buttons and a result code. AddStandardButtons creates the
 * buttons for a layout, initialises them through AddControl and only then places them. Their
 * clicks come back as OnOk, OnCancel or OnHelp; the first two store a result and hide the dialog,
 * while help leaves it open.
 */
#include "engine/panel/ModalDialog.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/panel/DialogButtons.h"
#include "engine/window/MainWindow.h"

namespace {

}  // namespace

// A button the layout does not use keeps left edge 0, as do all three for an unknown layout.
StandardButtonPlaces PlaceStandardButtons(std::int32_t layout, std::int32_t dialogWidth, std::int32_t okWidth,
                                          std::int32_t cancelWidth, std::int32_t helpWidth) {
    const std::int32_t half = dialogWidth / 2;
    StandardButtonPlaces places = {0, 0, 0};
    switch (layout) {
    case 1:
        places.okLeft = half - okWidth / 2;
        break;
    case 2:
        places.helpLeft = half - helpWidth / 2;
        break;
    case 3:
        // For width 300 and an OK button 60 wide, OK runs from 88 to 148 and Cancel starts at 153,
        // a gap of 5.
        places.okLeft = half - okWidth - 2;
        places.cancelLeft = half + 3;
        break;
    case 4:
        places.okLeft = half - okWidth - 2;
        places.helpLeft = half + 3;
        break;
    case 5:
        places.cancelLeft = half - cancelWidth / 2;
        places.okLeft = places.cancelLeft - 5 - okWidth;
        places.helpLeft = places.cancelLeft + cancelWidth + 5;
        break;
    default:
        break;
    }
    return places;
}

ModalDialog::ModalDialog(void*, bool modal) : Panel(nullptr, modal) {}

void ModalDialog::Show() {
    // Read before Panel::Show sets the flag, so showing a dialog twice in a row writes one log
    // line.
    const bool appears = !IsShown();
    Panel::Show();
    if (!appears) return;
    char fields[32];
    std::snprintf(fields, sizeof fields, "shown\t%d", static_cast<int>(GetPicture()));
    PlatformLogEvent("panel", fields);
}

void ModalDialog::Hide() {
    const bool goes = IsShown();
    Panel::Hide();
    if (!goes) return;
    char fields[48];
    std::snprintf(fields, sizeof fields, "hidden\t%d\t%d", static_cast<int>(GetPicture()), static_cast<int>(result_));
    PlatformLogEvent("panel", fields);
}

void ModalDialog::OnOk() {
    // The result is stored first because Hide writes it to the log.
    result_ = kResultOk;
    Hide();
}

void ModalDialog::OnCancel() {
    result_ = kResultCancel;
    Hide();
}

void ModalDialog::OnHelp() {
    if (helpContext_ != 0) {
        WinHelpA(MainWindowHandle(), g_helpFilePath, HELP_CONTEXT, static_cast<std::uintptr_t>(helpContext_));
    } else {
        MessageBoxA(MainWindowHandle(), "Help for this screen is not available yet.", "           Work In Progress",
                    MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    }
    result_ = kResultHelp;
}

void ModalDialog::AddControl(ScreenObject* control, bool show) {
    if (!control) return;
    control->SetPriority(1);
    // Panel and priority are set before Init, which would otherwise pick the current room's panel
    // and which sorts by that priority.
    control->SetPanel(this);
    control->Init();
    if (show) control->Show();
    else control->Hide();
}

void ModalDialog::AddStandardButtons(std::int32_t layout) {
    const bool wantOk = layout == 1 || layout == 3 || layout == 4 || layout == 5;
    const bool wantCancel = layout == 3 || layout == 5;
    const bool wantHelp = layout == 2 || layout == 4 || layout == 5;
    if (wantOk) ok_ = new DialogOkButton;
    if (wantCancel) cancel_ = new DialogCancelButton;
    if (wantHelp) help_ = new DialogHelpButton;
    CommandButton* buttons[] = {ok_, cancel_, help_};
    for (CommandButton* button : buttons) {
        if (!button) continue;
        button->Hide();
        AddControl(button, true);
    }

    auto width = [](CommandButton* button) { return button ? button->GetWidth() : 0; };
    // Widths are read only now, since a button gets its size when Init loads its picture. The
    // dialog's own size is needed too, so its picture has to be set before this method is called.
    const StandardButtonPlaces places = PlaceStandardButtons(layout, GetWidth(), width(ok_), width(cancel_), width(help_));
    const std::int32_t height = GetHeight();
    auto place = [height](CommandButton* button, std::int32_t left) {
        if (button) button->MoveTo(left, height - button->GetHeight() - 9);
    };
    place(ok_, places.okLeft);
    place(cancel_, places.cancelLeft);
    place(help_, places.helpLeft);
}

void ModalDialog::PlaceAt(std::int32_t x, std::int32_t y) {
    MainWindow* main = g_application ? g_application->Window() : nullptr;
    // Without a main window the position counts from 0, 0.
    const POINT origin = main ? main->Position() : POINT{0, 0};
    MoveTo(origin.x + x, origin.y + y, true);
}
