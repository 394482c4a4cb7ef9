#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cairo.h>
#include <memory>

namespace engine
{

// Pixels being drawn by Cairo, with y pointing down.
class Bitmap
{
public:
    // Covers `area`, in pixels measured from the top left corner of whatever is drawn; it is rounded outward.
    explicit Bitmap(const Rect& area);

    const Rect& Area() const { return area; }
    cairo_t* Context() const { return context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(context.get()); }

private:
    Rect area;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{nullptr, cairo_destroy};
};

inline void SetSource(cairo_t* context, Color color)
{
    cairo_set_source_rgba(context, color.R, color.G, color.B, color.A);
}

} // namespace engine
