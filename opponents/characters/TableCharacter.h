// The computer character seated at a table seat: a portrait that loads its own record from the
// characters' pack, places itself for its seat and comments on the game. Each reaction speaks the
// character's line for the event when the Attitude setting lets it, and cues the calling hand
// script when the line is done; otherwise the script goes on after CardSpeed x 20 ticks.
#pragma once

#include <cstdint>

#include "opponents/characters/CharacterPortrait.h"

namespace characters {

// The name of the characters' pack.
constexpr const char* kCharacterLibraryName = "chars\\pokrchar";

// Whether a reaction of the category (1-4) speaks under the Attitude (0-9); draws as it decides.
bool AttitudeAllowsSpeech(std::int32_t category, std::int32_t attitude);

class TableCharacter : public CharacterPortrait {
public:
    // Opens the characters' pack, reads the record of the id and places the figure for the seat.
    // Without a record the character has no values and is not placed.
    TableCharacter(std::int32_t seat, std::int32_t characterId);
    ~TableCharacter() override = default;

    // Seats 0, 1, 6 and 7 face one way, every other number the other; the views move to the
    // seat's anchor (the mouth by the facing's offset). Nothing without a record.
    void PlaceAtSeat(std::int32_t seat) override;

    // Speaks comment n when the category's gate passes; else a cue goes on after CardSpeed x 20
    // ticks. A character without a voice cues at once (its next step runs before this returns).
    // The reactions by name come with the interface.
    void React(std::int32_t comment, std::int32_t category, Script* cue) override;

    bool HasRecord() const { return hasRecord_; }

private:
    bool hasRecord_ = false;
};

}  // namespace characters
