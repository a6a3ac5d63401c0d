// The client's trace sink: with the setting "DebugStringToFile" every trace text goes to the
// debugger output and to "DEBUGLOG.TXT" in the current folder (emptied at the first text of a run).
#pragma once

void InstallClientDebugLog();
// Forgets the setting and closes the file (a new run of the sink starts afresh).
void ResetClientDebugLog();
