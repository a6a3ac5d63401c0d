/*
 * Holds one rule set shared by the whole program.
 */
#include "engine/objects/ObjectRules.h"

namespace {
ObjectRules g_rules = ObjectRules::Main;
}

void SetObjectRules(ObjectRules rules) { g_rules = rules; }

ObjectRules CurrentObjectRules() { return g_rules; }
