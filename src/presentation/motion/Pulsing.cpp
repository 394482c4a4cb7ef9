/*
 * Both components swing the scale around 1 with a sine. Pulsing adds up its own phase, while
 * UIPulse reads the shared clock, so nodes with equal Speed move together.
 */
#include "presentation/motion/Pulsing.h"

#include <cmath>
#include <numbers>

namespace heartwick
{

void Pulsing::Update()
{
    constexpr float RadiansPerSecond = 3;
    constexpr float Swell = 0.05f;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;

    currentTime += RadiansPerSecond * Clock::DeltaTime();
    // Subtracting a full turn, not resetting to 0, keeps the motion smooth.
    if (currentTime > Turn)
        currentTime -= Turn;
    GetNode().SetScale(1 + Swell * std::sin(currentTime));
}

void UIPulse::Describe(Fields& fields)
{
    fields("Scale", Scale);
    fields("Speed", Speed);
}

void UIPulse::Update()
{
    GetNode().SetScale(1 + Scale * static_cast<float>(std::sin(Clock::Time() * Speed)));
}

} // namespace heartwick
