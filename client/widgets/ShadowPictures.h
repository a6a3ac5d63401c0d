// The per-shadow pictures: the silhouette a human player is shown as, by shadow (0-10) and column.
// Columns 0-2 are the seated figures, 100 x 84 like the characters' bodies, facing as the view
// sets do: column 0 (view set 4) to the left, 1 (view set 1) the viewer, 2 (view set 0) to the
// right. Column 3 is the shadow chooser's picture, where shadow 10 (the alternate look of
// shadow 6) shows shadow 6.
#pragma once

#include <cstdint>

namespace ShadowPictures {

constexpr std::int32_t kShadowCount = 11;
constexpr std::int32_t kColumnCount = 4;
constexpr std::int32_t kChooserColumn = 3;
// A user record's "no shadow".
constexpr std::int32_t kNoShadow = 255;

// The picture id; 0 (no picture) for a shadow or column outside the table.
std::int32_t Get(std::int32_t shadow, std::int32_t column);

}  // namespace ShadowPictures
