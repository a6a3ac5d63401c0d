#include "engine/panel/DialogButtons.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/graphics/Picture.h"
#include "engine/panel/ModalDialog.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/window/MainWindow.h"

namespace {

constexpr std::int32_t kCelNormal = 0;
constexpr std::int32_t kCelPressed = 1;
constexpr std::int32_t kCelDisabled = 2;
// The hover look of the dialog buttons shows the normal cel.
constexpr std::int32_t kCelHover = 0;

constexpr std::uint8_t Upper(std::uint8_t key) { return (key >= 'a' && key <= 'z') ? static_cast<std::uint8_t>(key - 32) : key; }

}  // namespace

DialogButton::DialogButton(std::int32_t pictureId, std::uint8_t hotKey, std::uint8_t secondHotKey)
    : pictureId_(pictureId), hotKey_(Upper(hotKey)), secondHotKey_(Upper(secondHotKey)) {}

DialogButton::~DialogButton() {
    if (picture_ && picture_->Library()) picture_->Library()->Release(picture_);
    picture_ = nullptr;
}

ModalDialog* DialogButton::Dialog() const { return static_cast<ModalDialog*>(panel_); }

void DialogButton::Init() {
    ScreenObject::Init();
    if (!picture_) {
        if (ResourceLibrary* library = DefaultResourceLibrary()) picture_ = library->Get(kResourcePicture, pictureId_);
    }
    auto* picture = static_cast<Picture*>(picture_);
    if (picture && picture->Data()) {
        picture->SelectCel(cel_);
        SetSize(picture->GetWidth(), picture->GetHeight());
    }
}

void DialogButton::SetCel(std::int32_t cel) {
    if (cel == cel_) return;
    cel_ = cel;
    if (initialised_ && !hidden_) MarkDirty(Rect());
}

void DialogButton::Hide() {
    pressed_ = false;
    if (hidden_) return;
    hidden_ = true;
    if (initialised_) MarkDirty(Rect());
}

void DialogButton::Show() {
    if (!hidden_) return;
    hidden_ = false;
    if (initialised_) MarkDirty(Rect());
}

void DialogButton::MoveTo(std::int32_t x, std::int32_t y) {
    if (initialised_ && !hidden_) MarkDirty(Rect());
    ScreenObject::MoveTo(x, y);
    if (initialised_ && !hidden_) MarkDirty(Rect());
}

void DialogButton::Draw(const RECT& clip) {
    auto* picture = static_cast<Picture*>(picture_);
    if (hidden_ || !panel_ || !picture || !picture->Data() || !panel_->GetWindow()) return;
    Picture* target = panel_->GetWindow()->BackBuffer();
    if (!target) return;
    picture->SelectCel(cel_);
    const RECT area = {left_ > clip.left ? left_ : clip.left, top_ > clip.top ? top_ : clip.top,
                       right_ < clip.right ? right_ : clip.right, bottom_ < clip.bottom ? bottom_ : clip.bottom};
    if (RectEmpty(area)) return;
    const RECT source = {area.left - left_, area.top - top_, area.right - left_, area.bottom - top_};
    picture->Blit(target, area, source, true);
}

void DialogButton::Enable() {
    if (enabled_) return;
    enabled_ = true;
    pressed_ = false;
    SetCel(kCelNormal);
}

void DialogButton::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    pressed_ = false;
    SetCel(kCelDisabled);
}

void DialogButton::Click() {}

std::int32_t DialogButton::HandleEvent(InputEvent& event) {
    if (!enabled_ || hidden_ || event.Claimed()) return 0;
    const bool inside = ContainsEvent(event) != 0;
    if (event.IsPress()) {
        if ((inside || pressed_) && (event.Flags() & InputEvent::kLeftButton) && !pressed_) {
            pressed_ = true;
            SetCel(kCelPressed);
            event.SetClaimed(true);
        }
    } else if (event.IsRelease()) {
        if ((inside || pressed_) && (event.Flags() & InputEvent::kLeftButton) && pressed_) {
            pressed_ = false;
            event.SetClaimed(true);
            if (inside) {
                SetCel(kCelHover);
                Click();
                return 1;
            }
            SetCel(kCelNormal);
        }
    } else if (event.IsMove()) {
        if (pressed_) SetCel(inside ? kCelPressed : kCelNormal);
        else SetCel(inside ? kCelHover : kCelNormal);
    } else if (event.IsKey()) {
        const std::uint8_t key = Upper(event.Key());
        if (key != 0 && (key == hotKey_ || key == secondHotKey_)) {
            // The pressed look flashes before the click.
            SetCel(kCelPressed);
            if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
            Sleep(100);
            SetCel(kCelNormal);
            event.SetClaimed(true);
            Click();
            return 1;
        }
    }
    return event.Claimed() ? 1 : 0;
}

DialogOkButton::DialogOkButton() : DialogButton(8301, '\r', ' ') {}

void DialogOkButton::Click() {
    if (ModalDialog* dialog = Dialog()) dialog->OnOk();
}

DialogCancelButton::DialogCancelButton() : DialogButton(8303, 27, 0) {}

void DialogCancelButton::Click() {
    if (ModalDialog* dialog = Dialog()) dialog->OnCancel();
}

DialogHelpButton::DialogHelpButton() : DialogButton(8305, '?', 0) {}

void DialogHelpButton::Click() {
    if (ModalDialog* dialog = Dialog()) {
        dialog->SetHelpContext(helpContext_);
        dialog->OnHelp();
    }
}
