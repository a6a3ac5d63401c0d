// The developers' trace sink. Texts arrive formatted. The main program drops them; a program may
// install a sink of its own (the client's log file).
#pragma once

void DebugTrace(const char* text);
// printf-style convenience; the text is formatted into a 1024-byte buffer.
void DebugTraceF(const char* format, ...) __attribute__((format(printf, 1, 2)));

using DebugTraceSink = void (*)(const char* text);
void SetDebugTraceSink(DebugTraceSink sink);
