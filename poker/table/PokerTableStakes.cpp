// Stake levels, the stakes multiplier and the stakes label.
#include <cstdio>

#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableMenu.h"
#include "poker/table/TableScreensService.h"

namespace {

struct StakeRow {
    std::int32_t ante, blind, smallBet, bigBet, minimum, maxFirst, maxLater;
    bool scaled;  // by the multiplier
};

constexpr StakeRow kLevels[11] = {
    {0, 0, 0, 0, 0, 0, 0, false},
    {2, 2, 5, 10, 1, 5, 10, true},
    {4, 5, 10, 20, 2, 20, 40, false},
    {10, 10, 25, 50, 5, 25, 50, true},
    {20, 25, 50, 100, 10, 125, 250, false},
    {40, 50, 100, 200, 25, 125, 250, true},
    {100, 125, 250, 500, 50, 625, 1250, false},
    {200, 250, 500, 1000, 100, 500, 1000, true},
    {400, 500, 1000, 2000, 250, 2500, 5000, false},
    {800, 1000, 2000, 4000, 500, 2500, 5000, true},
    {4000, 5000, 10000, 20000, 2500, 12500, 25000, true},
};

bool IsLevel(std::int32_t level) { return level >= 1 && level <= 10; }

}  // namespace

void PokerTable::SetStakeLevel(std::int32_t level) {
    stakeLevel_ = level;
    for (std::int32_t id = 44051; id <= 44060; ++id) CheckMenuCommand(id, false);
    for (std::int32_t id = 47001; id <= 47010; ++id) CheckMenuCommand(id, false);
    // A stored level outside 1-10 (a saved tournament's) has no items; it plays as level 1.
    if (IsLevel(level)) {
        CheckMenuCommand(44050 + level, true);
        CheckMenuCommand(47000 + level, true);
    }
    const StakeRow& row = kLevels[level >= 2 && level <= 10 ? level : 1];
    const std::int32_t m = row.scaled ? multiplier_ : 1;
    betUnit_ = 1;
    ante_ = row.ante * m;
    blind_ = row.blind * m;
    smallBet_ = row.smallBet * m;
    bigBet_ = row.bigBet * m;
    minimumBet_ = row.minimum * m;
    maxFirstRounds_ = row.maxFirst * m;
    maxLaterRounds_ = row.maxLater * m;
    // The even levels below 10 have no label of their own: it stays as it was.
    if (!row.scaled) return;
    LabelStakes();
}

void PokerTable::LabelStakes() {
    char low[24];
    char high[24];
    const bool home = selectedGame_ == kGameDealersChoice || home_ == 1;
    FormatMoney(low, sizeof low, home ? minimumBet_ : smallBet_);
    FormatMoney(high, sizeof high, home ? maxLaterRounds_ : bigBet_);
    char label[52];
    std::snprintf(label, sizeof label, "%s-%s", low, high);
    TableScreensService* screens = TableScreens();
    if (screens && dealPanel_) screens->SetDealPanelStakesLabel(dealPanel_, label);
}

void PokerTable::SetStakeMultiplier(std::int32_t multiplier) {
    // 0 would zero every amount, and a seat's cash rule divides by it.
    if (multiplier < 1 || multiplier > 4) multiplier = 1;
    multiplier_ = multiplier;
    for (std::int32_t id = 48011; id <= 48018; ++id) CheckMenuCommand(id, false);
    CheckMenuCommand(48010 + multiplier, true);
    CheckMenuCommand(48014 + multiplier, true);
    SetStakeLevel(stakeLevel_);
}
