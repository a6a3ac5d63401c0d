// A table for the dispatcher's tests: its state is set by the test and every call is recorded.
#pragma once

#include <string>
#include <vector>

#include "screens/menu/TableLink.h"

// Queries answer from the public fields, while actions only add a text to the call list and change
// none of those fields. After SetStakeLevel(5) the list holds "level 5", yet GetStakeLevel still
// returns 3 until the test assigns stakeLevel itself. Queries leave no entry, so a test sees only
// the actions.
class FakeTable : public TableLink {
public:
    bool handOver = true;
    bool tournament = false;
    std::int32_t gameType = 12, playedType = 12, stakeLevel = 3, multiplier = 1, scheme = 0, humanCash = 1500;
    // Oldest call first. Nothing here empties it, so a test that checks in stages has to clear it
    // in between.
    std::vector<std::string> calls;

    void Call(const std::string& what) { calls.push_back(what); }
    // Joins the entries with single spaces, and gives an empty string when nothing was called.
    // Entries can contain spaces too: "game 5" and "level 2" become "game 5 level 2". Compare the
    // vector itself where the borders between calls matter.
    std::string Calls() const {
        std::string all;
        for (const std::string& c : calls) all += (all.empty() ? "" : " ") + c;
        return all;
    }

    bool IsHandOver() override { return handOver; }
    bool IsTournament() override { return tournament; }
    void SaveHumanCash() override { Call("save-cash"); }
    EngineObject* BuildSavedTable() override {
        Call("build-saved");
        // Makes a new object on each call and keeps no pointer to it, so releasing it is left to
        // the receiver.
        return new EngineObject;
    }
    void SetGameType(std::int32_t type) override { Call("game " + std::to_string(type)); }
    std::int32_t GetGameType() override { return gameType; }
    std::int32_t GetPlayedGameType() override { return playedType; }
    std::int32_t GetStakeLevel() override { return stakeLevel; }
    void SetStakeLevel(std::int32_t level) override { Call("level " + std::to_string(level)); }
    std::int32_t GetStakeMultiplier() override { return multiplier; }
    void SetStakeMultiplier(std::int32_t m) override { Call("multiplier " + std::to_string(m)); }
    void FillSeatsForTournament(std::int32_t t) override { Call("fill " + std::to_string(t)); }
    void EndTournament() override { Call("end-tournament"); }
    void AwardTournament() override { Call("award"); }
    void ShowHighScores(std::int32_t game, std::int32_t buyIn) override {
        Call("high-scores " + std::to_string(game) + " " + std::to_string(buyIn));
    }
    void SetTutorialMode(std::int32_t on) override { Call("tutorial " + std::to_string(on)); }
    void SetDisplayHandValues(std::int32_t on) override { Call("values " + std::to_string(on)); }
    void SetTutorialCharacter(std::int32_t c) override { Call("character " + std::to_string(c)); }
    void PickHumanPersonalities() override { Call("pick"); }
    std::int32_t FirstHumanSeatCash() override { return humanCash; }
    void ClearPotChips() override { Call("clear-chips"); }
    void UpdatePot() override { Call("update-pot"); }
    std::int32_t GetColorScheme() override { return scheme; }
    void SetColorScheme(std::int32_t s) override { Call("scheme " + std::to_string(s)); }
    std::int32_t UnseatHuman() override {
        Call("unseat");
        // A fixed seat number, so a caller that hands it on to SeatHuman can be recognised by an
        // entry starting with "seat 4".
        return 4;
    }
    void SeatHuman(std::int32_t seat, std::int32_t cash, std::int32_t character) override {
        Call("seat " + std::to_string(seat) + " " + std::to_string(cash) + " " + std::to_string(character));
    }
    void ClickTableButton(std::int32_t button) override { Call("button " + std::to_string(button)); }
    void OpenTournamentEntry() override { Call("tournament-entry"); }
    void OpenResetPlayer() override { Call("reset-player"); }
    void OpenCardBacks() override { Call("card-backs"); }
    void OpenControls() override { Call("controls"); }
};
