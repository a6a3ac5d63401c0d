// The registrations of what the table asks of other subsystems.
#include "poker/table/NetworkSeats.h"
#include "poker/table/TableScreensService.h"

namespace {
TableScreensService* g_screens = nullptr;
NetworkSeats* g_networkSeats = nullptr;
}  // namespace

void SetTableScreens(TableScreensService* service) { g_screens = service; }
TableScreensService* TableScreens() { return g_screens; }

void SetNetworkSeats(NetworkSeats* seats) { g_networkSeats = seats; }
NetworkSeats* CurrentNetworkSeats() { return g_networkSeats; }
