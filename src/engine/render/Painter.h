#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"
#include "engine/text/TextStyle.h"

#include <vector>

namespace engine
{

class TextureCache;
struct Texture;

// One rectangle to be drawn, in the window's pixels.
struct Quad
{
    // Null for a plain colour.
    const Texture* Source = nullptr;
    // From the texture's pixels to the window's, and which of them are drawn.
    Affine ToWindow;
    Rect Part;
    Color Tint;
    // The share of a full turn that shows, clockwise from the top.
    float Sweep = 1;
    Rect Clip;
    std::pair<int, int> Sorting;

    bool IsUpright() const;
    Rect Bounds() const;
};

// How a sprite is to be drawn.
struct SpriteLook
{
    Color Tint;
    // The part that shows, as shares of the box with y up.
    Rect Part{{0, 0}, {1, 1}};
    float Sweep = 1;
    int Stripes = 0;
    float StripePhase = 0;
};

// Turns what components draw into quads, and their sprites and texts into textures of just the right size.
class Painter
{
public:
    Painter(TextureCache& textures, const Affine& worldToWindow) : cache(textures), toWindow(worldToWindow) {}

    // The scale at which to rasterise for a node. While its scale moves, a fixed one is stretched instead of making
    // new pixels for each frame. `lastScale` is the caller's memory of the frame before.
    float ChooseScale(const DrawState& state, float& lastScale);

    void DrawSolid(const DrawState& state, const Rect& box, const SpriteLook& look);
    void DrawSprite(const DrawState& state, const Rect& box, float scale, const Sprite& sprite, const SpriteLook& look);
    void DrawText(const DrawState& state, float scale, const std::string& text, const TextStyle& style, Color color);
    // Draws a part of a picture at its own pixels, mapped by `toLocal` from them into the node's space.
    void DrawPart(const DrawState& state, const Sprite& picture, const Rect& part, const Affine& toLocal, Color tint);

    // In drawing order.
    std::vector<Quad> TakeQuads();
    // Whether something was drawn stretched, and should be looked at again in the next frame.
    bool IsUnsettled() const { return unsettled; }

private:
    Quad Place(const DrawState& state, const Rect& box, Vec2 pixels) const;
    void Add(Quad quad);

    TextureCache& cache;
    Affine toWindow;
    std::vector<Quad> quads;
    bool unsettled = false;
};

} // namespace engine
