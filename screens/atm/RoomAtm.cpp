/*
 * Runs the ATM room as a script of numbered states. The script passes a state it enters to
 * RoomAtm::Step, which sets up the screen and then runs on, waits some seconds or stays until a
 * command comes. OnCommand looks at the current state, changes the typed amount or the balances in
 * the static AtmState and enters the next state. State 0 loads the money from the roster, and Save
 * writes it back after a transaction. States 10 to 28 handle amounts, 40, 41 and 50 the loan
 * screen, 90 the way back, and 100 and 101 leaving.
 */
#include "screens/atm/RoomAtm.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/app/Application.h"
#include "engine/app/MainMenu.h"
#include "engine/buttons/ButtonLooks.h"
#include "engine/buttons/CommandButton.h"
#include "engine/game/GameManager.h"
#include "engine/game/PokerGameManager.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundMixer.h"
#include "engine/text/TextLabel.h"
#include "engine/window/MainWindow.h"
#include "screens/records/PlayerRoster.h"
#include "screens/records/RosterAccess.h"

namespace {

constexpr std::int32_t kAtmMenu = 15108;
// The largest dollar amount the ATM shows or stores. With 99 cents it makes 999999999 cents, which
// still fits the 32-bit sums in Save.
constexpr std::int32_t kMaxDollars = 9999999;

constexpr std::int32_t kLeave = 43074, kWithdraw = 43075, kDeposit = 43076, kBalance = 43077, kLoans = 43078;
// The digits run without a gap from 43079 for 1 to 43088 for 0, with the point next. The key
// table, Key and the range test in OnCommand count on that order.
constexpr std::int32_t kDigit1 = 43079, kDigit0 = 43088, kPoint = 43089, kClear = 43090, kEnter = 43091;
constexpr std::int32_t kYes = 43093, kNo = 43094, kMama = 43095, kPiggy = 43096, kPicket = 43097, kRepay = 43098;

RoomAtm* g_atmRoom = nullptr;

void Play(std::int32_t sound) {
    if (g_gameManager && g_gameManager->GetSoundEffect()) g_gameManager->GetSoundEffect()->Play(sound);
}

void StopAllSounds() {
    if (g_application && g_application->Mixer()) g_application->Mixer()->Stop(-1, 1);
}

// Without a poker manager this gives 0, the value at which the loan screen plays no company sound.
std::int32_t Attitude() {
    PokerGameManager* manager = ThePokerManager();
    return manager ? manager->GetAttitude() : 0;
}

// Typed above held: dollars first, then cents.
bool Exceeds(std::int32_t dollars, std::int32_t cents, std::int32_t heldDollars, std::int32_t heldCents) {
    // The cents decide only when the dollars are equal: 5.20 exceeds 5.10, but 4.99 does not
    // exceed 5.00.
    return dollars > heldDollars || (dollars == heldDollars && cents > heldCents);
}

// Builds the button hidden; Step shows it when a state needs it. A key or second key of 0 leaves
// that hot key unset.
CommandButton* MakeButton(Panel* panel, std::int32_t command, std::int32_t picture, std::uint8_t key, std::uint8_t second) {
    auto* button = new CommandButton(command);
    if (!button) return nullptr;
    button->SetView(picture);
    button->SetLookCels(0, 1, 2, 0);
    if (key) button->SetHotKey(key);
    if (second) button->SetSecondHotKey(second);
    button->SetPanel(panel);
    button->Init();
    button->Hide();
    return button;
}

// A message is a button with command 0 and one cel for all four looks, so its picture stays the
// same whichever look is chosen.
CommandButton* MakePicture(Panel* panel, std::int32_t picture, std::int32_t cel) {
    CommandButton* message = MakeButton(panel, 0, picture, 0, 0);
    if (message) message->SetLookCels(cel, cel, cel, cel);
    return message;
}

TextLabel* MakeAmountLabel(Panel* panel, std::int32_t y) {
    auto* label = new TextLabel;
    if (!label) return nullptr;
    label->SetFont(3);
    label->SetWidth(180);
    label->SetHeight(19);
    label->SetAlignment(kAlignRight | kAlignMiddle);
    label->SetPanel(panel);
    label->Init();
    label->MoveTo(119, y);
    label->Hide();
    return label;
}

template <class T>
void DeleteObject(T*& object) {
    // The caller's pointer is cleared before the delete, so code reached from the destructor finds
    // null instead of a dying object, and a second call deletes nothing.
    T* gone = object;
    object = nullptr;
    delete gone;
}

void ShowIf(CommandButton* button, bool show) {
    if (!button) return;
    if (show) button->Show();
    else button->Hide();
}

}  // namespace

// The state is static and outlives the room, so Init and state 0 must reset what a new visit
// should not inherit.
AtmState& TheAtmState() {
    static AtmState state;
    return state;
}

// Dollars 1234567 and cents 5 give $1,234,567.05; 0 and -50 give -$0.50, since the cents supply
// the sign when there are no dollars. Dollars above kMaxDollars print as 0, and so do cents above
// 99.
void FormatAtmAmount(char* out, std::size_t size, std::int32_t dollars, std::int32_t cents) {
    const char* sign = dollars < 0 || (dollars == 0 && cents < 0) ? "-" : "";
    long d = std::labs(dollars), c = std::labs(cents);
    if (c > 99) c = 0;
    if (d > kMaxDollars) d = 0;
    if (d < 1000) std::snprintf(out, size, "%s$%ld.%.2ld", sign, d, c);
    else if (d < 1000000) std::snprintf(out, size, "%s$%ld,%.3ld.%.2ld", sign, d / 1000, d % 1000, c);
    else std::snprintf(out, size, "%s$%ld,%.3ld,%.3ld.%.2ld", sign, d / 1000000, d / 1000 % 1000, d % 1000, c);
}

RoomAtm* CurrentAtmRoom() { return g_atmRoom; }

// ---------------------------------------------------------------- script

void RoomAtmScript::GoOn() {
    // States that need no wait use this to run on: 10 passes through 11 to 12 this way.
    // SetNextState called beforehand names another target, as state 1 does after a loan.
    AdvanceAfter(0);
    if (wakeTick_ == 0) wakeTick_ = 1;
}

void RoomAtmScript::After(std::int32_t seconds, std::int32_t state) {
    SetNextState(state);
    WaitSeconds(seconds);
}

void RoomAtmScript::EnterState(std::int32_t state) {
    Script::EnterState(state);
    if (g_atmRoom) g_atmRoom->Step(*this, state);
}

// ---------------------------------------------------------------- room

RoomAtm::RoomAtm() {
    if (g_gameManager) g_gameManager->SetTitle("ATM");
    pictureId_ = 2701;
    g_atmRoom = this;
}

RoomAtm::~RoomAtm() {
    if (g_gameManager) g_gameManager->SetTitle(nullptr);
    DeleteControls();
    DeleteLoanControls();
    // Another ATM room may have registered itself before this one is destroyed, and its pointer
    // must stay.
    if (g_atmRoom == this) g_atmRoom = nullptr;
}

void RoomAtm::Init() {
    AtmState& atm = TheAtmState();
    // A flag left set by an earlier visit would block every command or show a loan message again.
    atm.leaving = false;
    atm.justLoaned = false;
    atm.justRepaid = false;
    PokerRoom::Init();
    SetMainMenu(kAtmMenu);
    SetScript(new RoomAtmScript);
}

void RoomAtm::BuildControls() {
    DeleteControls();
    Panel* panel = roomPanel_;
    const struct {
        std::int32_t picture, cel;
    } pictures[kMessages] = {{2703, 0}, {2703, 2}, {2703, 1}, {2704, 0}, {2704, 1}, {2704, 2},
                             {2738, 0}, {2738, 1}, {2735, 0}, {2734, 0}, {2739, 0}, {2739, 1}};
    // The row index is the message number that ShowOnly takes, so the table above must keep the
    // order of the message constants.
    for (std::int32_t m = 0; m < kMessages; ++m) messages_[m] = MakePicture(panel, pictures[m].picture, pictures[m].cel);
    amount_ = MakeAmountLabel(panel, 140);
    secondAmount_ = MakeAmountLabel(panel, 132);
    leave_ = MakeButton(panel, kLeave, 2705, 27, 'X');
    withdraw_ = MakeButton(panel, kWithdraw, 2706, 'W', 0);
    deposit_ = MakeButton(panel, kDeposit, 2707, 'D', 0);
    balance_ = MakeButton(panel, kBalance, 2708, 'B', 0);
    loans_ = MakeButton(panel, kLoans, 2709, 'L', 0);
    // Both loan buttons use picture 2709 and the key L. Repay takes cels 2 and 3 of it, and state
    // 1 shows the button whose offer is open.
    repay_ = MakeButton(panel, kRepay, 2709, 'L', 0);
    if (repay_) repay_->SetLookCels(2, 3, 2, 2);
    for (std::int32_t d = 0; d < 9; ++d) keys_[d] = MakeButton(panel, kDigit1 + d, 2710 + d, static_cast<std::uint8_t>('1' + d), 0);
    // Indexes 0 to 8 hold the digits 1 to 9, so zero goes to 9, followed by the point, Clear on
    // Backspace (8) and Enter on Return (13).
    keys_[9] = MakeButton(panel, kDigit0, 2719, '0', 0);
    keys_[10] = MakeButton(panel, kPoint, 2720, '.', 0);
    keys_[11] = MakeButton(panel, kClear, 2721, 8, 0);
    keys_[12] = MakeButton(panel, kEnter, CommandButton::kAtmEnterView, 13, 0);
}

void RoomAtm::DeleteControls() {
    for (CommandButton*& m : messages_) DeleteObject(m);
    DeleteObject(amount_);
    DeleteObject(secondAmount_);
    DeleteObject(leave_);
    DeleteObject(withdraw_);
    DeleteObject(deposit_);
    DeleteObject(balance_);
    DeleteObject(loans_);
    DeleteObject(repay_);
    for (CommandButton*& k : keys_) DeleteObject(k);
}

void RoomAtm::BuildLoanControls() {
    DeleteLoanControls();
    Panel* panel = roomPanel_;
    // The slots are Mama 0, Piggy 1 and Picket 2, the company numbers used with loanFrom and the
    // roster. The keys 1, 2 and 3 follow another order: Mama, Picket, Piggy.
    companies_[0] = MakeButton(panel, kMama, 2731, '1', 0);
    companies_[2] = MakeButton(panel, kPicket, 2733, '2', 0);
    companies_[1] = MakeButton(panel, kPiggy, 2732, '3', 0);
    loanLeave_ = MakeButton(panel, kLeave, 2737, 27, 'X');
    yes_ = MakeButton(panel, kYes, 2729, 'Y', 'A');
    no_ = MakeButton(panel, kNo, 2730, 'N', 'R');
    if (yes_) yes_->SetLookCels(2, 3, 2, 2);
    if (no_) no_->SetLookCels(2, 3, 2, 2);
    alreadyLoaned_ = MakePicture(panel, 2736, 0);
}

void RoomAtm::DeleteLoanControls() {
    for (CommandButton*& c : companies_) DeleteObject(c);
    DeleteObject(loanLeave_);
    DeleteObject(yes_);
    DeleteObject(no_);
    DeleteObject(alreadyLoaned_);
}

void RoomAtm::HideMessagesAndAmounts() {
    for (CommandButton* m : messages_) ShowIf(m, false);
    if (amount_) amount_->Hide();
    if (secondAmount_) secondAmount_->Hide();
}

void RoomAtm::ShowOnly(std::int32_t message) {
    // The amounts are hidden along with the messages, so a state must call ShowOnly before
    // ShowAmount or ShowSecondAmount.
    HideMessagesAndAmounts();
    ShowIf(messages_[message], true);
}

void RoomAtm::ShowAmount(std::int32_t dollars, std::int32_t cents, bool lower) {
    if (!amount_) return;
    char text[40];
    FormatAtmAmount(text, sizeof text, dollars, cents);
    amount_->SetText(text);
    // The lower place at 180 keeps this label clear of the second amount at 132, as states 18 and
    // 28 need.
    amount_->MoveTo(119, lower ? 180 : 140);
    amount_->Show();
}

void RoomAtm::ShowSecondAmount(std::int32_t dollars, std::int32_t cents) {
    if (!secondAmount_) return;
    char text[40];
    FormatAtmAmount(text, sizeof text, dollars, cents);
    secondAmount_->SetText(text);
    secondAmount_->Show();
}

// An id that is not in the menu changes nothing, so the lists in Step may name loan items that
// RemoveLoanItems has taken out.
void RoomAtm::GreyMenu(std::int32_t id, bool grey) {
    if (HMENU menu = GetMenu(MainWindowHandle())) EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (grey ? MF_GRAYED : MF_ENABLED));
}

void RoomAtm::RemoveLoanItems() {
    HMENU menu = GetMenu(MainWindowHandle());
    HMENU actions = menu ? GetSubMenu(menu, 1) : nullptr;
    // Only while they are there: position 4 holds other items once they are gone.
    if (!actions || GetMenuItemID(actions, 4) != static_cast<UINT>(kLoans)) return;
    // Each removal moves the later entries up, so taking position 4 four times removes Loans,
    // Repay Loan, the Loan Companies popup and the separator after them.
    for (int i = 0; i < 4; ++i) RemoveMenu(actions, 4, MF_BYPOSITION);
}

std::int32_t RoomAtm::Total() const {
    const AtmState& atm = TheAtmState();
    // Whole dollars in bank and cash, with one more when the cents reach a dollar: 600.60 and
    // 399.50 give 600 + 399 + 1 = 1000.
    return atm.bankDollars + atm.cashDollars + (atm.bankCents + atm.cashCents > 99 ? 1 : 0);
}

// Loans are offered when the bank is overdrawn or the total is under 1000 dollars. Closing the
// offer hides the button and the menu items at once; opening it only sets the flag, and state 1
// does the showing.
void RoomAtm::UpdateLoanOffer() {
    AtmState& atm = TheAtmState();
    if (atm.bankDollars >= 0 && atm.bankCents >= 0 && Total() >= 1000) {
        atm.loansOffered = false;
        ShowIf(loans_, false);
        RemoveLoanItems();
    } else {
        atm.loansOffered = true;
    }
}

// Repaying needs 10000 dollars in the bank, a total of 15000 and a loan. Moving money can cross
// the first limit while the total stays the same: with 10000 in the bank and 6000 in cash,
// withdrawing 1 ends the offer. Hence the calls from Withdraw and Deposit.
void RoomAtm::UpdateRepayOffer() {
    AtmState& atm = TheAtmState();
    PlayerRoster* roster = TheRoster();
    const bool hasLoan = roster && roster->GetLoanCount(atm.player) > 0;
    const bool canRepay = atm.bankDollars >= 10000 && Total() >= 15000 && hasLoan;
    if (atm.repayOffered && !canRepay) {
        atm.repayOffered = false;
        ShowIf(repay_, false);
        RemoveLoanItems();
    } else if (!atm.repayOffered && canRepay) {
        atm.repayOffered = true;
        ShowIf(repay_, true);
        // The menu is loaded afresh because RemoveLoanItems may have taken its loan entries out.
        SetMainMenu(kAtmMenu);
    }
}

void RoomAtm::Save() {
    AtmState& atm = TheAtmState();
    PlayerRoster* roster = TheRoster();
    if (!roster) return;
    // A balance outside the ATM's range was replaced by 0 on loading. Writing that back would wipe
    // the real amount, so the roster's figure is left as it is.
    if (!atm.bankZeroed) roster->SetBank(atm.player, atm.bankDollars * 100 + atm.bankCents);
    if (!atm.cashZeroed) roster->SetCash(atm.player, atm.cashDollars * 100 + atm.cashCents, -1);
    roster->SaveDirty();
}

// Going through the script keeps its state number and the work done in Step together; Step is not
// called directly.
void RoomAtm::EnterState(std::int32_t state) {
    if (script_) script_->EnterState(state);
}

void RoomAtm::Step(RoomAtmScript& script, std::int32_t state) {
    AtmState& atm = TheAtmState();
    PlayerRoster* roster = TheRoster();
    switch (state) {
    case 0: {
        PokerGameManager* manager = ThePokerManager();
        atm.player = manager ? manager->GetCurrentPlayer() : -1;
        BuildControls();
        atm.keepTyped = false;
        // With no valid player there is no account to show, so the script goes to 101 and back to
        // the card table.
        if (atm.player < 0 || !roster || !roster->IsValid(atm.player)) {
            script.SetNextState(101);
            script.GoOn();
            break;
        }
        // The roster counts in cents: 1250075 becomes 12500 dollars and 75 cents.
        const std::int32_t bank = roster->GetBank(atm.player);
        atm.bankDollars = bank / 100;
        atm.bankZeroed = atm.bankDollars > kMaxDollars || atm.bankDollars < -kMaxDollars;
        if (atm.bankZeroed) atm.bankDollars = 0;
        atm.bankCents = bank % 100;
        if ((atm.bankCents < 0) != (atm.bankDollars < 0)) atm.bankCents = -atm.bankCents;
        const std::int32_t cash = roster->GetCash(atm.player);
        atm.cashDollars = cash / 100;
        atm.cashZeroed = cash < 0 || atm.cashDollars > kMaxDollars;
        if (atm.cashZeroed) atm.cashDollars = 0;
        atm.cashCents = cash < 0 ? 0 : cash % 100;
        for (std::int32_t c = 0; c < 3; ++c) atm.loanFrom[c] = roster->HasLoanFrom(atm.player, c) != 0;
        // A player who can repay gets that offer and no new loan. With 12500 in the bank, 3000 in
        // cash and one loan, the total of 15500 is enough.
        if (atm.bankDollars >= 10000 && Total() >= 15000 && roster->GetLoanCount(atm.player) > 0) {
            atm.loansOffered = false;
            atm.repayOffered = true;
        } else {
            UpdateLoanOffer();
            atm.repayOffered = false;
        }
        script.GoOn();
        break;
    }
    case 1:
        for (CommandButton* b : {leave_, withdraw_, deposit_, balance_}) ShowIf(b, true);
        if (atm.loansOffered) {
            ShowIf(loans_, true);
            GreyMenu(kLoans, false);
            GreyMenu(kRepay, true);
        }
        if (atm.repayOffered) {
            ShowIf(repay_, true);
            GreyMenu(kRepay, false);
            GreyMenu(kLoans, true);
        }
        for (CommandButton* k : keys_) ShowIf(k, true);
        // State 90 leads back here after a loan or a repayment. The flag is cleared as it is used,
        // so its message in 45 or 47 comes once.
        if (atm.justLoaned) {
            atm.justLoaned = false;
            script.SetNextState(45);
        } else if (atm.justRepaid) {
            atm.justRepaid = false;
            script.SetNextState(47);
        }
        script.GoOn();
        break;
    case 2:
        ShowOnly(kEntry);
        script.After(4, 3);
        break;
    case 3:
        ShowOnly(kIdle);
        break;
    // Withdrawing and depositing take the same steps ten states apart: prompt 10, pass-through 11,
    // typing 12, refusal 15 and done 18, against 20 to 28.
    case 10:
    case 20:
        ShowOnly(state == 10 ? kWithdrawPrompt : kDepositPrompt);
        if (atm.keepTyped) {
            atm.keepTyped = false;
        } else {
            atm.typedDollars = atm.typedCents = 0;
            atm.pointTyped = false;
        }
        script.GoOn();
        break;
    case 11:
    case 21:
        // Key enters this state after changing the amount; it runs on to the typing state, which
        // draws the amount and waits.
        script.GoOn();
        break;
    case 12:
    case 22:
        ShowAmount(atm.typedDollars, atm.typedCents, false);
        break;
    case 15:
    case 25:
        ShowOnly(state == 15 ? kNoBank : kNoCash);
        if (state == 15) ShowAmount(atm.bankDollars, atm.bankCents, true);
        else ShowAmount(atm.cashDollars, atm.cashCents, true);
        atm.typedDollars = atm.typedCents = 0;
        atm.pointTyped = false;
        atm.keepTyped = true;
        script.After(5, state == 15 ? 10 : 20);
        break;
    case 18:
    case 28:
        ShowOnly(state == 18 ? kWithdrawalDone : kDepositDone);
        ShowAmount(atm.bankDollars, atm.bankCents, true);
        ShowSecondAmount(atm.typedDollars, atm.typedCents);
        script.After(5, 3);
        break;
    case 30:
        ShowOnly(kBalanceMessage);
        ShowAmount(atm.bankDollars, atm.bankCents, false);
        script.After(5, 3);
        break;
    case 40:
        for (std::int32_t id : {kWithdraw, kDeposit, kBalance, kLoans, kRepay, kClear, kEnter, kPoint}) GreyMenu(id, true);
        for (std::int32_t id = kDigit1; id <= kDigit0; ++id) GreyMenu(id, true);
        HideMessagesAndAmounts();
        // The main controls are hidden but not deleted, so the way back through 90 and 1 only has
        // to show them again.
        for (CommandButton* b : {leave_, withdraw_, deposit_, balance_, loans_, repay_}) ShowIf(b, false);
        for (CommandButton* k : keys_) ShowIf(k, false);
        SetPicture(2725);
        BuildLoanControls();
        script.GoOn();
        break;
    case 41: {
        atm.justLoaned = atm.justRepaid = false;
        GreyMenu(kYes, true);
        GreyMenu(kNo, true);
        for (CommandButton* b : {yes_, no_, loanLeave_, alreadyLoaned_}) ShowIf(b, false);
        SetPicture(2725);
        const std::int32_t items[3] = {kMama, kPiggy, kPicket};
        for (std::int32_t c = 0; c < 3; ++c) {
            // With loans offered, all three companies can be chosen; with only repayment offered,
            // just those the player owes.
            const bool show = atm.loansOffered || (atm.repayOffered && atm.loanFrom[c]);
            ShowIf(companies_[c], show);
            if (show) GreyMenu(items[c], false);
        }
        ShowIf(loanLeave_, true);
        break;
    }
    case 45:
        ShowOnly(kLoanGranted);
        // The cash part of the loan becomes the typed amount, so state 18 shows it as a withdrawal
        // of 1000 dollars.
        atm.typedDollars = 1000;
        atm.typedCents = 0;
        script.After(3, 18);
        break;
    case 47:
        ShowOnly(kLoanRepaid);
        script.After(8, 30);
        break;
    case 50: {
        for (std::int32_t id : {kMama, kPiggy, kPicket}) GreyMenu(id, true);
        for (CommandButton* c : companies_) ShowIf(c, false);
        ShowIf(loanLeave_, false);
        const std::int32_t pictures[3] = {2727, 2728, 2726};
        SetPicture(pictures[atm.company]);
        const bool already = atm.loanFrom[atm.company];
        // A company gives one loan at a time. While it is open, the notice and Leave take the
        // place of Yes and No.
        if (already) {
            ShowIf(alreadyLoaned_, true);
            ShowIf(loanLeave_, true);
        } else {
            ShowIf(yes_, true);
            ShowIf(no_, true);
            GreyMenu(kYes, false);
            GreyMenu(kNo, false);
        }
        // The sound is 9911 plus the company, so Picket plays 9913; Piggy plays 9917 instead when
        // GetSex gives 0.
        if (Attitude() >= 1) {
            PokerGameManager* manager = ThePokerManager();
            if (already) Play(921);
            else if (atm.company == 1 && manager && manager->GetSex() == 0) Play(9917);
            else Play(9911 + atm.company);
        }
        break;
    }
    case 90:
        for (std::int32_t id : {kWithdraw, kDeposit, kBalance, kClear, kEnter, kPoint}) GreyMenu(id, false);
        for (std::int32_t id = kDigit1; id <= kDigit0; ++id) GreyMenu(id, false);
        if (atm.loansOffered || atm.repayOffered)
            for (std::int32_t id : {kMama, kPiggy, kPicket, kYes, kNo}) GreyMenu(id, true);
        DeleteLoanControls();
        SetPicture(2701);
        // From 0 the script goes on to 1, which shows the main controls and picks the message due
        // after a loan or repayment.
        script.SetState(0);
        script.GoOn();
        break;
    case 100:
        ShowOnly(kLeaving);
        script.After(2, 101);
        break;
    case 101:
        atm.player = -1;
        DeleteControls();
        atm.leaving = false;
        if (g_gameManager) g_gameManager->RequestRoom(kRoomCardTable);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- commands

void RoomAtm::Key(std::int32_t command) {
    AtmState& atm = TheAtmState();
    const std::int32_t state = State();
    const bool point = command == kPoint;
    // Zero needs its own case because its number follows that of 9: 43081 gives 3, but 43088 would
    // give 10.
    const std::int32_t digit = command == kDigit0 ? 0 : command - kDigit1 + 1;
    if (state == 9 || state == 19) {
        // A key during a refusal starts the new amount.
        if (point) atm.pointTyped = true;
        else atm.typedCents = digit;
        EnterState(state + 1);
        return;
    }
    if (state != 12 && state != 22) return;
    if (point) {
        // At the limit, 99999.99 becomes 9999999 dollars, just kMaxDollars; anything larger would
        // pass it.
        if (atm.pointTyped || atm.typedDollars > 99999) return;
        atm.pointTyped = true;
        // Digits typed before the point were entered as cents, so the point turns them into whole
        // dollars: 1, 2, 5 stand as 1.25 and become 125.00.
        atm.typedDollars = atm.typedDollars * 100 + atm.typedCents;
        atm.typedCents = 0;
    } else if (atm.pointTyped) {
        // After the point the last two digits count: 5 gives 05, then 0 gives 50, then 7 gives 07.
        atm.typedCents = atm.typedCents < 10 ? atm.typedCents * 10 + digit : (atm.typedCents % 10) * 10 + digit;
    } else {
        if (atm.typedDollars > 999999) return;
        // Digits come in from the right and push the tens of cents into the dollars: a 9 after
        // 1.25 gives 1 * 10 + 2 = 12 dollars and 5 * 10 + 9 = 59 cents.
        atm.typedDollars = atm.typedDollars * 10 + atm.typedCents / 10;
        atm.typedCents = (atm.typedCents % 10) * 10 + digit;
    }
    EnterState(state - 1);
}

void RoomAtm::Withdraw() {
    AtmState& atm = TheAtmState();
    // AtmGestureFlag skips both this check and the bank debit below; a withdrawal that goes
    // through clears it.
    if (!AtmGestureFlag && Exceeds(atm.typedDollars, atm.typedCents, atm.bankDollars, atm.bankCents)) {
        EnterState(15);
        return;
    }
    std::int32_t cashDollars = atm.cashDollars + atm.typedDollars;
    std::int32_t cashCents = atm.cashCents + atm.typedCents;
    // Carries a full dollar: 10.75 plus 5.50 is first 15 dollars and 125 cents, then 16.25.
    if (cashCents > 99) {
        cashCents -= 100;
        ++cashDollars;
    }
    // Cash beyond what the ATM can show would be written back wrongly: refused like a deposit
    // that would overfill the bank.
    if (atm.cashZeroed || cashDollars > kMaxDollars) {
        EnterState(2);
        return;
    }
    atm.cashDollars = cashDollars;
    atm.cashCents = cashCents;
    if (!AtmGestureFlag) {
        atm.bankDollars -= atm.typedDollars;
        atm.bankCents -= atm.typedCents;
        // Borrows a dollar: 20.10 less 5.50 is first 15 dollars and -40 cents, then 14.60.
        if (atm.bankCents < 0) {
            atm.bankCents += 100;
            --atm.bankDollars;
        }
    }
    AtmGestureFlag = false;
    Save();
    UpdateRepayOffer();
    EnterState(18);
}

void RoomAtm::Deposit() {
    AtmState& atm = TheAtmState();
    if (Exceeds(atm.typedDollars, atm.typedCents, atm.cashDollars, atm.cashCents)) {
        EnterState(25);
        return;
    }
    // Adding in cents needs no separate carry: 12.75 and 0.50 give 1325, which is 13 dollars and
    // 25 cents. The cash is not touched until the new balance has passed the limit.
    const std::int64_t total = static_cast<std::int64_t>(atm.bankDollars) * 100 + atm.bankCents +
                               static_cast<std::int64_t>(atm.typedDollars) * 100 + atm.typedCents;
    std::int64_t newDollars = total / 100, newCents = total % 100;
    if (newCents < 0) {
        newCents += 100;
        --newDollars;
    }
    if (newDollars > kMaxDollars || atm.bankZeroed) {
        EnterState(2);
        return;
    }
    atm.cashDollars -= atm.typedDollars;
    atm.cashCents -= atm.typedCents;
    if (atm.cashCents < 0) {
        atm.cashCents += 100;
        --atm.cashDollars;
    }
    atm.bankDollars = static_cast<std::int32_t>(newDollars);
    atm.bankCents = static_cast<std::int32_t>(newCents);
    Save();
    UpdateRepayOffer();
    EnterState(28);
}

void RoomAtm::TakeLoan() {
    AtmState& atm = TheAtmState();
    PlayerRoster* roster = TheRoster();
    // A zeroed balance is not the player's real one, so no loan is booked on it.
    if (!roster || atm.bankZeroed || atm.cashZeroed) {
        EnterState(90);
        return;
    }
    roster->TakeLoan(atm.player, atm.company);
    // The loan comes to 10000 dollars, 9000 into the bank here and 1000 into cash below.
    atm.bankDollars += 9000;
    atm.loanFrom[atm.company] = true;
    atm.justLoaned = true;
    // An overdrawn bank can have negative cents. -3.50 plus 9000 is first 8997 dollars and -50
    // cents, then 8996.50.
    if (atm.bankCents < 0 && atm.bankDollars > 0) {
        atm.bankCents += 100;
        --atm.bankDollars;
    }
    atm.cashDollars += 1000;
    Save();
    UpdateLoanOffer();
    EnterState(90);
}

// Takes the full 10000 dollars without testing the balance; OnCommand calls it only when the bank
// holds that much and this company is owed.
void RoomAtm::RepayLoan() {
    AtmState& atm = TheAtmState();
    PlayerRoster* roster = TheRoster();
    if (!roster) return;
    atm.bankDollars -= 10000;
    roster->RepayLoan(atm.player, atm.company);
    atm.loanFrom[atm.company] = false;
    atm.justRepaid = true;
    Save();
    UpdateRepayOffer();
    EnterState(90);
}

void RoomAtm::OnCommand(std::int32_t command) {
    AtmState& atm = TheAtmState();
    // Once Leave is accepted, no command may pull the script out of its two-second goodbye.
    if (atm.leaving) return;
    const std::int32_t state = State();
    const bool typing = state == 12 || state == 22;
    const bool zero = atm.typedDollars == 0 && atm.typedCents == 0;
    // The main screen's commands work below 40. The loan messages 45 and 47 fall to the second
    // switch, where no command changes their state.
    if (state < 40) {
        switch (command) {
        case kLeave:
            Play(923);
            atm.leaving = true;
            EnterState(100);
            return;
        case kWithdraw:
        case kDeposit:
            Play(925);
            // Pressing the same button again with nothing typed changes nothing; with an amount
            // typed, the prompt starts over and clears it.
            if (state == (command == kWithdraw ? 12 : 22) && zero) return;
            EnterState(command == kWithdraw ? 10 : 20);
            return;
        case kBalance:
            Play(925);
            EnterState(30);
            return;
        case kLoans:
        case kRepay:
            if (atm.loansOffered || atm.repayOffered) EnterState(40);
            return;
        case kClear:
            Play(920);
            if (!typing) return;
            // Clear first empties the amount; pressed again, it gives up and returns to the idle
            // message.
            if (zero) {
                EnterState(3);
                return;
            }
            atm.typedDollars = atm.typedCents = 0;
            atm.pointTyped = false;
            ShowAmount(0, 0, false);
            return;
        case kEnter:
            Play(922);
            if (!typing) return;
            if (zero) EnterState(3);
            else if (state == 12) Withdraw();
            else Deposit();
            return;
        default:
            if (command >= kDigit1 && command <= kPoint) {
                Play(924);
                Key(command);
            }
            return;
        }
    }
    switch (command) {
    case kLeave:
        if (Attitude() > 0) StopAllSounds();
        Play(923);
        // Leave goes back one screen: from a company to the list, and from the list to the main
        // screen.
        if (state == 50) EnterState(41);
        else if (state == 41) EnterState(90);
        return;
    case kMama:
    case kPicket:
    case kPiggy:
    case kDigit1:
    case kDigit1 + 1:
    case kDigit1 + 2: {
        if (state != 41) return;
        // The digit commands follow the company keys, so 2 means Picket, company 2, and 3 means
        // Piggy, company 1.
        atm.company = (command == kMama || command == kDigit1) ? 0 : (command == kPicket || command == kDigit1 + 1) ? 2 : 1;
        if (atm.loansOffered) EnterState(50);
        else if (atm.repayOffered && atm.loanFrom[atm.company] && atm.bankDollars >= 10000) RepayLoan();
        return;
    }
    case kYes:
        Play(924);
        if (state != 50 || atm.loanFrom[atm.company]) return;
        if (Attitude() > 0) StopAllSounds();
        // A bank too full for the loan sends the player back to the main screen with nothing
        // booked.
        if (atm.bankDollars + 10000 > kMaxDollars) EnterState(90);
        else TakeLoan();
        return;
    case kNo:
        if (state != 50 || atm.loanFrom[atm.company]) return;
        if (Attitude() > 0) StopAllSounds();
        EnterState(41);
        return;
    default:
        return;
    }
}
