/*
 * Joins and cuts rectangles, and builds, applies and undoes transforms. A transform is two axis
 * vectors and an origin; a determinant of 0 means that it flattens the plane, which is checked
 * before boxing a rectangle or undoing a point.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double determinant(const Transform& t) {
    // Double holds the product of two floats exactly.
    return static_cast<double>(t.x_axis.x) * t.y_axis.y - static_cast<double>(t.y_axis.x) * t.x_axis.y;
}

Rect between(Vec2 low, Vec2 high) {
    return {low, Size{high.x - low.x, high.y - low.y}};
}

}  // namespace

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::uint8_t to_byte(float value) {
    // NaN fails the comparison and becomes 0, as negative values do; 300 becomes 255.
    return value > 0 ? static_cast<std::uint8_t>(std::lrint(std::min(value, 255.0F))) : 0;
}

Rect Rect::joined(const Rect& other) const {
    // Lets an empty rectangle start off a union without dragging its own corner into the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

Rect Rect::cut_to(const Rect& other) const {
    // Rectangles that only touch do meet, so the result may lack width or height and then counts
    // as empty.
    if (!meets(other)) return {};
    return between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(right(), other.right()), std::min(top(), other.top())});
}

Transform Transform::of(Vec2 position, float degrees, Scale scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    // At 90 degrees the x axis points to (0, -1), which is down, hence clockwise.
    return {{cosine * scale.x, -sine * scale.x}, {sine * scale.y, cosine * scale.y}, position};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    if (rect.empty() || determinant(*this) == 0) return {corner, Size{}};
    const Vec2 along = turn({rect.width, 0});
    const Vec2 up = turn({0, rect.height});
    // Adding only the negative parts of both edges leads to the lowest corner. A 10 by 4 rectangle
    // at the origin, turned by 90 degrees, has edges of about (0, -10) and (4, 0), so its box
    // starts at (0, -10) and is 4 by 10.
    return {corner.x + std::min(along.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(along.y, 0.0F) + std::min(up.y, 0.0F), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Vec2 Transform::undo(Vec2 point) const {
    const double area = determinant(*this);
    if (area == 0) return Nowhere;
    const double dx = static_cast<double>(point.x) - origin.x;
    const double dy = static_cast<double>(point.y) - origin.y;
    // Cramer's rule. With scale 2 and origin (10, 0), the point (14, 6) gives dx 4, dy 6 and area
    // 4, and so (2, 3).
    return {(dx * y_axis.y - dy * y_axis.x) / area, (dy * x_axis.x - dx * x_axis.y) / area};
}

}  // namespace engine
