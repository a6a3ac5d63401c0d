#include "poker/draw/DrawPanels.h"

#include "poker/table/TableScreensService.h"

namespace drawpanels {

bool OpenAction(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return false; }
std::int32_t ActionResult() { return -1; }
bool OpenBet(bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return false; }
std::int32_t BetResult() { return -1; }
std::int32_t BetAmount() { return 0; }
bool OpenDiscard(std::int32_t, const std::int32_t*) { return false; }
std::int32_t DiscardResult() { return -1; }
bool DiscardMarked(std::int32_t) { return false; }
bool OpenTournamentResult(bool, const char*, const char*, const char*, Script*) { return false; }

}  // namespace drawpanels
