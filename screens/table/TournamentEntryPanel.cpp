/*
 * Offers five buy-in levels and ten games and turns the choice into a running tournament on the
 * current table. Open reads the human player's cash, enables the levels it covers and clicks a
 * preselected one. Level buttons and arrows report to OnChoice, which changes level_ and game_ and
 * leaves the table alone until OnOk. OnOk also stores the pair in file-level variables, so the
 * next Open starts from it even if the panel was rebuilt in between. Build has to come before
 * Open, because it creates the buttons and the label.
 */
#include "screens/table/TournamentEntryPanel.h"

#include "engine/app/Application.h"
#include "engine/panel/DialogButtons.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "screens/menu/MenuCommands.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/TablePanels.h"

namespace {

// Rows rise by buy-in, which PreselectLevel needs for its walk down. A row's index also picks its
// button in levels_ and its width in kHitWidths, so the three stay in step; the level number is no
// index, as row 3 holds level 5.
constexpr TournamentEntryPanel::Level kLevels[5] = {
    {1, 1000, 16, 3}, {2, 5000, 16, 5}, {3, 25000, 16, 7}, {5, 100000, 16, 9}, {6, 500000, 32, 10}};
constexpr std::int32_t kHitWidths[5] = {253, 267, 290, 306, 320};

// The order is fixed by GameIndexOf: its result less 1 is the row here, so Cincinnati (game type
// 20) is index 7 and row 6.
constexpr TournamentEntryPanel::Game kGameTable[TournamentEntryPanel::kGames] = {
    {"Texas Hold'em", 44080, 7},  {"Omaha Hold'em", 44081, 8},       {"Omaha Hold'em Hi-Lo", 44082, 9},
    {"7 Card Stud", 44083, 10},   {"7 Card Stud Hi-Lo", 44084, 11},  {"5 Card Draw", 44085, 12},
    {"Cincinnati", 44169, 20},    {"Criss Cross", 44170, 21},        {"Murder", 44167, 18},
    {"Dealer's Choice", 44172, 23}};

std::int32_t g_rememberedLevel = 1;
std::int32_t g_rememberedGame = 1;

}  // namespace

TournamentEntryPanel::TournamentEntryPanel() : ModalDialog(nullptr, true) {}

TournamentEntryPanel::~TournamentEntryPanel() { ForgetTablePanel(this); }

const TournamentEntryPanel::Level* TournamentEntryPanel::LevelOf(std::int32_t level) {
    for (const Level& l : kLevels)
        if (l.level == level) return &l;
    return nullptr;
}

const TournamentEntryPanel::Game* TournamentEntryPanel::GameOf(std::int32_t index) {
    return index >= 1 && index <= kGames ? &kGameTable[index - 1] : nullptr;
}

std::int32_t TournamentEntryPanel::PreselectLevel(std::int32_t remembered, std::int32_t cash) {
    // The walk down 6, 5, 3, 2, 1; a remembered 1, 4 or anything else starts at 1.
    std::int32_t step = 0;
    switch (remembered) {
    case 6: step = 4; break;
    case 5: step = 3; break;
    case 3: step = 2; break;
    case 2: step = 1; break;
    default: step = 0; break;
    }
    // With 5 remembered and 30000 in cash, 100000 is too much and 25000 fits, so the result is 3.
    // Below 1000 no row fits and the result is 0. A level above the remembered one is not tried.
    for (; step >= 0; --step)
        if (cash >= kLevels[step].buyIn) return kLevels[step].level;
    return 0;
}

// The first six games answer to two game types each, while kGameTable holds the higher one: a
// table of type 0 opens on index 1, and OK then sets type 7.
std::int32_t TournamentEntryPanel::GameIndexOf(std::int32_t gameType, std::int32_t remembered) {
    switch (gameType) {
    case 0: case 7: return 1;
    case 1: case 8: return 2;
    case 2: case 9: return 3;
    case 3: case 10: return 4;
    case 4: case 11: return 5;
    case 5: case 12: return 6;
    case 20: return 7;
    case 21: return 8;
    case 18: return 9;
    case 23: return 10;
    default: return remembered;
    }
}

std::int32_t TournamentEntryPanel::RememberedLevel() { return g_rememberedLevel; }
std::int32_t TournamentEntryPanel::RememberedGame() { return g_rememberedGame; }
void TournamentEntryPanel::Remember(std::int32_t level, std::int32_t game) {
    g_rememberedLevel = level;
    g_rememberedGame = game;
}

ChoiceButton* TournamentEntryPanel::LevelButton(std::int32_t level) const {
    for (std::int32_t i = 0; i < 5; ++i)
        if (kLevels[i].level == level) return levels_[i];
    return nullptr;
}

void TournamentEntryPanel::Build() {
    SetPicture(3335);
    AddStandardButtons(5);
    SetHelpContext(kHelpContext);
    if (DialogHelpButton* help = HelpButton()) help->SetHelpContext(kHelpContext);
    // The button carries the level number, not the row, so OnChoice receives 6 from the last one.
    // The tops run from 110 to 250 in steps of 35.
    for (std::int32_t i = 0; i < 5; ++i)
        levels_[i] = AddChoiceButton(*this, this, 8313, kLevels[i].level, 20, 110 + 35 * i, kHitWidths[i]);
    gameLabel_ = AddPanelLabel(*this, 37, 35, 266, 18, 2, "", false);
    if (ChoiceButton* previous = AddChoiceButton(*this, this, 8316, kPrevious, 261, 56, 0, VK_LEFT))
        previous->SetLookCels(0, 1, 2, 0);
    if (ChoiceButton* next = AddChoiceButton(*this, this, 8315, kNext, 285, 56, 0, VK_RIGHT)) next->SetLookCels(0, 1, 2, 0);
}

void TournamentEntryPanel::Open() {
    PokerTable* table = CurrentTable();
    cash_ = 0;
    // The first human seat supplies the cash. Without a table or a human it stays 0, which
    // disables all five levels.
    for (std::int32_t s = 0; table && s < PokerTable::kSeats; ++s) {
        if (PlayerSeat* seat = table->GetSeat(s); seat && seat->GetKind() == kSeatHuman) {
            cash_ = seat->GetCash();
            break;
        }
    }
    const std::int32_t level = PreselectLevel(g_rememberedLevel, cash_);
    for (std::int32_t i = 0; i < 5; ++i) {
        ChoiceButton* button = levels_[i];
        if (!button) continue;
        button->ShowChosen(false);
        if (cash_ >= kLevels[i].buyIn)
            button->Enable();
        else
            button->Disable();
    }
    // Cleared before the click: when nothing is affordable LevelButton(0) is null, no click
    // follows, and level_ stays 0, so OnOk starts no tournament.
    level_ = 0;
    if (ChoiceButton* button = LevelButton(level)) button->Click(0);
    SetResult(0);
    game_ = GameIndexOf(table ? table->GetGameType() : -1, g_rememberedGame);
    ShowGameName();
    Show();
}

void TournamentEntryPanel::OnChoice(std::int32_t value) {
    if (value == kPrevious || value == kNext) {
        // Going back from 1 gives 10 and going on from 10 gives 1.
        game_ = value == kPrevious ? (game_ <= 1 ? kGames : game_ - 1) : (game_ >= kGames ? 1 : game_ + 1);
        ShowGameName();
        return;
    }
    // A value that is no level, such as 4, leaves the present choice and its mark as they are.
    if (!LevelOf(value)) return;
    for (std::int32_t i = 0; i < 5; ++i)
        if (levels_[i]) levels_[i]->ShowChosen(kLevels[i].level == value);
    level_ = value;
}

void TournamentEntryPanel::ShowGameName() {
    const Game* game = GameOf(game_);
    if (gameLabel_) gameLabel_->SetText(game ? game->name : "");
}

void TournamentEntryPanel::OnOk() {
    const Level* level = LevelOf(level_);
    const Game* game = GameOf(game_);
    PokerTable* table = CurrentTable();
    // All three are needed to start; the panel closes with kResultOk in either case.
    if (level && game && table) {
        g_rememberedLevel = level_;
        HWND window = MainWindowHandle();
        // The old check marks go first, so that the chosen game's mark set below is not wiped
        // again.
        UncheckGameMenuItems(window);
        HMENU menu = window ? GetMenu(window) : nullptr;
        if (menu) CheckMenuItem(menu, static_cast<UINT>(game->menuItem), MF_BYCOMMAND | MF_CHECKED);
        table->SetGameType(game->gameType);
        g_rememberedGame = game_;
        if (menu) {
            EnableMenuItem(menu, 40200, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, 40201, MF_BYCOMMAND | MF_ENABLED);
        }
        const GameTypeRow* row = GameTypeRowOf(game->gameType);
        const std::int32_t variant = row ? row->variant : -1;
        const bool leaveSeat = variant == 1 || variant == 7 || game->gameType == kGameDealersChoice;
        // Level 6, for instance, starts with 32 hands and a buy-in of 500000, and sets stake level
        // 10 below. A game type without a row counts as variant -1.
        table->StartTournament(level->hands, level->buyIn, leaveSeat ? 1 : 0);
        table->SetStakeMultiplier(1);
        table->SetStakeLevel(level->stakeLevel);
    }
    SetResult(kResultOk);
    Hide();
}
