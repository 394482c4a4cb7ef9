#pragma once

#include "engine/render/Painter.h"

namespace engine
{

// Compares each frame's quads with those of the frame before, to find the parts of the window that changed.
class DamageTracker
{
public:
    // A few rectangles that don't overlap; none when the picture is the same.
    std::vector<Rect> Compare(const std::vector<Quad>& quads);

private:
    struct Drawn
    {
        std::uint64_t Key;
        Rect Bounds;
    };

    std::vector<Drawn> previous;
};

} // namespace engine
