// How much SVG's transforms and view boxes enlarge a drawing, which the outline has to make up for.
#pragma once

#include <string_view>

namespace bake {

// Of an uneven scale, the geometric mean. Fails on a transform that the renderer would silently ignore.
double scale_of_transform(std::string_view transform);

// `aspect` is the preserveAspectRatio attribute.
double scale_of_view_box(std::string_view view_box, double width, double height, std::string_view aspect);

}  // namespace bake
