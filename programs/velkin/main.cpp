// The client program: its set-up, then WinMain.
#include "client/game/ClientGameManager.h"
#include "engine/app/WinMain.h"
#include "programs/velkin/VelkinSetUp.h"

int main(int argc, char** argv) {
    SetUpVelkin();
    // The client passes its command line on to the network layer unread and keeps it as the
    // command that starts the main program again.
    KeepClientCommandLine(argc, argv);
    return WinMainFromArguments(argc, argv);
}
