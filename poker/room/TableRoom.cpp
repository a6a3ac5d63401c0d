/*
 * Builds the card-table room in two stages and publishes it through one file-wide pointer. The
 * constructor settles the colour scheme and whether this is network play; Init makes the player
 * screens, menu, chat line and hand-cycle script. That script later calls SetUp, which creates the
 * table, shows the seats and makes the playing panels. Later stages rely on both constructor
 * choices: scheme 2 switches table and bet panel to another look, and the network flag decides
 * where seat kinds and cash come from. Destruction takes the script down before the table it uses.
 */
#include "poker/room/TableRoom.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/MainMenu.h"
#include "engine/game/GameManager.h"
#include "engine/game/NetworkSession.h"
#include "engine/core/InputEvent.h"
#include "engine/objects/ScreenObject.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/resource/ResourceType.h"
#include "engine/settings/SettingsStore.h"
#include "engine/window/MainWindow.h"
#include "poker/players/TableCharacter.h"
#include "poker/room/HandCycleScript.h"
#include "poker/table/NetworkGame.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableMenu.h"

namespace {

// Set by the constructor and cleared by the destructor; it does not own the room.
TableRoom* g_tableRoom = nullptr;

// A press anywhere on the table silences the character whose turn it is; the press goes on to
// whatever lies below.
class TableClickCatcher : public ScreenObject {
public:
    std::int32_t HandleEvent(InputEvent& event) override {
        if (event.Kind() != InputEvent::KindPress()) return 0;
        PokerTable* table = CurrentTable();
        PlayerSeat* seat = table ? table->GetSeat(table->GetCurrentSeat()) : nullptr;
        if (seat && seat->GetCharacter()) seat->GetCharacter()->StopTalking();
        return 0;
    }
};

constexpr std::int32_t kEnterKey = 13;

constexpr int kPreloads[] = {1,    2150, 2154, 3316, 3311, 3312, 3200, 2153, 3470, 3472, 3471, 3113, 3700,
                             3122, 3142, 8301, 8303, 8305, 8313, 8316, 8315, 3323, 3327, 2147, 3115};
constexpr int kLaterPreloads[] = {3306, 3301, 3303, 3305, 3403, 3402, 3401, 3404, 3410,
                                  3420, 3430, 3440, 3450, 3460, 2105, 3800, 8311};

// The kind also serves as the index into panels_, so GetPanel finds the panel made for it.
struct PanelPlace {
    TablePanel kind;
    std::int32_t x, y;
};

void Preload(ResourceLibrary* library, int id) {
    if (library) library->Preload(kResourcePicture, id);
}

}  // namespace

TableRoom* CurrentTableRoom() { return g_tableRoom; }

// A scheme outside 0 to 3 falls back to 0, so 4 gives 0. This keeps the picture and menu numbers
// derived from it within their four values.
TableRoom::TableRoom(std::int32_t colorScheme) : colorScheme_(colorScheme >= 0 && colorScheme <= 3 ? colorScheme : 0) {
    // Network play only with a session: the setting alone would send the room down the session's
    // paths with nothing behind them.
    networkGame_ = CurrentNetworkSession() ? 1 : 0;
    if (g_gameManager) {
        if (networkGame_) {
            char title[48];
            std::snprintf(title, sizeof title, "Rallon %s", g_versionText);
            g_gameManager->SetTitle(title);
        } else {
            g_gameManager->SetTitle(nullptr);
        }
    }
    // Scheme 2 gives picture 3102; SetColorScheme uses the same sum and has to stay in step.
    pictureId_ = 3100 + colorScheme_;
    g_tableRoom = this;
    if (networkGame_ && g_application && g_application->Window())
        BringWindowToTop(g_application->Window()->Handle());
}

TableRoom::~TableRoom() {
    if (g_gameManager) g_gameManager->SetTitle(nullptr);
    // Told first, while the table and the script still exist.
    if (TableScreensService* screens = TableScreens()) screens->TableRoomGone();
    // The deal and hand scripts reach the table while they go.
    SetScript(nullptr);
    delete table_;
    table_ = nullptr;
    // If another room has registered itself in the meantime, its pointer is left alone.
    if (g_tableRoom == this) g_tableRoom = nullptr;
    // The shared chat pointer is dropped before the panel is deleted, so nobody can fetch it half
    // destroyed.
    SetCurrentChatPanel(nullptr);
    ScreenObject* chat = chatPanel_;
    chatPanel_ = nullptr;
    delete chat;
}

Panel* TableRoom::GetPanel(TablePanel kind) const {
    const auto i = static_cast<int>(kind);
    // Count is the array's size and not a panel, so it yields null like any other value out of
    // range.
    return i >= 0 && i < static_cast<int>(TablePanel::Count) ? panels_[i] : nullptr;
}

void TableRoom::Init() {
    PokerRoom::Init();
    // These four screens do not need the table. They are made before the script below, whose first
    // state may open the roster screen or the hall result.
    if (TableScreensService* screens = TableScreens()) {
        for (const PanelPlace& place : {PanelPlace{TablePanel::RosterScreen, 236, 100}, PanelPlace{TablePanel::HallResult, 183, 70},
                                        PanelPlace{TablePanel::NewPlayer, 238, 150}, PanelPlace{TablePanel::ResetPlayer, 205, 150}})
            panels_[static_cast<int>(place.kind)] = screens->MakeTablePanel(place.kind, place.x, place.y);
    }
    if (networkGame_) {
        SetMainMenu(118);
    } else {
        SetMainMenu(15104);
        // Schemes 0 to 3 map to commands 48002 to 48005. Only the local menu gets the check mark.
        CheckMenuCommand(48002 + colorScheme_, true);
    }
    if (NetworkGame* game = networkGame_ ? CurrentNetworkGame() : nullptr) {
        chatPanel_ = game->MakeChatPanel(kEnterKey, 110, 180);
        if (chatPanel_) {
            // The room panel may go first; the room then has nothing left to delete.
            chatPanel_->SetOwnerSlot(&chatPanel_);
            SetCurrentChatPanel(chatPanel_);
        }
    }
    SetScript(new HandCycleScript);
    ResourceLibrary* library = g_application ? g_application->DefaultLibrary() : nullptr;
    for (int id : kPreloads) Preload(library, id);
    // Both ends are included, which makes 52 pictures, one for each card.
    for (int card = 2800; card <= 2851; ++card) Preload(library, card);
    for (int id : kLaterPreloads) Preload(library, id);
}

// Called from state 1 of the hand cycle, after the player has been settled.
void TableRoom::SetUp() {
    auto* catcher = new TableClickCatcher;
    if (catcher) {
        catcher->MoveTo(0, 0);
        // Covers the whole 640 x 480 table screen.
        catcher->SetSize(640, 480);
        catcher->SetPriority(0);
        catcher->Init();
    }
    // The table is built once; a later call keeps it and only applies look, seats and panels
    // again.
    if (!table_) {
        table_ = new PokerTable;
        if (table_) table_->SetUpTable();
    }
    ApplyTableLook();
    ShowSeats();
    TableScreensService* screens = TableScreens();
    if (!screens) return;
    // The tutorial moves the action panel from (340, 200) to (360, 100); the other panels keep
    // their places.
    const bool tutorial = table_ && table_->GetTutorialMode();
    const PanelPlace places[] = {
        {TablePanel::Action, tutorial ? 360 : 340, tutorial ? 100 : 200},
        {TablePanel::MatchPot, 340, 185},
        {TablePanel::Bet, 340, 130},
        {TablePanel::Discard, 165, 140},
        {TablePanel::DealersChoice, 245, 50},
        {TablePanel::PassCards, 100, 140},
        {TablePanel::CardPicker, 100, 140},
        {TablePanel::Declare, 295, 110},
        {TablePanel::StudDeclare, 250, 190},
        {TablePanel::CardBack, 140, 140},
        {TablePanel::HighScore, 155, 130},
        {TablePanel::Confirm, 210, 155},
    };
    for (const PanelPlace& place : places)
        panels_[static_cast<int>(place.kind)] = screens->MakeTablePanel(place.kind, place.x, place.y);
    // Comes after the loop because the bet panel has to exist before it can take a scheme.
    screens->UseBetPanelScheme(colorScheme_ == 2);
    // Announced last, when table, seats and panels are all in place.
    screens->TableRoomReady();
}

void TableRoom::ShowSeats() {
    if (!table_) return;
    if (!networkGame_) {
        for (std::int32_t s = PokerTable::kSeats - 1; s >= 0; --s) {
            PlayerSeat* seat = table_->GetSeat(s);
            if (seat && seat->GetKind() != kSeatEmpty) table_->ShowSeat(s);
        }
        return;
    }
    NetworkGame* game = CurrentNetworkGame();
    if (!game) return;
    // Tells the local player's slot from the others. If it is 2, seat 2 becomes human with the own
    // bankroll, and another present slot becomes remote with the bankroll the game reports for it.
    const std::int32_t own = game->GetOwnSeat();
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s) {
        PlayerSeat* seat = table_->GetSeat(s);
        if (!seat) continue;
        if (game->IsSlotPresent(s)) {
            // Kind and cash are set before ShowSeat, so the seat first appears with the right
            // values.
            seat->SetKind(s == own ? kSeatHuman : kSeatRemote);
            seat->SetCash(s == own ? game->GetOwnBankroll() : game->GetSlotBankroll(s));
            table_->ShowSeat(s);
        } else {
            seat->Hide();
            seat->SetKind(kSeatEmpty);
        }
    }
}

void TableRoom::ApplyTableLook() {
    if (!table_) return;
    if (colorScheme_ == 2) {
        table_->SetAlternateLook();
    } else {
        table_->SetStandardLook();
    }
}

void TableRoom::SetColorScheme(std::int32_t scheme) {
    // Stored first, because ApplyTableLook reads the member and not the argument.
    colorScheme_ = scheme;
    if (g_application && g_application->Settings()) g_application->Settings()->PutInt("ColorScheme", scheme);
    SetPicture(3100 + scheme);
    // The setting and the backdrop change even before SetUp has built a table; the table then
    // picks up the stored scheme when it is made.
    if (!table_) return;
    ApplyTableLook();
    if (TableScreensService* screens = TableScreens()) screens->UseBetPanelScheme(scheme == 2);
    for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
        if (PlayerSeat* seat = table_->GetSeat(s)) seat->SetColorScheme(static_cast<std::int16_t>(scheme));
}
