/*
 * Shakes a node by setting its rotation from a sine. Wiggle repeats bursts with rests between them
 * until it is disabled. Wiggle2 plays once: it waits, shakes while its time counts down, then uses
 * the time below zero to turn back to its original rotation.
 */
#include "presentation/motion/Wiggle.h"

#include <cmath>
#include <numbers>

namespace heartwick
{
namespace
{

constexpr float SwingDegrees = 10;

} // namespace

void Wiggle::Enable()
{
    currentTime = 0;
    GetNode().SetScale(1.1f);
    wiggling = true;
}

void Wiggle::Disable()
{
    GetNode().SetScale(1);
    GetNode().SetRotation(0);
    wiggling = false;
}

void Wiggle::Update()
{
    constexpr double CycleSeconds = 1.5 * std::numbers::pi;
    constexpr float RadiansPerSecond = 32;

    // AlwaysOn shakes without Enable, and so without its larger scale.
    if (!wiggling && !AlwaysOn)
        return GetNode().SetRotation(0);
    currentTime += Clock::DeltaTime();
    // A cycle lasts about 4.7 seconds; the node shakes for the first half and rests for the
    // second.
    const bool resting = std::fmod(currentTime, CycleSeconds) >= CycleSeconds / 2;
    GetNode().SetRotation(resting ? 0 : SwingDegrees * std::sin(RadiansPerSecond * currentTime));
}

void Wiggle2::Init(float startDelay, float duration, float shakeSpeed)
{
    speed = shakeSpeed;
    delay = startDelay;
    targetTime = duration;
    // Must follow the assignment of targetTime, which Enable copies into the countdown.
    Enable();
    GetNode().SetActive(true);
}

void Wiggle2::Enable()
{
    wiggling = true;
    isDone = false;
    currentTime = targetTime;
}

void Wiggle2::Disable()
{
    GetNode().SetRotation(originalRotation);
    wiggling = false;
}

void Wiggle2::Update()
{
    constexpr float ReturnSeconds = 0.2f;

    if (!wiggling)
        return;
    if (delay > 0)
    {
        delay -= Clock::DeltaTime();
        return;
    }
    currentTime -= Clock::DeltaTime();
    if (currentTime >= 0)
    {
        // The last angle is kept as the starting point of the turn back.
        fromRotation = GetNode().Rotation() + SwingDegrees * std::sin(currentTime * speed);
        return GetNode().SetRotation(fromRotation);
    }
    // At a currentTime of -0.05 the node is 0.05 / 0.2, a quarter, of the way back.
    GetNode().SetRotation(Lerp(fromRotation, originalRotation, -currentTime / ReturnSeconds));
    isDone = currentTime <= -ReturnSeconds;
    wiggling = !isDone;
}

} // namespace heartwick
