// The client program's set-up: its description, options, menus and rooms handed to the engine.
// The program and its test builds call it before WinMain.
#pragma once

void SetUpVelkin();
