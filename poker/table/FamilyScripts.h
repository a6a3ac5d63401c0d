// The deal and hand scripts of each game family. A family's code registers its makers; the
// table's deal and the room's hand cycle take them from here, so a family without makers is
// simply not playable yet.
#pragma once

#include <cstdint>

class Script;

// Makes a new script whose caller (woken when it ends) is the given script.
using FamilyScriptMaker = Script* (*)(Script* caller);

// Families -1 (network draw), 0 draw, 1 stud, 2 community; others are ignored.
void SetFamilyScripts(std::int32_t family, FamilyScriptMaker deal, FamilyScriptMaker hand);
// The makers, or null for a family without them.
FamilyScriptMaker FamilyDealScript(std::int32_t family);
FamilyScriptMaker FamilyHandScript(std::int32_t family);
