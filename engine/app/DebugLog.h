// The developers' trace sink of both programs: with the setting "DebugStringToFile" (0 by
// default) every trace text goes to the debugger output and to "DEBUGLOG.TXT" in the current
// folder (emptied at the first text of a run).
#pragma once

void InstallDebugLog();
// Forgets the setting and closes the file (a new run of the sink starts afresh).
void ResetDebugLog();
