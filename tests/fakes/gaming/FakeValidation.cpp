// The fake "KVTValid.DLL"; built without its entry for the missing-entry case.
#include <cstring>

#include "platform/gaming.h"
#include "tests/fakes/gaming/FakeGaming.h"

#ifndef FAKE_NO_VALIDATE
GAMING_API int KVTValidate(const char* gameName, char* block, int* a, int* b, const char* folder, const char* relaunch,
                           HWND window) {
    fakegaming::State& s = FakeGaming();
    ++s.validateCalls;
    // A null argument is recorded as empty text, because a std::string must not be assigned a null
    // pointer.
    s.gameName = gameName ? gameName : "";
    s.folder = folder ? folder : "";
    s.relaunch = relaunch ? relaunch : "";
    s.window = window;
    // Runs once the arguments are recorded but before the block and the two numbers are filled in.
    if (s.duringValidate) s.duringValidate();
    // Clearing the whole block first also terminates the ten characters copied next.
    std::memset(block, 0, GAMING_BLOCK_SIZE);
    std::memcpy(block, "fake-block", 10);
    *a = 17;
    *b = 4242;
    return s.validateResult;
}
#endif
