#include "engine/graphics/GraphicsOptions.h"

namespace {

const GraphicsOptions kZarn = {true, true, false, false, false, nullptr};
const GraphicsOptions kVelkin = {false, false, true, true, false, nullptr};

GraphicsOptions g_options = kZarn;

}  // namespace

const GraphicsOptions& ZarnGraphicsOptions() { return kZarn; }
const GraphicsOptions& VelkinGraphicsOptions() { return kVelkin; }
void SetGraphicsOptions(const GraphicsOptions& options) { g_options = options; }
const GraphicsOptions& CurrentGraphicsOptions() { return g_options; }
int BackBufferBits() { return g_options.backBuffers24 ? 24 : 8; }
