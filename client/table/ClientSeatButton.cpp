#include "client/table/ClientSeatButton.h"

#include "engine/core/InputEvent.h"

namespace client {

SeatButton::SeatButton(SeatedCharacter* character, Panel* panel, std::int32_t x, std::int32_t y, bool large,
                       bool enabled)
    : character_(character) {
    for (std::int32_t& cel : lookCels_) cel = kLookCel;
    SetPanel(panel);
    MoveTo(x, y);
    SetSize(large ? kLargeWidth : kSmallWidth, large ? kLargeHeight : kSmallHeight);
    SetPriority(1);
    Init();
    ApplyLook();
    enabled_ = enabled;
}

std::int32_t SeatButton::HandleEvent(InputEvent& event) { return ClientPushButton::HandleEvent(event); }

void SeatButton::Click(std::int32_t) {}

void SeatButton::SecondClick(std::int32_t) {}

}  // namespace client
