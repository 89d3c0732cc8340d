// Turns an image into the bytes of a PNG or JPEG file.
#pragma once

#include <string>

#include "bake/pictures/image.h"

namespace bake {

// An opaque image is stored without alpha. In any other, the colours of each edge run on into the transparent pixels
// beside it, so that smooth scaling gives no dark fringe.
std::string encode_png(const Image& image);

// Whatever is transparent becomes white.
std::string encode_jpeg(const Image& image);

}  // namespace bake
