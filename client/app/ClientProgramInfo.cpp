/*
 * Holds the one constant description of the client program, with the functions that make its
 * application and adjust its menus.
 */
#include "client/app/ClientProgramInfo.h"

#include "client/app/ClientApplication.h"
#include "client/app/ClientMainMenu.h"

namespace {

PokerApplication* MakeClientApplication() { return new ClientApplication; }

// The values are positional and must follow the order of ProgramInfo's fields.
const ProgramInfo kVelkin = {
    "Kelvo\u00ae Rallon",
    "Kelvo Rallon",
    "VELKIN.INI",
    "VELKIN.PKF",
    "CDDrive",
    "VELKIN.HLP",
    "..\\VELKIN.HLP",
    "Kelvo Error",
    {1, 2, 3, 4},
    101,
    9000,
    false,
    true,
    false,
    MakeClientApplication,
    AdjustClientMainMenu,
};

}  // namespace

const ProgramInfo& VelkinProgramInfo() { return kVelkin; }
