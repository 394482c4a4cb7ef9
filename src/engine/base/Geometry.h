#pragma once

#include <glm/vec2.hpp>

namespace engine
{

using Vec2 = glm::vec2;

inline constexpr float CanvasWidth = 1080;
inline constexpr float CanvasHeight = 1920;

// An upright rectangle.
struct Rect
{
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A distance from each side of a rectangle.
struct Insets
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    // Axis 0 is horizontal and axis 1 vertical.
    float Along(int axis) const { return axis == 0 ? Left + Right : Top + Bottom; }
    bool operator==(const Insets&) const = default;
};

// A mapping of the plane: where the two axes and the origin go.
struct Affine
{
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Apply(Vec2 point) const { return X * point.x + Y * point.y + Origin; }
    // The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    // A mapping that flattens the plane has no inverse, and gives one that maps everything to the origin.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const;
};

} // namespace engine
