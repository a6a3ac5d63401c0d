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
// A "POPL" record: thirteen 16-bit values, the name length and the name.
constexpr std::uint32_t kCharacterRecordMinimum = 27;

// Reads a character record field by field; false when it is shorter than its fixed part. The name
// points into the data and its length is cut to the bytes present.
bool ReadCharacterRecord(const std::uint8_t* data, std::uint32_t size, PortraitRecord* record,
                         const std::uint8_t** name, std::int32_t* nameLength);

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

    // Speaks comment n when the category's gate passes; else a caller goes on after CardSpeed x
    // 20 ticks. A character without a voice cues the caller at once.
    void React(Script* caller, std::int32_t n, std::int32_t category);

    bool HasRecord() const { return hasRecord_; }
    // The figure's spot for the seat, from which the seat places the nameplate.
    void GetSpot(std::int32_t seat, std::int32_t* x, std::int32_t* y) const { GetAnchor(seat, x, y); }

    void ReactFold(Script* caller) { React(caller, 0, 1); }
    void ReactFoldLastRound(Script* caller) { React(caller, 1, 2); }
    void ReactFoldBigPot(Script* caller) { React(caller, 2, 2); }
    void ReactCheck(Script* caller) { React(caller, 3, 1); }
    void ReactRaise(Script* caller) { React(caller, 4, 2); }
    void ReactRaiseLastRound(Script* caller) { React(caller, 5, 2); }
    // Opening before the last round: comment 6 or 7.
    void ReactBet(Script* caller);
    void ReactAllIn(Script* caller) { React(caller, 8, 2); }
    void ReactBetLastRound(Script* caller) { React(caller, 9, 2); }
    void ReactCall(Script* caller) { React(caller, 10, 4); }
    void ReactWinShowdown(Script* caller) { React(caller, 12, 2); }
    void ReactWinUncontested(Script* caller) { React(caller, 13, 2); }
    void ReactWinWithStrongHand(Script* caller) { React(caller, 14, 2); }
    void ReactWinSmallPot(Script* caller) { React(caller, 15, 2); }
    void ReactWinBigPot(Script* caller) { React(caller, 16, 2); }
    void ReactLoseToPlayer(Script* caller) { React(caller, 17, 2); }
    void ReactPlayerWinsUncontested(Script* caller) { React(caller, 18, 2); }
    void ReactLoseToPlayerShowdown(Script* caller) { React(caller, 19, 2); }
    void ReactLoseToPlayerSmallPot(Script* caller) { React(caller, 20, 2); }
    void ReactLoseToPlayerBigPot(Script* caller) { React(caller, 21, 2); }
    void ReactLoseToPlayerAlt(Script* caller) { React(caller, 22, 2); }
    void ReactSplitPot(Script* caller) { React(caller, 23, 2); }
    void ReactLoseWithStrongHand(Script* caller) { React(caller, 24, 2); }
    void ReactLoseWithHighCard(Script* caller) { React(caller, 25, 2); }
    void ReactDrawOne(Script* caller) { React(caller, 26, 2); }
    void ReactDrawSeveral(Script* caller) { React(caller, 27, 2); }
    void ReactStandPat(Script* caller) { React(caller, 28, 2); }
    void ReactOtherDrawsOne(Script* caller) { React(caller, 29, 2); }
    void ReactOtherDrawsMany(Script* caller) { React(caller, 30, 2); }
    void ReactOtherStandsPat(Script* caller) { React(caller, 31, 2); }
    void ReactCallShowingLow(Script* caller) { React(caller, 32, 2); }
    void ReactSplitHighLow(Script* caller) { React(caller, 33, 2); }
    void ReactRaiseShowingLow(Script* caller) { React(caller, 34, 2); }
    void ReactScoopHighLow(Script* caller) { React(caller, 35, 2); }
    void ReactPlayerScoopsHighLow(Script* caller) { React(caller, 36, 2); }
    void ReactDeclareHigh(Script* caller) { React(caller, 37, 2); }
    void ReactDeclareLow(Script* caller) { React(caller, 38, 2); }
    void ReactDeclareBoth(Script* caller) { React(caller, 39, 2); }
    void ReactOpenPair(Script* caller) { React(caller, 40, 2); }
    void ReactOtherOpenPair(Script* caller) { React(caller, 41, 2); }
    void ReactRaiseShowingStrength(Script* caller) { React(caller, 42, 2); }
    void ReactRaiseShowingWeakness(Script* caller) { React(caller, 43, 2); }
    void ReactCallMiddleRound(Script* caller) { React(caller, 44, 2); }
    void ReactCallLastRound(Script* caller) { React(caller, 45, 2); }
    void ReactCallFirstRound(Script* caller) { React(caller, 46, 2); }
    void ReactWinTournament(Script* caller) { React(caller, 47, 3); }
    void ReactPlayerWinsTournament(Script* caller) { React(caller, 48, 3); }
    void ReactPlayerWinsTournamentAlt(Script* caller) { React(caller, 49, 3); }
    void ReactWinTournamentAlt(Script* caller) { React(caller, 50, 3); }
    void ReactMatchPot(Script* caller) { React(caller, 51, 2); }
    void ReactDeclineMatchPot(Script* caller) { React(caller, 52, 2); }
    void ReactExtraCard(Script* caller) { React(caller, 53, 2); }
    void ReactSplitHighLowAlt(Script* caller) { React(caller, 54, 2); }
    void ReactScoopHighLowAlt(Script* caller) { React(caller, 55, 2); }
    void ReactQueenOfSpadesShown(Script* caller) { React(caller, 56, 3); }
    void ReactOpenJacks(Script* caller) { React(caller, 57, 2); }
    void ReactRedeal(Script* caller) { React(caller, 58, 2); }
    void ReactTrashPassed(Script* caller) { React(caller, 59, 2); }
    void ReactWinWhileLeading(Script* caller) { React(caller, 60, 2); }

private:
    bool hasRecord_ = false;
};

}  // namespace characters
