#include "engine/render/Bitmap.h"

#include "engine/base/Numbers.h"

#include <algorithm>

namespace engine
{

namespace
{

// What every graphics card takes; the rest of a larger picture is cut off.
constexpr int LongestSide = 8192;

int PixelsBetween(float from, float to)
{
    return std::clamp(SaturateCast<int>(std::ceil(to) - from), 1, LongestSide);
}

} // namespace

Bitmap::Bitmap(const Rect& wanted)
{
    area.Min = {std::floor(wanted.Min.x), std::floor(wanted.Min.y)};
    const int width = PixelsBetween(area.Min.x, wanted.Max.x);
    const int height = PixelsBetween(area.Min.y, wanted.Max.y);
    area.Max = area.Min + Vec2(width, height);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context.reset(cairo_create(surface));
    cairo_surface_destroy(surface);
    cairo_translate(Context(), -area.Min.x, -area.Min.y);
}

} // namespace engine
