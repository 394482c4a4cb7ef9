/*
 * Queues input as closures and plays them back in order when Dispatch runs, so handlers are called
 * from there and not from the window's own calls. A press fixes two targets from one hit test, the
 * nearest tap handler and the nearest drag handler, and later moves and the release work on those.
 * State shared by the steps is the pointer's position, the hovered, pressed and dragged nodes, and
 * whether a drag has begun. The Input functions read the frame state that Dispatch resets and
 * refills.
 */
#include "engine/input/InputRouter.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"

namespace engine
{

namespace
{

// A press that moves less than this is still a tap.
constexpr float DragThreshold = 20;

// Returns a list of its own, so a callback that changes the node's components doesn't disturb the
// caller's loop. An empty node gives an empty list.
template <class Handler>
std::vector<Component*> HandlersOn(const Ref<Node>& node)
{
    std::vector<Component*> handlers;
    if (node)
        for (const auto& component : node->OwnedComponents())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                handlers.push_back(component.get());
    return handlers;
}

// Counts only handlers that are active and enabled, so a node whose handlers are all disabled is
// passed over for its ancestors. The result is empty when none has one.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node)
{
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

// Every handler that was running when the event came gets it, even if an earlier one hides the node.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event)
{
    for (Component* component : HandlersOn<Handler>(node))
        if (component->IsAlive())
            RunGuarded(*component, "a pointer event", [&] { (dynamic_cast<Handler&>(*component).*callback)(event); });
}

// The products compare equal when the transform is flat and has no inverse. A node scaled to 2 by
// 0 gives 2 * 0 == 0 * 0 and covers nothing.
bool Covers(const DrawState& state, Vec2 point)
{
    const Affine& toWorld = state.ToWorld;
    return state.Clip.Contains(point) && toWorld.X.x * toWorld.Y.y != toWorld.X.y * toWorld.Y.x &&
           state.LocalRect.Contains(toWorld.Inverse().Apply(point));
}

} // namespace

Ref<Node> HitTest(Vec2 point)
{
    // Pending layout must be applied first, or the test would use rectangles from before the
    // latest changes.
    Layout::Flush();
    Node* best = nullptr;
    std::pair<int, int> bestSorting;
    WalkShowing(World::Instance().Top(), [&](Node& node, const DrawState& state) {
        const auto blocks = [](const Visual* visual) { return visual->IsEnabled() && visual->BlocksTaps(); };
        const std::pair sorting{state.Layer, state.Order};
        // Pairs compare the layer first, so layer 1 order 0 beats layer 0 order 9. On a tie the
        // node visited later wins. The costlier Covers test comes last.
        if (state.TakesTaps && (!best || sorting >= bestSorting) && std::ranges::any_of(node.Visuals(), blocks) &&
            Covers(state, point))
        {
            best = &node;
            bestSorting = sorting;
        }
        return state.TakesTaps;
    });
    return best;
}

Ref<Node> NearestTapHandler(Ref<Node> node)
{
    return NearestWith<PointerHandler>(std::move(node));
}

Ref<Node> TapTarget(Vec2 point)
{
    return NearestTapHandler(HitTest(point));
}

InputRouter& InputRouter::Instance()
{
    static InputRouter router;
    return router;
}

void InputRouter::MovePointer(Vec2 position)
{
    // The position is captured by value, and State() doesn't show it until Dispatch runs the
    // event.
    queue.emplace_back([this, position] { OnMove(position); });
}

void InputRouter::Press()
{
    queue.emplace_back([this] { OnPress(); });
}

void InputRouter::Release()
{
    queue.emplace_back([this] { OnRelease(true); });
}

void InputRouter::CancelPress()
{
    queue.emplace_back([this] { OnRelease(false); });
}

void InputRouter::Leave()
{
    queue.emplace_back([this] { Hover(nullptr); });
}

void InputRouter::Wheel(float notches)
{
    queue.emplace_back([this, notches] { OnWheel(notches); });
}

void InputRouter::Back()
{
    queue.emplace_back([this] { state.BackPressed = true; });
}

void InputRouter::Type(std::string text)
{
    // Focus is looked up when the event runs, so text typed after a press in the same queue goes
    // to the field that has focus by then.
    queue.emplace_back([text = std::move(text)] {
        if (const Ref<TextField> field = TextField::Focused())
            field->Type(text);
    });
}

void InputRouter::Backspace()
{
    queue.emplace_back([] {
        if (const Ref<TextField> field = TextField::Focused())
            field->Backspace();
    });
}

void InputRouter::Enter()
{
    queue.emplace_back([] {
        if (const Ref<TextField> field = TextField::Focused())
            field->Enter();
    });
}

void InputRouter::Dispatch()
{
    // These three last one frame. PointerHeld and Position carry over until an event changes them.
    state.BackPressed = state.PointerPressed = state.PointerMoved = false;
    // Taking the queue first lets callbacks add events without disturbing the loop; those wait for
    // the next Dispatch.
    for (const auto& event : std::exchange(queue, {}))
        Log::Guard("Input", event);
}

void InputRouter::Hover(const Ref<Node>& node)
{
    if (node == hovered)
        return;
    // The new node is stored before any handler runs, so a nested call from a handler already sees
    // it as hovered.
    Send(std::exchange(hovered, node), &PointerHandler::OnPointerExit, {state.Position});
    Send(hovered, &PointerHandler::OnPointerEnter, {state.Position});
}

void InputRouter::OnMove(Vec2 position)
{
    state.Position = position;
    state.PointerMoved = true;
    // lastDragPosition stays at the press until a drag begins, so the threshold applies to the
    // whole way: two moves of 12 in one direction make 24, and the second starts the drag. The
    // first OnDrag then reports all 24.
    const Vec2 delta = position - lastDragPosition;
    // A node that handles both tap and drag has no threshold; its drag begins with the first move.
    if (dragged && !dragging && (dragged == pressed || std::hypot(delta.x, delta.y) > DragThreshold))
        BeginDrag();
    if (!dragging)
        return Hover(TapTarget(position));
    lastDragPosition = position;
    Send(dragged, &DragHandler::OnDrag, {position, delta});
}

void InputRouter::BeginDrag()
{
    dragging = true;
    // An ancestor takes the drag over, so the pressed node gets its up and exit now. Emptying
    // `pressed` is what keeps OnRelease from sending a click. When both are the same node, it
    // stays pressed and may still be clicked after the drag.
    if (pressed != dragged)
    {
        Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, {state.Position});
        Hover(nullptr);
    }
    Send(dragged, &DragHandler::OnBeginDrag, {state.Position});
}

void InputRouter::OnPress()
{
    // A second press before the release is ignored, which keeps the first press's targets.
    if (state.PointerHeld)
        return;
    state.PointerPressed = state.PointerHeld = true;
    Input::ClearSelection();
    const Ref<Node> hit = HitTest(state.Position);
    pressed = NearestWith<PointerHandler>(hit);
    dragged = NearestWith<DragHandler>(hit);
    lastDragPosition = state.Position;
    Hover(pressed);
    Send(pressed, &PointerHandler::OnPointerDown, {state.Position});
}

void InputRouter::OnRelease(bool mayClick)
{
    state.PointerHeld = false;
    // The members are emptied before any handler runs, so a handler that fails can't leave a stale
    // press behind.
    const Ref<Node> released = std::exchange(pressed, nullptr);
    const Ref<Node> dropped = std::exchange(dragged, nullptr);
    // Decided before the up and end-drag handlers run, since they may move or hide the node. The
    // pointer must still be over the pressed node's own tap area; without a press there is no
    // click.
    const bool isClick = mayClick && released && TapTarget(state.Position) == released;
    Send(released, &PointerHandler::OnPointerUp, {state.Position});
    if (std::exchange(dragging, false))
        Send(dropped, &DragHandler::OnEndDrag, {state.Position});
    if (isClick)
        Send(released, &PointerHandler::OnPointerClick, {state.Position});
}

void InputRouter::OnWheel(float notches)
{
    // Climbs from the hit node and stops at the first handler that returns true. A press or drag
    // under way plays no part.
    for (Ref<Node> node = HitTest(state.Position); node; node = node->Parent())
        for (Component* handler : HandlersOn<DragHandler>(node))
            if (dynamic_cast<DragHandler&>(*handler).OnWheel(notches))
                return;
}

bool Input::BackPressed()
{
    return InputRouter::Instance().State().BackPressed;
}

bool Input::PointerPressed()
{
    return InputRouter::Instance().State().PointerPressed;
}

bool Input::PointerHeld()
{
    return InputRouter::Instance().State().PointerHeld;
}

bool Input::PointerMoved()
{
    return InputRouter::Instance().State().PointerMoved;
}

Vec2 Input::PointerPosition()
{
    return InputRouter::Instance().State().Position;
}

} // namespace engine
