/*
 * Lets the player set two 0-9 values and a sound switch, by arrows or by dragging knobs. Arrow
 * clicks arrive in OnChoice and knob drops in KnobDropped; both change only the dialog's own
 * fields. LoadSettings refills those fields at each opening, and OnOk stores them and hands them
 * to the game manager. The two sliders run in opposite directions: a knob at the top means card
 * speed 0 but attitude 9.
 */
#include "screens/table/ControlsDialog.h"

#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/core/InputEvent.h"
#include "engine/game/PokerGameManager.h"
#include "engine/panel/DialogButtons.h"
#include "engine/panel/Panel.h"
#include "engine/settings/SettingsStore.h"
#include "engine/sound/SoundEffect.h"
#include "poker/room/PokerRoom.h"
#include "screens/records/RosterAccess.h"

namespace {

constexpr std::int32_t kKnobPicture = 8319;
constexpr std::int32_t kStep = 9;
// Drops up to each bound snap to that step's knob top.
constexpr std::int32_t kSnapBounds[9] = {80, 88, 96, 104, 112, 120, 128, 136, 144};
// Ten tops for nine bounds: the last one serves drops below the final bound.
constexpr std::int32_t kSnapTops[10] = {72, 80, 89, 98, 107, 116, 125, 134, 143, 152};

std::int32_t Clamp09(std::int32_t v) { return v < 0 ? 0 : (v > 9 ? 9 : v); }

SettingsStore* Store() { return g_application ? g_application->Settings() : nullptr; }

}  // namespace

// Finds the first bound that is not less than d. A drop at 100 passes 80, 88 and 96 and stops at
// 104, so it gives step 3, whose knob top is 98. Past 144 no bound fits and the step is 9.
std::int32_t SliderKnob::SnapStep(std::int32_t d) {
    for (std::int32_t step = 0; step < 9; ++step)
        if (d <= kSnapBounds[step]) return step;
    return 9;
}

// The clamp keeps the table index within 0-9 for any step passed in.
std::int32_t SliderKnob::SnapTop(std::int32_t step) { return kSnapTops[Clamp09(step)]; }

// A press must hit the knob to start a drag, while moves and releases count only during one. Once
// a drag runs, the pointer is no longer tested against the knob, so it may stray sideways without
// ending it. Events that are used are claimed and return 1.
std::int32_t SliderKnob::HandleEvent(InputEvent& event) {
    if (hidden_ || event.Claimed()) return 0;
    const std::uint32_t flags = event.Flags();
    if (event.IsPress()) {
        if (!ContainsEvent(event)) return 0;
        event.SetClaimed(true);
        if ((flags & InputEvent::kLeftButton) && !dragging_) {
            dragging_ = true;
            // Remembers how far below the knob's top it was gripped, so that the knob does not
            // jump to the pointer at the first move.
            grab_ = event.Y() - top_;
            if (panel_) panel_->SetCapture(this);
        }
        return 1;
    }
    if (!dragging_) return 0;
    if (event.IsMove()) {
        std::int32_t y = event.Y() - grab_;
        y = y < kTop ? kTop : (y > kBottom ? kBottom : y);
        MoveTo(left_, y);
        event.SetClaimed(true);
        return 1;
    }
    if (event.IsRelease() && (flags & InputEvent::kLeftButton)) {
        dragging_ = false;
        // Capture is given back only if this knob still holds it, so another holder is not cut
        // off.
        if (panel_ && panel_->GetCapture() == this) panel_->SetCapture(nullptr);
        // This position is not clamped as in a move, but SnapStep turns anything above the slider
        // into step 0 and anything below it into step 9.
        const std::int32_t step = SnapStep(event.Y() - grab_);
        MoveTo(left_, SnapTop(step));
        event.SetClaimed(true);
        // The knob has already moved to its place, so the dialog only has to take over the value.
        if (dialog_) dialog_->KnobDropped(this, step);
        return 1;
    }
    return 0;
}

ControlsDialog::ControlsDialog() : ModalDialog(nullptr, true) {}

void ControlsDialog::Build() {
    SetPicture(8330);
    AddStandardButtons(5);
    SetHelpContext(kHelpContext);
    if (DialogHelpButton* help = HelpButton()) help->SetHelpContext(kHelpContext);
    const struct {
        std::int32_t picture, value, x, y;
        bool disabledCel;
    } arrows[4] = {{8317, kSpeedUp, kSpeedX, 58, false},
                   {8318, kSpeedDown, kSpeedX, 162, false},
                   {8317, kAttitudeUp, kAttitudeX, 58, true},
                   {8318, kAttitudeDown, kAttitudeX, 162, true}};
    for (const auto& a : arrows) {
        ChoiceButton* arrow = AddChoiceButton(*this, this, a.picture, a.value, a.x, a.y, 0);
        // Values start at 1 and slots at 0, so each control sits at its value minus one; Control()
        // relies on the same rule.
        controls_[a.value - 1] = arrow;
        if (!arrow) continue;
        // Only the attitude arrows get a separate disabled cel, as Open may disable them but never
        // the speed arrows.
        if (a.disabledCel) arrow->SetNormalCels(0, 1, 2, 0);
        arrow->SetAutoRepeat(30, 6);
    }
    controls_[kSounds - 1] = AddChoiceButton(*this, this, 8314, kSounds, 10, 202, 112);
    if (controls_[kSounds - 1]) controls_[kSounds - 1]->SetNormalCels(0, 1, 0, 0);
    speedKnob_ = new SliderKnob(this);
    attitudeKnob_ = new SliderKnob(this);
    for (SliderKnob* knob : {speedKnob_, attitudeKnob_}) {
        if (!knob) continue;
        knob->SetView(kKnobPicture);
        AddControl(knob, true);
        knob->SetPriority(2);
    }
    // The knobs have no position of their own until this call.
    PlaceKnobs();
}

// Turns the values into knob tops. Card speed grows downwards, so speed 1 gives 72 + 9 = 81;
// attitude grows upwards, so attitude 4 gives 152 - 36 = 116.
void ControlsDialog::PlaceKnobs() {
    if (speedKnob_) speedKnob_->MoveTo(kSpeedX, 72 + kStep * cardSpeed_);
    if (attitudeKnob_) attitudeKnob_->MoveTo(kAttitudeX, 152 - kStep * attitude_);
}

void ControlsDialog::ShowSounds() {
    if (ChoiceButton* toggle = controls_[kSounds - 1]) toggle->ShowChosen(sounds_ != 0);
}

void ControlsDialog::LoadSettings() {
    SettingsStore* settings = Store();
    // Stored values are clamped before use, so a number outside 0-9 cannot put a knob off its
    // slider. With no settings store, attitude is 4 and card speed 1.
    attitude_ = Clamp09(settings ? settings->GetInt("Attitude", 4) : 4);
    cardSpeed_ = Clamp09(settings ? settings->GetInt("CardSpeed", 1) : 1);
    PlaceKnobs();
    sounds_ = settings ? settings->GetInt("Sounds", 1) : 1;
    SetSoundsOn(sounds_ != 0);
    ShowSounds();
}

void ControlsDialog::Open(Script* script) {
    LoadSettings();
    SetResult(0);
    Show();
    script_ = script;
    // Without the help file the attitude arrows are disabled and the knob is hidden, which also
    // stops it from taking events. The loaded attitude stays in its field, and OK still stores it.
    const bool attitudeOn = !HelpFileMissing();
    for (std::int32_t value : {kAttitudeUp, kAttitudeDown}) {
        if (ChoiceButton* arrow = controls_[value - 1]) {
            if (attitudeOn)
                arrow->Enable();
            else
                arrow->Disable();
        }
    }
    if (attitudeKnob_) {
        if (attitudeOn)
            attitudeKnob_->Show();
        else
            attitudeKnob_->Hide();
    }
}

// The arrows move the knob in their own direction, so "up" lowers the card speed but raises the
// attitude. At the end of a range a click changes nothing.
void ControlsDialog::OnChoice(std::int32_t value) {
    switch (value) {
    case kSpeedUp:
        if (cardSpeed_ > 0) --cardSpeed_;
        break;
    case kSpeedDown:
        if (cardSpeed_ < 9) ++cardSpeed_;
        break;
    case kAttitudeUp:
        if (attitude_ < 9) ++attitude_;
        break;
    case kAttitudeDown:
        if (attitude_ > 0) --attitude_;
        break;
    case kSounds:
        // Only the button's look follows the click; the sound itself is switched in OnOk.
        sounds_ = sounds_ ? 0 : 1;
        ShowSounds();
        return;
    default:
        return;
    }
    PlaceKnobs();
}

// Steps count down from the top, so the attitude is turned round: a drop at step 2 gives card
// speed 2 but attitude 7.
void ControlsDialog::KnobDropped(SliderKnob* knob, std::int32_t step) {
    if (knob == speedKnob_)
        cardSpeed_ = step;
    else if (knob == attitudeKnob_)
        attitude_ = 9 - step;
}

void ControlsDialog::OnOk() {
    SetResult(kResultOk);
    Hide();
    cardSpeed_ = Clamp09(cardSpeed_);
    attitude_ = Clamp09(attitude_);
    SettingsStore* settings = Store();
    PokerGameManager* manager = ThePokerManager();
    if (settings) settings->PutInt("CardSpeed", cardSpeed_);
    if (manager) manager->SetCardSpeed(cardSpeed_);
    if (settings) settings->PutInt("Attitude", attitude_);
    // Without the help file the characters keep quiet, whatever the setting says.
    if (manager) manager->SetAttitude(HelpFileMissing() ? 0 : attitude_);
    SetSoundsOn(sounds_ != 0);
    if (settings) settings->PutInt("Sounds", sounds_);
}

// The dialog is kept in the room's slot and reused at later calls. The cast is unchecked, so
// nothing but a ControlsDialog may be put in that slot.
void OpenRoomControls() {
    PokerRoom* room = CurrentPokerRoom();
    if (!room) return;
    auto* dialog = static_cast<ControlsDialog*>(room->GetSlot(PokerRoom::kControlsSlot));
    if (!dialog) {
        dialog = new ControlsDialog;
        if (!dialog) return;
        dialog->Hide();
        dialog->PlaceAt(211, 95);
        dialog->Build();
        dialog->PlaceAt(211, 95);
        room->SetSlot(PokerRoom::kControlsSlot, dialog);
    }
    dialog->Open(nullptr);
}
