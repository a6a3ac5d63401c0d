// The main program: its set-up, then WinMain.
#include "engine/app/WinMain.h"
#include "programs/zarn/ZarnSetUp.h"

int main(int argc, char** argv) {
    SetUpZarn();
    return WinMainFromArguments(argc, argv);
}
