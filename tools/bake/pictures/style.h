// The fill and outline that an element hands down to its children: the house style, changed by classes and attributes.
#pragma once

#include <optional>
#include <string>

#include "bake/pictures/attributes.h"

namespace bake {

// The outline's width on screen, in design points.
inline constexpr double Outline_Points = 3.4;

struct Style {
    std::string fill;  // empty until somebody chooses one
    double fill_opacity = 1;

    std::string stroke;  // empty for the house outline
    std::optional<double> stroke_opacity;
    std::optional<std::string> stroke_width;  // when given, it scales with the drawing
    double weight = 1;                        // of the outline, when no width is given
    bool faint = false;

    // Takes the classes and the paint attributes out of an element's own.
    void take_from(Attributes& attributes);

    // Gives a shape its paint, with colours still by name. `points_per_unit` is the shape's whole scale on screen.
    void paint(Attributes& shape, double points_per_unit) const;
};

}  // namespace bake
