/*
 * Staggers pop-ins through one queue shared by all effects and sorted by Order. OnEnable hides the
 * elements and queues the effect; FixedUpdate starts it once it is at the front. It leaves the
 * queue after its Delay but goes on animating on its own clock, so successive effects overlap.
 * After one second, or on Finish, the elements are set to their resting state.
 */
#include "presentation/motion/OnEnableEffect.h"

#include "engine/ui/Canvas.h"
#include "presentation/motion/Easings.h"
#include "presentation/widgets/ButtonFeedback.h"

#include <algorithm>

namespace heartwick
{
namespace
{

constexpr float EffectSeconds = 1;

// The effects that are waiting for their turn, behind the one that has it.
std::vector<Ref<OnEnableEffect>> queue;

// Unlike std::clamp this allows crossed bounds, of which the lower wins.
float Limit(float value, float min, float max)
{
    return value < min ? min : std::min(value, max);
}

} // namespace

void OnEnableEffectChild::Describe(Fields& fields)
{
    fields("Scale", Scale);
    fields("ScaleMax", ScaleMax);
    fields("ScaleMin", ScaleMin);
    fields("Fade", Fade);
    fields("Speed", Speed);
    fields("Offset", Offset);
}

void OnEnableEffectChild::Begin()
{
    // ButtonScale stays off while the effect drives the scale; Finish turns it on again.
    SetButtonScaleEnabled(false);
    if (Scale)
        GetNode().SetScale(0);
    SetAlpha(0);
}

void OnEnableEffectChild::Animate(float time)
{
    // With Offset 0.25 and Speed 2 an element is halfway at 0.5 seconds and done at 0.75. One that
    // needs longer than the effect's one second is cut short by Finish.
    const float progress = Clamp01((time - Offset) * Speed);
    if (Scale)
    {
        const float size = JuicyTansyEasings::Back::Out(progress);
        GetNode().SetScale({Limit(size, ScaleMin.x, ScaleMax.x), Limit(size, ScaleMin.y, ScaleMax.y)});
    }
    SetAlpha(JuicyTansyEasings::Exponential::Out(progress));
}

void OnEnableEffectChild::Finish()
{
    SetButtonScaleEnabled(true);
    if (Scale)
        GetNode().SetScale(1);
    SetAlpha(1);
}

void OnEnableEffectChild::SetAlpha(float alpha)
{
    if (!Fade)
        return;
    // A CanvasGroup takes precedence, and a label on the same node is then left alone.
    if (const auto group = Get<CanvasGroup>())
        group->SetAlpha(alpha);
    else if (const auto label = Get<Label>())
        label->SetAlpha(alpha);
}

void OnEnableEffectChild::SetButtonScaleEnabled(bool value)
{
    if (const auto buttonScale = Get<ButtonScale>())
        buttonScale->SetEnabled(value);
}

void OnEnableEffect::Describe(Fields& fields)
{
    fields("Order", Order);
    fields("Delay", Delay);
    fields("MyEffects", MyEffects);
}

template <class Step>
void OnEnableEffect::ForEachElement(Step step)
{
    for (const auto& element : MyEffects)
        if (element)
            std::invoke(step, *element);
}

void OnEnableEffect::OnEnable()
{
    if (!Enabled)
        return;
    started = finished = false;
    currentTime = 0;
    // Leaving first prevents a second entry for this effect. It also drops references to effects
    // that are gone, which the search below would otherwise dereference.
    LeaveQueue();
    // The upper bound places an effect behind those of equal Order, so ties run in the order they
    // were enabled.
    queue.insert(std::ranges::upper_bound(queue, Order, {}, [](const auto& effect) { return effect->Order; }), this);
    ForEachElement(&OnEnableEffectChild::Begin);
}

void OnEnableEffect::FixedUpdate()
{
    // Once started, an effect no longer needs to be at the front, which lets it run on after
    // leaving the queue.
    if (finished || (!started && !queue.empty() && queue.front() != this))
        return;
    started = true;
    finished = currentTime >= EffectSeconds;
    // Finishing also gives up the turn, so a Delay of more than a second can't hold up the others
    // for longer than the effect lasts.
    if (currentTime > Delay || finished)
        LeaveQueue();
    if (finished)
        return ForEachElement(&OnEnableEffectChild::Finish);
    currentTime += Clock::FixedDeltaTime;
    ForEachElement([this](OnEnableEffectChild& element) { element.Animate(currentTime); });
}

void OnEnableEffect::OnDisable()
{
    // A hidden effect left at the front would block those behind it.
    LeaveQueue();
}

void OnEnableEffect::Finish()
{
    if (std::exchange(finished, true))
        return;
    started = true;
    LeaveQueue();
    ForEachElement(&OnEnableEffectChild::Finish);
}

void OnEnableEffect::LeaveQueue()
{
    std::erase_if(queue, [this](const auto& effect) { return !effect || effect == this; });
}

} // namespace heartwick
