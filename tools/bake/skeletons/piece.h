// Renders a drawing of unknown extent, cropped to its ink.
#pragma once

#include "bake/pictures/drawing.h"
#include "bake/pictures/image.h"

namespace bake {

struct Piece {
    Image image;  // with a transparent rim of one pixel, which keeps its edges smooth when it turns
    Area area;    // what the image covers, in the drawing's units
};

Piece render_piece(const Drawing& drawing, double pixels_per_unit);

}  // namespace bake
