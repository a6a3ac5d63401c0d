// No window at all: frames are only composed when a screenshot asks for one, and input comes from
// the input script.
#include "platform/backend/Backend.h"

namespace platform {
namespace {

class HeadlessBackend : public Backend {
public:
    const char* Name() const override { return "headless"; }
    bool Open(int, int, bool) override { return true; }
    bool ShowsFrames() const override { return false; }
    void Present(const std::uint32_t*, int, int) override {}
    void Poll(std::vector<RawInput>&) override {}
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform
