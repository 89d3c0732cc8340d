// Points, sizes, rectangles, colours and affine transforms. The origin is at the bottom left.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// Lets a position be written with any mix of whole and decimal numbers.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

float distance(Vec2 a, Vec2 b);

// One number scales both axes alike.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto both) : Scale(both, both) {}
    constexpr Scale(Number auto across, Number auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Scale&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// Includes its edges. One without area contains and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : Rect(Vec2{left, bottom}, Size{w, h}) {}
    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Vec2 p) const { return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool meets(const Rect& other) const {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    // Larger by that much on every side.
    constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect joined(const Rect& other) const;
    Rect cut_to(const Rect& other) const;
};

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Grey{166, 166, 166};
inline constexpr Colour Black{0, 0, 0};

// Filters one colour through another.
constexpr Colour operator*(Colour a, Colour b) {
    const auto mix = [](int u, int v) { return static_cast<std::uint8_t>(u * v / 255); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// The nearest value that a byte can hold.
std::uint8_t to_byte(float value);

// A point that hits nothing.
inline constexpr Vec2 Nowhere{-1e12, -1e12};

inline constexpr float RadiansPerDegree = 0.017453292519943295F;

struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees, Scale scale);

    constexpr Vec2 turn(Vec2 v) const { return {x_axis.x * v.x + y_axis.x * v.y, x_axis.y * v.x + y_axis.y * v.y}; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    // The upright box around the transformed rectangle; empty if that is flat.
    Rect apply(const Rect& rect) const;
    // Nowhere, if the transform flattens the plane.
    Vec2 undo(Vec2 point) const;

    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.x_axis), turn(inner.y_axis), apply(inner.origin)};
    }
};

}  // namespace engine
