// The two programs' screen objects differ in a handful of rules (re-sorting on an unchanged
// priority, placement records, when a view marks itself dirty). The main program's rules hold
// until the client program selects its own at start-up.
#pragma once

enum class ObjectRules {
    Main,
    Client,
};

void SetObjectRules(ObjectRules rules);
ObjectRules CurrentObjectRules();
inline bool ClientObjectRules() { return CurrentObjectRules() == ObjectRules::Client; }
