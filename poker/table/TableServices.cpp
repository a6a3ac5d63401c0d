// The registrations of what the table asks of other subsystems.
#include <cerrno>
#include <cstdlib>

#include "poker/table/NetworkGame.h"
#include "poker/table/NetworkSeats.h"
#include "poker/table/TableScreensService.h"

namespace {
TableScreensService* g_screens = nullptr;
NetworkSeats* g_networkSeats = nullptr;
NetworkGame* g_networkGame = nullptr;
ScreenObject* g_chatPanel = nullptr;
}  // namespace

void SetTableScreens(TableScreensService* service) { g_screens = service; }
TableScreensService* TableScreens() { return g_screens; }

void SetNetworkSeats(NetworkSeats* seats) { g_networkSeats = seats; }
NetworkSeats* CurrentNetworkSeats() { return g_networkSeats; }

// The game also serves as the table's network seats, so one call sets both pointers, and null
// clears both. A later SetNetworkSeats changes the seats alone.
void SetNetworkGame(NetworkGame* game) {
    g_networkGame = game;
    g_networkSeats = game;
}
NetworkGame* CurrentNetworkGame() { return g_networkGame; }

ScreenObject* CurrentChatPanel() { return g_chatPanel; }
void SetCurrentChatPanel(ScreenObject* panel) { g_chatPanel = panel; }

// The option holds a choice number, not an amount: "4" gives 50000. Null, text with no leading
// number, a value out of range for long and other choices give 5000. Characters after the number
// are ignored, so "3x" gives 25000.
std::int32_t StartingMoneyFromOption(const char* money) {
    if (!money) return 5000;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(money, &end, 10);
    if (end == money || errno != 0) return 5000;
    switch (value) {
    case 3:
        return 25000;
    case 4:
        return 50000;
    case 5:
        return 100000;
    default:
        return 5000;
    }
}
