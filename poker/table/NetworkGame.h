// What the table room and its hand cycle ask of the main program's network game, beyond the
// seats' side. Network play registers it while its session exists; with none registered the
// room's network steps are skipped.
#pragma once

#include <cstdint>

#include "poker/table/NetworkSeats.h"

class ScreenObject;

class NetworkGame : public NetworkSeats {
public:
    ~NetworkGame() override = default;

    // 1 while a player holds the slot (0-7).
    virtual std::int32_t IsSlotPresent(std::int32_t slot) = 0;
    // The session's copy of the local player's bankroll, and what a slot last announced (dollars).
    virtual std::int32_t GetOwnBankroll() = 0;
    virtual std::int32_t GetSlotBankroll(std::int32_t slot) = 0;
    // 1 when this player joined a game that was already running.
    virtual std::int32_t WasGameRunning() = 0;
    // 1 when this player is the game master.
    virtual std::int32_t IsGameMaster() = 0;
    // The game master sends the deck seed and the dealer seat to every player.
    virtual void SendDeckSeedAndDealer() = 0;
    // Starts the hand-start handshake; once every player is ready the game cues the hand cycle
    // (CueHandCycle), possibly before this returns.
    virtual void BeginHand() = 0;
    // The handshake is over: held messages go on, from any sender.
    virtual void ClearPendingAnswerState() = 0;
    // 1: received game messages wait (a panel has just sent this player's move); 0: they go on.
    virtual void HoldMessages(std::int32_t hold) = 0;
    // The chat line with its hot key, shown and laid out at (x, y); the caller owns it. Null: none.
    virtual ScreenObject* MakeChatPanel(std::int32_t hotKey, std::int32_t x, std::int32_t y) = 0;
};

// Also registers (or clears) the game as the seats' NetworkSeats. Not owned.
void SetNetworkGame(NetworkGame* game);
NetworkGame* CurrentNetworkGame();

// The chat panel of the table room in network play, where the session's receive pass finds it;
// null while there is none. The room owns it.
ScreenObject* CurrentChatPanel();
void SetCurrentChatPanel(ScreenObject* panel);

// Every seat's starting money from the game's "Money" option read as a decimal number (null when
// the option could not be read): 3 gives 25000, 4 gives 50000, 5 gives 100000, anything else 5000.
std::int32_t StartingMoneyFromOption(const char* money);
