// The last steps every family's hand script shares: the tournament's result and the hand's end.
#pragma once

#include <cstdint>

class PokerTable;
class Script;

// Names the winner, counts the tournament in the current player's record (the buy-in added to his
// winnings when he won), enables Start and greys Quit Tournament, and opens the result panel, whose
// OK credits the tournament and cues the script. Without the panel the tournament is settled at once
// and the script goes on next frame.
void ShowTournamentResult(PokerTable& table, std::int32_t winnerSeat, std::int32_t place, std::int32_t winnerCash,
                          Script* script);

// The hand's end: saves the human's cash, marks the hand over, and has the parent (the hand cycle)
// go on and delete the script, which must not be touched after this call.
void EndHandScript(PokerTable* table, Script* script);
