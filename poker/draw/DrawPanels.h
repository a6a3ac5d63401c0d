// The table panels the draw hand opens for the human, through the table screens. Each opener
// is false when the program has no such panel; a result of -1 means the panel is gone.
#pragma once

#include <cstdint>

class Script;

namespace drawpanels {

bool OpenAction(std::int32_t amount, std::int32_t opened, std::int32_t lock, std::int32_t highlighted);
std::int32_t ActionResult();
bool OpenBet(bool raise, std::int32_t cash, std::int32_t minimum, std::int32_t maximum, std::int32_t initial);
std::int32_t BetResult();
std::int32_t BetAmount();
// flags: the five preset discard flags by card index.
bool OpenDiscard(std::int32_t maxDiscards, const std::int32_t flags[5]);
std::int32_t DiscardResult();
void ResetDiscardResult();
// The discard mark of the card at index i (0-4).
bool DiscardMarked(std::int32_t i);

}  // namespace drawpanels
