/*
 * Holds one pair of script makers per game family in a table shared by the whole program;
 * registering a family again overwrites its pair.
 */
#include "poker/table/FamilyScripts.h"

namespace {
constexpr std::int32_t kFirstFamily = -1;
constexpr std::int32_t kFamilies = 4;

struct Makers {
    FamilyScriptMaker deal = nullptr;
    FamilyScriptMaker hand = nullptr;
};
Makers g_makers[kFamilies];

// Shifts the family so that -1 lands on entry 0 and 2 on entry 3; others get null, which the
// setter ignores and the getters pass on.
Makers* MakersOf(std::int32_t family) {
    const std::int32_t index = family - kFirstFamily;
    return index >= 0 && index < kFamilies ? &g_makers[index] : nullptr;
}
}  // namespace

void SetFamilyScripts(std::int32_t family, FamilyScriptMaker deal, FamilyScriptMaker hand) {
    if (Makers* makers = MakersOf(family)) {
        makers->deal = deal;
        makers->hand = hand;
    }
}

FamilyScriptMaker FamilyDealScript(std::int32_t family) {
    const Makers* makers = MakersOf(family);
    return makers ? makers->deal : nullptr;
}

FamilyScriptMaker FamilyHandScript(std::int32_t family) {
    const Makers* makers = MakersOf(family);
    return makers ? makers->hand : nullptr;
}
