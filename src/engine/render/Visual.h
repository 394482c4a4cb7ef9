#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine
{

class Painter;

// What a node hands down to its descendants while the tree is drawn or hit-tested.
struct DrawState
{
    Affine ToWorld;
    Rect LocalRect;
    Rect Clip;
    Color Tint;
    int Layer = 0;
    int Order = 0;
    bool TakesTaps = true;
};

// A component that takes part in drawing, by changing how its subtree is drawn or by drawing something itself.
class Visual : public Component
{
public:
    virtual void Affect(DrawState&) const {}
    virtual void Draw(Painter&, const DrawState&) {}
    virtual bool BlocksTaps() const { return false; }

protected:
    // Asks for a new frame to be drawn, if the node is showing.
    void Redraw() const;

    template <class T>
    bool Change(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        Redraw();
        return true;
    }
};

} // namespace engine
