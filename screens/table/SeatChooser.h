// The button over each seat of the card table and the chooser it opens: who sits in the seat
// (one of the ten characters, the human moving from the seat taken so far, or nobody).
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class TextLabel;

class SeatButton : public CommandButton {
public:
    static constexpr std::int32_t kPicture = 3142;
    static constexpr std::int32_t kLeft = 1;
    static constexpr std::int32_t kRight = 2;

    explicit SeatButton(std::int32_t seat);
    // Its own handling: no hot keys, left and right clicks.
    std::int32_t HandleEvent(InputEvent& event) override;
    // 1 left: the chooser; 2 right: empties the seat (or, in a network game, removes a player).
    void Click(std::int32_t mouseButton) override;
    // With the looks of the seat as it is: empty or occupied (every seat in a network game).
    void Show() override;
    std::int32_t GetSeat() const { return seat_; }

    static void ShowEmptyLooks(CommandButton* button) { button->SetLookCels(0, 1, 0, 0); }
    static void ShowOccupiedLooks(CommandButton* button) { button->SetLookCels(2, 2, 2, 2); }

private:
    void RightClickInNetworkGame();

    std::int32_t seat_;
};

class SeatChooserDialog : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kOptions = 12;
    static constexpr std::int32_t kHumanOption = 10;
    static constexpr std::int32_t kNobodyOption = 11;
    static constexpr std::int32_t kHuman = 11;
    static constexpr std::int32_t kNobody = -1;
    static constexpr std::int32_t kHelpContext = 39;

    SeatChooserDialog();
    ~SeatChooserDialog() override;
    void Build();
    void Open(std::int32_t seat);
    void OnOk() override;
    // An option (0-11).
    void OnChoice(std::int32_t option) override;
    void ApplyChoice(std::int32_t id);

    std::int32_t GetSeat() const { return seat_; }
    std::int32_t GetChosenId() const { return chosen_; }
    ChoiceButton* Choice(std::int32_t option) const { return option >= 0 && option < kOptions ? choices_[option] : nullptr; }
    TextLabel* HumanName() const { return humanName_; }
    View* HumanPicture() const { return humanPicture_; }
    // The character id of an option, and the option of an id (unknown ids: nobody).
    static std::int32_t IdOfOption(std::int32_t option);
    static std::int32_t OptionOfId(std::int32_t id);

private:
    void Select(std::int32_t option);

    ChoiceButton* choices_[kOptions] = {};
    View* humanPicture_ = nullptr;
    TextLabel* humanName_ = nullptr;
    std::int32_t seat_ = 0;
    std::int32_t chosen_ = kNobody;
};
