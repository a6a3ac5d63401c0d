// The one device-independent bitmap header used for every SetDIBitsToDevice call. Pictures loaded
// from resources leave their colours in its colour table.
#pragma once

#include "platform/win32.h"

BITMAPINFO& DrawHeader();
// Fills the fixed fields once (the first blank picture does it); known by its 2835 pixels per metre.
void FillDrawHeader();
