// The table screens' link to the one PokerTable while no table room registers a link of its own:
// what the table offers goes to it; the room's parts (panels, colour scheme) wait
// for the room.
#pragma once

#include "screens/menu/TableLink.h"

class PokerTable;

class PokerTableLink : public TableLink {
public:
    PokerTableLink() = default;
    void SetTable(PokerTable* table) { table_ = table; }

    bool IsHandOver() override;
    bool IsTournament() override;
    void SaveHumanCash() override;
    EngineObject* BuildSavedTable() override;
    void SetGameType(std::int32_t type) override;
    std::int32_t GetGameType() override;
    std::int32_t GetPlayedGameType() override;
    std::int32_t GetStakeLevel() override;
    void SetStakeLevel(std::int32_t level) override;
    std::int32_t GetStakeMultiplier() override;
    void SetStakeMultiplier(std::int32_t multiplier) override;
    void FillSeatsForTournament(std::int32_t seatsToLeaveEmpty) override;
    void EndTournament() override;
    void AwardTournament() override;
    void ShowHighScores(std::int32_t game, std::int32_t buyInClass) override;
    void SetTutorialMode(std::int32_t) override {}
    void SetDisplayHandValues(std::int32_t) override {}
    void SetTutorialCharacter(std::int32_t) override {}
    void PickHumanPersonalities() override;
    std::int32_t FirstHumanSeatCash() override;
    void ClearPotChips() override {}
    void UpdatePot() override {}
    std::int32_t GetColorScheme() override { return -1; }
    void SetColorScheme(std::int32_t) override {}
    std::int32_t UnseatHuman() override;
    void SeatHuman(std::int32_t seat, std::int32_t cashDollars, std::int32_t characterId) override;
    void ClickTableButton(std::int32_t) override {}
    void OpenTournamentEntry() override;
    void OpenResetPlayer() override;
    void OpenCardBacks() override;
    void OpenControls() override;

private:
    PokerTable* table_ = nullptr;
};
