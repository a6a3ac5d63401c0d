/*
 * Shows one page of objects for the selected tab and brings that tab's row to the front. A press
 * reaches the button as a press and a release in one go; turning the tab on then sets its fonts,
 * shows its page and asks the owning group to rearrange the rows. Tabs must be added with AddTab,
 * since AddButton alone sets no owner, and without one neither fonts nor rows change.
 */
#include "client/widgets/TabGroup.h"

#include <algorithm>

#include "client/wexo/PointerList.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/core/InputEvent.h"

TabButton::TabButton(std::int32_t value, bool on) : OptionButton(value, on) { captionAlignment_ = kCentredCaption; }

TabButton::~TabButton() {
    // Only the list goes; the page's objects are not deleted here.
    if (!page_) return;
    page_->RemoveAll();
    delete page_;
}

void TabButton::Init() {
    LayoutLabel(0, 0);
    SetLookCels(0, 0, 1, 0, 4, 4, 5, 4);
}

std::int32_t TabButton::HandleEvent(InputEvent& event) {
    const bool press = event.IsPress() && (event.Flags() & (InputEvent::kLeftButton | InputEvent::kRightButton));
    if (!enabled_ || hidden_ || event.Claimed() || !press || !ContainsEvent(event))
        return OptionButton::HandleEvent(event);
    OptionButton::HandleEvent(event);
    // The same event is sent through again as a release, so the tab changes at once on the press.
    // The claim has to be cleared first, because OptionButton skips its group handling for a
    // claimed event. The caller gets the event back as a release.
    event.SetKind(InputEvent::KindRelease());
    event.SetClaimed(false);
    return OptionButton::HandleEvent(event);
}

void TabButton::ApplyLook() {
    ToggleButton::ApplyLook();
    if (on_ && (look_ == kLookPressed || look_ == kLookHover)) SetCaptionFont(normalFont_);
}

void TabButton::TurnOn() {
    ToggleButton::TurnOn();
    ShowState();
    if (owner_) owner_->ArrangeRows(this);
    // This must come last: ArrangeRows gives every tab, this one included, a priority from its
    // row.
    SetPriority(kSelectedPriority);
}

void TabButton::TurnOff() {
    ToggleButton::TurnOff();
    ShowState();
}

void TabButton::ShowState() {
    if (owner_) {
        const std::int32_t normal = on_ ? owner_->GetSelectedFont() : owner_->GetUnselectedFont();
        const std::int32_t active = on_ ? owner_->GetSelectedActiveFont() : owner_->GetUnselectedActiveFont();
        SetCaptionFonts(normal, active, normal);
        ApplyLook();
    }
    // Turning a tab on or off also shows the tab itself, even if it was hidden before.
    Show();
    for (std::int32_t i = 0; i < GetPageObjectCount(); ++i) {
        ScreenObject* object = GetPageObject(i);
        // An object placed on two pages follows whichever of the two tabs was updated last.
        if (object && on_) object->Show();
        else if (object) object->Hide();
    }
}

void TabButton::SetGroup(PointerList* group) {
    OptionButton::SetGroup(group);
    // The owner is the group whose list this was.
    if (!group) owner_ = nullptr;
}

void TabButton::AddPageObject(ScreenObject* object) {
    if (!object) return;
    if (!page_) page_ = new PointerList;
    if (!page_ || page_->Contains(object)) return;
    if (!page_->Append(object)) return;
    // A tab not yet on a panel leaves the object's own.
    if (panel_) object->SetPanel(panel_);
}

std::int32_t TabButton::GetPageObjectCount() const { return page_ ? page_->GetCount() : 0; }

ScreenObject* TabButton::GetPageObject(std::int32_t index) const {
    return page_ ? static_cast<ScreenObject*>(page_->Get(index)) : nullptr;
}

void TabButton::SetRowOffset(std::int16_t n) {
    rowOffset_ = n;
    SetPriority(top_ + n);
}

std::int32_t TabGroup::AddTab(TabButton* tab) {
    const std::int32_t result = AddButton(tab);
    // A tab that was already in the group also gives 0 and simply has its owner set again.
    if (tab && result == 0) tab->SetOwner(this);
    return result;
}

void TabGroup::SetCaptionFonts(std::int32_t unselectedNormal, std::int32_t unselectedActive,
                               std::int32_t selectedNormal, std::int32_t selectedActive) {
    fonts_[0] = unselectedNormal;
    fonts_[1] = unselectedActive;
    fonts_[2] = selectedNormal;
    fonts_[3] = selectedActive;
}

void TabGroup::ArrangeRows(TabButton* selected) {
    if (!selected) return;
    // Only tabs stand in rows; a plain option button added to the group is left where it is.
    auto tab = [this](std::int32_t i) { return dynamic_cast<TabButton*>(GetButton(i)); };
    const std::int32_t count = GetButtonCount();
    bool any = false;
    std::int32_t front = 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (TabButton* t = tab(i)) {
            // The front row is the one with the greatest top. The first tab sets it outright, so
            // rows with negative tops work too.
            front = any ? std::max(front, t->GetTop()) : t->GetTop();
            any = true;
        }
    const std::int32_t row = selected->GetTop();
    if (row != front) {
        for (std::int32_t i = 0; i < count; ++i) {
            TabButton* t = tab(i);
            if (!t) continue;
            // The two rows trade places, and each tab keeps its left edge. With rows at 20 and 40
            // and a selected tab at 20, its row moves to 40 and the old front row to 20; a third
            // row would stay put.
            if (t->GetTop() == row) t->MoveTo(t->GetLeft(), front);
            else if (t->GetTop() == front) t->MoveTo(t->GetLeft(), row);
        }
    }
    // Priorities depend on the tops, so they are set again after the swap: a tab at 40 with offset
    // 2 gets 42.
    for (std::int32_t i = 0; i < count; ++i)
        if (TabButton* t = tab(i)) t->SetPriority(t->GetRowOffset() + t->GetTop());
}
