// Colour arithmetic of the 256-colour display: gamma correction, the nearest-colour search and
// the "PAL " resource (a RIFF palette file).
#pragma once

#include <cstdint>

#include "platform/win32.h"

// The display gamma ("Gamma", 1.1 until the main window reads it).
void SetDisplayGamma(double gamma);
double DisplayGamma();

// Each of blue, green and red becomes int(pow(v / 256, 1 / gamma) * 256 + 0.5) mod 256.
void GammaCorrect(RGBQUAD& colour, double gamma);
void GammaCorrect(RGBQUAD& colour);

// The first entry closest to the colour among those within 50 on every channel; the search stops
// at a squared distance below 100. 0 when no entry is that close.
std::uint8_t NearestColour(const RGBQUAD* colours, int red, int green, int blue);

// The colours of a "PAL " resource (a RIFF palette); entries beyond its count are black. False
// (with a developer trace) when the count does not fit in the resource.
bool ParsePalResource(const std::uint8_t* data, std::uint32_t size, RGBQUAD colours[256]);
