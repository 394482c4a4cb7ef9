/*
 * Holds a value clamped to 0 to 1, shows it through the fill amount and the handle's anchors, and
 * turns pointer positions back into values. OnDrag inverts the formula that Show uses to place the
 * handle.
 */
#include "engine/ui/SliderBar.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine
{

void SliderBar::Describe(Fields& fields)
{
    fields("value", value);
    fields("handle", handle);
    fields("fill", fill);
    fields("onValueChanged", OnValueChanged);
}

void SliderBar::SetValue(float newValue, bool notify)
{
    const float before = std::exchange(value, Clamp01(newValue));
    Show();
    if (notify && value != before)
        OnValueChanged.Invoke();
}

void SliderBar::SetHandleSize(float share)
{
    handleSize = Clamp01(share);
    Show();
}

int SliderBar::Axis() const
{
    const Vec2 size = GetNode().Size();
    return size.y > size.x ? 1 : 0;
}

void SliderBar::Show()
{
    if (fill)
        fill->SetFillAmount(value);
    if (!handle)
        return;
    Vec2 min = handle->AnchorMin();
    Vec2 max = handle->AnchorMax();
    min[Axis()] = value * (1 - handleSize);
    max[Axis()] = min[Axis()] + handleSize;
    handle->SetAnchors(min, max);
}

void SliderBar::OnDrag(const PointerEvent& event)
{
    const Rect track = GetNode().LocalRect();
    const float share = ((GetNode().WorldToLocal(event.Position) - track.Min) / track.Size())[Axis()];
    // Centres the handle on the pointer: with size 0.2, a pointer at 0.7 gives 0.6 / 0.8 = 0.75,
    // and Show then spans 0.6 to 0.8. Size 1 leaves no travel and would divide by zero.
    if (handleSize < 1)
        SetValue((share - handleSize / 2) / (1 - handleSize));
}

} // namespace engine
