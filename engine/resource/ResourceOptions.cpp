/*
 * Keeps two ready-made sets of search options and one current copy, which starts as kZarn.
 * SetResourceOptions copies the struct but not its strings, so those must outlive their use.
 */
#include "engine/resource/ResourceOptions.h"

namespace {

const ResourceOptions kZarn = {
    {".", "resource", "..\\resource", ".."}, 4, "*.prf", "*.prf", false, {"resource", "."}, 2, false, false, nullptr,
};

const ResourceOptions kVelkin = {
    {"resource", ".", nullptr, nullptr}, 2, "*.pkf", "*.prf", true, {"resource", "."}, 2, false, false, nullptr,
};

ResourceOptions g_options = kZarn;

}  // namespace

const ResourceOptions& ZarnResourceOptions() { return kZarn; }
const ResourceOptions& VelkinResourceOptions() { return kVelkin; }
void SetResourceOptions(const ResourceOptions& options) { g_options = options; }
const ResourceOptions& CurrentResourceOptions() { return g_options; }
