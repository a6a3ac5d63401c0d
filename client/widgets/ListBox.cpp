/*
 * Keeps a list of text rows, of which a window of rows_ rows starting at top_ is on screen. SetTop
 * is the place where rows are positioned, shown and hidden; selecting, scrolling, removing and
 * sorting all end up there when the window has to change. A mouse press on a row calls back into
 * the list's Select, the same path the keys take, so one row is selected at a time and OnSelect
 * hears of it. SetPicture should come before the first AddItem, since items are counted as
 * overflow against the rows known at that moment.
 */
#include "client/widgets/ListBox.h"

#include <algorithm>
#include <cstring>

#include "client/widgets/ListScrollBar.h"
#include "client/wexo/PointerList.h"
#include "engine/core/InputEvent.h"
#include "engine/objects/View.h"

namespace {

constexpr std::uint8_t kKeyUp = 1;
constexpr std::uint8_t kKeyDown = 2;
constexpr std::int32_t kItemLeft = 7;
constexpr std::int32_t kItemTop = 5;
constexpr std::int32_t kTextMargin = 30;

// A null text matches nothing, not even another null.
bool SameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// PointerList's sort takes plain pointers; the list's compare is handed through here.
ListBox::Compare g_compare = nullptr;
int CompareEntries(void* a, void* b) { return g_compare(static_cast<ListItem*>(a), static_cast<ListItem*>(b)); }

}  // namespace

ListItem::~ListItem() {
    // An item deleted from outside takes itself out of the list. The list clears list_ before its
    // own deletes, so this does not call back then.
    if (list_) list_->Forget(this);
}

void ListItem::SetText(const char* text) {
    ClientTextLabel::SetText(text);
    // The limit applies only once the item belongs to a list with a frame. For a frame 180 wide, a
    // line of 200 gives 202 and is cut to 150.
    std::int32_t width = GetLineWidth() + 2;
    if (list_) {
        if (View* frame = list_->GetFrame()) width = std::min(width, frame->GetWidth() - kTextMargin);
    }
    SetWidth(width);
}

void ListItem::Select() {
    selected_ = 1;
    SetBackColor(kSelectedBack);
    // A row of a hidden list waits for the list to be shown.
    if (!list_ || list_->IsVisible()) Show();
}

void ListItem::Deselect() {
    selected_ = 0;
    SetBackColor(kNormalBack);
}

std::int32_t ListItem::HandleEvent(InputEvent& event) {
    if (event.Claimed()) return 0;
    const bool inside = ContainsPoint(event.X(), event.Y()) != 0;
    // A pressed row goes on listening outside its rectangle, so that it sees the button released
    // there and can clear pressed_.
    if (!inside && !pressed_) return 0;
    if (event.IsPress() && inside) {
        if (event.Flags() & InputEvent::kRightButton) {
            event.SetClaimed(true);
        } else if ((event.Flags() & InputEvent::kLeftButton) && !pressed_) {
            pressed_ = 1;
            event.SetClaimed(true);
            // Selection happens on the press.
            if (!selected_ && list_) list_->Select(index_);
        }
    } else if (event.IsRelease() && pressed_ && (event.Flags() & InputEvent::kLeftButton)) {
        pressed_ = 0;
        event.SetClaimed(true);
    }
    return event.Claimed() ? 1 : 0;
}

ListBox::ListBox() = default;

ListBox::~ListBox() {
    if (items_) {
        while (items_->GetCount() > 0) {
            auto* item = static_cast<ListItem*>(items_->Get(items_->GetCount() - 1));
            // Taken out and detached before the delete, so the item's destructor does not call
            // Forget on a list that is being torn down.
            items_->Remove(item);
            if (!item) continue;
            item->SetList(nullptr);
            delete item;
        }
        delete items_;
        items_ = nullptr;
    }
    // A part already deleted by the panel has left a null here, and deleting null does nothing.
    for (ScreenObject** slot : {&scrollBar_, &frame_}) {
        ScreenObject* part = *slot;
        *slot = nullptr;
        delete part;
    }
}

View* ListBox::GetFrame() const { return static_cast<View*>(frame_); }

ListScrollBar* ListBox::GetScrollBar() const { return static_cast<ListScrollBar*>(scrollBar_); }

void ListBox::Init() {
    ScreenObject::Init();
    if (!frame_) {
        auto* frame = new View;
        frame_ = frame;
        if (frame) frame->SetOwnerSlot(&frame_);
    }
    if (View* frame = GetFrame()) {
        frame->SetPanel(panel_);
        frame->SetPriority(kFramePriority);
        frame->Init();
    }
    if (!scrollBar_) {
        auto* bar = new ListScrollBar(this);
        scrollBar_ = bar;
        if (bar) bar->SetOwnerSlot(&scrollBar_);
    }
    if (ListScrollBar* bar = GetScrollBar()) {
        bar->SetPanel(panel_);
        bar->Init();
        bar->SetPriority(kFramePriority + 1);
    }
    // Existing items survive a repeated Init; only the scroll position returns to the start.
    if (!items_) items_ = new PointerList;
    top_ = 0;
}

void ListBox::SetPicture(std::int32_t id) {
    if (!IsInitialised()) Init();
    View* frame = GetFrame();
    if (!frame) return;
    frame->SetView(id);
    const std::int32_t height = frame->GetHeight();
    rows_ = height / kRowHeight;
    // Rows start 5 pixels below the frame's top, so a small remainder leaves too little room for
    // the last one. A height of 100 gives 6 rows with 10 left over; 95 leaves 5 and gives 5 rows.
    if (height % kRowHeight <= 7) --rows_;
    if (rows_ < 0) rows_ = 0;
    if (ListScrollBar* bar = GetScrollBar()) {
        bar->MoveTo(frame->GetLeft() + frame->GetWidth() - 18, frame->GetTop() + 2);
        bar->SetSize(16, height - 6);
    }
}

void ListBox::MoveTo(std::int32_t x, std::int32_t y) {
    if (!IsInitialised()) Init();
    View* frame = GetFrame();
    if (!frame) return;
    frame->MoveTo(x, y);
    if (ListScrollBar* bar = GetScrollBar()) bar->MoveTo(frame->GetLeft() + frame->GetWidth() - 18, frame->GetTop() + 2);
}

std::int32_t ListBox::GetCount() const { return items_ ? items_->GetCount() : 0; }

ListItem* ListBox::GetItemAt(std::int32_t index) const {
    return items_ ? static_cast<ListItem*>(items_->Get(index)) : nullptr;
}

const char* ListBox::GetTextAt(std::int32_t index) const {
    const ListItem* item = GetItemAt(index);
    return item ? item->GetText() : "";
}

std::int32_t ListBox::FindIndex(const char* text) const {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
        const ListItem* item = GetItemAt(i);
        if (item && SameText(item->GetText(), text)) return i;
    }
    return -1;
}

ListItem* ListBox::FindItem(const char* text) const { return GetItemAt(FindIndex(text)); }

bool ListBox::ContainsText(const char* text) const { return FindIndex(text) >= 0; }

// On -1 the item was not taken and still belongs to the caller. A new item is not positioned here;
// that happens at the next SetTop.
std::int32_t ListBox::AddItem(ListItem* item) {
    if (!items_) Init();
    if (!item || !items_) return -1;
    const std::int32_t index = GetCount();
    if (!items_->Append(item)) return -1;
    item->SetIndex(index);
    item->SetList(this);
    item->SetPanel(panel_);
    item->SetFont(itemFont_);
    // With 5 rows the sixth item has index 5 and is the first to overflow, which enables the
    // scroll bar. Further items only raise the count.
    if (index >= rows_) {
        ++overflow_;
        if (overflow_ == 1) {
            if (ListScrollBar* bar = GetScrollBar()) bar->Enable();
        }
    }
    return index;
}

void ListBox::Renumber() {
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (ListItem* item = GetItemAt(i)) item->SetIndex(i);
}

void ListBox::RemoveItem(const char* text) {
    const std::int32_t removed = FindIndex(text);
    if (removed < 0) return;
    ListItem* item = GetItemAt(removed);
    item->Hide();
    items_->Remove(item);
    item->SetList(nullptr);
    delete item;
    // Must precede Select, because the selected index is read from the number stored in the item.
    Renumber();
    const std::int32_t count = GetCount();
    // The count is the one after removal. With 5 rows and 7 items the overflow is 2; going to 6
    // leaves 1, going to 5 leaves 0 and disables the bar, and going to 4 changes nothing.
    if (count >= rows_ && overflow_ > 0) {
        if (--overflow_ == 0) {
            if (ListScrollBar* bar = GetScrollBar()) bar->Disable();
        }
    }
    // Removing index 2 of 5 selects the row that moved up to 2; removing index 4 selects 3. This
    // happens whichever row was selected before, and OnSelect is called for it.
    if (count > 0) Select(removed < count ? removed : count - 1);
    // Select does not lay the rows out when the selection is already in view, so the gap is closed
    // here.
    SetTop(top_);
}

void ListBox::Forget(ListItem* item) {
    if (!items_ || items_->Remove(item) < 0) return;
    Renumber();
    if (GetCount() >= rows_ && overflow_ > 0) --overflow_;
}

std::int32_t ListBox::GetSelectedIndex() const {
    const ListItem* item = GetSelectedItem();
    return item ? item->GetIndex() : -1;
}

ListItem* ListBox::GetSelectedItem() const {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
        ListItem* item = GetItemAt(i);
        if (item && item->IsSelected()) return item;
    }
    return nullptr;
}

bool ListBox::IsSelectionVisible() const {
    const std::int32_t selected = GetSelectedIndex();
    // Judged by the window of rows, not by whether the item is shown, so it also holds for a
    // hidden list.
    return selected >= 0 && selected >= top_ && selected < top_ + rows_;
}

void ListBox::DeselectAll() {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
        ListItem* item = GetItemAt(i);
        if (item && item->IsSelected()) item->Deselect();
    }
}

std::int32_t ListBox::Select(std::int32_t index) {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
        ListItem* item = GetItemAt(i);
        if (!item) continue;
        if (i == index) {
            if (!item->IsSelected()) item->Select();
        } else if (item->IsSelected()) {
            item->Deselect();
        }
    }
    if (!IsSelectionVisible()) {
        // Compared with the first row rather than the first item shown: the item selected
        // above has just been shown, wherever it lies.
        if (index < top_) SetTop(index);
        else SetTop(index - rows_ + 1);
    }
    // Called last, so an override sees the new selection and scroll position.
    OnSelect(index);
    return 1;
}

void ListBox::OnSelect(std::int32_t) {}

std::int32_t ListBox::GetFirstShownIndex() const {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
        const ListItem* item = GetItemAt(i);
        if (item && item->IsVisible()) return i;
    }
    return 0;
}

void ListBox::SetTop(std::int32_t index) {
    const std::int32_t count = GetCount();
    if (count > 0) {
        // With 8 items and 5 rows, 6 becomes 3, so the window stays full. With 3 items the result
        // is -2, which the next line raises to 0.
        if (index > count - rows_) index = count - rows_;
        top_ = index < 0 ? 0 : index;
    }
    View* frame = GetFrame();
    const std::int32_t left = frame ? frame->GetLeft() : 0;
    const std::int32_t top = frame ? frame->GetTop() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        ListItem* item = GetItemAt(i);
        if (!item) continue;
        if (i >= top_ && i < top_ + rows_) {
            item->MoveTo(left + kItemLeft, top + (i - top_) * kRowHeight + kItemTop);
            item->Show();
        } else if (item->IsVisible()) {
            item->Hide();
        }
    }
    // The bar gets the limited value, not the index asked for.
    if (ListScrollBar* bar = GetScrollBar()) bar->SetThumbPosition(top_);
}

void ListBox::ScrollBy(std::int32_t towardsStart, std::int32_t rows) { SetTop(towardsStart ? top_ - rows : top_ + rows); }

std::int32_t ListBox::HandleEvent(InputEvent& event) {
    if (!IsVisible() || event.Claimed() || !event.IsKey() || !(event.Flags() & InputEvent::kNavigationKey)) return 0;
    const std::int32_t selected = GetSelectedIndex();
    const std::int32_t count = GetCount();
    if (event.Key() == kKeyUp) {
        // Covers both the first row and no selection, which is -1. Down has no such stop: from -1
        // it selects row 0.
        if (selected <= 0) return 0;
        const std::int32_t next = selected - 1;
        const ListItem* item = GetItemAt(next);
        // Scrolls before selecting, because Select shows the item and its visibility would then
        // say nothing about the window. A selection in view moves the window by one row. One
        // scrolled out below it, say 9 with 5 rows, gives top 4, so that row 8 comes last.
        if (item && !item->IsVisible() && count > rows_) {
            if (IsSelectionVisible()) ScrollBy(1, 1);
            else if (selected < top_) SetTop(next);
            else SetTop(selected - rows_);
        }
        Select(next);
    } else if (event.Key() == kKeyDown) {
        if (selected >= count - 1) return 0;
        const std::int32_t next = selected + 1;
        const ListItem* item = GetItemAt(next);
        if (item && !item->IsVisible() && count > rows_) {
            if (IsSelectionVisible()) ScrollBy(0, 1);
            else if (selected < top_) SetTop(next);
            else SetTop(selected - rows_ + 2);
        }
        Select(next);
    }
    return 0;
}

void ListBox::Show() {
    ScreenObject::Show();
    if (frame_) frame_->Show();
    if (scrollBar_) scrollBar_->Show();
    // Rows are shown through SetTop so that only those in the window appear. A selection out of
    // view is scrolled to; without one the index is -1 and the list starts at 0.
    SetTop(IsSelectionVisible() ? top_ : GetSelectedIndex());
}

void ListBox::Hide() {
    ScreenObject::Hide();
    if (frame_) frame_->Hide();
    if (scrollBar_) scrollBar_->Hide();
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (ListItem* item = GetItemAt(i)) item->Hide();
}

void ListBox::Sort(Compare compare) {
    if (!items_ || !compare) return;
    // The compare is shared by all lists, so a compare function must not start another Sort.
    g_compare = compare;
    items_->Sort(CompareEntries);
    g_compare = nullptr;
    // The selection lives in the item and moves with it, so only the numbers need renewing. The
    // list shows its start afterwards, even if the selected row lies further down.
    Renumber();
    SetTop(0);
}
