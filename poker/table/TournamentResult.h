// The last step of a tournament in every family's hand script.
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
