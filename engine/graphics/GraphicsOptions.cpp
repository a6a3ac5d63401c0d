/*
 * Holds the options in force as a private copy, which SetGraphicsOptions replaces as a whole; it
 * starts as kZarn. The back buffer depth comes from a global flag instead.
 */
#include "engine/graphics/GraphicsOptions.h"

#include "engine/app/EngineGlobals.h"

namespace {

const GraphicsOptions kZarn = {true, true, false, false, nullptr};
const GraphicsOptions kVelkin = {false, false, true, false, nullptr};

GraphicsOptions g_options = kZarn;

}  // namespace

const GraphicsOptions& ZarnGraphicsOptions() { return kZarn; }
const GraphicsOptions& VelkinGraphicsOptions() { return kVelkin; }
void SetGraphicsOptions(const GraphicsOptions& options) { g_options = options; }
const GraphicsOptions& CurrentGraphicsOptions() { return g_options; }
int BackBufferBits() { return g_use24BitColor ? 24 : 8; }
