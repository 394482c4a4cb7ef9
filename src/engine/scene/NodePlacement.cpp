/*
 * Works out sizes and transforms from anchors, pivot, offsets, scale and rotation. Results are
 * computed on each call by recursing up through the parents, so a change to an ancestor counts at
 * once. Setters act only on a new value: position, scale and rotation ask for a redraw, while
 * anchors, pivot and size delta mark layout as well.
 */
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace engine
{

namespace
{

template <class T>
bool Assign(T& field, const T& value)
{
    return std::exchange(field, value) != value;
}

} // namespace

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    // A single | runs both assignments; || would skip the second once the first had changed
    // something.
    if (Assign(anchorMin, min) | Assign(anchorMax, max))
        OnResized();
}

void Node::SetPivot(Vec2 value)
{
    if (Assign(pivot, value))
        OnResized();
}

void Node::SetAnchoredPosition(Vec2 value)
{
    if (Assign(anchoredPosition, value))
        OnLookChanged();
}

void Node::SetSizeDelta(Vec2 value)
{
    if (Assign(sizeDelta, value))
        OnResized();
}

void Node::SetScale(Vec2 value)
{
    if (Assign(scale, value))
        OnLookChanged();
}

void Node::SetRotation(float degrees)
{
    if (Assign(rotation, degrees))
        OnLookChanged();
}

Vec2 Node::Size() const
{
    if (!parent || anchorMin == anchorMax)
        return sizeDelta;
    // In a parent 800 wide, anchors 0.25 and 0.75 with a delta of -20 give 800 * 0.5 - 20 = 380.
    return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

void Node::SetSize(Vec2 value)
{
    SetSizeDelta(parent ? value - parent->Size() * (anchorMax - anchorMin) : value);
}

// Where the pivot lies in the parent's space when the anchored position is zero.
Vec2 Node::AnchorPoint() const
{
    if (!parent)
        return {0, 0};
    // Both anchors at 1 in a parent 200 wide with its pivot at 0.5 give 200 * (1 - 0.5) = 100, the
    // right edge.
    return parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

Vec2 Node::LocalPosition() const
{
    return AnchorPoint() + anchoredPosition;
}

void Node::SetLocalPosition(Vec2 value)
{
    SetAnchoredPosition(value - AnchorPoint());
}

void Node::SetWorldPosition(Vec2 value)
{
    SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    return {-size * pivot, size - size * pivot};
}

Affine Node::LocalToWorld() const
{
    const Affine toParent = Affine::From(LocalPosition(), rotation, scale);
    return parent ? parent->LocalToWorld() * toParent : toParent;
}

void Node::OnLookChanged() const
{
    if (activeInHierarchy)
        World::Instance().RequestRedraw();
}

void Node::OnResized()
{
    OnLookChanged();
    InvalidateLayout();
    MarkForLayout();
}

// Marks the descendants whose size follows this node's.
void Node::MarkForLayout()
{
    needsLayout = layoutPendingBelow = true;
    for (const auto& child : children)
        if (child->anchorMin != child->anchorMax || child->Get<AspectFitter>())
            child->MarkForLayout();
}

void Node::InvalidateLayout()
{
    // A change reaches up through every group that contains it; beyond that only the way down is marked.
    bool affected = true;
    for (Node* node = this; node; node = node->parent)
    {
        // Once an ancestor has no LayoutGroup, affected stays false for everything above it, even
        // for groups further up.
        affected = affected && (node == this || node->FindComponent(Matches<LayoutGroup>));
        node->needsLayout |= affected;
        node->layoutPendingBelow = true;
    }
}

} // namespace engine
