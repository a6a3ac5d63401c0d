// A test build of the main program whose hands are dealt from a stacked deck, in a game set
// directly (Pass the Trash too, which no menu reaches). The current folder's "stud_deck.txt"
// lists the hands in the order they are dealt, one line each, '#' starting a comment:
//   hand 18 QS 2H 9C ...   the game type of the hand and the top of its deck, first dealt first
//   redeal 4D 7C ...       the top of the deck when the same hand is shuffled again (a redeal)
// Hands past the list keep the game and a shuffled deck. Each stacked deck is written to the log
// as "probe stacked <game> <count>" (or "probe restacked <count>") when it is laid.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/WinMain.h"
#include "platform/win32.h"
#include "poker/cards/Card.h"
#include "poker/table/Deck.h"
#include "poker/table/FamilyScripts.h"
#include "poker/table/PokerTable.h"
#include "programs/zarn/ZarnSetUp.h"
#include "tests/e2e/E2eProgramSupport.h"
#include "tests/poker/cards/HandText.h"

namespace {

struct StackedHand {
    std::int32_t game = -1;
    std::vector<Card> deal;
    std::vector<Card> redeal;
};

std::vector<StackedHand> g_hands;
std::size_t g_nextHand = 0;
const StackedHand* g_current = nullptr;

constexpr std::int32_t kFamilies = 3;
FamilyScriptMaker g_deal[kFamilies] = {};
FamilyScriptMaker g_hand[kFamilies] = {};

bool IsCardText(const std::string& t) {
    if (t.size() < 2 || t.size() > 3) return false;
    const std::string rank = t.substr(0, t.size() - 1);
    const std::string ranks[] = {"A", "K", "Q", "J", "T", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    bool known = false;
    for (const std::string& r : ranks) known = known || r == rank;
    const char suit = t.back();
    return known && (suit == 's' || suit == 'h' || suit == 'd' || suit == 'c');
}

// Card words as "QS", "10h" or "Td"; the suit letter in either case.
bool ParseCards(std::istringstream& in, std::vector<Card>* cards, const std::string& line) {
    for (std::string word; in >> word;) {
        std::string t = word;
        t.back() = static_cast<char>(std::tolower(static_cast<unsigned char>(t.back())));
        if (!IsCardText(t)) {
            std::fprintf(stderr, "stud_hands: not a card: %s in \"%s\"\n", word.c_str(), line.c_str());
            return false;
        }
        cards->push_back(Card(handtext::ParseCard(t)));
    }
    return true;
}

bool ReadHands(const char* path) {
    std::ifstream file(path);
    if (!file) return true;  // no list: every hand as zarn deals it
    for (std::string line; std::getline(file, line);) {
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind)) continue;
        if (kind == "hand") {
            StackedHand hand;
            if (!(in >> hand.game) || !ParseCards(in, &hand.deal, line)) return false;
            g_hands.push_back(hand);
        } else if (kind == "redeal" && !g_hands.empty()) {
            if (!ParseCards(in, &g_hands.back().redeal, line)) return false;
        } else {
            std::fprintf(stderr, "stud_hands: cannot read \"%s\"\n", line.c_str());
            return false;
        }
    }
    return true;
}

void Stack(PokerTable* table, const std::vector<Card>& cards, const char* what, std::int32_t game) {
    if (cards.empty() || !table->GetDeck()) return;
    table->GetDeck()->StackNextDeal(cards.data(), static_cast<std::int32_t>(cards.size()));
    std::string fields = what;
    if (game >= 0) fields += "\t" + std::to_string(game);
    fields += "\t" + std::to_string(cards.size());
    PlatformLogEvent("probe", fields.c_str());
}

FamilyScriptMaker Original(const FamilyScriptMaker* makers, std::int32_t family) {
    return family >= 0 && family < kFamilies ? makers[family] : nullptr;
}

// The next hand of the list sets its game, which may be of another family than the one whose
// deal began, and stacks the deck for the shuffle of the deal.
Script* MakeDeal(Script* caller, std::int32_t family) {
    PokerTable* table = CurrentTable();
    g_current = nullptr;
    if (table && g_nextHand < g_hands.size()) {
        g_current = &g_hands[g_nextHand++];
        if (g_current->game >= 0 && g_current->game != table->GetPlayedGameType()) table->SetGameType(g_current->game);
        family = table->GetFamily();
        Stack(table, g_current->deal, "stacked", table->GetPlayedGameType());
    }
    FamilyScriptMaker deal = Original(g_deal, family);
    if (!deal) std::fprintf(stderr, "stud_hands: game %d has no deal script\n", table ? table->GetPlayedGameType() : -1);
    return deal ? deal(caller) : nullptr;
}

// The deal's shuffle is done: a redeal of this hand shuffles next.
Script* MakeHand(Script* caller, std::int32_t family) {
    PokerTable* table = CurrentTable();
    if (table && g_current) Stack(table, g_current->redeal, "restacked", -1);
    FamilyScriptMaker hand = Original(g_hand, family);
    return hand ? hand(caller) : nullptr;
}

template <std::int32_t F>
Script* DealOf(Script* caller) {
    return MakeDeal(caller, F);
}
template <std::int32_t F>
Script* HandOf(Script* caller) {
    return MakeHand(caller, F);
}

void WrapFamily(std::int32_t family, FamilyScriptMaker deal, FamilyScriptMaker hand) {
    g_deal[family] = FamilyDealScript(family);
    g_hand[family] = FamilyHandScript(family);
    // A family that zarn cannot play stays unplayable.
    if (g_deal[family] && g_hand[family]) SetFamilyScripts(family, deal, hand);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 1 || !e2e::CopySamplePack(argv[0])) {
        std::fprintf(stderr, "stud_hands: cannot copy the sample pack\n");
        return 3;
    }
    if (!ReadHands("stud_deck.txt")) return 3;
    SetUpZarn();
    WrapFamily(0, DealOf<0>, HandOf<0>);
    WrapFamily(1, DealOf<1>, HandOf<1>);
    WrapFamily(2, DealOf<2>, HandOf<2>);
    return WinMainFromArguments(argc, argv);
}
