// Expands an element of a sheet into plain SVG that needs nothing else: shapes inlined, values filled in, colours and
// outlines spelled out. Equal text therefore means an equal picture.
#pragma once

#include <string>

#include "bake/sources/art.h"

namespace bake {

// A part of a drawing's plane.
struct Area {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct Drawing {
    std::string content;

    // A whole SVG document that shows the area.
    std::string document(const Area& area) const;
};

// `shown` is the scale at which the game shows the drawing. A symbol gets its top left corner at the origin.
Drawing expand(const Art& art, const Element& element, const Values& values, double shown);

}  // namespace bake
