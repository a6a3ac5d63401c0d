/*
 * Holds the rectangle, priority and hidden flag of a drawn object and keeps it in one of two kinds
 * of list. An object starts in a single static pending list; Init moves it to its panel's list,
 * where SetPriority keeps it sorted. The destructor leaves whichever list holds it. MarkDirty does
 * nothing without a panel and window.
 */
#include "engine/objects/ScreenObject.h"

#include "engine/app/Application.h"
#include "engine/core/InputEvent.h"
#include "engine/core/ObjectList.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "engine/graphics/Picture.h"
#include "engine/objects/ObjectRules.h"
#include "engine/panel/Panel.h"
#include "engine/window/MainWindow.h"

ObjectList& ScreenObject::PendingList() {
    static ObjectList pending;
    return pending;
}

// Each object is taken out before it is deleted, and index 0 is read afresh every time, because a
// destructor may remove other pending objects as well.
void ScreenObject::DeletePending() {
    ObjectList& pending = PendingList();
    while (pending.Count() > 0) {
        CountedObject* object = pending.At(0);
        pending.Remove(object);
        delete object;
    }
}

ScreenObject::ScreenObject() { PendingList().PushFront(this); }

ScreenObject::~ScreenObject() {
    // The slot is cleared only while it still points here, so an owner that has already stored
    // another object keeps that pointer.
    if (ownerSlot_ && *ownerSlot_ == this) *ownerSlot_ = nullptr;
    if (list_) list_->Remove(this);
    else PendingList().Remove(this);
    list_ = nullptr;
}

void ScreenObject::Init() {
    if (!panel_ && g_gameManager && g_gameManager->GetRoom()) panel_ = g_gameManager->GetRoom()->GetRoomPanel();
    if (panel_) {
        panel_->AddScreenObject(this);
        if (ClientObjectRules()) {
            // An unchanged priority is not sorted in there, so the object passes another one first.
            const std::int32_t own = priority_;
            // With priority 5 the calls are 0 then 5; with 0 they are 1 then 0.
            SetPriority(own == 0 ? 1 : 0);
            SetPriority(own);
        } else {
            SetPriority(priority_);
        }
        // Without a panel the object stays pending, and DeletePending can still reach it.
        PendingList().Remove(this);
    }
    initialised_ = true;
}

std::int32_t ScreenObject::HandleEvent(InputEvent&) { return 0; }

void ScreenObject::SetPriority(std::int32_t priority) {
    if (ClientObjectRules() && priority == priority_) return;
    priority_ = priority;
    if (!list_) return;
    SortIntoList();
    if (panel_ && initialised_ && !hidden_) MarkDirty(Rect());
}

// The object lands in front of others with the same priority: sorting a 3 into 5, 3, 1 stops at
// the old 3 and gives 5, new 3, old 3, 1. It is removed first because AddScreenObject pushes it to
// the front unsorted, where it would end the scan at once.
void ScreenObject::SortIntoList() {
    list_->Remove(this);
    CountedObject* after = nullptr;
    for (std::int32_t i = 0; i < list_->Count(); ++i) {
        auto* other = static_cast<ScreenObject*>(list_->At(i));
        if (!other || other->priority_ <= priority_) break;
        after = other;
    }
    if (after) list_->InsertAfter(after, this);
    else list_->PushFront(this);
}

void ScreenObject::Hide() { hidden_ = true; }

void ScreenObject::Show() { hidden_ = false; }

void ScreenObject::Draw(const RECT&) {}

void ScreenObject::MoveTo(std::int32_t x, std::int32_t y) {
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    left_ = x;
    top_ = y;
    right_ = x + width;
    bottom_ = y + height;
}

void ScreenObject::SetSize(std::int32_t width, std::int32_t height) {
    right_ = left_ + width;
    bottom_ = top_ + height;
}

void ScreenObject::Update() {}

std::int32_t ScreenObject::ContainsPoint(std::int32_t x, std::int32_t y) const {
    if (hidden_) return 0;
    return (x >= left_ && x <= right_ && y >= top_ && y <= bottom_) ? 1 : 0;
}

void ScreenObject::MoveOffscreen() {
    // The test makes a repeated call harmless: 100 becomes 10100, which a second call leaves
    // alone.
    if (left_ > 9999) return;
    MoveTo(left_ + 10000, top_);
}

void ScreenObject::MoveOnscreen() {
    if (left_ < 10000) return;
    MoveTo(left_ - 10000, top_);
}

void ScreenObject::CenterInPanel() {
    MainWindow* window = panel_ ? panel_->GetWindow() : nullptr;
    Picture* buffer = window ? window->BackBuffer() : nullptr;
    if (!buffer) return;
    MoveTo(buffer->GetWidth() / 2 - GetWidth() / 2, buffer->GetHeight() / 2 - GetHeight() / 2);
}

std::int32_t ScreenObject::ContainsEvent(const InputEvent& event) const { return ContainsPoint(event.X(), event.Y()); }

void ScreenObject::MarkDirty(const RECT& rect) const {
    if (panel_ && panel_->GetWindow()) panel_->GetWindow()->Invalidate(rect);
}
