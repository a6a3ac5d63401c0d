// Room 9022, the automatic teller machine: the current player moves money between cash and bank,
// looks at the balance and takes or repays loans from three loan companies. The keypad, the
// buttons and the menu arrive as commands; every change is written to the roster at once.
#pragma once

#include <cstdint>

#include "engine/script/Script.h"
#include "poker/room/PokerRoom.h"

class CommandButton;
class TextLabel;

// The ATM's state, one set for the program.
struct AtmState {
    std::int16_t player = -1;
    std::int32_t bankDollars = 0, bankCents = 0;
    std::int32_t cashDollars = 0, cashCents = 0;
    std::int32_t typedDollars = 0, typedCents = 0;
    bool pointTyped = false;
    bool keepTyped = false;
    bool loanFrom[3] = {false, false, false};
    std::int32_t company = 0;
    bool loansOffered = false;
    bool repayOffered = false;
    bool justLoaned = false;
    bool justRepaid = false;
    bool leaving = false;
    // Set when state 0 showed a value as 0 that the roster holds otherwise (out of range): such
    // a value is never written back, and nothing that would change it is done.
    bool bankZeroed = false;
    bool cashZeroed = false;
};
AtmState& TheAtmState();

// "$1,234.56": "%s$%ld.%.2ld", with groups of three from $1,000 on; "-" in front for negative amounts.
void FormatAtmAmount(char* out, std::size_t size, std::int32_t dollars, std::int32_t cents);

class RoomAtmScript : public Script {
public:
    RoomAtmScript() = default;
    void EnterState(std::int32_t state) override;
    // The next state on the next frame.
    void GoOn();
    // Waits the seconds, then enters the state.
    void After(std::int32_t seconds, std::int32_t state);
};

class RoomAtm : public PokerRoom {
public:
    RoomAtm();
    ~RoomAtm() override;

    void Init() override;
    void OnCommand(std::int32_t command);
    void Step(RoomAtmScript& script, std::int32_t state);

    void ShowAmount(std::int32_t dollars, std::int32_t cents, bool lower);
    void ShowSecondAmount(std::int32_t dollars, std::int32_t cents);
    void UpdateLoanOffer();
    void UpdateRepayOffer();

    std::int32_t State() const { return script_ ? script_->GetState() : -1; }
    TextLabel* AmountLabel() const { return amount_; }
    TextLabel* SecondAmountLabel() const { return secondAmount_; }
    CommandButton* LoansButton() const { return loans_; }
    CommandButton* RepayButton() const { return repay_; }
    CommandButton* CompanyButton(std::int32_t company) const { return companies_[company]; }
    CommandButton* AlreadyLoanedMessage() const { return alreadyLoaned_; }
    CommandButton* YesButton() const { return yes_; }
    CommandButton* LoanLeaveButton() const { return loanLeave_; }

private:
    enum Message { kEntry, kIdle, kLeaving, kWithdrawPrompt, kDepositPrompt, kBalanceMessage, kDepositDone, kWithdrawalDone,
                   kNoBank, kNoCash, kLoanGranted, kLoanRepaid, kMessages };

    RoomAtmScript* AtmScript() const { return static_cast<RoomAtmScript*>(script_); }
    void EnterState(std::int32_t state);
    void BuildControls();
    void DeleteControls();
    void BuildLoanControls();
    void DeleteLoanControls();
    void ShowOnly(std::int32_t message);
    void HideMessagesAndAmounts();
    void Key(std::int32_t command);
    void Withdraw();
    void Deposit();
    void TakeLoan();
    void RepayLoan();
    void Save();
    void GreyMenu(std::int32_t id, bool grey);
    void RemoveLoanItems();
    std::int32_t Total() const;

    CommandButton* messages_[kMessages] = {};
    TextLabel* amount_ = nullptr;
    TextLabel* secondAmount_ = nullptr;
    CommandButton* leave_ = nullptr;
    CommandButton* withdraw_ = nullptr;
    CommandButton* deposit_ = nullptr;
    CommandButton* balance_ = nullptr;
    CommandButton* loans_ = nullptr;
    CommandButton* repay_ = nullptr;
    CommandButton* keys_[14] = {};  // digits 1-9, 0, point, Clear, Enter
    CommandButton* companies_[3] = {};
    CommandButton* loanLeave_ = nullptr;
    CommandButton* yes_ = nullptr;
    CommandButton* no_ = nullptr;
    CommandButton* alreadyLoaned_ = nullptr;
};

// The ATM room while it is current, else null.
RoomAtm* CurrentAtmRoom();
