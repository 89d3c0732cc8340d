// Reads a picture's size from the head of its file, which is all that a sprite needs until it is drawn.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

// PNG or JPEG. Nothing if the bytes are neither, or end too soon.
std::optional<Size> image_size(std::string_view bytes);

}  // namespace engine
