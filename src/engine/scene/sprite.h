// A node that shows a picture, or none.
#pragma once

#include "engine/assets/image.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& path = {});

    // These mirror the picture only, not the children.
    bool flip_x = false;
    bool flip_y = false;

    // The sprite takes the picture's size; its children stay where they are.
    void set_image(const std::string& path);
    void set_image(std::shared_ptr<Image> image);
    // Empty without a picture.
    const std::string& image_path() const;

protected:
    void draw(DrawList& list, const Transform& world, std::uint8_t alpha) override;
    // `part` is a share of the picture, from its bottom left.
    void draw_part(DrawList& list, const Transform& world, std::uint8_t alpha, const Rect& part) const;

private:
    std::shared_ptr<Image> image_;
};

}  // namespace engine
