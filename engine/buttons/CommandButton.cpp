/*
 * Turns mouse and key events into looks, clicks and posted commands. A press inside the button
 * sets pressed_, claims the event and may start a ButtonRepeatScript, which calls Click or
 * SecondClick while the button is held. The release stops the script and, if still inside, clicks
 * once itself. Hot keys skip the pressed state and go through Flash. Disabling or hiding the
 * button drops a press that is under way.
 */
#include "engine/buttons/CommandButton.h"

#include "engine/app/Application.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/ButtonRepeatScript.h"
#include "engine/core/InputEvent.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/panel/MouseCursor.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"

bool AtmGestureFlag = false;

namespace {

// Left button with Shift, Ctrl and Alt, and nothing else.
constexpr std::uint32_t kGestureFlags = InputEvent::kLeftButton | InputEvent::kShift | InputEvent::kCtrl | InputEvent::kAlt;

}  // namespace

CommandButton::CommandButton(std::int32_t commandId) : commandId_(commandId) { cel_ = lookCels_[0]; }

std::uint8_t CommandButton::UpperCase(std::uint8_t key) { return UpperKey(key); }

void CommandButton::SetLookCels(std::int32_t normal, std::int32_t pressed, std::int32_t disabled, std::int32_t hover) {
    lookCels_[0] = normal;
    lookCels_[1] = pressed;
    lookCels_[2] = disabled;
    lookCels_[3] = hover;
    ApplyLook();
}

void CommandButton::SetLook(std::int32_t look) {
    look_ = look;
    ApplyLook();
}

void CommandButton::ApplyLook() {
    // An unknown look is remembered in look_ but leaves the cel as it was.
    if (look_ >= 0 && look_ <= 3) SetCel(lookCels_[look_]);
}

void CommandButton::SetAutoRepeat(std::int32_t firstDelay, std::int32_t interval) {
    firstDelay_ = firstDelay;
    repeatInterval_ = interval;
}

void CommandButton::StartRepeat(std::int32_t secondClick) {
    // A negative first delay, the default, means no script; 0 is a valid delay.
    if (firstDelay_ >= 0) SetScript(new ButtonRepeatScript(this, secondClick));
}

void CommandButton::StopRepeat() { SetScript(nullptr); }

void CommandButton::Enable() {
    // Enabling twice must not drop a press that is under way.
    if (enabled_) return;
    enabled_ = true;
    pressed_ = false;
    Room* room = g_gameManager ? g_gameManager->GetRoom() : nullptr;
    Panel* panel = room ? room->GetRoomPanel() : nullptr;
    MouseCursor* cursor = panel ? panel->GetCursor() : nullptr;
    // No move event arrives while the mouse rests, so the cursor is asked directly; without a
    // room, panel or cursor the look is normal.
    const bool over = cursor && ContainsPoint(cursor->GetLeft(), cursor->GetTop());
    SetLook(over ? kLookHover : kLookNormal);
}

void CommandButton::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    pressed_ = false;
    StopRepeat();
    SetLook(kLookDisabled);
}

void CommandButton::Hide() {
    // Cleared so that a later release does not count as the end of this press.
    pressed_ = false;
    StopRepeat();
    View::Hide();
}

void CommandButton::Show() { View::Show(); }

void CommandButton::Click(std::int32_t) {
    MainWindow* window = g_application ? g_application->Window() : nullptr;
    // Posted, so that the command runs after the current event.
    if (window && window->Handle()) PostMessageA(window->Handle(), WM_COMMAND, static_cast<WPARAM>(commandId_), 0);
}

void CommandButton::SecondClick(std::int32_t) {}

void CommandButton::Flash() {
    SetLook(kLookPressed);
    // Drawn at once, because Sleep blocks this thread and no ordinary repaint could show the
    // pressed look meanwhile.
    if (g_application && g_application->Window()) g_application->Window()->RedrawAll();
    Sleep(kHotKeyFlashMs);
    SetLook(kLookNormal);
}

std::int32_t CommandButton::HandleEvent(InputEvent& event) {
    if (!enabled_ || hidden_ || event.Claimed()) return 0;
    const bool inside = ContainsEvent(event) != 0;
    const std::uint32_t flags = event.Flags();
    if (event.IsPress()) {
        if (!inside && !pressed_) return 0;
        // The right button is tested first. With both flags set it takes the press, and pressed_
        // then keeps the left branch out.
        if ((flags & InputEvent::kRightButton) && !pressed_) {
            pressed_ = true;
            SetLook(kLookPressed);
            event.SetClaimed(true);
            StartRepeat(1);
        }
        if ((flags & InputEvent::kLeftButton) && !pressed_) {
            pressed_ = true;
            SetLook(kLookPressed);
            event.SetClaimed(true);
            StartRepeat(0);
        }
    } else if (event.IsRelease()) {
        // A release outside still matters to a pressed button, which must leave its pressed state.
        if (!inside && !pressed_) return 0;
        StopRepeat();
        if ((flags & InputEvent::kLeftButton) && pressed_) {
            pressed_ = false;
            event.SetClaimed(true);
            // Releasing outside cancels the click, so a user can back out by dragging away.
            if (!inside) {
                SetLook(kLookNormal);
                return 1;
            }
            SetLook(kLookHover);
            // The flags must match exactly; one further flag, such as the right button, is no
            // gesture.
            if (GetView() == kAtmEnterView && flags == kGestureFlags) AtmGestureFlag = true;
            // The click may delete the button: nothing of it is touched afterwards.
            Click(0);
            return 1;
        }
        if ((flags & InputEvent::kRightButton) && pressed_) {
            pressed_ = false;
            event.SetClaimed(true);
            if (inside) {
                SetLook(kLookHover);
                SecondClick(0);
            } else {
                SetLook(kLookNormal);
            }
        }
    } else if (event.IsMove()) {
        if (pressed_) {
            if (inside) {
                SetLook(kLookPressed);
            } else {
                SetLook(kLookNormal);
                // Dragging back in restores the pressed look but not the repeat; the release then
                // still clicks.
                StopRepeat();
            }
        } else {
            // Moves are not claimed here, so other objects can still react to the same move.
            SetLook(inside ? kLookHover : kLookNormal);
        }
    } else if (event.IsKey()) {
        const std::uint8_t key = UpperKey(event.Key());
        // Unset hot keys are 0, so key 0 must be kept out or it would match them.
        if (key != 0 && (key == hotKey_ || key == secondHotKey_)) {
            Flash();
            Click(0);
            event.SetClaimed(true);
        } else if (key != 0 && key == repeatKey_) {
            Flash();
            SecondClick(0);
            event.SetClaimed(true);
        }
    }
    return event.Claimed() ? 1 : 0;
}
