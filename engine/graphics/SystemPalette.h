// The palette realised on the windows: entries 10 to 245 belong to the game.
#pragma once

#include "engine/graphics/Palette.h"

class SystemPalette : public Palette {
public:
    // Colours from the "PAL " resource of that id in the default library (black without one).
    explicit SystemPalette(int id);
    ~SystemPalette() override;

    // Realises the palette on the main window's own context, when the main window exists.
    void Realize() override;
    // Prepares, creates the Windows palette on first use (and refreshes it when the colours
    // changed), selects it into the context as a foreground palette and realises it; the number
    // of changed entries goes to the palette-refresh flag.
    void RealizeOn(HDC dc);
    HPALETTE Handle() const { return handle_; }

private:
    void FillLogPalette(LOGPALETTE& log) const;

    HPALETTE handle_ = nullptr;
    SystemPalette* nextLive_ = nullptr;
};

// The application's current system palette (null when there is none). Without an application
// (tools, tests) it is the one set here.
SystemPalette* CurrentSystemPalette();
void SetCurrentSystemPalette(SystemPalette* palette);
