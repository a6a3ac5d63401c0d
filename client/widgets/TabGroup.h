// Page tabs: a tab is a radio button that owns the screen objects of one dialog page and shows
// them while it is on; its group brings the selected tab's row to the front.
#pragma once

#include <cstdint>

#include "client/widgets/OptionGroup.h"

class PointerList;
class TabGroup;

class TabButton : public OptionButton {
public:
    // Centred both ways.
    static constexpr std::int32_t kCentredCaption = 0x30;
    // Above every other tab.
    static constexpr std::int32_t kSelectedPriority = 100;

    TabButton(std::int32_t value, bool on);
    // Forgets the page objects; they stay.
    ~TabButton() override;

    // The picture's own size; no separate pressed or hover picture.
    void Init() override;
    // A tab switches on the press: the press is handled, then handled again as a release.
    std::int32_t HandleEvent(InputEvent& event) override;
    // An on tab keeps its normal font when pressed or hovered.
    void ApplyLook() override;
    // Selected fonts, shown, its page shown, its row brought to the front, priority 100.
    void TurnOn() override;
    // Unselected fonts, shown, its page hidden.
    void TurnOff() override;
    void SetGroup(PointerList* group) override;

    // An object already on the page is ignored; a new one gets the tab's panel.
    void AddPageObject(ScreenObject* object);
    std::int32_t GetPageObjectCount() const;
    // Null outside 0..count-1.
    ScreenObject* GetPageObject(std::int32_t index) const;
    // The priority becomes the top edge + n.
    void SetRowOffset(std::int16_t n);
    std::int16_t GetRowOffset() const { return rowOffset_; }
    void SetOwner(TabGroup* group) { owner_ = group; }
    TabGroup* GetOwner() const { return owner_; }

protected:
    // The state's caption fonts (the disabled one is the normal one), the tab shown, and its page
    // shown or hidden with it.
    void ShowState();

    PointerList* page_ = nullptr;
    TabGroup* owner_ = nullptr;
    std::int16_t rowOffset_ = 0;
};

class TabGroup : public OptionGroup {
public:
    TabGroup() = default;
    ~TabGroup() override = default;

    // Joins the group as a button, with this group as its owner.
    std::int32_t AddTab(TabButton* tab);
    void SetCaptionFonts(std::int32_t unselectedNormal, std::int32_t unselectedActive, std::int32_t selectedNormal,
                         std::int32_t selectedActive);
    // The selected tab's row changes places with the front row (the lowest one on screen); each
    // tab's priority becomes its top edge + its row offset.
    void ArrangeRows(TabButton* selected);

    std::int32_t GetUnselectedFont() const { return fonts_[0]; }
    std::int32_t GetUnselectedActiveFont() const { return fonts_[1]; }
    std::int32_t GetSelectedFont() const { return fonts_[2]; }
    std::int32_t GetSelectedActiveFont() const { return fonts_[3]; }

protected:
    // Unselected normal and active, selected normal and active; the caption font until set.
    std::int32_t fonts_[4] = {2, 2, 2, 2};
};
