#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine
{

// Slanted bands over a sprite, in pixels. None when the period is 0.
struct Stripes
{
    int Period = 0;
    int Shift = 0;
};

// Draws a sprite into a box of `pixels`. `scale` is pixels per canvas unit, for corners, borders and shadows.
Bitmap RasterizeSprite(const Sprite& sprite, Vec2 pixels, float scale, Color tint, Stripes stripes = {});
// How far a sprite draws outside its box, in canvas units.
float SpriteOverhang(const Sprite& sprite);

} // namespace engine
