/*
 * Runs timed changes of a node or graphic, in two ways. The task functions all pass through
 * Animate, which eases the elapsed share of the duration and hands it to a setter once a frame.
 * RectTransformTween does the same without a coroutine, one step for each MoveNext.
 */
#include "presentation/motion/Tweens.h"

namespace heartwick
{
namespace JuicyTansyTween
{
namespace
{

AsyncTask Animate(float duration, Easing easing, std::function<void(float)> show)
{
    // A duration of 0 or less skips the loop, and so the division, and goes straight to the end
    // value.
    for (float remaining = duration; remaining > 0; remaining -= Clock::DeltaTime())
    {
        show(easing(1 - remaining / duration));
        co_await NextFrame{};
    }
    // The easing is bypassed here, so even a curve that comes back to 0, such as a Loop, ends on
    // the second value.
    show(1);
}

AsyncTask TweenVector(Ref<Node> node, void (Node::*set)(Vec2), float duration, Vec2 from, Vec2 to, Easing easing)
{
    // The lambda copies what it needs because it is called in later frames, after this function
    // has returned.
    return Animate(duration, std::move(easing), [=](float k) { ((*node).*set)(Apply(k, from, to)); });
}

} // namespace

AsyncTask Tween()
{
    co_await NextFrame{};
}

AsyncTask TweenPosition(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing)
{
    return TweenVector(node, &Node::SetWorldPosition, duration, from, to, std::move(easing));
}

AsyncTask TweenAnchorPosition(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing)
{
    return TweenVector(node, &Node::SetAnchoredPosition, duration, from, to, std::move(easing));
}

AsyncTask TweenScale(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing)
{
    return TweenVector(node, &Node::SetScale, duration, from, to, std::move(easing));
}

AsyncTask TweenSizeDelta(Ref<Node> node, float duration, Vec2 from, Vec2 to, Easing easing)
{
    return TweenVector(node, &Node::SetSizeDelta, duration, from, to, std::move(easing));
}

AsyncTask TweenColor(Ref<Graphic> graphic, float duration, Color from, Color to, Easing easing)
{
    // Clamping holds back overshoot on both sides, and from k = 1 the target colour is used as it
    // is, free of rounding.
    return Animate(duration, std::move(easing),
                   [=](float k) { graphic->SetColor(k < 1 ? Lerp(from, to, Clamp01(k)) : to); });
}

AsyncTask TweenAlpha(Ref<Graphic> graphic, float duration, float from, float to, Easing easing)
{
    // The colour is read once, when the tween is made, so a change to it during the tween is
    // overwritten.
    return Animate(duration, std::move(easing), [=, color = graphic->GetColor()](float k) {
        graphic->SetColor(color.WithAlpha(Apply(k, from, to)));
    });
}

} // namespace JuicyTansyTween

bool RectTransformTween::MoveNext()
{
    // Without time to run the curve is read at 1, which avoids dividing by zero. TimeLeft is
    // lowered afterwards, so the first step shows the start.
    const float k = Easing(Duration > 0 ? 1 - TimeLeft / Duration : 1);
    if (Scale)
        Target->SetScale(JuicyTansyTween::Apply(k, Scale->front(), Scale->back()));
    if (SizeDelta)
        Target->SetSizeDelta(JuicyTansyTween::Apply(k, SizeDelta->front(), SizeDelta->back()));
    TimeLeft -= Clock::DeltaTime();
    return TimeLeft > 0;
}

} // namespace heartwick
