// A network game of the main program without a network: slots, names and bankrolls a test sets,
// and every call of the table room and the hand cycle written down as text.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/ScreenObject.h"
#include "poker/room/HandCycleScript.h"
#include "poker/table/NetworkGame.h"

namespace tabletest {

// Counts the chat panels that went.
class FakeChatPanel : public ScreenObject {
public:
    ~FakeChatPanel() override { ++gone_; }
    static inline int gone_ = 0;
};

class FakeNetworkGame : public NetworkGame {
public:
    // Players in the slots with a name; this player in slot 5.
    FakeNetworkGame() {
        for (auto& name : names_) name.clear();
        names_[0] = "Ann";
        names_[2] = "Bob";
        names_[5] = "Cy";
    }
    std::int32_t GetStartingBankroll() override { return 5000; }
    std::int32_t GetOwnSeat() override { return own_; }
    void SetOwnBankroll(std::int32_t dollars) override { ownBankroll_ = dollars; }
    const char* GetPlayerName(std::int32_t seat) override { return seat >= 0 && seat < 8 ? names_[seat].c_str() : ""; }
    std::int32_t IsSlotPresent(std::int32_t slot) override { return slot >= 0 && slot < 8 && !names_[slot].empty(); }
    std::int32_t GetOwnBankroll() override { return ownBankroll_; }
    std::int32_t GetSlotBankroll(std::int32_t slot) override { return 1000 + 100 * slot; }
    std::int32_t WasGameRunning() override { return wasRunning_; }
    std::int32_t IsGameMaster() override { return master_; }
    void SendDeckSeedAndDealer() override { calls_.push_back("seed and dealer"); }
    void BeginHand() override {
        calls_.push_back("begin hand");
        // A player alone at the table is ready at once.
        if (readyAtOnce_) CueHandCycle();
    }
    void ClearPendingAnswerState() override { calls_.push_back("clear answers"); }
    void HoldMessages(std::int32_t hold) override { calls_.push_back("hold " + std::to_string(hold)); }
    ScreenObject* MakeChatPanel(std::int32_t hotKey, std::int32_t x, std::int32_t y) override {
        calls_.push_back("chat " + std::to_string(hotKey) + " " + std::to_string(x) + " " + std::to_string(y));
        auto* panel = new FakeChatPanel;
        panel->Init();
        return panel;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls_) n += c == call;
        return n;
    }

    std::string names_[8];
    std::int32_t own_ = 5;
    std::int32_t ownBankroll_ = 7000;
    std::int32_t wasRunning_ = 0;
    std::int32_t master_ = 1;
    bool readyAtOnce_ = false;
    std::vector<std::string> calls_;
};

}  // namespace tabletest
