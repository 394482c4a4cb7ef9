#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// One element of a pop-in: it grows, fades in, or both.
class OnEnableEffectChild : public Component
{
public:
    bool Scale = false;
    Vec2 ScaleMax{2, 2};
    Vec2 ScaleMin{0, 0};
    bool Fade = false;
    float Speed = 2;
    // Seconds into the effect at which this element starts.
    float Offset = 0;

    void Begin();
    void Animate(float time);
    void Finish();

    void Describe(Fields& fields) override;
    void OnDisable() override { Finish(); }

private:
    void SetAlpha(float alpha);
    void SetButtonScaleEnabled(bool value);
};

// Pops its elements in when its node is shown. Effects that start together take turns, by Order.
class OnEnableEffect : public Component
{
public:
    static inline bool Enabled = true;

    float Order = 0;
    // Seconds after which the next effect may start.
    float Delay = 0.05f;
    std::vector<Ref<OnEnableEffectChild>> MyEffects;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    // Ends the pop-in at once, with every element as it comes to rest, and lets the next effect have its turn.
    void Finish();

private:
    template <class Step>
    void ForEachElement(Step step);
    void LeaveQueue();

    float currentTime = 0;
    bool started = false;
    bool finished = true;
};

} // namespace heartwick
