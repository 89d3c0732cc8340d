/*
 * Draws a node's image at the node's size, which set_image takes from the image. Whole and partial
 * pictures both go through draw_part.
 */
#include "engine/scene/sprite.h"

#include "engine/assets/assets.h"
#include "engine/scene/draw_list.h"

namespace engine {

Sprite::Sprite(const std::string& path) {
    anchor = {0.5, 0.5};
    set_image(path);
}

void Sprite::set_image(const std::string& path) {
    set_image(path.empty() ? nullptr : assets().image(path));
}

void Sprite::set_image(std::shared_ptr<Image> image) {
    image_ = std::move(image);
    size = image_ ? image_->size : Size{};
}

const std::string& Sprite::image_path() const {
    static const std::string none;
    return image_ ? image_->path : none;
}

void Sprite::draw(DrawList& list, const Transform& world, std::uint8_t alpha) {
    draw_part(list, world, alpha, {0, 0, 1, 1});
}

void Sprite::draw_part(DrawList& list, const Transform& world, std::uint8_t alpha, const Rect& part) const {
    if (!image_) return;
    const Rect area{part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height};
    // Texture coordinates run from the top down, part from the bottom up: a part with y 0 and
    // height 0.25 starts at 0.75. A flip starts from the opposite edge and makes the extent
    // negative.
    const Rect uv{flip_x ? 1 - part.x : part.x, flip_y ? part.top() : 1 - part.top(), flip_x ? -part.width : part.width,
                  flip_y ? -part.height : part.height};
    list.add({image_.get(), area, uv, colour, alpha}, world);
}

}  // namespace engine
