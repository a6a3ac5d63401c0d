/*
 * Keeps one shared instance of each table panel and makes it on first request. The accessors go
 * through Get, which tries the remembered pointer, then the current room's panels, and only then
 * builds a new one, hidden at its fixed place. A panel that calls ForgetTablePanel from its
 * destructor clears its slot, so the next request looks for it or builds it again.
 */
#include "screens/table/TablePanels.h"

#include <cstdint>

#include "engine/core/ObjectList.h"
#include "engine/app/Application.h"
#include "engine/game/GameManager.h"
#include "engine/game/Room.h"
#include "screens/table/CardBackDialog.h"
#include "screens/table/CardPickerPanel.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/DealersChoicePanel.h"
#include "screens/table/DeclarePanel.h"
#include "screens/table/HallResultDialog.h"
#include "screens/table/HighScorePanel.h"
#include "screens/table/MatchPotPanel.h"
#include "screens/table/PassCardsPanel.h"
#include "screens/table/ResetPlayerDialog.h"
#include "screens/table/SeatChooser.h"
#include "screens/table/TournamentEntryPanel.h"

namespace {

// These values index g_panels, and kSlotCount sizes it, so it has to stay last.
enum Slot : std::int32_t {
    kDeclare,
    kStudDeclare,
    kPassCards,
    kCardPicker,
    kDealersChoice,
    kMatchPot,
    kTournamentEntry,
    kHighScores,
    kCardBacks,
    kResetPlayer,
    kConfirm,
    kHallResult,
    kSeatChooser,
    kSlotCount
};

// Nothing here deletes these panels, so a pointer is good only as long as destroyed panels are
// taken out through ForgetTablePanel.
Panel* g_panels[kSlotCount] = {};

// One the room made itself counts as well.
template <class T>
T* FindInRoom() {
    Room* room = g_gameManager ? g_gameManager->GetRoom() : nullptr;
    if (!room) return nullptr;
    ObjectList& panels = room->Panels();
    // The first match in list order wins, and a class derived from T matches too.
    for (std::int32_t i = 0; i < panels.Count(); ++i)
        if (T* panel = dynamic_cast<T*>(panels.At(i))) return panel;
    return nullptr;
}

template <class T>
T* Get(Slot slot, std::int32_t x, std::int32_t y) {
    // The cast is not checked at run time; it holds because each accessor pairs its slot with a
    // single type.
    if (g_panels[slot]) return static_cast<T*>(g_panels[slot]);
    // A panel found in the room is taken over as it stands, without being built or moved.
    if (T* made = FindInRoom<T>()) {
        g_panels[slot] = made;
        return made;
    }
    auto* panel = new T;
    if (!panel) return nullptr;
    panel->PlaceAt(x, y);
    panel->Hide();
    panel->Build();
    // The window took the backdrop's size in Build: placed again with it.
    panel->PlaceAt(x, y);
    g_panels[slot] = panel;
    return panel;
}

}  // namespace

DeclarePanel* TheDeclarePanel() { return Get<DeclarePanel>(kDeclare, 295, 110); }
StudDeclarePanel* TheStudDeclarePanel() { return Get<StudDeclarePanel>(kStudDeclare, 250, 190); }
PassCardsPanel* ThePassCardsPanel() { return Get<PassCardsPanel>(kPassCards, 100, 140); }
CardPickerPanel* TheCardPickerPanel() { return Get<CardPickerPanel>(kCardPicker, 100, 140); }
DealersChoicePanel* TheDealersChoicePanel() { return Get<DealersChoicePanel>(kDealersChoice, 245, 50); }
MatchPotPanel* TheMatchPotPanel() { return Get<MatchPotPanel>(kMatchPot, 340, 185); }
TournamentEntryPanel* TheTournamentEntryPanel() { return Get<TournamentEntryPanel>(kTournamentEntry, 147, 56); }

HighScorePanel* TheHighScorePanel() { return Get<HighScorePanel>(kHighScores, 155, 130); }

CardBackDialog* TheCardBackDialog() { return Get<CardBackDialog>(kCardBacks, 140, 140); }

ResetPlayerDialog* TheResetPlayerDialog() { return Get<ResetPlayerDialog>(kResetPlayer, 205, 150); }

ConfirmDialog* TheConfirmDialog() { return Get<ConfirmDialog>(kConfirm, 210, 155); }

HallResultDialog* TheHallResultDialog() { return Get<HallResultDialog>(kHallResult, 183, 70); }
SeatChooserDialog* TheSeatChooserDialog() { return Get<SeatChooserDialog>(kSeatChooser, 130, 30); }

// Requests each of the thirteen panels once, so that they exist before they are needed; a repeated
// call gets the remembered ones back.
void BuildTablePanels() {
    TheDeclarePanel();
    TheStudDeclarePanel();
    ThePassCardsPanel();
    TheCardPickerPanel();
    TheDealersChoicePanel();
    TheMatchPotPanel();
    TheTournamentEntryPanel();
    TheHighScorePanel();
    TheCardBackDialog();
    TheResetPlayerDialog();
    TheConfirmDialog();
    TheHallResultDialog();
    TheSeatChooserDialog();
}

// Only addresses are compared and the panel is never read, so a destructor can call this. A panel
// that was never remembered changes nothing.
void ForgetTablePanel(const Panel* panel) {
    for (Panel*& slot : g_panels)
        if (slot == panel) slot = nullptr;
}
