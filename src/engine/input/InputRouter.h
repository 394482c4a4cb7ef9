#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine
{

// The topmost showing node that blocks taps at a point of the world.
Ref<Node> HitTest(Vec2 point);
// The node itself, or its nearest ancestor, that handles taps.
Ref<Node> NearestTapHandler(Ref<Node> node);
// The node whose handlers would get a tap at that point.
Ref<Node> TapTarget(Vec2 point);

// Takes the player's input from the window or a test, and hands it to the scene at the start of the next frame.
class InputRouter
{
public:
    static InputRouter& Instance();

    // Positions are in world space.
    void MovePointer(Vec2 position);
    void Press();
    void Release();
    // Ends a press without a click, when its release may never come.
    void CancelPress();
    // The pointer left the window.
    void Leave();
    void Wheel(float notches);
    void Back();
    void Type(std::string text);
    void Backspace();
    void Enter();

    void Dispatch();

    // What `Input` reports for this frame.
    struct FrameState
    {
        bool BackPressed = false;
        bool PointerPressed = false;
        bool PointerMoved = false;
        bool PointerHeld = false;
        Vec2 Position{0, 0};
    };
    const FrameState& State() const { return state; }

private:
    void OnMove(Vec2 position);
    void OnPress();
    void OnRelease(bool mayClick);
    void OnWheel(float notches);
    void Hover(const Ref<Node>& node);
    void BeginDrag();

    std::vector<std::function<void()>> queue;
    FrameState state;
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Vec2 lastDragPosition{0, 0};
    bool dragging = false;
};

} // namespace engine
