/*
 * Turns clicks and drags into scroll requests, and a value into a place for the thumb. Arrows and
 * presses on the bar call Scroll, while a dragged thumb calls ThumbReleased, which works out a
 * value and hands it to SetValue; a subclass carries these out. LayOut sets the track from the
 * bar's position and the sizes of its parts, and both conversions between pixels and values rest
 * on that track. A subclass therefore needs Init, then MoveTo or SetSize, before it places the
 * thumb.
 */
#include "client/widgets/ScrollBar.h"

#include <algorithm>

#include "engine/core/InputEvent.h"

ScrollArrow::ScrollArrow(ScrollBar* owner, std::int32_t direction) : owner_(owner), direction_(direction) {}

void ScrollArrow::Click(std::int32_t) {
    if (owner_) owner_->Scroll(direction_, 1);
}

ScrollThumb::ScrollThumb(ScrollBar* owner) : owner_(owner) {}

void ScrollThumb::SetTrack(std::int32_t min, std::int32_t max) {
    trackMin_ = min;
    trackMax_ = max;
}

std::int32_t ScrollThumb::HandleEvent(InputEvent& event) {
    if (event.Claimed()) return 0;
    // A drag in progress skips the hit test, so the thumb keeps following a pointer that has left
    // it. A disabled bar hides its thumb, so the visibility test also keeps a new drag from
    // starting there.
    if (!dragging_ && (!IsVisible() || !ContainsPoint(event.X(), event.Y()))) return 0;
    const bool horizontal = owner_ && owner_->IsHorizontal();
    if (event.IsPress()) {
        if (event.Flags() & InputEvent::kRightButton) {
            event.SetClaimed(true);
        } else if ((event.Flags() & InputEvent::kLeftButton) && !dragging_) {
            dragging_ = 1;
            // The distance from the thumb's corner to the pointer is kept so the thumb does not
            // jump when grabbed. Pressed at x 130 with its left edge at 120, it keeps 10; a move
            // to x 150 then wants the edge at 140.
            grabX_ = event.X() - left_;
            grabY_ = event.Y() - top_;
            event.SetClaimed(true);
        }
    } else if (event.IsMove() && dragging_) {
        const std::int32_t wanted = horizontal ? event.X() - grabX_ : event.Y() - grabY_;
        // Only the coordinate along the bar changes, held within the track; the other one stays as
        // it was.
        const std::int32_t pos = std::max(trackMin_, std::min(wanted, trackMax_));
        if (horizontal) MoveTo(pos, top_);
        else MoveTo(left_, pos);
        event.SetClaimed(true);
    } else if (event.IsRelease() && dragging_ && (event.Flags() & InputEvent::kLeftButton)) {
        // The bar is told while dragging_ is still set, so IsDragging answers true throughout the
        // SetValue call that follows from here.
        if (owner_) owner_->ThumbReleased();
        dragging_ = 0;
        event.SetClaimed(true);
    }
    return event.Claimed() ? 1 : 0;
}

ScrollBar::ScrollBar(bool horizontal) : horizontal_(horizontal ? 1 : 0) {
    auto* first = new ScrollArrow(this, ScrollArrow::kTowardsStart);
    auto* second = new ScrollArrow(this, ScrollArrow::kTowardsEnd);
    auto* thumb = new ScrollThumb(this);
    firstArrow_ = first;
    secondArrow_ = second;
    thumb_ = thumb;
    // Each part learns the address of the pointer that holds it, which lets that pointer be
    // cleared when the part is deleted elsewhere.
    for (ScreenObject** slot : {&firstArrow_, &secondArrow_, &thumb_})
        if (*slot) (*slot)->SetOwnerSlot(slot);
}

ScrollBar::~ScrollBar() {
    for (ScreenObject** slot : {&thumb_, &secondArrow_, &firstArrow_}) {
        // The pointer is emptied before the delete, so nothing reached from the part's destructor
        // finds a half-destroyed part through the bar.
        ScreenObject* part = *slot;
        *slot = nullptr;
        delete part;
    }
}

void ScrollBar::Init() {
    SetFrameColor(kBorderColor);
    FilledBox::Init();
    const std::int32_t arrows[2] = {horizontal_ ? kHorizontalFirstArrow : kVerticalFirstArrow,
                                    horizontal_ ? kHorizontalSecondArrow : kVerticalSecondArrow};
    ScrollArrow* parts[2] = {GetFirstArrow(), GetSecondArrow()};
    for (int i = 0; i < 2; ++i) {
        if (!parts[i]) continue;
        parts[i]->SetPanel(panel_);
        parts[i]->SetView(arrows[i]);
        parts[i]->SetCel(0);
        parts[i]->LayoutLabel(0, 0);
    }
    if (ScrollThumb* thumb = GetThumb()) {
        thumb->SetPanel(panel_);
        thumb->SetView(horizontal_ ? kHorizontalThumb : kVerticalThumb);
        thumb->SetCel(0);
        thumb->Init();
    }
    Disable();
}

void ScrollBar::LayOut() {
    ScrollArrow* first = GetFirstArrow();
    ScrollArrow* second = GetSecondArrow();
    ScrollThumb* thumb = GetThumb();
    const std::int32_t x = left_;
    const std::int32_t y = top_;
    const std::int32_t firstWidth = first ? first->GetWidth() : 0;
    const std::int32_t firstHeight = first ? first->GetHeight() : 0;
    if (first) first->MoveTo(x, y);
    std::int32_t min = 0;
    std::int32_t max = 0;
    if (horizontal_) {
        if (second) second->MoveTo(x + GetWidth() - second->GetWidth() + 1, y);
        if (thumb) {
            thumb->MoveTo(x + firstWidth, y);
            min = thumb->GetLeft();
            // The track holds positions of the thumb's leading edge, so the thumb's own size comes
            // off the far end. On a vertical bar with the thumb starting at 116, the second arrow
            // at 284 and a thumb 16 high, the track runs from 116 to 268 and trackLength_ is 152.
            max = (second ? second->GetLeft() : GetRight()) - thumb->GetWidth();
        }
    } else {
        if (second) second->MoveTo(x, y + GetHeight() - second->GetHeight() + 1);
        if (thumb) {
            thumb->MoveTo(x, y + firstHeight);
            min = thumb->GetTop();
            max = (second ? second->GetTop() : GetBottom()) - thumb->GetHeight();
        }
    }
    // A bar too short for its thumb has no track to drag along.
    if (max < min) max = min;
    if (thumb) thumb->SetTrack(min, max);
    trackLength_ = max - min;
}

void ScrollBar::MoveTo(std::int32_t x, std::int32_t y) {
    FilledBox::MoveTo(x, y);
    // Laying out sends the thumb back to the start, so a caller with a value other than 0 has to
    // call SetThumbPosition again afterwards.
    LayOut();
}

void ScrollBar::SetSize(std::int32_t width, std::int32_t height) {
    FilledBox::SetSize(width, height);
    LayOut();
}

std::int32_t ScrollBar::HandleEvent(InputEvent& event) {
    if (!enabled_ || event.Claimed() || !ContainsPoint(event.X(), event.Y())) return 0;
    if (event.IsPress()) {
        if (event.Flags() & InputEvent::kRightButton) {
            event.SetClaimed(true);
        } else if (event.Flags() & InputEvent::kLeftButton) {
            event.SetClaimed(true);
            ScrollThumb* thumb = GetThumb();
            const std::int32_t at = horizontal_ ? event.X() : event.Y();
            // Without a thumb the edge equals the pointer's place, and the press counts as one
            // towards the end.
            const std::int32_t edge = thumb ? (horizontal_ ? thumb->GetLeft() : thumb->GetTop()) : at;
            const std::int32_t visible = GetVisibleCount();
            // A page is one step less than what is visible, so one item stays in view: 8 visible
            // rows scroll by 7. With 0 or 1 visible it is still one step.
            Scroll(at < edge ? 1 : 0, visible < 2 ? 1 : visible - 1);
        }
    } else if (event.IsRelease() && (event.Flags() & InputEvent::kLeftButton)) {
        event.SetClaimed(true);
    }
    return event.Claimed() ? 1 : 0;
}

void ScrollBar::SetPriority(std::int32_t priority) {
    FilledBox::SetPriority(priority);
    for (ScreenObject* part : {firstArrow_, secondArrow_, thumb_})
        if (part) part->SetPriority(priority + 1);
}

void ScrollBar::Show() {
    FilledBox::Show();
    if (firstArrow_) firstArrow_->Show();
    if (secondArrow_) secondArrow_->Show();
    if (thumb_) {
        if (enabled_) thumb_->Show();
        else thumb_->Hide();
    }
}

void ScrollBar::Hide() {
    FilledBox::Hide();
    for (ScreenObject* part : {firstArrow_, secondArrow_, thumb_})
        if (part) part->Hide();
}

std::int32_t ScrollBar::GetCount() const { return 0; }

std::int32_t ScrollBar::GetVisibleCount() const { return 0; }

void ScrollBar::Scroll(std::int32_t, std::int32_t) {}

void ScrollBar::SetValue(std::int32_t) {}

void ScrollBar::Enable() {
    enabled_ = 1;
    SetFillColor(kEnabledFill);
    // A hidden bar keeps its thumb hidden until it is shown.
    if (thumb_ && IsVisible()) thumb_->Show();
    if (ScrollArrow* arrow = GetFirstArrow()) arrow->Enable();
    if (ScrollArrow* arrow = GetSecondArrow()) arrow->Enable();
}

void ScrollBar::Disable() {
    enabled_ = 0;
    SetFillColor(kDisabledFill);
    if (thumb_) thumb_->Hide();
    if (ScrollArrow* arrow = GetFirstArrow()) arrow->Disable();
    if (ScrollArrow* arrow = GetSecondArrow()) arrow->Disable();
}

std::int32_t ScrollBar::GetRange() const { return std::max(0, GetCount() - GetVisibleCount()); }

void ScrollBar::SetThumbPosition(std::int32_t value) {
    ScrollThumb* thumb = GetThumb();
    if (!thumb) return;
    const std::int32_t range = GetRange();
    const std::int32_t min = thumb->GetTrackMin();
    std::int32_t pos = min;
    // A value other than 0 at or past the range goes to the end, even when the range is 0.
    // Otherwise the place is proportional: value 5 of range 20 on a track of 152 gives 38 pixels.
    // The product is taken in 64 bits so a long list cannot overflow it.
    if (value != 0 && value >= range) pos = min + trackLength_;
    else if (range != 0 && value > 0) pos = min + static_cast<std::int32_t>(static_cast<std::int64_t>(value) * trackLength_ / range);
    if (horizontal_) thumb->MoveTo(pos, thumb->GetTop());
    else thumb->MoveTo(thumb->GetLeft(), pos);
}

void ScrollBar::ThumbReleased() {
    ScrollThumb* thumb = GetThumb();
    if (!thumb) return;
    const std::int32_t pos = (horizontal_ ? thumb->GetLeft() : thumb->GetTop()) - thumb->GetTrackMin();
    const std::int32_t range = GetRange();
    std::int32_t value = 0;
    if (range != 0 && trackLength_ > 0) {
        // Whole pixels per step: a track of 152 with range 20 gives 7, so a thumb at 38 means
        // value 5. At the far end 152 / 7 is 21, which the clamp below brings back to 20. With
        // range 300 the division gives 0, and the rounded share is used instead: a thumb at 76
        // means 150.
        const std::int32_t perStep = trackLength_ / range;
        // More steps than pixels: the nearest step for the thumb's share of the track.
        value = perStep > 0 ? pos / perStep
                            : static_cast<std::int32_t>((static_cast<std::int64_t>(pos) * range + trackLength_ / 2) / trackLength_);
        value = std::max(0, std::min(value, range));
    }
    SetValue(value);
}
