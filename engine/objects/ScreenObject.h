// Everything drawn in a panel: a rectangle of the 640 x 480 view with a priority and a hidden
// flag, kept in its panel's list from the highest priority to the lowest.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"
#include "platform/win32.h"

class InputEvent;
class ObjectList;
class Panel;

class ScreenObject : public EngineObject {
public:
    // Hidden, not initialised, and waiting in the pending list until Init.
    ScreenObject();
    // Leaves the panel's list when initialised, else the pending list.
    ~ScreenObject() override;

    // Joins the panel (the current room's panel when none was set) and sorts in by priority.
    virtual void Init();
    // Returns the claimed flag; the base claims nothing.
    virtual std::int32_t HandleEvent(InputEvent& event);
    // Re-sorts the object in its list; an initialised, visible object is redrawn.
    virtual void SetPriority(std::int32_t priority);
    virtual void Hide();
    virtual void Show();
    virtual void Draw(const RECT& clip);
    virtual void MoveTo(std::int32_t x, std::int32_t y);
    virtual void SetSize(std::int32_t width, std::int32_t height);
    // Runs once per pass for objects on their panel's update list.
    virtual void Update();

    // Edges count as inside; a hidden object contains nothing. Client views narrow it to their
    // opaque pixels.
    virtual std::int32_t ContainsPoint(std::int32_t x, std::int32_t y) const;
    // The client's panels park objects 10000 pixels to the right instead of hiding them.
    virtual void MoveOffscreen();
    virtual void MoveOnscreen();
    // Centred in the panel's back buffer.
    virtual void CenterInPanel();

    bool IsVisible() const { return !hidden_; }
    bool IsInitialised() const { return initialised_; }
    std::int32_t ContainsEvent(const InputEvent& event) const;

    std::int32_t GetPriority() const { return priority_; }
    std::int32_t GetLeft() const { return left_; }
    std::int32_t GetTop() const { return top_; }
    std::int32_t GetRight() const { return right_; }
    std::int32_t GetBottom() const { return bottom_; }
    std::int32_t GetWidth() const { return right_ - left_; }
    std::int32_t GetHeight() const { return bottom_ - top_; }
    void SetWidth(std::int32_t width) { right_ = left_ + width; }
    void SetHeight(std::int32_t height) { bottom_ = top_ + height; }
    RECT Rect() const { return RECT{left_, top_, right_, bottom_}; }

    Panel* GetPanel() const { return panel_; }
    void SetPanel(Panel* panel) { panel_ = panel; }
    // Recorded by Panel::AddScreenObject and cleared by Panel::RemoveScreenObject.
    ObjectList* GetList() const { return list_; }
    void SetList(ObjectList* list) { list_ = list; }

    // Marks a rectangle dirty in the panel's window.
    void MarkDirty(const RECT& rect) const;

    // A part owned by another object (a caption, a caret, a card's sprite) that its panel may
    // delete first: the owner's pointer to it is cleared then.
    void SetOwnerSlot(ScreenObject** slot) { ownerSlot_ = slot; }

    // Objects constructed but not yet initialised.
    static ObjectList& PendingList();
    // A room switch deletes what was never initialised.
    static void DeletePending();

protected:
    Panel* panel_ = nullptr;
    ObjectList* list_ = nullptr;
    std::int32_t left_ = 0;
    std::int32_t top_ = 0;
    std::int32_t right_ = 0;
    std::int32_t bottom_ = 0;
    std::int32_t priority_ = 0;
    bool hidden_ = true;
    bool initialised_ = false;

private:
    // Takes the object out of its list and puts it back after the last one of higher priority.
    void SortIntoList();

    ScreenObject** ownerSlot_ = nullptr;
};
