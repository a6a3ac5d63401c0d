/*
 * Sets up a poker table from stored settings or a resumed record, seats its players, clears it
 * between hands and packs it into a new record. The constructor reads the settings and looks for a
 * game to resume; SetUpTable then chooses game and stakes, makes the deck, labels and panels, and
 * ends by filling the seats from a network session, the record or a fresh draw. ResetHand clears
 * what a hand left on the seats, the board and the discard pile. The destructor writes the
 * settings back and gives up the global pointer that SetUpTable set.
 */
#include "poker/table/PokerTable.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/core/ObjectList.h"
#include "engine/game/NetworkSession.h"
#include "engine/game/PokerGameManager.h"
#include "engine/objects/CardSprite.h"
#include "engine/objects/View.h"
#include "engine/panel/Panel.h"
#include "engine/settings/Random.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextLabel.h"
#include "platform/win32.h"
#include "poker/players/ComputerPlayersService.h"
#include "poker/table/Deck.h"
#include "poker/table/GameTypes.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/SavedTable.h"
#include "poker/table/TableMenu.h"
#include "poker/table/TableScreensService.h"

namespace {

PokerTable* g_currentTable = nullptr;

// Null without an application. ReadSetting then gives the default and WriteSetting drops the
// value, so the table works without a store.
SettingsStore* Settings() { return g_application ? g_application->Settings() : nullptr; }

std::int32_t ReadSetting(const char* key, std::int32_t defaultValue) {
    SettingsStore* settings = Settings();
    return settings ? settings->GetInt(key, defaultValue) : defaultValue;
}

void WriteSetting(const char* key, std::int32_t value) {
    if (SettingsStore* settings = Settings()) settings->PutInt(key, value);
}

// Valid backs come in four runs of five: 2910 to 2914, 2920 to 2924 and so on. 2913 passes and
// 2915 does not.
bool IsCardBack(std::int32_t id) {
    for (std::int32_t first : {2910, 2920, 2930, 2940}) {
        if (id >= first && id <= first + 4) return true;
    }
    return false;
}

constexpr std::int32_t kPotLabelY = 160;
constexpr std::int32_t kHintLabelY = 264;

}  // namespace

PokerTable* CurrentTable() { return g_currentTable; }
void SetCurrentTable(PokerTable* table) { g_currentTable = table; }

PokerTable::PokerTable() {
    autoAnte_ = ReadSetting("AutoAnte", 1);
    tutorialCharacter_ = ReadSetting("TutorialCharacter", 5);
    // SetUpTable adds this number to 44143 to tick a menu command, so a stray setting is replaced
    // here before it can name some other command.
    if (tutorialCharacter_ < 1 || tutorialCharacter_ > 10) tutorialCharacter_ = 5;
    tutorialMode_ = ReadSetting("TutorialMode", 0);
    showHandsMode_ = ReadSetting("ShowHandsMode", 1);
    // The tutorial and the hand values are never shown together.
    if (tutorialMode_) showHandsMode_ = 0;
    SetDealerSeat(0);
    homePosition_ = -1;
    casinoPosition_ = -1;
    // This draw only lasts for a new table; SetUpTable replaces it with the record's first dealer
    // when a game is resumed.
    firstDealer_ = Random(8);
    TakeResumedTable();
}

PokerTable::~PokerTable() {
    WriteSetting("FavoritePoker", selectedGame_);
    WriteSetting("FavoritePokerTable", stakeLevel_);
    WriteSetting("TutorialMode", tutorialMode_);
    WriteSetting("ShowHandsMode", showHandsMode_);
    WriteSetting("TutorialCharacter", tutorialCharacter_);
    WriteSetting("CardBack", CardSprite::GetCurrentBack());
    if (discardPile_) discardPile_->Clear();
    pilePosition_ = 0;
    pileSize_ = 0;
    delete deck_;
    deck_ = nullptr;
    delete discardPile_;
    discardPile_ = nullptr;
    delete seatList_;
    seatList_ = nullptr;
    // The slot is set to null before the delete, so anything that asks GetSeat while the seat is
    // being destroyed gets null instead of a dying object.
    for (PlayerSeat*& seat : seats_) {
        PlayerSeat* s = seat;
        seat = nullptr;
        delete s;
    }
    delete board_;
    board_ = nullptr;
    delete resumedTable_;
    resumedTable_ = nullptr;
    // Clears the global only if it still points here, so a table made current in the meantime
    // stays current.
    if (g_currentTable == this) g_currentTable = nullptr;
}

bool PokerTable::IsNetworkPlay() const { return CurrentNetworkSession() != nullptr; }

// Makes only what is missing, so it can be called again. Each label starts at x 0 and is 640 wide
// with centred text, which centres it across the table; the tournament label is at 145, the pot at
// 160 and the game name at 175.
void PokerTable::MakeLabels() {
    auto make = [](std::int32_t y, std::int32_t height = 20) {
        auto* label = new TextLabel;
        if (!label) return label;
        label->SetFont(5);
        label->SetWidth(640);
        label->SetHeight(height);
        label->SetAlignment(kAlignCentre | kAlignMiddle);
        label->MoveTo(0, y);
        label->SetPriority(4);
        label->Init();
        return label;
    };
    if (!potLabel_) {
        potLabel_ = make(kPotLabelY);
        if (potLabel_) potLabel_->SetText("$0");
    }
    if (!gameNameLabel_) gameNameLabel_ = make(kPotLabelY + 15);
    if (!tournamentLabel_) tournamentLabel_ = make(kPotLabelY - 15);
    // The two hint lines sit one under the other below the pot, filled by the hand scripts.
    for (std::int32_t line = 0; line < 2; ++line) {
        if (hintLabels_[line]) continue;
        // The lines land at 264 and 276. Their height of 12 equals the step between them, so they
        // touch without overlapping.
        hintLabels_[line] = make(kHintLabelY + 12 * line, 12);
        if (!hintLabels_[line]) continue;
        hintLabels_[line]->SetText(" ");
        hintLabels_[line]->Hide();
    }
    if (!dealerButton_) dealerButton_ = MakeHiddenView(kDealerButtonPicture, kDealerButtonPriority);
    if (!splitCardMarker_) splitCardMarker_ = MakeHiddenView(3122, 4);
}

View* PokerTable::MakeHiddenView(std::int32_t picture, std::int32_t priority) {
    auto* view = new View;
    if (!view) return nullptr;
    view->SetView(picture);
    view->SetPriority(priority);
    view->Init();
    view->Hide();
    return view;
}

void PokerTable::SetUpTable() {
    const SavedTable* resumed = resumedTable_;
    std::int32_t game = kGameFiveCardDrawHome;
    std::int32_t multiplier = 1;
    std::int32_t level = 3;
    if (resumed) {
        SetDealerSeat(resumed->buttonSeat_);
        homePosition_ = resumed->homePosition_;
        casinoPosition_ = resumed->casinoPosition_;
        firstDealer_ = resumed->firstDealer_;
        savedStakeLevel_ = resumed->savedStakeLevel_;
        savedMultiplier_ = resumed->savedMultiplier_;
        // Pass the Trash is not offered at a new table; it goes on as 5 Card Draw.
        game = resumed->gameType_ == kGamePassTheTrash ? kGameFiveCardDrawHome : resumed->gameType_;
        multiplier = resumed->stakesMultiplier_;
        level = resumed->stakeLevel_;
    } else {
        game = ReadSetting("FavoritePoker", kGameFiveCardDrawHome);
        // A stored game outside 0 to 23 falls back to 5 Card Draw, as does Pass the Trash, for the
        // same reason as in the resumed case.
        if (game < 0 || game > 23 || game == kGamePassTheTrash) game = kGameFiveCardDrawHome;
        level = ReadSetting("FavoritePokerTable", 3);
    }
    if (const GameTypeRow* row = GameTypeRowOf(game)) CheckMenuCommand(row->menuCommand, true);

    if (TableScreensService* screens = TableScreens()) dealPanel_ = screens->MakeDealPanel();

    if (multiplier < 1 || multiplier > 4) multiplier = 1;
    SetStakeMultiplier(multiplier);
    // Accepted levels are the odd ones from 1 to 9, and 10. A 7 or a 10 is kept, while 4, 0 or 12
    // becomes 3. A level from the record goes through the same test as one from the settings.
    if (level < 1 || level > 10 || (level % 2 == 0 && level < 10)) level = 3;
    SetStakeLevel(level);

    // With the tutorial on, its own command is ticked and the 13 commands from 44144 can be
    // chosen. Otherwise they are disabled, and the tick goes to 48019 or 44141 depending on
    // whether hand values are shown.
    if (tutorialMode_) {
        CheckMenuCommand(44141, false);
        CheckMenuCommand(48019, false);
        CheckMenuCommand(44142, true);
        for (std::int32_t id = 44144; id <= 44156; ++id) EnableMenuCommand(id, true);
    } else {
        CheckMenuCommand(showHandsMode_ ? 48019 : 44141, true);
        CheckMenuCommand(44142, false);
        for (std::int32_t id = 44144; id <= 44156; ++id) EnableMenuCommand(id, false);
    }
    // All ticks in the range are cleared first, so that exactly one remains: character 5 ticks
    // 44148.
    for (std::int32_t id = 44144; id <= 44156; ++id) CheckMenuCommand(id, false);
    CheckMenuCommand(44143 + tutorialCharacter_, true);

    // Made current before the game type is set and the seats are filled, so code reached from
    // there through CurrentTable() finds this table.
    SetCurrentTable(this);
    SetGameType(game);

    // The deck has to exist before SeatPlayers, because SeatNewPlayers puts the chosen card back
    // on it and skips that step without a deck.
    if (!deck_) deck_ = new Deck;
    if (!discardPile_) discardPile_ = new ObjectList;
    MakeLabels();
    if (TableScreensService* screens = TableScreens()) {
        if (!tournamentEntryPanel_) tournamentEntryPanel_ = screens->MakeTablePanel(TablePanel::TournamentEntry, 147, 56);
        if (!seatChooser_) seatChooser_ = screens->MakeTablePanel(TablePanel::SeatChooser, 130, 30);
        if (!tournamentResultPanel_)
            tournamentResultPanel_ = screens->MakeTablePanel(TablePanel::TournamentResult, 275, 172);
    }
    SeatPlayers();
}

// The board is a PlayerSeat too, but is kept outside seats_, so loops over the seats don't reach
// it. It is set up at once, whereas the eight seats start empty with character -1 and wait for one
// of the Seat...Players methods.
void PokerTable::MakeSeats() {
    if (!board_) {
        board_ = new PlayerSeat;
        if (board_) {
            board_->SetSeatNumber(PlayerSeat::kBoard);
            board_->SetKind(kSeatComputer);
            board_->Setup(1);
        }
    }
    for (std::int32_t i = 0; i < kSeats; ++i) {
        if (seats_[i]) continue;
        seats_[i] = new PlayerSeat;
        if (!seats_[i]) continue;
        seats_[i]->SetSeatNumber(i);
        seats_[i]->SetKind(kSeatEmpty);
        seats_[i]->SetCharacterId(-1);
    }
    // The list holds the same pointers as seats_, in seat order. It is filled once, so a seat
    // object replaced later would not get into it.
    if (!seatList_) {
        seatList_ = new ObjectList;
        if (seatList_)
            for (PlayerSeat* seat : seats_) seatList_->PushBack(seat);
    }
}

// A network session comes before a resumed record, and a record before a new table. The buttons
// come last because they are placed from the seats' positions, and a button that already exists is
// neither remade nor moved.
void PokerTable::SeatPlayers() {
    MakeSeats();
    if (IsNetworkPlay()) {
        SeatNetworkPlayers();
    } else if (resumedTable_) {
        SeatResumedPlayers();
    } else {
        SeatNewPlayers();
    }
    if (TableScreensService* screens = TableScreens()) {
        for (std::int32_t i = 0; i < kSeats; ++i) {
            if (!seats_[i] || seatButtons_[i]) continue;
            seatButtons_[i] = screens->MakeSeatButton(i);
            if (!seatButtons_[i]) continue;
            seatButtons_[i]->MoveTo(seats_[i]->GetSeatX() + 6, seats_[i]->GetSeatY() - 84);
            seatButtons_[i]->SetPriority(100);
        }
    }
}

void PokerTable::SeatNewPlayers() {
    const std::int32_t back = ReadSetting("CardBack", 2910);
    // An unknown id is ignored, and the deck keeps the back it has.
    if (IsCardBack(back) && deck_) deck_->SetCardBack(back);

    std::int32_t humanSeat = ReadSetting("FavoriteSeat", 5);
    if (humanSeat < 0 || humanSeat >= kSeats) humanSeat = 5;
    std::int32_t drawn[7];
    // Draws seven different numbers, one for each seat besides the human's. A number equal to an
    // earlier one is drawn again: after 3 and 8, another 3 is rejected and the loop repeats for
    // the same k.
    for (std::int32_t k = 0; k < 7; ++k) {
        bool repeated = true;
        while (repeated) {
            drawn[k] = Random(10);
            repeated = false;
            for (std::int32_t j = 0; j < k; ++j) repeated = repeated || drawn[j] == drawn[k];
        }
    }
    std::int32_t next = 0;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        PlayerSeat* seat = seats_[i];
        if (!seat) continue;
        // The human takes character 12 or 11 by the setting, outside the computer players' draw.
        // Elsewhere the + 1 turns a draw of 4 into character 5, and next moves on only for
        // computer seats, so the human's seat uses up no draw.
        if (i == humanSeat) {
            seat->SetCharacterId(ReadSetting("Sex", 1) == 1 ? 12 : 11);
            seat->SetKind(kSeatHuman);
        } else {
            seat->SetCharacterId(drawn[next++] + 1);
            seat->SetKind(kSeatComputer);
        }
    }
    // Setup runs in order of character id, not of seat, so the human with 11 or 12 comes last. A
    // character with an id above 12 would never be set up unless this range grew with it.
    for (std::int32_t id = 1; id <= 12; ++id) {
        for (PlayerSeat* seat : seats_) {
            if (seat && seat->GetCharacterId() == id) seat->Setup();
        }
    }
}

// Gives the lowest seat number if several match, and -1 if none does; GetSeat turns that -1 into
// null.
std::int32_t PokerTable::SeatOfPosition(std::int32_t position) const {
    for (std::int32_t i = 0; i < kSeats; ++i) {
        if (seats_[i] && seats_[i]->GetBettingPosition() == position) return i;
    }
    return -1;
}

void PokerTable::ShowSeat(std::int32_t seat) {
    if (PlayerSeat* s = GetSeat(seat)) s->Show();
}

// The whole hand is cleared first, pot included, even when the seat number turns out to be
// invalid. Forgetting then goes both ways: the cleared seat about each seat, and each seat about
// the cleared one.
void PokerTable::ClearSeatMemories(std::int32_t seat) {
    ResetHand(1);
    PlayerSeat* cleared = GetSeat(seat);
    if (!cleared) return;
    cleared->Hide();
    for (std::int32_t i = 0; i < kSeats; ++i) {
        if (!seats_[i]) continue;
        ComputerPlayers().ForgetSeat(*cleared, i);
        ComputerPlayers().ForgetSeat(*seats_[i], seat);
    }
}

// With withPot 0 the pot label, the chips and the game name stay on the table while cards, bubbles
// and markers go. Nothing is deleted here, so calling it on a table already cleared does no harm.
void PokerTable::ResetHand(std::int32_t withPot) {
    for (PlayerSeat* seat : seats_) {
        if (!seat) continue;
        seat->HideWinMarker();
        seat->HideSplitMarker();
        seat->HideSecondWinMarker();
        seat->HideHandLabel();
        seat->HideActionBubble();
        seat->HideStatusBubble();
    }
    if (splitCardMarker_) splitCardMarker_->Hide();
    if (withPot) {
        if (potLabel_) potLabel_->Hide();
        // Only the first chipCount_ entries are in use, so the count may drop to 0 only after the
        // loop. The views stay in chips_.
        for (std::int32_t i = 0; i < chipCount_; ++i) {
            if (chips_[i]) chips_[i]->Hide();
        }
        chipCount_ = 0;
        if (gameNameLabel_) gameNameLabel_->Hide();
    }
    // The board isn't among seats_, so its cards need clearing separately.
    if (board_) {
        board_->HideCards();
        board_->ClearHandLists();
    }
    for (PlayerSeat* seat : seats_) {
        if (!seat) continue;
        seat->HideCards();
        seat->ClearHandLists();
    }
    if (discardPile_) discardPile_->Clear();
    // Both numbers describe the discard pile, so they must go to 0 whenever it is emptied;
    // otherwise dealing would go on from cards that are gone.
    pilePosition_ = 0;
    pileSize_ = 0;
}

void PokerTable::ShowTutorialHints() {
    for (TextLabel* label : hintLabels_) {
        if (label) label->Show();
    }
    // What the two lines say, for headless runs to follow.
    char fields[256];
    // A label that was never made gives an empty field, so the line always has its two parts.
    std::snprintf(fields, sizeof fields, "%s\t%s", hintLabels_[0] ? hintLabels_[0]->GetText() : "",
                  hintLabels_[1] ? hintLabels_[1]->GetText() : "");
    PlatformLogEvent("caption", fields);
}

void PokerTable::HideTutorialHints() {
    for (TextLabel* label : hintLabels_) {
        if (label) label->Hide();
    }
}

// Only a human seat without the network flag is written back; computer players and remote players
// are passed over.
void PokerTable::SaveHumanCash() {
    for (PlayerSeat* seat : seats_) {
        if (seat && seat->GetKind() == kSeatHuman && !seat->GetNetworkFlag()) seat->WriteBackHumanCash();
    }
}

// The caller owns the result, and null means no record could be made. Only the table and its
// players are kept: the pot, the cards and the betting are not, so a resumed game starts with a
// fresh hand.
SavedTable* PokerTable::BuildSavedTable() const {
    auto* saved = new SavedTable;
    if (!saved) return nullptr;
    auto* manager = dynamic_cast<PokerGameManager*>(g_gameManager);
    if (manager && manager->GetPlayerName()) {
        std::snprintf(saved->playerName_, sizeof saved->playerName_, "%s", manager->GetPlayerName());
    }
    saved->gameType_ = selectedGame_;
    saved->stakeLevel_ = stakeLevel_;
    saved->stakesMultiplier_ = multiplier_;
    for (std::int32_t i = 0; i < kSeats; ++i) {
        const PlayerSeat* seat = seats_[i];
        if (!seat) continue;
        saved->seatKind_[i] = seat->GetKind();
        // For an empty seat only the kind is stored; the other fields keep the values the record
        // was made with.
        if (seat->GetKind() == kSeatEmpty) continue;
        saved->characterId_[i] = seat->GetCharacterId();
        saved->cash_[i] = seat->GetCash();
        saved->reserve_[i] = seat->GetReserve();
        // Copies a fixed number of bytes, so the seat's opponent record must be at least
        // kBlockSize long and both sides must agree on its layout.
        std::memcpy(saved->block_[i], seat->GetOpponentRecord(), SavedTable::kBlockSize);
    }
    saved->buttonSeat_ = buttonSeat_;
    saved->homePosition_ = homePosition_;
    saved->casinoPosition_ = casinoPosition_;
    saved->firstDealer_ = firstDealer_;
    saved->tournament_ = tournament_;
    // Outside a tournament these fields keep the record's initial values. SetUpTable still copies
    // the saved stake level and multiplier from the record without looking at this flag.
    if (tournament_) {
        saved->handsPlayed_ = tournamentHandsPlayed_;
        saved->hands_ = tournamentHands_;
        saved->buyIn_ = buyIn_;
        saved->savedStakeLevel_ = savedStakeLevel_;
        saved->savedMultiplier_ = savedMultiplier_;
    }
    return saved;
}
