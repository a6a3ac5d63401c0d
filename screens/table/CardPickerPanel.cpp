/*
 * Runs a choice in two phases over one row of seven cards, with discardPhase_ as the switch.
 * Buttons report to OnChoice, which passes cards to ClickCard and handles Next, Clear and Back.
 * discard_ and order_ collect the answers by button number and stay readable after the panel
 * hides. The state of the Next button guards both phases: Next() itself checks no counts, so
 * EnableNext has to follow a change to them.
 */
#include "screens/table/CardPickerPanel.h"
#include "screens/table/TablePanels.h"

namespace {

constexpr std::int32_t kDiscardBackdrop = 3801;
constexpr std::int32_t kOrderBackdrop = 3807;
constexpr std::int32_t kNextPicture = 3810;
constexpr std::int32_t kDonePicture = 3808;
constexpr std::int32_t kFirstNumberPicture = 3901;

}  // namespace

CardPickerPanel::CardPickerPanel() : ModalDialog(nullptr, false) {}

CardPickerPanel::~CardPickerPanel() { ForgetTablePanel(this); }

void CardPickerPanel::Build() {
    SetPicture(kDiscardBackdrop);
    row_.Build(*this, this);
    clear_ = AddChoiceButton(*this, this, 3813, kClear, 299, 151, 0, 'C');
    back_ = AddChoiceButton(*this, this, 3811, kBack, 122, 151, 0, 'B');
    next_ = AddChoiceButton(*this, this, kNextPicture, kNext, 201, 151, 0, 'N', 'D');
}

void CardPickerPanel::Open(const std::int32_t* presetDiscards, const std::int16_t* presetOrder) {
    SetPicture(kDiscardBackdrop);
    SetResult(0);
    if (next_) next_->SetView(kNextPicture);
    for (std::int32_t i = 0; i < SevenCardRow::kCards; ++i) {
        discard_[i] = 0;
        order_[i] = -1;
    }
    discardPhase_ = 1;
    discarded_ = 0;
    nextOrder_ = 0;
    row_.Load();
    EnableNext(false);
    if (back_) back_->Disable();
    Show();
    if (!presetDiscards || !presetOrder) return;
    // Presets are clicked rather than copied, so flags, labels, markers and the state of Next
    // change as they do for the player.
    for (std::int32_t i = 0; i < SevenCardRow::kCards; ++i)
        if (presetDiscards[i] && row_.buttons[i]) row_.buttons[i]->Click(0);
    // A disabled Next does nothing: presets without two discards leave the choice to the player.
    if (next_) next_->Click(0);
    if (discardPhase_) return;
    // ClickCard hands out numbers in click order, so the cards are clicked by ascending preset
    // number. The last confirmation is left to the player.
    for (std::int16_t n = 0; n < kShown; ++n)
        for (std::int32_t i = 0; i < SevenCardRow::kCards; ++i)
            if (presetOrder[i] == n && row_.buttons[i]) row_.buttons[i]->Click(0);
}

void CardPickerPanel::OnChoice(std::int32_t value) {
    if (Valid(value)) {
        ClickCard(value);
        return;
    }
    switch (value) {
    case kNext:
        Next();
        break;
    case kClear:
        if (discardPhase_) {
            for (std::int32_t i = 0; i < SevenCardRow::kCards; ++i) {
                discard_[i] = 0;
                row_.Label(i, "Hold");
                row_.Mark(i, false, SevenCardRow::kMarkerPicture);
            }
            discarded_ = 0;
            EnableNext(false);
        } else {
            ClearNumbers();
            EnableNext(false);
        }
        break;
    case kBack:
        if (discardPhase_) break;
        ClearNumbers();
        discardPhase_ = 1;
        SetPicture(kDiscardBackdrop);
        if (next_) next_->SetView(kNextPicture);
        // The two discards survive the way back, which is why Next can be enabled at once.
        EnableNext(true);
        if (back_) back_->Disable();
        break;
    default:
        break;
    }
}

void CardPickerPanel::ClickCard(std::int32_t i) {
    if (discardPhase_) {
        if (discard_[i]) {
            discard_[i] = 0;
            --discarded_;
            row_.Label(i, "Hold");
            row_.Mark(i, false);
        } else {
            discard_[i] = 1;
            ++discarded_;
            row_.Label(i, "Discard");
            row_.Mark(i, true, SevenCardRow::kMarkerPicture);
        }
        // A third discard is accepted but turns Next off until one is taken back.
        EnableNext(discarded_ == kDiscards);
        return;
    }
    // A second click on a numbered card does nothing; Clear and Back drop all the numbers
    // together.
    if (nextOrder_ >= kShown || discard_[i] || order_[i] != -1) return;
    // The first card clicked gets picture 3901 and order 0, the third 3903 and order 2.
    row_.Mark(i, true, kFirstNumberPicture + nextOrder_);
    order_[i] = static_cast<std::int16_t>(nextOrder_++);
    EnableNext(nextOrder_ == kShown);
}

void CardPickerPanel::Next() {
    if (!discardPhase_) {
        SetResult(kResultOk);
        Hide();
        return;
    }
    ClearNumbers();
    SetPicture(kOrderBackdrop);
    discardPhase_ = 0;
    if (back_) back_->Enable();
    if (next_) next_->SetView(kDonePicture);
    EnableNext(false);
}

void CardPickerPanel::ClearNumbers() {
    for (std::int32_t i = 0; i < SevenCardRow::kCards; ++i) {
        order_[i] = -1;
        // Discarded cards keep their markers through the order phase.
        if (!discard_[i]) row_.Mark(i, false);
    }
    nextOrder_ = 0;
}

void CardPickerPanel::EnableNext(bool on) {
    if (!next_) return;
    if (on)
        next_->Enable();
    else
        next_->Disable();
}
