#pragma once

#include "engine/render/Visual.h"
#include "engine/scene/Node.h"

namespace engine
{

inline Rect CanvasRect()
{
    return {{-CanvasWidth / 2, -CanvasHeight / 2}, {CanvasWidth / 2, CanvasHeight / 2}};
}

// Visits the showing descendants in drawing order, each with the state that it is drawn in. Drawing and the hit test
// both use it, so they can't disagree. `visit(node, state)` returns whether to go on below that node.
template <class Visit>
void WalkShowing(const Node& parent, const DrawState& parentState, Visit& visit)
{
    const Vec2 parentSize = parentState.LocalRect.Size();
    for (const auto& child : parent.OwnedChildren())
    {
        Node& node = *child;
        if (!node.ActiveInHierarchy())
            continue;
        const Vec2 between = parentSize * (node.AnchorMax() - node.AnchorMin());
        const Vec2 size = between + node.SizeDelta();
        const Vec2 position = parentState.LocalRect.Min + parentSize * node.AnchorMin() + between * node.Pivot() +
                              node.AnchoredPosition();

        DrawState state = parentState;
        state.LocalRect = {-size * node.Pivot(), size - size * node.Pivot()};
        state.ToWorld = parentState.ToWorld * Affine::From(position, node.Rotation(), node.Scale());
        for (const Visual* visual : node.Visuals())
            if (visual->IsEnabled())
                visual->Affect(state);
        if (visit(node, state))
            WalkShowing(node, state, visit);
    }
}

template <class Visit>
void WalkShowing(const Node& top, Visit visit)
{
    WalkShowing(top, DrawState{.LocalRect = CanvasRect(), .Clip = CanvasRect()}, visit);
}

} // namespace engine
