// Radio buttons and the invisible group that holds them: turning one on turns the others off.
#pragma once

#include <cstdint>

#include "client/widgets/ToggleButton.h"
#include "engine/objects/View.h"

class PointerList;

class OptionButton : public ToggleButton {
public:
    OptionButton(std::int32_t value, bool on);
    // Leaves its group's list.
    ~OptionButton() override;

    // Clicking the button that is on keeps it on; turning one on turns the others of the group off.
    std::int32_t HandleEvent(InputEvent& event) override;

    std::int32_t GetValue() const { return value_; }
    // Called by the group; null when the group goes.
    virtual void SetGroup(PointerList* group) { group_ = group; }
    PointerList* GetGroup() const { return group_; }

protected:
    std::int32_t value_ = 0;
    // The group's list of buttons, not owned.
    PointerList* group_ = nullptr;
};

// A view without a picture: it draws nothing. It owns its list, not the buttons.
class OptionGroup : public View {
public:
    OptionGroup() = default;
    // The buttons forget the group, then the list goes.
    ~OptionGroup() override;

    // The list is made on first use; a button already in it is ignored, else it joins the group
    // and the group's panel. 0, or -1 when the list could not be made.
    std::int32_t AddButton(OptionButton* button);
    // The value of the first button (in the order added) that is on; -1 when none is.
    std::int32_t GetSelectedValue() const;
    // The button with the value is turned on and clicked, every other one turned off; a value no
    // button has turns them all off.
    void SelectValue(std::int32_t value);
    // The group, then its buttons.
    void Show() override;
    void Hide() override;

    std::int32_t GetButtonCount() const;
    // Null outside 0..count-1.
    OptionButton* GetButton(std::int32_t index) const;

protected:
    PointerList* buttons_ = nullptr;
};
