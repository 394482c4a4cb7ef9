/*
 * Turns draw calls into quads in window pixels and collects them until TakeQuads sorts them. Each
 * call first drops what can't be seen, then fetches or makes a texture under a key built from what
 * shapes its pixels, and places it through pixel, node, world and window space. Colour is baked
 * into the pixels of shapes and text, while alpha stays on the quad, so fading needs no new
 * texture. ChooseScale supplies the scale and notes when another frame is needed to sharpen the
 * result.
 */
#include "engine/render/Painter.h"

#include "engine/base/Numbers.h"
#include "engine/render/SpriteRaster.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"

namespace engine
{

namespace
{

constexpr float Invisible = 0.5f / 255;
// Text may stand out of its box by about this much and still be found in view.
constexpr float TextOverhang = 60;
// A larger sprite is made at this size and stretched, so that it fits a texture.
constexpr float LongestSpritePixels = 4096;

Vec2 Rounded(Vec2 value)
{
    // Halves go up on both sides of zero, unlike std::round, so edges round alike wherever they
    // lie.
    return {std::floor(value.x + 0.5f), std::floor(value.y + 0.5f)};
}

Vec2 WholePixels(Vec2 size)
{
    // At least one pixel each way, since Place divides by this size.
    return {std::max(1.0f, std::round(size.x)), std::max(1.0f, std::round(size.y))};
}

bool IsInView(const DrawState& state, const Rect& box, float overhang, float alpha)
{
    // Half a step of an 8-bit channel is the least alpha that counts. The overhang keeps a box
    // whose own edges are out of view but whose drawing still reaches in.
    return alpha * state.Tint.A > Invisible && !box.IsEmpty() &&
           state.ToWorld.Bounds({box.Min - overhang, box.Max + overhang}).Overlaps(state.Clip);
}

// Shares of a box with y up, as its pixels with y down.
Rect PartInPixels(const Rect& part, Vec2 pixels)
{
    // The bottom quarter, y 0 to 0.25, of a box 100 pixels high becomes rows 75 to 100.
    return {Vec2{part.Min.x, 1 - part.Max.y} * pixels, Vec2{part.Max.x, 1 - part.Min.y} * pixels};
}

} // namespace

void Visual::Redraw() const
{
    if (IsActiveAndEnabled())
        World::Instance().RequestRedraw();
}

bool Quad::IsUpright() const
{
    return ToWindow.X.y == 0 && ToWindow.Y.x == 0 && ToWindow.X.x > 0 && ToWindow.Y.y > 0;
}

Rect Quad::Bounds() const
{
    const Rect exact = ToWindow.Bounds(Part);
    // A turned quad's edges cross pixels, so it gets one more on each side; otherwise its rim
    // could be left out of the repainted area.
    const float margin = IsUpright() ? 0 : 1;
    return {Rounded(exact.Min) - margin, Rounded(exact.Max) + margin};
}

float Painter::ChooseScale(const DrawState& state, float& lastScale)
{
    const float own =
        std::max(std::hypot(state.ToWorld.X.x, state.ToWorld.X.y), std::hypot(state.ToWorld.Y.x, state.ToWorld.Y.y));
    // Rounded, so that the noise of a rotation does not count as a change.
    const float wanted = std::round(own * 1000) / 1000;
    // A scale seen twice running is used exactly. Going from 1.2 to 1.3 gives the fixed scale 1
    // and marks the painter unsettled; if the next frame still finds 1.3, the texture is made at
    // 1.3.
    if (std::exchange(lastScale, wanted) == wanted)
        return wanted * toWindow.X.x;
    const float fixed = std::max(1.0f, std::round(wanted));
    unsettled |= fixed != wanted;
    return fixed * toWindow.X.x;
}

// A quad that maps `pixels`, from the top left, onto the box; pixel for pixel where the sizes agree.
Quad Painter::Place(const DrawState& state, const Rect& box, Vec2 pixels) const
{
    const Vec2 unitsPerPixel = box.Size() / pixels;
    // Pixel (0, 0) lands on the box's top left corner; the negative y turns rows that run down
    // into a space where y runs up.
    const Affine toLocal{{unitsPerPixel.x, 0}, {0, -unitsPerPixel.y}, {box.Min.x, box.Max.y}};
    const Rect clip = toWindow.Bounds(state.Clip);
    Quad quad{.ToWindow = toWindow * state.ToWorld * toLocal,
              .Part = {{0, 0}, pixels},
              .Tint = state.Tint,
              .Clip = {Rounded(clip.Min), Rounded(clip.Max)},
              .Sorting = {state.Layer, state.Order}};

    // The misfit is the error summed over the whole width or height. 100 pixels stretched to 100.4
    // miss by 0.4, so the quad is snapped to whole pixels at scale 1 and copied unstretched.
    const Vec2 misfit = Vec2{quad.ToWindow.X.x - 1, quad.ToWindow.Y.y - 1} * pixels;
    if (quad.IsUpright() && std::abs(misfit.x) < 1 && std::abs(misfit.y) < 1)
        quad.ToWindow = {.Origin = Rounded(quad.ToWindow.Origin)};
    return quad;
}

void Painter::Add(Quad quad)
{
    if (quad.Sweep > 0 && !quad.Part.IsEmpty() && quad.Bounds().Overlaps(quad.Clip))
        quads.push_back(quad);
}

void Painter::DrawSolid(const DrawState& state, const Rect& box, const SpriteLook& look)
{
    if (!IsInView(state, box, 0, look.Tint.A))
        return;
    Quad quad = Place(state, box, box.Size());
    quad.Part = PartInPixels(look.Part, box.Size());
    quad.Tint = quad.Tint * look.Tint;
    quad.Sweep = look.Sweep;
    Add(quad);
}

void Painter::DrawSprite(const DrawState& state, const Rect& box, float scale, const Sprite& sprite,
                         const SpriteLook& look)
{
    if (scale <= 0 || !IsInView(state, box, SpriteOverhang(sprite), look.Tint.A))
        return;
    scale = std::min(scale, LongestSpritePixels / std::max(box.Size().x, box.Size().y));
    // Written this way round, it also turns away a scale that is not a number.
    if (!(scale > 0))
        return;
    const Vec2 pixels = WholePixels(box.Size() * scale);
    Stripes stripes;
    if (look.Stripes > 0)
    {
        // 200 pixels with 8 stripes give a period of 25, and a phase of 0.1 a shift of 20. The
        // remainder lets phases a whole period apart share one texture.
        stripes.Period = std::max(2, SaturateCast<int>(pixels.x) / look.Stripes);
        stripes.Shift = SaturateCast<int>(look.StripePhase * float(look.Stripes * stripes.Period)) % stripes.Period;
    }

    // Tinting while drawing is slow without a graphics card, so what is cheap to rasterise is made in its colour.
    const bool isPicture = std::holds_alternative<Picture>(sprite.GetSource());
    const Color baked = isPicture ? Color::White() : look.Tint.WithAlpha(1);
    Quad quad = Place(state, box, pixels);
    // Whatever the rasteriser is given must also be in the key, or a texture made for other values
    // would be reused.
    quad.Source = &cache.Get(KeyBuilder(sprite.Id(), pixels, scale, baked, stripes).Key(),
                             [&] { return RasterizeSprite(sprite, pixels, scale, baked, stripes); });
    quad.Part = quad.Source->Area;
    // A cut or swept sprite is measured on the box itself, not on the texture's area, which may
    // reach beyond it; the sweep thus turns about the box's centre.
    if (look.Part != SpriteLook{}.Part || look.Sweep < 1)
    {
        const Rect part = PartInPixels(look.Part, pixels);
        quad.Part = {Rounded(part.Min), Rounded(part.Max)};
    }
    // The colour is already in a shape's pixels, so only alpha is applied here; multiplying by it
    // again would darken the shape.
    quad.Tint = quad.Tint * (isPicture ? look.Tint : Color::White().WithAlpha(look.Tint.A));
    quad.Sweep = look.Sweep;
    Add(quad);
}

void Painter::DrawText(const DrawState& state, float scale, const std::string& text, const TextStyle& style,
                       Color color)
{
    const Rect& box = state.LocalRect;
    if (scale <= 0 || !IsInView(state, box, TextOverhang, color.A))
        return;
    const Vec2 size = box.Size();
    const Color opaque = color.WithAlpha(1);
    // The key holds the opaque colour; the alpha is applied to the quad below.
    const KeyBuilder key(text, size, scale, opaque, style.Font, style.Size, style.Bold, style.Align,
                         style.VerticalAlign, style.Wrap, style.Fit, style.MinSize, style.RichText, style.LineSpacing,
                         style.Outline, style.OutlineColor);
    Quad quad = Place(state, box, size * scale);
    quad.Source = &cache.Get(key.Key(), [&] {
        TextLayout layout(text, style, size.x);
        layout.FitInto(size.y);
        return layout.Rasterize(size.y, scale, opaque);
    });
    quad.Part = quad.Source->Area;
    quad.Tint.A *= color.A;
    Add(quad);
}

void Painter::DrawPart(const DrawState& state, const Sprite& picture, const Rect& part, const Affine& toLocal,
                       Color tint)
{
    if (tint.A * state.Tint.A <= Invisible || part.IsEmpty())
        return;
    // The whole picture is one texture at its own size, shared by all parts drawn from it.
    const Vec2 pixels = WholePixels(picture.Size());
    const Rect clip = toWindow.Bounds(state.Clip);
    Quad quad{.Source = &cache.Get(KeyBuilder(picture.Id(), pixels, std::string("whole")).Key(),
                                   [&] { return RasterizeSprite(picture, pixels, 1, Color::White()); }),
              .Tint = state.Tint * tint,
              .Clip = {Rounded(clip.Min), Rounded(clip.Max)},
              .Sorting = {state.Layer, state.Order}};
    const Vec2 corner = quad.Source->Area.Min;
    // The part is shifted by the texture's corner and the transform shifts it back. With a corner
    // at (-2, -2), point (10, 10) is stored as (8, 8) and still maps from (10, 10).
    quad.ToWindow = toWindow * state.ToWorld * toLocal * Affine{.Origin = -corner};
    quad.Part = {part.Min + corner, part.Max + corner};
    Add(quad);
}

std::vector<Quad> Painter::TakeQuads()
{
    // Sorted by layer, then order; the stable sort leaves equals in the order they were drawn.
    std::ranges::stable_sort(quads, {}, &Quad::Sorting);
    return std::move(quads);
}

} // namespace engine
