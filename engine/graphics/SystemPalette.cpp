#include "engine/graphics/SystemPalette.h"

#include "engine/app/Application.h"
#include "engine/resource/ResourceLibrary.h"
#include "engine/window/DisplayWindow.h"
#include "engine/window/MainWindow.h"

namespace {

SystemPalette* g_paletteWithoutApplication = nullptr;
// Every live palette object, so that one whose Windows palette was deleted in a context can
// forget the handle.
SystemPalette* g_livePalettes = nullptr;

}  // namespace

SystemPalette* CurrentSystemPalette() {
    if (g_application) return g_application->Palette();
    return g_paletteWithoutApplication;
}

void SetCurrentSystemPalette(SystemPalette* palette) {
    if (g_application)
        g_application->SetPalette(palette);
    else
        g_paletteWithoutApplication = palette;
}

SystemPalette::SystemPalette(int id) : Palette(id) {
    // The resource was loaded from the default library by the handle.
    if (RawData() && !ParsePalResource(RawData(), Size(), colours_)) FreeData();
    nextLive_ = g_livePalettes;
    g_livePalettes = this;
}

SystemPalette::~SystemPalette() {
    for (SystemPalette** p = &g_livePalettes; *p; p = &(*p)->nextLive_) {
        if (*p == this) {
            *p = nextLive_;
            break;
        }
    }
    // The Windows palette stays: it may still be selected in a context, and is deleted when
    // another palette replaces it there.
}

void SystemPalette::FillLogPalette(LOGPALETTE& log) const {
    log.palVersion = 0x300;
    log.palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        log.palPalEntry[i].peRed = colours_[i].rgbRed;
        log.palPalEntry[i].peGreen = colours_[i].rgbGreen;
        log.palPalEntry[i].peBlue = colours_[i].rgbBlue;
        log.palPalEntry[i].peFlags = (i >= 10 && i <= 245) ? PC_NOCOLLAPSE : 0;
    }
}

void SystemPalette::RealizeOn(HDC dc) {
    if (!dc) return;
    Prepare();
    LOGPALETTE log;
    FillLogPalette(log);
    if (!handle_) {
        handle_ = CreatePalette(&log);
        if (!handle_) return;
    } else {
        // The colours may have changed since the Windows palette was made.
        SetPaletteEntries(handle_, 0, 256, log.palPalEntry);
    }
    HPALETTE previous = SelectPalette(dc, handle_, FALSE);
    if (previous && previous != handle_) {
        for (SystemPalette* p = g_livePalettes; p; p = p->nextLive_)
            if (p->handle_ == previous) p->handle_ = nullptr;
        DeleteObject(reinterpret_cast<HGDIOBJ>(previous));
    }
    g_paletteRefresh = static_cast<std::int32_t>(RealizePalette(dc));
}

void SystemPalette::Realize() {
    if (g_application && g_application->Window()) RealizeOn(g_application->Window()->Dc());
}
