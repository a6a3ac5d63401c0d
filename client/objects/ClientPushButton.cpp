/*
 * Keeps a button and its caption label in step: text, size, font and look. A new caption copies
 * the button's present geometry, and later changes of picture resize it. Enable and Disable change
 * the state first and then the look, through ChangeLook, which skips a look already in force.
 */
#include "client/objects/ClientPushButton.h"

#include "client/objects/ClientTextLabel.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"

ClientTextLabel* ClientPushButton::GetCaption() const { return static_cast<ClientTextLabel*>(caption_); }

void ClientPushButton::SetCaption(const char* text) {
    auto* caption = new ClientTextLabel;
    if (!caption) return;
    // The panel is set before Init, and the label is fully set up before it becomes the button's
    // caption.
    caption->SetPanel(panel_);
    caption->Init();
    caption->SetText(text);
    caption->MoveTo(left_, top_);
    caption->SetPriority(priority_ + 1);
    caption->SetSize(GetWidth(), GetHeight());
    caption->SetAlignment(captionAlignment_);
    SetCaptionLabel(caption);
    // The new label still has its own default font, so the current look is applied again once it
    // is attached.
    ApplyLook();
    if (IsVisible()) caption->Show();
}

void ClientPushButton::SetCaptionFonts(std::int32_t normal, std::int32_t highlighted, std::int32_t disabled) {
    normalFont_ = normal;
    // With (5, -1, 7) the fonts become 5, 5 and 7.
    highlightedFont_ = highlighted == -1 ? normal : highlighted;
    disabledFont_ = disabled == -1 ? normal : disabled;
    SetCaptionFont(normal);
}

void ClientPushButton::SetView(std::int32_t id) {
    // The picture comes first because the caption is sized from the button's resulting width and
    // height.
    View::SetView(id);
    SizeCaption();
}

void ClientPushButton::SetCaptionFont(std::int32_t font) {
    if (ClientTextLabel* caption = GetCaption()) caption->SetFont(font);
}

void ClientPushButton::SizeCaption() {
    if (ClientTextLabel* caption = GetCaption()) caption->SetSize(GetWidth(), GetHeight());
}

void ClientPushButton::SetSecondHotKey(std::uint8_t key) { hotKeys_[1] = UpperKey(key); }

void ClientPushButton::SetAutoRepeat(std::int32_t firstDelay, std::int32_t interval) {
    firstDelay_ = firstDelay;
    repeatInterval_ = interval;
}

void ClientPushButton::ChangeLook(std::int32_t look) {
    if (look != look_) SetLook(look);
}

void ClientPushButton::Enable() {
    // A repeated call must not clear the pressed state of a button in use.
    if (enabled_) return;
    enabled_ = true;
    pressed_ = false;
    MouseCursor* cursor = panel_ ? panel_->GetCursor() : nullptr;
    // Without a panel or cursor the pointer counts as outside, which gives the normal look.
    const bool over = cursor && ContainsPoint(cursor->GetLeft(), cursor->GetTop());
    ChangeLook(over ? kLookHover : kLookNormal);
}

void ClientPushButton::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    pressed_ = false;
    // A repeat under way would otherwise go on for a disabled button.
    StopRepeat();
    ChangeLook(kLookDisabled);
}
