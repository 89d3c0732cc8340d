/*
 * Cuts the picture down to the strip that a percentage leaves showing and hands it to the sprite's
 * draw_part.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

namespace engine {

void ProgressBar::set_percent(double percent) {
    percent_ = static_cast<float>(std::clamp(percent, 0.0, 100.0));
}

void ProgressBar::draw(DrawList& list, const Transform& world, std::uint8_t alpha) {
    const float share = percent_ / 100;
    switch (side_) {
        case FillFrom::Left: return draw_part(list, world, alpha, {0, 0, share, 1});
        // At 25 percent the strip has x 0.75 and width 0.25, so it ends at the right edge.
        case FillFrom::Right: return draw_part(list, world, alpha, {1 - share, 0, share, 1});
        case FillFrom::Bottom: return draw_part(list, world, alpha, {0, 0, 1, share});
        case FillFrom::Top: return draw_part(list, world, alpha, {0, 1 - share, 1, share});
    }
}

}  // namespace engine
