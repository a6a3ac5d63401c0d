// KVTValidate: checks this program's ticket against the game on the server and hands back the
// connection block and the server's address for InitializeDLL.
#pragma once

#include "platform/win32.h"

namespace gaming {

int Validate(const char* gameName, char* block, int* a, int* b, const char* folder, const char* relaunch);

// The IPv4 address of a host name or dotted address, in host order; false when there is none.
bool ResolveIPv4(const char* host, unsigned& address);

}  // namespace gaming
