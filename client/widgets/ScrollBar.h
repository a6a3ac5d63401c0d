// The client's scroll bar: a framed bar with an arrow at each end and a thumb between them,
// vertical or horizontal. It knows nothing of what it scrolls: a subclass answers the number of
// steps and how many are visible, and takes the scroll requests and the value chosen with the thumb.
#pragma once

#include <cstdint>

#include "client/objects/ClientPushButton.h"
#include "client/objects/FilledBox.h"
#include "engine/objects/Sprite.h"

class ScrollBar;

// One step towards its end of the bar per click (on the release); no auto-repeat.
class ScrollArrow : public ClientPushButton {
public:
    static constexpr std::int32_t kTowardsStart = 1;
    static constexpr std::int32_t kTowardsEnd = 0;

    ScrollArrow(ScrollBar* owner, std::int32_t direction);
    ~ScrollArrow() override = default;

    void Click(std::int32_t unused) override;
    std::int32_t GetDirection() const { return direction_; }

private:
    ScrollBar* owner_;
    std::int32_t direction_;
};

// Dragged along its track with the left button; the bar hears of it only on the release.
class ScrollThumb : public Sprite {
public:
    explicit ScrollThumb(ScrollBar* owner);
    ~ScrollThumb() override = default;

    std::int32_t HandleEvent(InputEvent& event) override;

    bool IsDragging() const { return dragging_ != 0; }
    // Positions along the bar: x on a horizontal bar, y on a vertical one.
    void SetTrack(std::int32_t min, std::int32_t max);
    std::int32_t GetTrackMin() const { return trackMin_; }
    std::int32_t GetTrackMax() const { return trackMax_; }

private:
    ScrollBar* owner_;
    std::int32_t dragging_ = 0;
    std::int32_t grabX_ = 0;
    std::int32_t grabY_ = 0;
    std::int32_t trackMin_ = 0;
    std::int32_t trackMax_ = 0;
};

class ScrollBar : public FilledBox {
public:
    static constexpr std::uint8_t kBorderColor = 245;
    static constexpr std::uint8_t kEnabledFill = 241;
    static constexpr std::uint8_t kDisabledFill = 238;
    // Pictures of the parts by orientation.
    static constexpr std::int32_t kVerticalFirstArrow = 25022;
    static constexpr std::int32_t kVerticalSecondArrow = 25019;
    static constexpr std::int32_t kVerticalThumb = 25021;
    static constexpr std::int32_t kHorizontalFirstArrow = 25098;
    static constexpr std::int32_t kHorizontalSecondArrow = 25099;
    static constexpr std::int32_t kHorizontalThumb = 25100;

    // Makes the arrows (the first towards the start) and the thumb.
    explicit ScrollBar(bool horizontal);
    // Deletes the parts its panel has not deleted already.
    ~ScrollBar() override;

    // Border colour, the parts on the bar's panel with their pictures, then disabled. MoveTo or
    // SetSize must follow: they lay the parts out.
    void Init() override;
    // A press on the bar beside the thumb pages towards the pointer.
    std::int32_t HandleEvent(InputEvent& event) override;
    // The bar at p, the arrows and the thumb at p + 1.
    void SetPriority(std::int32_t priority) override;
    // The thumb is shown only while enabled.
    void Show() override;
    void Hide() override;
    // Each lays the parts out again; the thumb returns to the start of its track.
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void SetSize(std::int32_t width, std::int32_t height) override;

    // Answered by the owner's subclass (the base: 0, 0, nothing, nothing).
    virtual std::int32_t GetCount() const;
    virtual std::int32_t GetVisibleCount() const;
    // towardsStart is 1 for the top or left, 0 for the other end.
    virtual void Scroll(std::int32_t towardsStart, std::int32_t steps);
    // The value chosen with the thumb, 0..GetRange().
    virtual void SetValue(std::int32_t value);

    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_ != 0; }
    bool IsHorizontal() const { return horizontal_ != 0; }
    // GetCount - GetVisibleCount, never below 0.
    std::int32_t GetRange() const;
    // 0 at the track's start, a value at or beyond the range at its end.
    void SetThumbPosition(std::int32_t value);
    // The thumb's place turned into a value for SetValue.
    void ThumbReleased();
    std::int32_t GetTrackLength() const { return trackLength_; }

    ScrollArrow* GetFirstArrow() const { return static_cast<ScrollArrow*>(firstArrow_); }
    ScrollArrow* GetSecondArrow() const { return static_cast<ScrollArrow*>(secondArrow_); }
    ScrollThumb* GetThumb() const { return static_cast<ScrollThumb*>(thumb_); }

private:
    void LayOut();

    // Kept as screen objects so that the panel deleting a part first clears the pointer.
    ScreenObject* firstArrow_ = nullptr;
    ScreenObject* secondArrow_ = nullptr;
    ScreenObject* thumb_ = nullptr;
    std::int32_t horizontal_;
    std::int32_t enabled_ = 0;
    std::int32_t trackLength_ = 0;
};
