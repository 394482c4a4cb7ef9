/*
 * Draws a node's picture: its own sprite, a generated rounded shape, or a plain solid rectangle.
 * ShownSprite makes that choice at each Draw, and the fill, stripes and colour travel along in a
 * SpriteLook. The preferred size comes from the sprite alone, so a generated shape asks for no
 * room.
 */
#include "engine/ui/Image.h"

#include "engine/base/Numbers.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace engine
{

namespace
{

const SpritePtr& RoundedRectangle(float radius)
{
    // One shape per radius, made on first use and kept until the program ends, so images of equal
    // radius share it. Radius 12 gives a sprite of 24 by 24.
    static std::map<float, SpritePtr> shapes;
    SpritePtr& shape = shapes[radius];
    if (!shape)
        shape = std::make_shared<Sprite>("rounded", Shape{.Radius = radius}, Vec2{2 * radius});
    return shape;
}

// The visible part in fractions of the image, with y upwards: Right at 0.25 gives x from 0.75 to
// 1. Radial keeps the whole rectangle, as Draw passes its amount separately.
Rect FilledPart(Image::Fill fill, float amount)
{
    switch (fill)
    {
    case Image::Fill::Left:
        return {{0, 0}, {amount, 1}};
    case Image::Fill::Right:
        return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::Bottom:
        return {{0, 0}, {1, amount}};
    case Image::Fill::Top:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return {{0, 0}, {1, 1}};
    }
}

// The largest rectangle of a sprite's proportions in a box, which keeps to the box's pivot.
Rect FitAspect(const Rect& box, Vec2 spriteSize, Vec2 pivot)
{
    const Vec2 size = spriteSize * std::min(box.Size().x / spriteSize.x, box.Size().y / spriteSize.y);
    // The pivot divides the space left over. A square sprite in a box of 200 by 100 becomes 100 by
    // 100, and a pivot of 0.5 moves it 50 to the right.
    const Vec2 corner = box.Min + (box.Size() - size) * pivot;
    return {corner, corner + size};
}

} // namespace

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("solid", solid);
    fields("radius", radius);
    fields("keepAspect", keepAspect);
    fields("fill", fill, {"left", "right", "bottom", "top", "radial"});
    fields("fillAmount", fillAmount);
    fields("stripes", stripes);
}

void Image::SetSprite(SpritePtr value)
{
    // Only a fitter turns the sprite's size into layout, so other images are spared the new pass.
    if (Change(sprite, value) && Get<SizeFitter>())
        GetNode().InvalidateLayout();
}

void Image::SetFillAmount(float amount)
{
    Change(fillAmount, Clamp01(amount));
}

float Image::PreferredWidth() const
{
    return sprite ? sprite->Size().x : 0;
}

float Image::PreferredHeight() const
{
    return sprite ? sprite->Size().y : 0;
}

namespace
{

// Tests ActiveSelf on the children but not on the node it starts from, so a top that is still
// inactive is searched all the same.
void CollectShownSprites(const Node& node, std::vector<SpritePtr>& sprites)
{
    if (const Ref<Image> image = node.Get<Image>(); image && image->IsEnabled() && image->GetColor().A > 0)
        sprites.push_back(image->GetSprite());
    for (const auto& child : node.OwnedChildren())
        if (child->ActiveSelf())
            CollectShownSprites(*child, sprites);
}

} // namespace

void Image::PrepareLargestPictures(const std::vector<Ref<Node>>& tops, std::size_t most)
{
    std::vector<SpritePtr> sprites;
    for (const Ref<Node>& top : tops)
        if (top)
            CollectShownSprites(*top, sprites);
    Sprite::PrepareLargest(std::move(sprites), most);
}

SpritePtr Image::ShownSprite() const
{
    // Without a sprite, a radius or a solid image with stripes calls for the generated shape.
    // Otherwise the empty sprite is returned, and Draw falls back to a solid or to nothing.
    return sprite || (radius <= 0 && !(solid && stripes > 0)) ? sprite : RoundedRectangle(radius);
}

void Image::Draw(Painter& painter, const DrawState& state)
{
    const SpriteLook look{GetColor(), FilledPart(fill, fillAmount), fill == Fill::Radial ? fillAmount : 1, stripes,
                          stripePhase};
    if (const SpritePtr shown = ShownSprite())
    {
        const Rect box =
            keepAspect && sprite ? FitAspect(state.LocalRect, sprite->Size(), GetNode().Pivot()) : state.LocalRect;
        painter.DrawSprite(state, box, painter.ChooseScale(state, lastScale), *shown, look);
    }
    else if (solid)
        painter.DrawSolid(state, state.LocalRect, look);
}

} // namespace engine
