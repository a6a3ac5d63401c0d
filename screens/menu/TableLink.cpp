#include "screens/menu/TableLink.h"

#include "poker/table/PokerTable.h"
#include "screens/menu/PokerTableLink.h"

namespace {
TableLink* g_link = nullptr;
}

TableLink* CurrentTableLink() {
    if (g_link) return g_link;
    // Without a link of the table room's own, the one table is reached directly.
    static PokerTableLink direct;
    PokerTable* table = CurrentTable();
    if (!table) return nullptr;
    direct.SetTable(table);
    return &direct;
}

void SetTableLink(TableLink* link) { g_link = link; }
