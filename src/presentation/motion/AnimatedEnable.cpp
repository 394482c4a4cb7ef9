/*
 * Plays a dialog's entrance by posing it afresh each frame. OnEnable stores the resting position
 * and takes the starting pose, Update moves on from there, and both Update and Finish end in the
 * same full pose.
 */
#include "presentation/motion/AnimatedEnable.h"

#include "presentation/motion/Easings.h"

namespace heartwick
{
namespace
{

constexpr float EntranceSeconds = 0.33f;
constexpr float ArrivalSpeed = 3;
constexpr float DarkeningSpeed = 5;
constexpr Color Backdrop = Color::FromBytes(103, 21, 74, 128);

} // namespace

void AnimatedEnable::Describe(Fields& fields)
{
    fields("StartY", StartY);
    fields("AnimateBackground", AnimateBackground);
    fields("AnimationType", AnimationType, {"slide-dialog", "scale-dialog", "scale-self"});
}

void AnimatedEnable::OnEnable()
{
    currentTime = 0;
    finished = false;
    target = GetNode().LocalPosition();
    Pose(0, 0);
}

void AnimatedEnable::Update()
{
    if (finished)
        return;
    finished = currentTime >= EntranceSeconds;
    if (finished)
        return Pose(1, 1);
    // At 3 per second the curve has run to 0.99 after 0.33 seconds, while the backdrop is at full
    // strength after 0.2.
    Pose(JuicyTansyEasings::Back::Out(ArrivalSpeed * currentTime), Clamp01(DarkeningSpeed * currentTime));
    currentTime += Clock::DeltaTime();
}

void AnimatedEnable::Finish()
{
    if (!std::exchange(finished, true))
        Pose(1, 1);
}

void AnimatedEnable::Pose(float arrival, float darkness)
{
    if (AnimateBackground)
        Get<Image>()->SetColor(Backdrop.WithAlpha(Backdrop.A * darkness));
    // Arrival 0 gives StartY and 1 gives the target. From -500 to 0, an overshoot of 1.1 gives 50.
    if (AnimationType == Entrance::SlideDialog)
        At("Dialog").SetLocalPosition({target.x, StartY - arrival * (StartY - target.y)});
    else
        At(AnimationType == Entrance::ScaleSelf ? "." : "Dialog").SetScale(arrival);
}

} // namespace heartwick
