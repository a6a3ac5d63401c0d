#include "client/widgets/ShadowPictures.h"

namespace ShadowPictures {
namespace {

// Columns 0-2 are drawn for the seats (one run of eleven ids each, shadow 10 its own alternate
// figure); column 3 is the chooser's, whose ids are fixed by the dialogs that show them.
constexpr std::int32_t kTable[kShadowCount][kColumnCount] = {
    {25230, 25250, 25270, 25026}, {25231, 25251, 25271, 25025}, {25232, 25252, 25272, 25089},
    {25233, 25253, 25273, 25090}, {25234, 25254, 25274, 25091}, {25235, 25255, 25275, 25092},
    {25236, 25256, 25276, 25093}, {25237, 25257, 25277, 25094}, {25238, 25258, 25278, 25095},
    {25239, 25259, 25279, 25096}, {25240, 25260, 25280, 25093},
};

}  // namespace

std::int32_t Get(std::int32_t shadow, std::int32_t column) {
    if (shadow < 0 || shadow >= kShadowCount || column < 0 || column >= kColumnCount) return 0;
    return kTable[shadow][column];
}

}  // namespace ShadowPictures
