// The client's seat button: an unpictured button over a seated character that always shows the
// same look. A press cuts the character's speech; a left click opens the options for the seat
// (or, on a network player's seat, the own controls or a refusal); a right click goes to the
// current room.
#pragma once

#include <cstdint>

#include "client/objects/ClientPushButton.h"

class Panel;

namespace client {

class SeatedCharacter;

class SeatButton : public ClientPushButton {
public:
    static constexpr std::int32_t kLargeWidth = 233;
    static constexpr std::int32_t kLargeHeight = 196;
    static constexpr std::int32_t kSmallWidth = 100;
    static constexpr std::int32_t kSmallHeight = 84;
    static constexpr std::int32_t kLookCel = 2;
    static constexpr std::int32_t kOwnSeatCommand = 40018;

    // In the panel at (x, y), 233 x 196 when large else 100 x 84, priority 1, initialised and
    // hidden; enabled as given. The character is not owned.
    SeatButton(SeatedCharacter* character, Panel* panel, std::int32_t x, std::int32_t y, bool large, bool enabled);
    ~SeatButton() override = default;

    SeatedCharacter* GetCharacter() const { return character_; }
    // The cel shown for a look (0 normal, 1 pressed, 2 disabled, 3 hover).
    std::int32_t GetLookCel(std::int32_t look) const { return lookCels_[look & 3]; }

    // A press inside also goes to the character before the button's own handling.
    std::int32_t HandleEvent(InputEvent& event) override;
    // Left click.
    void Click(std::int32_t unused) override;
    // Right click: the current room's character-clicked operation.
    void SecondClick(std::int32_t unused) override;

private:
    SeatedCharacter* character_;
};

}  // namespace client
