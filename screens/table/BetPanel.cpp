/*
 * Moves money between a bet and the cash left over, so that bet_ and rest_ together stay at the
 * cash given to Open through the button moves. Chips go through AddChip and RemoveChip, which work
 * with the limits; Clear uses MoveStep, which has none. These three redraw both labels and store
 * the step as the dialog result. Confirm sends the bet and ends through OnOk. The look methods
 * swap backdrop and chip pictures without touching the money.
 */
#include "screens/table/BetPanel.h"

#include <cstdio>

#include "engine/text/TextLabel.h"
#include "poker/table/PlayerSeat.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/PanelNetwork.h"

namespace {

// The action of a bet or raise in BET_MESSAGE.
constexpr std::int32_t kRaiseAction = 2;

// standard and alternate are the chip's pictures in the two looks, and step is its value.
// shiftedKey is what Shift and the digit give on a US keyboard; Build passes it as the repeat key.
struct ChipPlace {
    std::int32_t standard, alternate, x, y, step;
    std::uint8_t key, shiftedKey;
};
// The 5,000 and 25,000 chips take the pictures after 3470, which the table keeps for its markers.
constexpr ChipPlace kChipPlaces[BetPanel::kChips] = {
    {3410, 3510, 2, 40, 1, '1', '!'},        {3420, 3520, 42, 40, 5, '2', '@'},
    {3430, 3530, 82, 40, 25, '3', '#'},      {3440, 3540, 122, 40, 100, '4', '$'},
    {3450, 3550, 2, 94, 500, '5', '%'},      {3460, 3560, 42, 94, 1000, '6', '^'},
    {3480, 3580, 82, 94, 5000, '7', '&'},    {3490, 3590, 122, 94, 25000, '8', '*'},
};

constexpr std::int32_t kFirstRepeat = 60;
constexpr std::int32_t kRepeatEvery = 6;

}  // namespace

BetStepButton::BetStepButton(BetPanel* panel, std::int32_t picture, std::int32_t step)
    : CommandButton(0), panel_(panel), step_(step) {
    SetView(picture);
    SetLookCels(0, 1, 1, 0);
}

void BetStepButton::Click(std::int32_t) {
    if (panel_) panel_->MoveStep(step_, step_);
}

void BetStepButton::SecondClick(std::int32_t) {
    if (panel_) panel_->MoveStep(-step_, step_);
}

void BetChipButton::Click(std::int32_t) {
    if (panel_) panel_->AddChip(step_);
}

void BetChipButton::SecondClick(std::int32_t) {
    if (panel_) panel_->RemoveChip(step_);
}

void BetClearButton::Click(std::int32_t) {
    if (!panel_) return;
    // The plain step move with the whole bet taken back; the step is 0 again afterwards.
    step_ = -panel_->GetAmount();
    // The qualified name picks the base version, as a plain Click would call this method again.
    // With a bet of 75 the step is -75, so MoveStep takes the bet to 0 and returns 75 to the rest.
    BetStepButton::Click(0);
    // A step of 0 keeps the inherited right click from moving money.
    step_ = 0;
}

void BetOkButton::Click(std::int32_t) {
    if (panel_) panel_->Confirm();
}

void BetCancelButton::Click(std::int32_t) {
    if (panel_) panel_->OnCancel();
}

void BetHelpButton::Click(std::int32_t) {
    if (panel_) panel_->OnHelp();
}

BetPanel::BetPanel() : ModalDialog(nullptr, false) {}

void BetPanel::Build() {
    ApplyBackdrop();
    SetHelpContext(kHelpContext);
    for (std::int32_t i = 0; i < kChips; ++i) {
        const ChipPlace& c = kChipPlaces[i];
        // Chips start in the standard pictures whatever look is set, so UseAlternateLook has to
        // come after Build to change them.
        auto* chip = new BetChipButton(this, c.standard, c.step);
        chips_[i] = chip;
        if (!chip) continue;
        chip->SetHotKey(c.key);
        chip->SetRepeatKey(c.shiftedKey);
        chip->SetAutoRepeat(kFirstRepeat, kRepeatEvery);
        AddControl(chip, true);
        chip->MoveTo(c.x, c.y);
    }
    struct Plain {
        BetStepButton* button;
        std::int32_t x, y;
        std::uint8_t key, secondKey;
    };
    clear_ = new BetClearButton(this, 3404, 0);
    confirm_ = new BetOkButton(this, 3401, 0);
    dismiss_ = new BetCancelButton(this, 3402, 0);
    const Plain plain[] = {
        {clear_, 165, 92, '0', 0},
        {confirm_, 165, 116, VK_RETURN, ' '},
        {dismiss_, 165, 146, VK_ESCAPE, 0},
        {new BetHelpButton(this, 3403, 0), 212, 92, '?', 0},
    };
    for (const Plain& p : plain) {
        if (!p.button) continue;
        p.button->SetHotKey(p.key);
        if (p.secondKey) p.button->SetSecondHotKey(p.secondKey);
        AddControl(p.button, true);
        p.button->MoveTo(p.x, p.y);
    }
    amountLabel_ = AddPanelLabel(*this, 167, 38, 90, 18, 0, "$0", false);
    restLabel_ = AddPanelLabel(*this, 167, 70, 90, 18, 0, "$0", false);
}

void BetPanel::Open(std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initialBet) {
    minimum_ = minimum;
    maximum_ = maximum;
    // The opening bet is capped by the cash alone: cash 40 and an initial bet of 50 give a bet of
    // 40 and a rest of 0.
    bet_ = initialBet < cash ? initialBet : cash;
    rest_ = cash - bet_;
    SetResult(0);
    ShowAmount();
    ShowRest();
    Show();
}

void BetPanel::ApplyBackdrop() {
    static constexpr std::int32_t kBackdrops[2][2] = {{3400, 3405}, {3500, 3505}};
    SetPicture(kBackdrops[alternate_ ? 1 : 0][raiseLook_ ? 1 : 0]);
}

void BetPanel::UseBetLook() {
    raiseLook_ = 0;
    ApplyBackdrop();
}

void BetPanel::UseRaiseLook() {
    raiseLook_ = 1;
    ApplyBackdrop();
}

void BetPanel::UseStandardLook() { UseChipLook(0); }

void BetPanel::UseAlternateLook() { UseChipLook(1); }

void BetPanel::UseChipLook(std::int32_t alternate) {
    alternate_ = alternate;
    ApplyBackdrop();
    for (std::int32_t i = 0; i < kChips; ++i) {
        if (!chips_[i]) continue;
        chips_[i]->SetView(alternate ? kChipPlaces[i].alternate : kChipPlaces[i].standard);
        chips_[i]->ApplyLook();
    }
}

void BetPanel::ShowAmount() {
    char text[40] = "";
    if (bet_ >= 1) {
        FormatMoney(text, sizeof text, bet_);
        // With the minimum equal to the maximum, the maximum's mark wins.
        const char* mark = bet_ == maximum_ ? " (Max)" : bet_ == minimum_ ? " (Min)" : "";
        std::size_t used = 0;
        while (text[used]) ++used;
        std::snprintf(text + used, sizeof text - used, "%s", mark);
    }
    if (amountLabel_) {
        amountLabel_->SetText(text);
        amountLabel_->Show();
    }
}

void BetPanel::ShowRest() {
    char text[32] = "$0";
    if (rest_ > 0) FormatMoney(text, sizeof text, rest_);
    if (restLabel_) {
        restLabel_->SetText(text);
        restLabel_->Show();
    }
}

void BetPanel::MoveStep(std::int32_t delta, std::int32_t step) {
    bet_ += delta;
    rest_ -= delta;
    ShowAmount();
    ShowRest();
    SetResult(step);
}

void BetPanel::AddChip(std::int32_t s) {
    // The full step is kept for the result, since s may shrink or grow below.
    const std::int32_t step = s;
    // Near the maximum the chip shrinks: bet 90, maximum 100 and chip 25 add 10. Under the minimum
    // it grows: bet 0, minimum 50 and chip 5 add 50.
    if (maximum_ > 0 && bet_ + s > maximum_)
        s = maximum_ - bet_;
    else if (bet_ + s < minimum_)
        s = minimum_ - bet_;
    // The cash has the last word, which may leave the bet under the minimum; Confirm then refuses
    // it.
    if (rest_ < s) s = rest_;
    bet_ += s;
    rest_ -= s;
    ShowAmount();
    ShowRest();
    SetResult(step);
}

void BetPanel::RemoveChip(std::int32_t s) {
    const std::int32_t step = s;
    if (bet_ < s) s = bet_;
    // Never below the minimum: the bet drops to nothing instead.
    if (bet_ - s < minimum_) s = bet_;
    bet_ -= s;
    rest_ += s;
    ShowAmount();
    ShowRest();
    SetResult(step);
}

void BetPanel::Confirm() {
    // On a refused amount the panel stays open and nothing is sent.
    if (bet_ <= 0 || bet_ < minimum_) return;
    panelnet::SendBet(kRaiseAction, bet_);
    OnOk();
}
