// The client's single-selection list: text rows 15 pixels apart over a frame picture, with a
// scroll bar along the frame's right edge that is enabled while there are more items than rows.
// Rows are selected with the mouse (on the press) and with the Up and Down keys; texts are
// searched exactly, byte for byte.
#pragma once

#include <cstdint>

#include "client/objects/ClientTextLabel.h"
#include "engine/objects/ScreenObject.h"

class ListBox;
class ListScrollBar;
class PointerList;
class View;

class ListItem : public ClientTextLabel {
public:
    static constexpr std::uint8_t kSelectedBack = 9;
    static constexpr std::uint8_t kNormalBack = 255;

    ListItem() = default;
    // Leaves its list.
    ~ListItem() override;

    // A left press selects (unless already selected); a right press is swallowed.
    std::int32_t HandleEvent(InputEvent& event) override;

    // The text; the width becomes the text's line width + 2, at most the list frame's width - 30.
    // Callers set the height 15 and priority 4.
    void SetText(const char* text);
    void Select();
    void Deselect();
    bool IsSelected() const { return selected_ != 0; }
    bool IsPressed() const { return pressed_ != 0; }
    std::int32_t GetIndex() const { return index_; }
    void SetIndex(std::int32_t index) { index_ = index; }
    void SetList(ListBox* list) { list_ = list; }
    ListBox* GetList() const { return list_; }

private:
    ListBox* list_ = nullptr;
    std::int32_t pressed_ = 0;
    std::int32_t selected_ = 0;
    std::int32_t index_ = 0;
};

class ListBox : public ScreenObject {
public:
    static constexpr std::int32_t kRowHeight = 15;
    static constexpr std::int32_t kItemFont = 5;
    static constexpr std::int32_t kFramePriority = 3;

    ListBox();
    // Deletes every item, then the frame and the scroll bar (those its panel has not deleted).
    ~ListBox() override;

    // The frame view (priority 3) and the scroll bar (priority 4) on the list's panel; top 0.
    void Init() override;
    // Up and Down move the selection; the key is never claimed.
    std::int32_t HandleEvent(InputEvent& event) override;
    // The frame, the scroll bar, then the rows around the selection.
    void Show() override;
    // The frame, the scroll bar and every item.
    void Hide() override;
    // The owner's notification after every Select, with the index asked for.
    virtual void OnSelect(std::int32_t index);

    // The frame's picture; gives the rows (frame height / 15, one fewer when the remainder is 7
    // or less) and places and sizes the scroll bar.
    void SetPicture(std::int32_t id);
    // Moves the frame and the scroll bar; the rows follow at the next SetTop. Not virtual: the
    // list's own rectangle stays empty.
    void MoveTo(std::int32_t x, std::int32_t y);

    // Takes ownership; the item gets the list's panel and font. Returns the item's index.
    std::int32_t AddItem(ListItem* item);
    // The first item with exactly this text goes; the selection moves to its place.
    void RemoveItem(const char* text);
    // Selects the item of that index (none when no item has it), scrolls it into view, then
    // OnSelect (index). Returns 1.
    std::int32_t Select(std::int32_t index);
    void DeselectAll();
    std::int32_t GetSelectedIndex() const;
    ListItem* GetSelectedItem() const;
    bool IsSelectionVisible() const;

    // The first row shown, limited to count - rows and to 0.
    void SetTop(std::int32_t index);
    std::int32_t GetTop() const { return top_; }
    // towardsStart 1 scrolls up.
    void ScrollBy(std::int32_t towardsStart, std::int32_t rows);

    std::int32_t GetCount() const;
    std::int32_t GetRows() const { return rows_; }
    std::int32_t GetOverflow() const { return overflow_; }
    ListItem* GetItemAt(std::int32_t index) const;
    // "" when no item has the index.
    const char* GetTextAt(std::int32_t index) const;
    bool ContainsText(const char* text) const;
    std::int32_t FindIndex(const char* text) const;
    ListItem* FindItem(const char* text) const;
    View* GetFrame() const;
    ListScrollBar* GetScrollBar() const;
    // 0 when no item is shown.
    std::int32_t GetFirstShownIndex() const;
    // Stable: equal items keep their order. Renumbers and shows from the top.
    using Compare = std::int32_t (*)(const ListItem* a, const ListItem* b);
    void Sort(Compare compare);

    // Called by a deleted item.
    void Forget(ListItem* item);

protected:
    // Indices 0..n-1 again in list order.
    void Renumber();

private:
    // Kept as screen objects so that the panel deleting a part first clears the pointer.
    ScreenObject* frame_ = nullptr;
    ScreenObject* scrollBar_ = nullptr;
    PointerList* items_ = nullptr;
    std::int32_t itemFont_ = kItemFont;
    std::int32_t top_ = 0;
    std::int32_t rows_ = 0;
    std::int32_t overflow_ = 0;
};
