// A decoded picture at rest, packed so that it is small but very quick to unpack.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

class PackedPixels {
public:
    // From the bytes of a PNG or JPEG file. Throws if they are broken.
    explicit PackedPixels(const std::string& file);

    // The part that a texture holds, as a share of the picture from its top left. The rest is clear.
    const Rect& share() const { return share_; }
    // Null if the renderer refuses it.
    Texture upload(SDL_Renderer* renderer) const;

private:
    using Row = std::span<Uint32>;

    void pack(int width, int height, const std::function<void(Row)>& read_row);

    int width_ = 0;
    SDL_Rect kept_{};
    Rect share_{0, 0, 1, 1};
    std::vector<std::string> bands_;  // a few rows each, so that the whole is never in memory at once
};

}  // namespace engine::sdl
