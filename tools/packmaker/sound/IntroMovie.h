// The intro movie "poker.avi": uncompressed 8-bit video in the game palette, no sound, as the
// MCI "avivideo" device plays it.
#pragma once

#include <string>
#include <vector>

#include "tools/packmaker/content/Content.h"

namespace packmaker {

// Three seconds at 15 frames a second, 320 x 240: suits falling onto a felt, then the title.
std::vector<IndexImage> IntroMovieFrames();
// Writes the movie to a host path; false on failure.
bool WriteIntroMovie(const std::string& path);

}  // namespace packmaker
