/*
 * Collects a frame's quads as vertices in pixels, grouped into batches that share picture,
 * blending and clip. `begin` must come first in a frame: it sets the mapping from the design space
 * and empties the lists.
 */
#include "engine/scene/draw_list.h"

#include <algorithm>

#include "engine/assets/image.h"

namespace engine {

void DrawList::begin(Size design, Size frame) {
    constexpr std::size_t RoomyQuads = 2048;  // so that a burst of particles does not make the lists grow
    frame_ = frame;
    // Turns y over, as the design space counts up and the frame down. With a design height of 600
    // and a frame height of 1200, y = 600 lands on 0 and y = 0 on 1200.
    to_pixels_ = Transform::of({0, frame.height}, 0, {frame.width / design.width, -frame.height / design.height});
    clip_ = {Vec2{}, design};
    vertices_.clear();
    vertices_.reserve(4 * RoomyQuads);
    batches_.clear();
    batches_.reserve(RoomyQuads);
}

float DrawList::pixels_per_point() const {
    return std::min(to_pixels_.x_axis.x, -to_pixels_.y_axis.y);
}

// The batch must have a picture. Each quad's diagonal in pixels is divided by its diagonal in
// texels: 100 over 50 gives 2.
float DrawList::pixels_per_texel(const Batch& batch) const {
    const Size picture = batch.image->size;
    float most = 0;
    for (auto quads = vertices(batch); !quads.empty(); quads = quads.subspan(4)) {
        const Vec2 share = quads[2].uv - quads[0].uv;
        const float texels = distance({share.x * picture.width, share.y * picture.height}, {});
        most = std::max(most, distance(quads[0].position, quads[2].position) / texels);
    }
    return most;
}

void DrawList::add(const Quad& quad, const Transform& world) {
    if (quad.alpha == 0 || !world.apply(quad.area).meets(clip_)) return;

    // Only the latest batch can be joined, which keeps the drawing order: pictures A, B, A make
    // three batches.
    if (batches_.empty() || batches_.back().image != quad.image || batches_.back().additive != quad.additive ||
        batch_clip_ != clip_) {
        batches_.push_back({quad.image, quad.additive, to_pixels_.apply(clip_), vertices_.size(), 0});
        batch_clip_ = clip_;
    }
    batches_.back().vertex_count += 4;

    const Transform place = to_pixels_ * world;
    const std::array rgba{quad.colour.r, quad.colour.g, quad.colour.b, quad.alpha};
    const Rect& area = quad.area;
    const Rect& uv = quad.uv;
    // From the top left clockwise. The area's top is its largest y, while `uv` starts at the
    // picture's top, hence the crossed pairing.
    vertices_.push_back({place.apply(Vec2{area.x, area.top()}), rgba, {uv.x, uv.y}});
    vertices_.push_back({place.apply(Vec2{area.right(), area.top()}), rgba, {uv.right(), uv.y}});
    vertices_.push_back({place.apply(Vec2{area.right(), area.y}), rgba, {uv.right(), uv.top()}});
    vertices_.push_back({place.apply(Vec2{area.x, area.y}), rgba, {uv.x, uv.top()}});
}

}  // namespace engine
