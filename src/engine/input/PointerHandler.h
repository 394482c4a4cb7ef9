#pragma once

#include "engine/base/Geometry.h"

namespace engine
{

// The pointer in world space, and how far it has moved since the last drag call.
struct PointerEvent
{
    Vec2 Position{0, 0};
    Vec2 Delta{0, 0};
};

// A second base for components that take the pointer. An event goes to the topmost graphic that blocks taps, or to
// its nearest ancestor with a handler; every handler on that node gets it.
class PointerHandler
{
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// The same for drags and the wheel. A drag that an ancestor of the pressed node takes cancels the click.
class DragHandler
{
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Notches are positive away from the player. Returns whether it used them; otherwise an ancestor may.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

} // namespace engine
