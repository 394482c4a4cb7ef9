#pragma once

#include "core/Prelude.h"
#include "presentation/motion/Easings.h"

#include <array>

namespace heartwick
{

// Tasks that move one property from one value to another, and end on the second exactly.
namespace JuicyTansyTween
{

// Not clamped, so that it follows a curve's overshoot.
template <class Value>
Value Apply(float k, Value from, Value to)
{
    return (1 - k) * from + k * to;
}

template <class Value>
Value ElementAtOrDefaultValue(const std::vector<Value>& list, int index, Value defaultValue)
{
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : defaultValue;
}

// Moves nothing, and takes one frame.
AsyncTask Tween();
AsyncTask TweenPosition(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing);
AsyncTask TweenAnchorPosition(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing);
AsyncTask TweenScale(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing);
AsyncTask TweenSizeDelta(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing);
// This one never overshoots.
AsyncTask TweenColor(Ref<Graphic> graphic, float duration, Color from, Color to, Easing easing);
AsyncTask TweenAlpha(Ref<Graphic> graphic, float duration, float from, float to, Easing easing);

} // namespace JuicyTansyTween

// A tween that its owner steps by hand, once a frame.
class AbstractTween
{
public:
    explicit AbstractTween(float duration) : Duration(duration), TimeLeft(duration) {}
    virtual ~AbstractTween() = default;

    float Duration;
    float TimeLeft;
    heartwick::Easing Easing = JuicyTansyEasings::Linear;

    // Returns whether there is time left.
    virtual bool MoveNext() = 0;
};

// Moves a node's scale, its size or both, each from the first of a pair to the second.
class RectTransformTween final : public AbstractTween
{
public:
    RectTransformTween(Node& target, float duration) : AbstractTween(duration), Target(target) {}

    Ref<Node> Target;
    std::optional<std::array<Vec2, 2>> Scale;
    std::optional<std::array<Vec2, 2>> SizeDelta;

    bool MoveNext() override;
};

} // namespace heartwick
