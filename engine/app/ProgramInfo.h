// The per-program description: the constants in which the main program and the client differ.
// Each program hands its description to the engine before anything else runs (SetProgramInfo);
// until then the main program's description is in force.
#pragma once

#include <cstdint>

#include "platform/win32.h"

class PokerApplication;

// Numbering of InputEvent kinds.
struct InputKinds {
    std::int32_t press;
    std::int32_t release;
    std::int32_t move;
    std::int32_t key;
};

struct ProgramInfo {
    const char* title;           // window title and class-name prefix: "Kelvo® Brendle Poker"
    const char* messageTitle;    // the title in start-up and error messages: "Kelvo Brendle Poker"
    const char* iniFile;         // settings file beside the program: "POKER.INI"
    const char* packFile;        // the pack the start-up checks look for: "zarn.prf"
    const char* cdDriveKey;      // settings key of the CD drive letter: "CD Drive"
    const char* helpFile;        // help file in the current folder: "poker.hlp"
    const char* parentHelpFile;  // help file used when it is not there: "..\poker.hlp"
    const char* errorCaption;    // caption of the allocator's box: "Casino Error"
    InputKinds inputKinds;       // {0, 1, 2, 3} in the main program, {1, 2, 3, 4} in the client
    int mainMenuId;              // menu of the main window class: 15104 / 101
    int defaultRoom;             // default of the "Room" setting in the base game manager: 9008 / 9000
    bool parsesSwitches;         // WinMain reads "-startNetPoker" and "-relogin" (main program only)
    bool countsMemoryBlocks;     // the allocator also counts live blocks (client)
    bool usesSoundKit;           // the mixer may load the sound kit (the client plays through waveOut only)
    // Makes the program's application object (the main program's PokerApplication by default).
    PokerApplication* (*createApplication)();
    // Called by SetMainMenu on every new main menu (the client greys what cannot be used now);
    // null for none.
    void (*adjustMainMenu)(HMENU menu);
};

// The main program's description.
const ProgramInfo& ZarnProgramInfo();

void SetProgramInfo(const ProgramInfo& info);
const ProgramInfo& Program();
