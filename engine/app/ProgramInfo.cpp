/*
 * Keeps one current program description, which starts as the main program's and is replaced as a
 * whole.
 */
#include "engine/app/ProgramInfo.h"

#include "engine/app/Application.h"
#include "engine/core/Memory.h"

namespace {

PokerApplication* MakePokerApplication() { return new PokerApplication; }

const ProgramInfo kZarn = {
    "Kelvo\u00ae Brendle Poker",
    "Kelvo Brendle Poker",
    "POKER.INI",
    "zarn.prf",
    "CD Drive",
    "poker.hlp",
    "..\\poker.hlp",
    "Casino Error",
    {0, 1, 2, 3},
    15104,
    9008,
    true,
    false,
    true,
    MakePokerApplication,
    nullptr,
};

ProgramInfo g_program = kZarn;

}  // namespace

const ProgramInfo& ZarnProgramInfo() { return kZarn; }

void SetProgramInfo(const ProgramInfo& info) {
    // The struct is copied but its texts are not, so the strings must outlive their use.
    g_program = info;
    MemSetErrorCaption(info.errorCaption);
    MemEnableBlockCount(info.countsMemoryBlocks);
}

const ProgramInfo& Program() { return g_program; }
