// The panel that closes a tournament: the winner, the prize and, on the tall backdrop, a second
// amount. Its OK awards the tournament and wakes the script that opened it.
#pragma once

#include <cstdint>

#include "engine/buttons/CommandButton.h"
#include "engine/panel/ModalDialog.h"

class Script;
class TextLabel;
class TournamentResultPanel;

class TournamentOkButton : public CommandButton {
public:
    explicit TournamentOkButton(TournamentResultPanel* panel);
    void Click(std::int32_t unused) override;

private:
    TournamentResultPanel* panel_;
};

class TournamentResultPanel : public ModalDialog {
public:
    TournamentResultPanel();
    ~TournamentResultPanel() override = default;

    void Build();
    // 1: backdrop 2149 with the second amount shown; else 2148 without it.
    void Layout(std::int32_t withSecondAmount);
    void SetWinnerName(const char* text);
    void SetPrize(const char* text);
    void SetSecondAmount(const char* text);
    void Open(Script* script);
    void OnOk() override;

    TournamentOkButton* GetOkButton() const { return ok_; }
    TextLabel* NameLabel() const { return name_; }
    TextLabel* PrizeLabel() const { return prize_; }
    TextLabel* SecondLabel() const { return second_; }

private:
    TournamentOkButton* ok_ = nullptr;
    TextLabel* name_ = nullptr;
    TextLabel* prize_ = nullptr;
    TextLabel* second_ = nullptr;
    Script* script_ = nullptr;
};
