/*
 * Changes the draw state that a subtree is drawn with: a canvas replaces the layer, order and
 * clip, while a group and a mask combine their values with those from above.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/SceneWalk.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Theme.h"

namespace engine
{

void Canvas::Describe(Fields& fields)
{
    fields("layer", layer);
    fields("order", order);
}

void Canvas::SetSorting(std::string_view layerName, int sortingOrder)
{
    Change(layer, std::string(layerName));
    Change(order, sortingOrder);
}

void Canvas::Affect(DrawState& state) const
{
    state.Layer = Theme::LayerIndex(layer);
    state.Order = order;
    state.Clip = CanvasRect();
}

void CanvasGroup::Describe(Fields& fields)
{
    fields("alpha", alpha);
    fields("blocksTaps", blocksTaps);
}

void CanvasGroup::Affect(DrawState& state) const
{
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    state.Tint.A *= alpha;
    // A group inside one that lets taps through cannot block them again.
    state.TakesTaps &= blocksTaps;
}

void Mask::Affect(DrawState& state) const
{
    // Intersecting means that a nested mask can only narrow the clip.
    state.Clip = state.Clip.Intersection(state.ToWorld.Bounds(state.LocalRect));
}

} // namespace engine
