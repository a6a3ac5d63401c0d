// The writer of uncompressed 8-bit AVI movies, as the MCI "avivideo" device plays them.
#pragma once

#include <vector>

#include "tools/packmaker/lib/ImageFormats.h"
#include "tools/packmaker/lib/PackWriter.h"

namespace packmaker {

// An AVI file of the frames (all of one size) in the colours, at the given rate, with an index.
Bytes EncodeAvi(const std::vector<IndexImage>& frames, const Colours& colours, int framesPerSecond);

}  // namespace packmaker
