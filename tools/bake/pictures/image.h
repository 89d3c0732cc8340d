// Pixels in memory: rendering SVG into them, drawing on them with cairo, and encoding them.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "bake/support/owned.h"

namespace bake {

using Canvas = Owned<cairo_t, cairo_destroy>;

struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width == 0; }
};

class Image {
public:
    Image(int width, int height);  // transparent
    static Image render(const std::string& svg, int width, int height);
    static Image load(const std::filesystem::path& file);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Canvas canvas() { return Canvas(cairo_create(surface())); }

    // Row after row, as 0xAARRGGBB with the colours multiplied by alpha.
    std::span<const uint32_t> pixels() const;

    // The box around everything that is not wholly transparent.
    PixelBox ink() const;
    Image cropped(const PixelBox& box) const;
    void paste(const Image& other, int left, int top);

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace bake
