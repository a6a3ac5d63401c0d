/*
 * Gives popups a title label, a centred place in the view and a log entry for each change of
 * visibility. The title is created on the first SetTitle and reused afterwards; Show and Hide
 * leave the work to ClientPanel and log only real changes.
 */
#include "client/panel/PopupPanel.h"

#include <cstdio>

#include "client/objects/ClientTextLabel.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/text/TextLabel.h"

namespace {
constexpr std::int32_t kTitleFont = 2;
constexpr std::int32_t kTitleHeight = 20;
constexpr std::int32_t kTitleLeft = 7;
constexpr std::int32_t kTitleTop = 3;
constexpr std::int32_t kTitlePriority = 3;
constexpr std::int32_t kTitleMargin = 20;
}  // namespace

PopupPanel::PopupPanel(MainWindow* window, bool modal) : ClientPanel(window, modal) {
    if (g_gameManager) g_gameManager->BeginWait();
}

PopupPanel::~PopupPanel() {
    ScreenObject* title = title_;
    title_ = nullptr;
    delete title;
}

ClientTextLabel* PopupPanel::GetTitle() const { return static_cast<ClientTextLabel*>(title_); }

void PopupPanel::Show() {
    // Read before the base call, which changes it; showing a popup that is already shown logs
    // nothing.
    const bool appears = !IsShown();
    ClientPanel::Show();
    if (!appears) return;
    // A longer title is cut by snprintf at 319 characters in all.
    char fields[320];
    if (title_ && GetTitle()->GetText()[0] != '\0')
        std::snprintf(fields, sizeof fields, "shown\t%d\t%s", static_cast<int>(GetPicture()), GetTitle()->GetText());
    else
        std::snprintf(fields, sizeof fields, "shown\t%d", static_cast<int>(GetPicture()));
    PlatformLogEvent("panel", fields);
}

void PopupPanel::Hide() {
    const bool goes = IsShown();
    ClientPanel::Hide();
    if (!goes) return;
    char fields[48];
    std::snprintf(fields, sizeof fields, "hidden\t%d\t%d", static_cast<int>(GetPicture()), static_cast<int>(LoggedResult()));
    PlatformLogEvent("panel", fields);
}

void PopupPanel::Center() {
    // A popup of 300 x 200 lands at 170, 140.
    MoveTo((kViewWidth - GetWidth()) / 2, (kViewHeight - GetHeight()) / 2, true);
    if (title_) GetTitle()->SetWidth(GetWidth());
}

void PopupPanel::SetTitle(const char* text) {
    if (!title_) {
        auto* label = new ClientTextLabel;
        if (!label) return;
        title_ = label;
        // The slot is the member itself, so the label's removal can be seen here and a later
        // SetTitle makes a new one.
        label->SetOwnerSlot(&title_);
        label->SetPanel(this);
        label->SetFont(kTitleFont);
        label->SetHeight(kTitleHeight);
        label->MoveTo(kTitleLeft, kTitleTop);
        label->SetAlignment(kAlignLeft | kAlignMiddle);
        label->SetPriority(kTitlePriority);
        label->Init();
        label->Show();
    }
    // The width must be set first, since SetTextClipped cuts the text to the label's current box.
    GetTitle()->SetWidth(GetWidth() - kTitleMargin);
    GetTitle()->SetTextClipped(text);
}
