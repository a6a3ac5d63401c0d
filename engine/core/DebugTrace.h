// The developers' trace sink. Texts arrive formatted and are dropped until a program installs a
// sink (both programs install the debug log, engine/app/DebugLog.h).
#pragma once

void DebugTrace(const char* text);
// printf-style convenience; the text is formatted into a 1024-byte buffer.
void DebugTraceF(const char* format, ...) __attribute__((format(printf, 1, 2)));

using DebugTraceSink = void (*)(const char* text);
void SetDebugTraceSink(DebugTraceSink sink);
