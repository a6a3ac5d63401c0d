/*
 * Forwards trace text to one installed function; without it DebugTraceF returns before formatting,
 * and otherwise vsnprintf cuts longer texts to 1023 characters plus the terminator.
 */
#include "engine/core/DebugTrace.h"

#include <cstdarg>
#include <cstdio>

namespace {
DebugTraceSink g_sink = nullptr;
}

void DebugTrace(const char* text) {
    if (g_sink && text) g_sink(text);
}

void DebugTraceF(const char* format, ...) {
    if (!g_sink) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    g_sink(buffer);
}

void SetDebugTraceSink(DebugTraceSink sink) { g_sink = sink; }
