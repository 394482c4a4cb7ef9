/*
 * Does the arithmetic of upright rectangles and of affine mappings, which are combined, inverted
 * and applied to rectangles.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

bool Rect::Contains(Vec2 point) const
{
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    // Rectangles that lie apart give a Min beyond Max, which IsEmpty reports as empty.
    return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
            {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
}

Rect Rect::Union(const Rect& other) const
{
    return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
            {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 half = rect.Size() * 0.5f;
    // Sums how far each mapped half side reaches along each axis. A 4 by 2 rectangle turned by 90
    // degrees has a reach of (1, 2), so its bounds are 2 by 4.
    const Vec2 reach{std::abs(X.x * half.x) + std::abs(Y.x * half.y), std::abs(X.y * half.x) + std::abs(Y.y * half.y)};
    const Vec2 center = Apply(rect.Center());
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const
{
    const float determinant = X.x * Y.y - Y.x * X.y;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, {0, 0}};
    // Apply adds the origin, which must still be zero here. The result sends the old origin back
    // to (0, 0).
    inverse.Origin = -inverse.Apply(Origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const
{
    // The inner mapping is applied first, then this one.
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
}

} // namespace engine
