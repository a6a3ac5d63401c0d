// The main program's set-up: its description, menus and rooms handed to the engine. The program
// and its test builds call it before WinMain; a test build then adds or replaces what it tests.
#pragma once

void SetUpZarn();
