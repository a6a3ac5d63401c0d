// The client program: its set-up, then WinMain.
#include "engine/app/WinMain.h"
#include "programs/velkin/VelkinSetUp.h"

int main(int argc, char** argv) {
    SetUpVelkin();
    // The client passes its command line on to the network layer unread.
    return WinMainFromArguments(argc, argv);
}
