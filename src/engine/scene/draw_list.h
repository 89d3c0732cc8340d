// A frame as the back end gets it: textured quads in frame pixels (origin top left), batched by picture.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Image;

class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> rgba;
        Vec2 uv;
    };

    // Each quad is four vertices, going round it.
    struct Batch {
        Image* image;  // null: plain colour
        bool additive;
        Rect clip;  // in frame pixels
        std::size_t first_vertex;
        std::size_t vertex_count;
    };

    struct Quad {
        Image* image = nullptr;
        Rect area{};
        Rect uv{0, 0, 1, 1};  // from the picture's top left; a negative extent mirrors it
        Colour colour{};
        std::uint8_t alpha = 255;
        bool additive = false;
    };

    void begin(Size design, Size frame);
    // Skips what cannot be seen.
    void add(const Quad& quad, const Transform& world);

    // In the design space.
    const Rect& clip() const { return clip_; }
    void set_clip(const Rect& clip) { clip_ = clip; }

    Size frame_size() const { return frame_; }
    // Lettering is rasterised at this density, to be sharp.
    float pixels_per_point() const;
    const std::vector<Vertex>& vertices() const { return vertices_; }
    std::span<const Vertex> vertices(const Batch& batch) const {
        return {&vertices_[batch.first_vertex], batch.vertex_count};
    }
    // Of the largest quad of a batch that has a picture.
    float pixels_per_texel(const Batch& batch) const;
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Size frame_;
    Transform to_pixels_;
    Rect clip_;
    Rect batch_clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
