/*
 * Keeps one shared bitmap header that callers change in place through a reference, so a temporary
 * change lasts until the caller restores it.
 */
#include "engine/graphics/DrawHeader.h"

namespace {
BITMAPINFO g_header = {};
}

BITMAPINFO& DrawHeader() { return g_header; }

void FillDrawHeader() {
    BITMAPINFOHEADER& h = g_header.bmiHeader;
    if (h.biXPelsPerMeter == 2835) return;
    h.biSize = 40;
    h.biWidth = 0;
    h.biHeight = 0;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biSizeImage = 0;
    h.biXPelsPerMeter = 2835;
    h.biYPelsPerMeter = 2835;
    h.biClrUsed = 0;
    h.biClrImportant = 0;
}
