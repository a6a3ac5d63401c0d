// The tournament entry panel: the game (ten, stepped with wrap-around) and the buy-in level
// (1, 2, 3, 5 or 6; there is no level 4), then the start of the tournament on the table.
#pragma once

#include <cstdint>

#include "engine/panel/ModalDialog.h"
#include "screens/table/ChoiceButton.h"

class TextLabel;

class TournamentEntryPanel : public ModalDialog, public ChoiceTarget {
public:
    static constexpr std::int32_t kHelpContext = 51;
    static constexpr std::int32_t kGames = 10;
    // Values of the arrows (levels are 1-6).
    static constexpr std::int32_t kPrevious = 20;
    static constexpr std::int32_t kNext = 21;

    struct Level {
        std::int32_t level, buyIn, hands, stakeLevel;
    };
    struct Game {
        const char* name;
        std::int32_t menuItem, gameType;
    };

    TournamentEntryPanel();
    ~TournamentEntryPanel() override;
    void Build();
    void Open();
    void OnOk() override;
    void OnChoice(std::int32_t value) override;

    std::int32_t GetLevel() const { return level_; }
    std::int32_t GetGame() const { return game_; }
    std::int32_t GetCash() const { return cash_; }
    // The buy-in button of a level (1, 2, 3, 5, 6), or null.
    ChoiceButton* LevelButton(std::int32_t level) const;
    TextLabel* GameLabel() const { return gameLabel_; }

    // Null outside the tables.
    static const Level* LevelOf(std::int32_t level);
    static const Game* GameOf(std::int32_t index);
    // The level preselected for the cash, starting from a remembered level; 0 for none.
    static std::int32_t PreselectLevel(std::int32_t remembered, std::int32_t cash);
    // The game index of a GameType, or the remembered game for one without an index.
    static std::int32_t GameIndexOf(std::int32_t gameType, std::int32_t remembered);
    // The program-wide memory of the last level and game (both start at 1).
    static std::int32_t RememberedLevel();
    static std::int32_t RememberedGame();
    static void Remember(std::int32_t level, std::int32_t game);

private:
    void ShowGameName();

    ChoiceButton* levels_[5] = {};
    TextLabel* gameLabel_ = nullptr;
    std::int32_t cash_ = 0;
    std::int32_t level_ = 0;
    std::int32_t game_ = 1;
};
