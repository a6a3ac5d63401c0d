/*
 * Lets the player mark cards to discard, up to a limit. Open loads the current seat's hand and any
 * preset marks, clicks then go through ToggleCard, and the flags can be read by card number. Cards
 * are numbered 1 to 5 from the left, while the hand list and the preset flags run the other way.
 * Flag, label and marker change together in Mark, but the count of marked cards is kept by its
 * callers.
 */
#include "screens/table/DiscardPanel.h"

#include "engine/core/ObjectList.h"
#include "engine/objects/CardSprite.h"
#include "engine/objects/View.h"
#include "engine/text/TextLabel.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/PanelNetwork.h"

DiscardCardButton::DiscardCardButton(DiscardPanel* panel, std::int32_t k) : CommandButton(0), panel_(panel), k_(k) {
    SetView(DiscardPanel::kNoCardPicture);
    SetLookCels(0, 1, 1, 0);
}

void DiscardCardButton::Click(std::int32_t) {
    if (panel_) panel_->ToggleCard(k_);
}

DiscardPanel::DiscardPanel() : ModalDialog(nullptr, false) {}

void DiscardPanel::Build() {
    SetPicture(3802);
    AddStandardButtons(1);
    for (std::int32_t k = 1; k <= kCards; ++k) {
        // Cards stand 61 apart: card 3 is at 14 + 122 = 136, and its label and marker share that
        // x.
        const std::int32_t x = 14 + 61 * (k - 1);
        auto* button = new DiscardCardButton(this, k);
        cards_[k - 1] = button;
        if (button) {
            button->SetHotKey(static_cast<std::uint8_t>('0' + k));
            AddControl(button, true);
            button->MoveTo(x, 33);
        }
        labels_[k - 1] = AddPanelLabel(*this, x, 118, 55, 25, 0, "Hold", false);
        auto* marker = new View;
        markers_[k - 1] = marker;
        if (marker) {
            marker->SetView(3800);
            AddControl(marker, false);
            marker->MoveTo(x, 33);
            // Puts the marker at its own priority, as it lies at the same place as the card
            // button.
            marker->SetPriority(2);
        }
    }
}

void DiscardPanel::Open(std::int32_t maxDiscards, const std::int32_t* presetFlags) {
    maxDiscards_ = maxDiscards;
    marked_ = 0;
    SetResult(0);
    PokerTable* table = CurrentTable();
    PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
    ObjectList* hand = seat ? seat->GetHandList() : nullptr;
    for (std::int32_t k = 1; k <= kCards; ++k) {
        // A hand of fewer than five cards leaves its buttons blank and unmarkable.
        auto* card = hand ? dynamic_cast<CardSprite*>(hand->At(kCards - k)) : nullptr;
        // Remembered so that ToggleCard can refuse to mark an empty place.
        hasCard_[k - 1] = card != nullptr;
        if (DiscardCardButton* button = cards_[k - 1]) {
            button->SetView(card ? card->GetPicture() : kNoCardPicture);
            button->ApplyLook();
        }
        // Button 1 takes hand entry 4 and preset flag 4, button 5 takes entry 0 and flag 0. A
        // preset for a missing card is ignored.
        const bool preset = card && presetFlags && presetFlags[kCards - k] != 0;
        // Runs for unmarked cards too, which clears what the last opening left behind.
        Mark(k, preset ? 1 : 0);
        if (preset) ++marked_;
    }
    Show();
    panelnet::PlayPanelSound();
}

void DiscardPanel::OnOk() {
    SetResult(kResultOk);
    Hide();
}

std::int32_t DiscardPanel::GetDiscardFlag(std::int32_t k) const { return Valid(k) ? flags_[k - 1] : 0; }

void DiscardPanel::SetDiscardFlag(std::int32_t k, std::int32_t flag) {
    if (Valid(k)) flags_[k - 1] = flag;
}

// Indexes without a check, so k must be 1 to 5.
void DiscardPanel::Mark(std::int32_t k, std::int32_t flag) {
    flags_[k - 1] = flag;
    if (labels_[k - 1]) labels_[k - 1]->SetText(flag ? "Discard" : "Hold");
    if (View* marker = markers_[k - 1]) {
        if (flag)
            marker->Show();
        else
            marker->Hide();
    }
}

// A marked card can always be taken back, but a new mark needs a card in that place and a count
// below the limit. With a limit of 3 and three cards marked, a click on a fourth leaves it on hold
// until another is released.
void DiscardPanel::ToggleCard(std::int32_t k) {
    if (!Valid(k)) return;
    if (flags_[k - 1]) {
        Mark(k, 0);
        --marked_;
    } else if (hasCard_[k - 1] && marked_ < maxDiscards_) {
        Mark(k, 1);
        ++marked_;
    }
    // The result becomes the card's number even when the mark was refused.
    SetResult(k);
}
