// The vertical scroll bar along a list box's right edge: its steps are the list's items and rows.
#pragma once

#include <cstdint>

#include "client/widgets/ScrollBar.h"

class ListBox;

class ListScrollBar : public ScrollBar {
public:
    explicit ListScrollBar(ListBox* list);
    ~ListScrollBar() override = default;

    // The items.
    std::int32_t GetCount() const override;
    // The rows.
    std::int32_t GetVisibleCount() const override;
    // ListBox::ScrollBy.
    void Scroll(std::int32_t towardsStart, std::int32_t steps) override;
    // ListBox::SetTop.
    void SetValue(std::int32_t value) override;

    ListBox* GetList() const { return list_; }

private:
    ListBox* list_;
};
