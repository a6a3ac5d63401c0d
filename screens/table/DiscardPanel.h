// The panel on which the human marks up to a maximum of the five cards of the current seat's
// hand to be discarded. Card button k (1-5) stands for the card at position 5 - k of the hand.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class DiscardPanel;
class TextLabel;
class View;

class DiscardCardButton : public CommandButton {
public:
    DiscardCardButton(DiscardPanel* panel, std::int32_t k);
    void Click(std::int32_t unused) override;

private:
    DiscardPanel* panel_;
    std::int32_t k_;
};

class DiscardPanel : public ModalDialog {
public:
    static constexpr std::int32_t kCards = 5;
    static constexpr std::int32_t kNoCardPicture = 2105;

    DiscardPanel();
    ~DiscardPanel() override = default;

    void Build();
    // presetFlags: null or five flags, element 5 - k for button k; the presets are not held to
    // the maximum.
    void Open(std::int32_t maxDiscards, const std::int32_t* presetFlags);
    void OnOk() override;

    // Button k's flag (0 hold, 1 discard); a k outside 1-5 reads 0 and writes nothing.
    std::int32_t GetDiscardFlag(std::int32_t k) const;
    void SetDiscardFlag(std::int32_t k, std::int32_t flag);
    void ToggleCard(std::int32_t k);

    std::int32_t GetMarkedCount() const { return marked_; }
    std::int32_t GetMaxDiscards() const { return maxDiscards_; }
    DiscardCardButton* CardButton(std::int32_t k) const { return Valid(k) ? cards_[k - 1] : nullptr; }
    TextLabel* CardLabel(std::int32_t k) const { return Valid(k) ? labels_[k - 1] : nullptr; }
    View* Marker(std::int32_t k) const { return Valid(k) ? markers_[k - 1] : nullptr; }

private:
    static bool Valid(std::int32_t k) { return k >= 1 && k <= kCards; }
    // Flag, label and marker of button k.
    void Mark(std::int32_t k, std::int32_t flag);

    std::int32_t maxDiscards_ = 0;
    std::int32_t marked_ = 0;
    std::int32_t flags_[kCards] = {};
    // Whether button k stands for a card of the hand (a short hand leaves some without).
    bool hasCard_[kCards] = {};
    DiscardCardButton* cards_[kCards] = {};
    TextLabel* labels_[kCards] = {};
    View* markers_[kCards] = {};
};
