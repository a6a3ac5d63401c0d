// Greying and enabling the first entries of the main window's menu bar, by position.
#pragma once

void SetMenuBarEntriesEnabled(int count, bool enabled);
