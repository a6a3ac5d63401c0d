/*
 * Brings the program up and down: switches, checks, then the application object, whose Run gives
 * the exit code. A failed check or a missing application ends with 0.
 */
#include "engine/app/WinMain.h"

#include <cstring>
#include <string>
#include <strings.h>

#include "engine/app/Application.h"
#include "engine/app/EngineGlobals.h"
#include "engine/app/ProgramInfo.h"
#include "engine/app/SystemCheck.h"

void ReadSwitches(const char* commandLine) {
    if (!commandLine) commandLine = "";
    // The whole line must match, so "-startNetPoker -relogin" sets only the relogin flag.
    g_startInNetPlay = strcasecmp(commandLine, "-startNetPoker") == 0;
    g_relogin = std::strstr(commandLine, "-relogin") != nullptr;
}

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    g_instance = instance;
    const ProgramInfo& program = Program();
    if (program.parsesSwitches) ReadSwitches(commandLine);
    if (!CheckSystem()) return 0;

    PokerApplication* application = program.createApplication();
    // The allocator has shown its box already.
    if (!application) return 0;
    // Published before Run, because other code, such as SetMainMenu, reaches the window through
    // this pointer.
    g_application = application;
    const int exitCode = application->Run();
    delete application;
    // Cleared only after the delete, so destructors still see the application.
    g_application = nullptr;
    return exitCode;
}

int WinMainFromArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return WinMain(GetModuleHandleA(nullptr), nullptr, line.data(), SW_SHOWNORMAL);
}
