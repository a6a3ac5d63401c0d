// A test build of the main program whose draw family plays a scripted hand with the table room's
// own calls: the antes asked of every seat, the dealer button, the shuffle, five rounds of one
// card to each seat (the human's face up, laid out), then three decisions of the human on the
// action and bet panels, the second facing a scripted $10 bet. Every result and amount the
// script reads is written to the log as a `probe` line.
#include <cstdio>

#include "engine/app/WinMain.h"
#include "engine/panel/Panel.h"
#include "engine/script/Script.h"
#include "platform/win32.h"
#include "poker/table/Deck.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/PlayerSeat.h"
#include "poker/table/PokerTable.h"
#include "poker/table/TableScreensService.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"

namespace {

constexpr std::int32_t kHuman = 5;

void Probe(const char* what, std::int32_t a, std::int32_t b) {
    char fields[64];
    std::snprintf(fields, sizeof fields, "%s\t%d\t%d", what, static_cast<int>(a), static_cast<int>(b));
    PlatformLogEvent("probe", fields);
}

void EndAsChild(Script& script) {
    if (auto* parent = dynamic_cast<Script*>(script.GetClient())) parent->SetChild(nullptr);
}

class ScriptedDeal : public Script {
public:
    using Script::Script;
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        PokerTable* table = CurrentTable();
        if (!table) return;
        if (state == 0) {
            table->ResetHand(1);
            // Each answer wakes this script; the human's comes from the ante panel.
            for (std::int32_t s = 0; s < PokerTable::kSeats; ++s)
                if (PlayerSeat* seat = table->GetSeat(s)) seat->AnteOrSitOut(this);
            return;
        }
        if (state == 1) {
            PlayerSeat* human = table->GetSeat(kHuman);
            if (human && human->GetAntePanel() && human->GetAntePanel()->IsShown()) {
                SetNextState(1);
                return;
            }
            table->PlaceDealerButton();
            table->GetDeck()->Shuffle();
            AdvanceAfter(30);
            return;
        }
        // One card a step, seats 0-7 in turn, five rounds; each landing wakes the next step.
        const std::int32_t dealt = state - 2;
        if (dealt < 5 * PokerTable::kSeats) {
            PlayerSeat* seat = table->GetSeat(dealt % PokerTable::kSeats);
            table->DealCards(seat, 1, seat->GetKind() == kSeatHuman ? 1 : 0, this, 0, 0, 0);
            return;
        }
        table->GetSeat(kHuman)->LayOutHand();
        EndAsChild(*this);
    }
};

class ScriptedHand : public Script {
public:
    using Script::Script;
    void EnterState(std::int32_t state) override {
        Script::EnterState(state);
        PokerTable* table = CurrentTable();
        TableScreensService* screens = TableScreens();
        if (!table || !screens) return;
        BettingRound& round = table->GetBettingRound();
        PlayerSeat* human = table->GetSeat(kHuman);
        switch (state) {
        case 0:
            // Decision 1: nothing to call, the amount chosen on the bet panel, raise advised.
            round.StartHand(PokerTable::kSeats);
            round.StartBettingRound(0, 3);
            table->SetCurrentSeat(kHuman);
            screens->OpenActionPanel(-1, 0, 0, 2);
            AdvanceAfter(1);
            break;
        case 1:
            if (!Answered(screens, TablePanel::Action, 1)) break;
            Probe("action", screens->PanelResult(TablePanel::Action), 0);
            screens->UseBetPanelLook(false);
            screens->OpenBetPanel(human->GetCash(), table->GetBetUnit() * table->GetMinimumBet(),
                                  table->GetBetUnit() * table->GetMaximumFirstRounds(), 0);
            lastResult_ = 0;
            lastAmount_ = 0;
            AdvanceAfter(1);
            break;
        case 2: {
            const std::int32_t result = screens->PanelResult(TablePanel::Bet);
            const std::int32_t amount = screens->BetPanelAmount();
            if (result != lastResult_ || amount != lastAmount_) Probe("bet", result, amount);
            lastResult_ = result;
            lastAmount_ = amount;
            if (result != 32700) {
                SetNextState(2);
                AdvanceAfter(1);
                break;
            }
            round.Bet(amount / table->GetBetUnit());
            human->SetCash(human->GetCash() - amount);
            human->UpdateCashText();
            human->ShowActionBubble(1, amount);
            table->UpdatePot(amount);
            // Decision 2: the next position bets $10 and the human faces it.
            round.StartBettingRound(0, 3);
            round.Bet(10 / table->GetBetUnit());
            screens->OpenActionPanel(-1, 0, 0, 0);
            AdvanceAfter(1);
            break;
        }
        case 3:
            if (!Answered(screens, TablePanel::Action, 3)) break;
            Probe("action", screens->PanelResult(TablePanel::Action), 0);
            // Decision 3, the same bet again.
            screens->OpenActionPanel(-1, 0, 0, 0);
            AdvanceAfter(1);
            break;
        case 4:
            if (!Answered(screens, TablePanel::Action, 4)) break;
            Probe("action", screens->PanelResult(TablePanel::Action), 0);
            table->SetHandOver();
            EndAsChild(*this);
            break;
        default:
            break;
        }
    }

private:
    // False (and a look again next tick) while the panel has no answer.
    bool Answered(TableScreensService* screens, TablePanel panel, std::int32_t state) {
        if (screens->PanelResult(panel) != 0) return true;
        SetNextState(state);
        AdvanceAfter(1);
        return false;
    }
    std::int32_t lastResult_ = 0;
    std::int32_t lastAmount_ = 0;
};

Script* MakeDeal(Script* caller) { return new ScriptedDeal(caller); }
Script* MakeHand(Script* caller) { return new ScriptedHand(caller); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "table_hand: cannot copy the sample pack\n");
        return 3;
    }
    SetUpZarn();
    SetFamilyScripts(0, MakeDeal, MakeHand);
    return WinMainFromArguments(argc, argv);
}
