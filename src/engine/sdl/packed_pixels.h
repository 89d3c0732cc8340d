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
    // A part of the picture, in pixels from its top left, and the texture that takes it at its own top left. The part
    // may reach a pixel beyond the picture's right and bottom edges, which repeats the edge.
    struct Placement {
        SDL_Texture* texture;
        SDL_Rect area;
    };

    // From the bytes of a PNG or JPEG file, in one of the two 32-bit orders (SDL_PIXELFORMAT_BGRA32 or
    // SDL_PIXELFORMAT_RGBA32). Throws if they are broken.
    PackedPixels(const std::string& file, Uint32 format);
    // The picture at a lesser size, `detail` of its own from 0.5 to 1: each new pixel is the average of the part of the
    // picture that it covers.
    PackedPixels(const PackedPixels& whole, float detail);

    int width() const { return width_; }
    int height() const { return height_; }

    Uint32 format() const { return format_; }
    // The pixels that a texture needs to hold; the rest is clear.
    const SDL_Rect& kept() const { return kept_; }
    // `kept` as a share of the picture from its top left.
    const Rect& share() const { return share_; }
    // Nothing shows through it.
    bool opaque() const { return opaque_; }
    // Each band is unpacked once, however many textures share it.
    void copy(std::span<const Placement> placements) const;

private:
    using Row = std::span<Uint32>;

    void pack(int width, int height, const std::function<void(Row)>& read_row);
    void unpack(int band, std::vector<Uint32>& pixels) const;

    Uint32 format_;
    int width_ = 0;
    int height_ = 0;
    SDL_Rect kept_{};
    Rect share_{0, 0, 1, 1};
    bool opaque_ = false;
    std::vector<std::string> bands_;  // a few rows each, so that the whole is never in memory at once
};

}  // namespace engine::sdl
