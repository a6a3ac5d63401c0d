// The card-table room (9008): the table screen with its panels and dialogs, and the hand cycle
// that runs as the room's script.
#pragma once

#include <cstdint>

#include "poker/room/PokerRoom.h"
#include "poker/table/TableScreensService.h"

class PokerTable;
class ScreenObject;

class TableRoom : public PokerRoom {
public:
    // The scheme: 0 green felt, 1 red felt, 2 kitchen table, 3 warehouse.
    explicit TableRoom(std::int32_t colorScheme);
    ~TableRoom() override;

    // Player screens, menu, network flag, the hand cycle and the preloads; the table itself
    // comes with SetUp.
    void Init() override;
    // The click catcher, the table and its seats, and the table's panels.
    void SetUp();
    void ShowSeats();
    // Stores and writes the scheme, the backdrop, and the looks of table, bet panel and seats.
    void SetColorScheme(std::int32_t scheme);
    std::int32_t GetColorScheme() const { return colorScheme_; }

    PokerTable* GetTable() const { return table_; }
    // 1 in network play (only with a session).
    std::int32_t IsNetworkGame() const { return networkGame_; }
    Panel* GetPanel(TablePanel kind) const;
    // The chat line of a network game, or null.
    ScreenObject* GetChatPanel() const { return chatPanel_; }

private:
    // The kitchen table (scheme 2) has chips of its own.
    void ApplyTableLook();

    Panel* panels_[static_cast<int>(TablePanel::Count)] = {};
    PokerTable* table_ = nullptr;
    ScreenObject* chatPanel_ = nullptr;
    std::int32_t networkGame_ = 0;
    std::int32_t colorScheme_ = 0;
};

// The room while it exists, else null.
TableRoom* CurrentTableRoom();

// The box "Hands of %s cannot be played yet." (caption "Deal") for a game without scripts, then
// the deal panel again.
void ReportUnplayableGame(std::int32_t gameType);
