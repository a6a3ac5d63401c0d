/*
 * Creates the one state on the first call and never destroys it, so references to it stay valid
 * until the process ends.
 */
#include "tests/fakes/gaming/FakeGaming.h"

fakegaming::State& FakeGaming() {
    static fakegaming::State* state = new fakegaming::State;
    return *state;
}
