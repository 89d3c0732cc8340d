// A decoded picture at rest: without its clear margins, and packed so that it is small but very quick to unpack.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

class PackedPixels {
public:
    // From the bytes of a PNG or JPEG file. Throws if they are broken.
    explicit PackedPixels(const std::string& file);

    // The part that was kept, as a share of the picture from its top left.
    const Rect& kept() const { return kept_; }
    // Of that part. Null if the renderer refuses it.
    Texture upload(SDL_Renderer* renderer) const;

private:
    int width_ = 0;
    int height_ = 0;
    Rect kept_;
    std::vector<std::string> bands_;  // a few rows each, so that no second copy of the whole is ever needed
};

}  // namespace engine::sdl
