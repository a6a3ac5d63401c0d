#include "screens/menu/TableLink.h"

namespace {
TableLink* g_link = nullptr;
}

TableLink* CurrentTableLink() { return g_link; }
void SetTableLink(TableLink* link) { g_link = link; }
