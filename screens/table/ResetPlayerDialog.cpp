/*
 * Steps through the roster's names with two arrow buttons and, on OK, keeps the shown name and
 * opens a confirmation. The label's text is the only record of the position: each arrow click
 * looks the shown name up in the roster again.
 */
#include "screens/table/ResetPlayerDialog.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/panel/DialogButtons.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/TextLabel.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"
#include "screens/table/ConfirmDialog.h"
#include "screens/table/PanelLabel.h"
#include "screens/table/TablePanels.h"

namespace {

constexpr std::int32_t kSlots = 20;
// Room for ten characters and the terminator; SetNameToReset cuts longer names and stores null as
// an empty string.
char g_nameToReset[11] = {};

void ReadLastPlayer(char out[11]) {
    SettingsStore* settings = g_application ? g_application->Settings() : nullptr;
    if (settings)
        settings->GetString("LastPlayer", "You", out, 11);
    else
        std::snprintf(out, 11, "You");
}

}  // namespace

ResetPlayerDialog::ResetPlayerDialog() : ModalDialog(nullptr, true) {}

ResetPlayerDialog::~ResetPlayerDialog() { ForgetTablePanel(this); }

const char* ResetPlayerDialog::NameToReset() { return g_nameToReset; }
void ResetPlayerDialog::SetNameToReset(const char* name) { std::snprintf(g_nameToReset, sizeof g_nameToReset, "%s", name ? name : ""); }

void ResetPlayerDialog::Build() {
    SetPicture(8345);
    AddStandardButtons(5);
    SetHelpContext(kHelpContext);
    if (DialogHelpButton* help = HelpButton()) help->SetHelpContext(kHelpContext);
    name_ = AddPanelLabel(*this, 43, 59, 146, 18, 2, "", false);
    if (ChoiceButton* previous = AddChoiceButton(*this, this, 8316, kPrevious, 151, 79, 0, VK_LEFT)) previous->SetLookCels(0, 1, 2, 0);
    if (ChoiceButton* next = AddChoiceButton(*this, this, 8315, kNext, 175, 79, 0, VK_RIGHT)) next->SetLookCels(0, 1, 2, 0);
}

const char* ResetPlayerDialog::ShownName() const { return name_ ? name_->GetText() : ""; }

void ResetPlayerDialog::Open() {
    SetResult(0);
    char name[11];
    ReadLastPlayer(name);
    if (name_) name_->SetText(name);
    Show();
}

void ResetPlayerDialog::OnChoice(std::int32_t value) {
    PlayerRoster* roster = TheRoster();
    std::int16_t slot = roster ? roster->FindPlayer(ShownName()) : -1;
    // A name without a valid slot starts from slot 0, so the next arrow tries slot 1 first and
    // reaches slot 0 last.
    if (slot < 0 || slot >= kSlots) slot = 0;
    // Going back adds 19 modulo 20, which avoids a negative slot: from slot 0, previous gives 19
    // and next gives 1.
    const std::int32_t step = value == kPrevious ? kSlots - 1 : 1;
    char found[11] = {};
    // Slots that leave the name empty are passed over. The twentieth step returns to the starting
    // slot, so a lone player is found again; if nothing is found, the label falls back to "You".
    for (std::int32_t n = 0; roster && n < kSlots + 1 && !found[0]; ++n) {
        slot = static_cast<std::int16_t>((slot + step) % kSlots);
        roster->GetName(slot, found);
    }
    if (name_) name_->SetText(found[0] ? found : "You");
}

void ResetPlayerDialog::OnOk() {
    SetResult(kResultOk);
    Hide();
    // Stored before the confirmation opens, because the line below is built from the stored copy.
    SetNameToReset(ShownName());
    char line[32];
    std::snprintf(line, sizeof line, "%s's", g_nameToReset);
    if (ConfirmDialog* confirm = TheConfirmDialog())
        confirm->OpenLines(ConfirmDialog::kResetPlayer, "Reset Player", "Are you sure you want to reset", line,
                            "bank and statistics?");
}
