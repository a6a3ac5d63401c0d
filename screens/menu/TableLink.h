// What the table screens ask of the card table and its room. The table room registers its
// link while it exists; without one (no table yet) the table counts as idle and the commands
// that need it do nothing.
#pragma once

#include <cstdint>

#include "engine/core/CountedObject.h"

class TableLink {
public:
    virtual ~TableLink() = default;

    virtual bool IsHandOver() = 0;
    virtual bool IsTournament() = 0;
    virtual void SaveHumanCash() = 0;
    // A snapshot of the table (owned by the caller), or null.
    virtual EngineObject* BuildSavedTable() = 0;

    virtual void SetGameType(std::int32_t type) = 0;
    virtual std::int32_t GetGameType() = 0;
    virtual std::int32_t GetPlayedGameType() = 0;
    virtual std::int32_t GetStakeLevel() = 0;
    virtual void SetStakeLevel(std::int32_t level) = 0;
    virtual std::int32_t GetStakeMultiplier() = 0;
    virtual void SetStakeMultiplier(std::int32_t multiplier) = 0;
    virtual void FillSeatsForTournament(std::int32_t tournament) = 0;
    virtual void EndTournament() = 0;
    virtual void AwardTournament() = 0;
    virtual void ShowHighScores(std::int32_t game, std::int32_t buyInClass) = 0;
    virtual void SetTutorialMode(std::int32_t on) = 0;
    virtual void SetDisplayHandValues(std::int32_t on) = 0;
    virtual void SetTutorialCharacter(std::int32_t character) = 0;
    // PlayerSeat::PickPersonality for every human seat.
    virtual void PickHumanPersonalities() = 0;
    // The cash of the first human seat in dollars, or -1 when no human sits at the table.
    virtual std::int32_t FirstHumanSeatCash() = 0;
    virtual void ClearPotChips() = 0;
    virtual void UpdatePot() = 0;

    // The room's colour scheme and TableRoom::SetColorScheme.
    virtual std::int32_t GetColorScheme() = 0;
    virtual void SetColorScheme(std::int32_t scheme) = 0;

    // Empties every human seat, clearing what the others learnt of it; the last such seat, or -1.
    virtual std::int32_t UnseatHuman() = 0;
    // Seats the human there with the cash (dollars) and character, shows it and moves the button.
    virtual void SeatHuman(std::int32_t seat, std::int32_t cashDollars, std::int32_t characterId) = 0;

    // The table's panels the menu reaches: 1 call/check, 2 raise/open, 3 fold, 4 deal.
    virtual void ClickTableButton(std::int32_t button) = 0;
    virtual void OpenTournamentEntry() = 0;
    virtual void OpenResetPlayer() = 0;
    virtual void OpenCardBacks() = 0;
    virtual void OpenControls() = 0;
};

// Null while no table exists.
TableLink* CurrentTableLink();
void SetTableLink(TableLink* link);
