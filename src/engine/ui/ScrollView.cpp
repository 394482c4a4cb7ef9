/*
 * Scrolls a content node inside a clipped view by shifting its anchored position. Drag, wheel,
 * scrollbar and code all end in MoveTo, which clamps the offset and raises OnScrolled. LateUpdate
 * turns the distance dragged in a frame into a speed, glides on with it after the drag, and writes
 * the result back to the scrollbar. The offset is read from where the content lies and stored
 * nowhere, so the setters flush the layout before they measure.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SliderBar.h"

namespace engine
{

namespace
{

constexpr float WheelStep = 140;
// The share of its speed that a flung list keeps after a second.
constexpr float Friction = 0.05f;
constexpr float RestingSpeed = 20;

} // namespace

void ScrollView::Describe(Fields& fields)
{
    fields("content", content);
    fields("horizontal", horizontal);
    fields("scrollbar", scrollbar);
}

void ScrollView::Awake()
{
    if (scrollbar)
        scrollbar->OnValueChanged.AddListener(
            this, [this] { SetProgress(horizontal ? scrollbar->Value() : 1 - scrollbar->Value()); });
}

// A hidden view hears no end of its drag, and should not glide on when it shows again.
void ScrollView::OnDisable()
{
    dragging = false;
    draggedThisFrame = 0;
    StopMovement();
}

Ref<Node> ScrollView::Content() const
{
    return content ? content : Find("[0]");
}

void ScrollView::Affect(DrawState& state) const
{
    // Intersects with the clip already in the state, so a view inside another shows only what both
    // rectangles cover.
    state.Clip = state.Clip.Intersection(state.ToWorld.Bounds(state.LocalRect));
}

// A descendant's extent along the scrolling axis, measured from the view's top or left edge.
std::pair<float, float> ScrollView::SpanOf(const Node& node) const
{
    // Composed step by step, since the view may be scaled to nothing while it pops in.
    Affine toView;
    for (Ref<const Node> step = node; step && step != &GetNode(); step = step->Parent())
        toView = Affine::From(step->LocalPosition(), 0, {1, 1}) * toView;
    const Rect rect = toView.Bounds(node.LocalRect());
    const Rect view = GetNode().LocalRect();
    if (horizontal)
        return {rect.Min.x - view.Min.x, rect.Max.x - view.Min.x};
    // Local y grows upwards, so content that was moved up by 30 starts at -30, which Offset
    // reports as 30.
    return {view.Max.y - rect.Max.y, view.Max.y - rect.Min.y};
}

float ScrollView::Offset() const
{
    return Content() ? -SpanOf(*Content()).first : 0;
}

float ScrollView::MaxOffset() const
{
    return Content() ? std::max(0.0f, (Content()->Size() - GetNode().Size())[Axis()]) : 0;
}

void ScrollView::MoveTo(float offset)
{
    constexpr float Negligible = 0.01f;
    const float change = std::clamp(offset, 0.0f, MaxOffset()) - Offset();
    // Without content both offsets are 0, so this return also guards the dereference below. The
    // negated test stops NaN as well.
    if (!(std::abs(change) > Negligible))
        return;
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + (horizontal ? Vec2{-change, 0} : Vec2{0, change}));
    OnScrolled.Invoke();
}

void ScrollView::SetOffset(float offset)
{
    Layout::Flush();
    StopMovement();
    MoveTo(offset);
}

float ScrollView::Progress() const
{
    return MaxOffset() > 0 ? Clamp01(Offset() / MaxOffset()) : 0;
}

void ScrollView::SetProgress(float progress)
{
    // SetOffset flushes too, but only after its argument has been worked out from MaxOffset.
    Layout::Flush();
    SetOffset(progress * MaxOffset());
}

void ScrollView::ScrollIntoView(const Node& node)
{
    Layout::Flush();
    const auto [start, end] = SpanOf(node);
    // In a view 200 long, a node from 150 to 250 adds 50, one that starts at -20 takes off 20, and
    // one fully in view changes nothing. A node longer than the view is lined up by its start.
    SetOffset(Offset() + std::min(start, std::max(0.0f, end - GetNode().Size()[Axis()])));
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Vec2 moved = GetNode().WorldToLocal(event.Position) - GetNode().WorldToLocal(event.Position - event.Delta);
    const float distance = horizontal ? -moved.x : moved.y;
    draggedThisFrame += distance;
    MoveTo(Offset() + distance);
}

bool ScrollView::OnWheel(float notches)
{
    SetOffset(Offset() - notches * WheelStep);
    return MaxOffset() > 0;
}

void ScrollView::LateUpdate()
{
    const float seconds = Clock::UnscaledDeltaTime();
    const float dragged = std::exchange(draggedThisFrame, 0);
    // At 60 frames a second the newest speed weighs a third, which evens out jerky drags.
    if (dragging && seconds > 0)
        velocity = Lerp(velocity, dragged / seconds, seconds * 20);
    else
        velocity = std::abs(velocity) > RestingSpeed ? velocity * std::pow(Friction, seconds) : 0;

    // Also brings content that shrank back into range.
    Layout::Flush();
    // OnDrag has already moved the content, so the speed is not applied during a drag.
    MoveTo(Offset() + (dragging ? 0 : velocity * seconds));
    ShowScrollbar();
}

void ScrollView::ShowScrollbar()
{
    if (!scrollbar)
        return;
    const float length = GetNode().Size()[Axis()];
    scrollbar->GetNode().SetActive(MaxOffset() > 0);
    scrollbar->SetHandleSize(length / (length + MaxOffset()));
    // Without notice, since the bar's listener would call SetProgress and so stop the glide.
    scrollbar->SetValue(horizontal ? Progress() : 1 - Progress(), false);
}

} // namespace engine
