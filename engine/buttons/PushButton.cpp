/*
 * A button with an optional text caption that follows its position, priority, visibility and look.
 * HandleEvent turns mouse events into looks and clicks, and HandleKey does the same for keys. A
 * press takes the panel's capture and may start a ButtonRepeatScript; the release stops the
 * script, gives the capture back and then clicks. Click and SecondClick do nothing here and are
 * meant to be overridden.
 */
#include "engine/buttons/PushButton.h"

#include "engine/core/Owned.h"
#include "engine/app/Application.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/ButtonRepeatScript.h"
#include "engine/core/InputEvent.h"
#include "engine/panel/Panel.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"

PushButton::PushButton() { cel_ = lookCels_[0]; }

PushButton::~PushButton() {
    ScreenObject* caption = caption_;
    // The member is emptied before the delete, so nothing that runs during it finds the dying
    // caption here.
    caption_ = nullptr;
    delete caption;
}

void PushButton::SetCaptionLabel(ScreenObject* caption) {
    // Setting the present caption again must not send it through the replacement as both old and
    // new object.
    if (caption == caption_) return;
    ReplaceOwned(caption_, caption);
    // The caption learns which member holds it; the slot stays valid as long as the button lives.
    if (caption_) caption_->SetOwnerSlot(&caption_);
}

void PushButton::SetCaptionFontIds(std::int32_t normal, std::int32_t highlighted, std::int32_t disabled) {
    normalFont_ = normal;
    highlightedFont_ = highlighted;
    disabledFont_ = disabled;
    ApplyLook();
}

void PushButton::SetCaptionFont(std::int32_t font) {
    // The cast is unchecked: the caption must be a TextLabel, although SetCaptionLabel takes any
    // ScreenObject.
    if (caption_) static_cast<TextLabel*>(caption_)->SetFont(font);
}

void PushButton::SizeCaption() {
    if (!caption_) return;
    auto* label = static_cast<TextLabel*>(caption_);
    label->SetWidth(GetWidth());
    label->SetHeight(GetHeight());
}

// Pressed and hover share the highlighted font and differ only in their cel. An unknown look
// changes neither cel nor font.
void PushButton::ApplyLook() {
    switch (look_) {
    case kLookNormal:
        SetCel(lookCels_[0]);
        SetCaptionFont(normalFont_);
        break;
    case kLookPressed:
        SetCel(lookCels_[1]);
        SetCaptionFont(highlightedFont_);
        break;
    case kLookDisabled:
        SetCel(lookCels_[2]);
        SetCaptionFont(disabledFont_);
        break;
    case kLookHover:
        SetCel(lookCels_[3]);
        SetCaptionFont(highlightedFont_);
        break;
    default:
        break;
    }
}

void PushButton::SetLook(std::int32_t look) {
    look_ = look;
    ApplyLook();
}

// Sizes the button and fits the caption to it. A width or height of 0 keeps the current one;
// without a caption both arguments are ignored.
void PushButton::LayoutLabel(std::int32_t width, std::int32_t height) {
    AnimatedView::Init();
    if (!caption_) return;
    if (width != 0) ScreenObject::SetWidth(width);
    if (height != 0) ScreenObject::SetHeight(height);
    SizeCaption();
    // Always one above the button, as in SetPriority: a button at 5 has its caption at 6.
    caption_->SetPriority(priority_ + 1);
    caption_->MoveTo(left_, top_);
    // A caption that already belongs to a panel keeps it.
    if (!caption_->GetPanel()) caption_->SetPanel(panel_);
    caption_->Init();
}

void PushButton::SetHotKey(std::uint8_t key) { hotKeys_[0] = UpperKey(key); }

void PushButton::SetPriority(std::int32_t priority) {
    AnimatedView::SetPriority(priority);
    if (caption_) caption_->SetPriority(priority + 1);
}

void PushButton::MoveTo(std::int32_t x, std::int32_t y) {
    AnimatedView::MoveTo(x, y);
    if (caption_) caption_->MoveTo(x, y);
}

void PushButton::Show() {
    AnimatedView::Show();
    if (caption_) caption_->Show();
}

void PushButton::Hide() {
    // Ends the press as well, so a release after hiding brings no click.
    pressed_ = false;
    StopRepeat();
    AnimatedView::Hide();
    if (caption_) caption_->Hide();
}

void PushButton::Click(std::int32_t) {}

void PushButton::SecondClick(std::int32_t) {}

void PushButton::StartRepeat(std::int32_t secondClick) {
    if (firstDelay_ >= 0) SetScript(new ButtonRepeatScript(this, secondClick));
}

void PushButton::StopRepeat() { SetScript(nullptr); }

void PushButton::ReleaseCapture() {
    // Only the button's own capture is dropped; one held by another object stays.
    if (panel_ && panel_->GetCapture() == this) panel_->SetCapture(nullptr);
}

void PushButton::Flash() {
    SetLook(kLookPressed);
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    // Blocks the thread, so the redraw above has to show the pressed look beforehand.
    Sleep(kHotKeyFlashMs);
    SetLook(kLookNormal);
}

void PushButton::HandleKey(InputEvent& event) {
    // Claimed keys are normally left alone; TakesClaimedKeys lets a button react to them all the
    // same.
    if (event.Claimed() && !TakesClaimedKeys()) return;
    const std::uint8_t key = UpperKey(event.Key());
    // Unused hot-key slots could otherwise match an event without a key.
    if (key == 0) return;
    if (key == hotKeys_[0] || key == hotKeys_[1]) {
        Flash();
        // Claimed before the click, so whatever the click starts already finds the event taken.
        event.SetClaimed(true);
        Click(0);
    } else if (key == hotKeys_[2]) {
        Flash();
        event.SetClaimed(true);
        SecondClick(0);
    }
}

std::int32_t PushButton::HandleEvent(InputEvent& event) {
    if (!enabled_ || hidden_) return 0;
    const bool inside = ContainsEvent(event) != 0;
    const std::uint32_t flags = event.Flags();
    if (event.IsPress()) {
        // A button that is already pressed ignores a second press, so the other mouse button
        // cannot restart the repeat.
        if ((inside || pressed_) && !event.Claimed() && !pressed_) {
            const bool right = (flags & InputEvent::kRightButton) != 0;
            if (right || (flags & InputEvent::kLeftButton)) {
                pressed_ = true;
                // The capture lets the button follow the mouse outside its area until the release.
                if (panel_) panel_->SetCapture(this);
                SetLook(kLookPressed);
                event.SetClaimed(true);
                // The right button repeats SecondClick, the left one Click.
                StartRepeat(right ? 1 : 0);
            }
        }
    } else if (event.IsRelease()) {
        if ((inside || pressed_) && !event.Claimed()) {
            StopRepeat();
            const bool left = (flags & InputEvent::kLeftButton) != 0;
            const bool right = (flags & InputEvent::kRightButton) != 0;
            if (pressed_ && (left || right)) {
                pressed_ = false;
                event.SetClaimed(true);
                // State, capture and look are settled before the click, since nothing can be put
                // right after it.
                ReleaseCapture();
                SetLook(inside ? kLookHover : kLookNormal);
                // The click may delete the button: nothing of it is touched afterwards.
                if (inside) {
                    if (left) Click(0);
                    else SecondClick(0);
                }
                return 1;
            }
            // Reached when the button was not pressed or the release names neither mouse button.
            if (ReleasesCaptureOnAnyRelease()) ReleaseCapture();
        }
    } else if (event.IsMove()) {
        if (pressed_) {
            // While pressed the button claims moves outside its area too, so others do not show a
            // hover look during the drag.
            event.SetClaimed(true);
            if (inside) {
                SetLook(kLookPressed);
            } else {
                SetLook(kLookNormal);
                // Coming back inside does not start the repeat again; only a new press does.
                StopRepeat();
            }
        } else if (inside && !event.Claimed()) {
            SetLook(kLookHover);
            // Claiming the move gives the hover look to one button: a PushButton that gets the
            // event later goes to normal.
            event.SetClaimed(true);
        } else {
            SetLook(kLookNormal);
        }
    } else if (event.IsKey()) {
        HandleKey(event);
    }
    // Only the event is read here, because a hot-key click in HandleKey may have deleted the
    // button.
    return event.Claimed() ? 1 : 0;
}
