/*
 * Keeps a plain pointer to the current session, which it never deletes.
 */
#include "engine/game/NetworkSession.h"

namespace {
NetworkSession* g_session = nullptr;
}

NetworkSession* CurrentNetworkSession() { return g_session; }

void SetCurrentNetworkSession(NetworkSession* session) { g_session = session; }
