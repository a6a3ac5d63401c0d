/*
 * Passes each count and scroll request on to the list box given at construction; with a null list
 * the counts are 0 and the requests do nothing.
 */
#include "client/widgets/ListScrollBar.h"

#include "client/widgets/ListBox.h"

ListScrollBar::ListScrollBar(ListBox* list) : ScrollBar(false), list_(list) {}

std::int32_t ListScrollBar::GetCount() const { return list_ ? list_->GetCount() : 0; }

std::int32_t ListScrollBar::GetVisibleCount() const { return list_ ? list_->GetRows() : 0; }

void ListScrollBar::Scroll(std::int32_t towardsStart, std::int32_t steps) {
    if (list_) list_->ScrollBy(towardsStart, steps);
}

void ListScrollBar::SetValue(std::int32_t value) {
    if (list_) list_->SetTop(value);
}
