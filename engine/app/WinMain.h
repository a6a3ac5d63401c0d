// The entry point of both programs: switches, start-up checks, the application and its run.
#pragma once

#include "platform/win32.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
// WinMain with the command line as Windows hands it over: the arguments after the program name,
// joined by single spaces.
int WinMainFromArguments(int argc, char** argv);

// Sets the network-play and relogin switches from the command line.
void ReadSwitches(const char* commandLine);
