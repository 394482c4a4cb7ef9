/*
 * Runs the flight and the heart bump as tasks that move or scale the node a little each frame.
 * Play stops a running task of the same kind before it starts another, so two never fight over one
 * property.
 */
#include "conversations/date/DateAnimator.h"

#include "engine/skeleton/SkeletonData.h"

#include <cmath>

namespace heartwick
{

void DateAnimator::Describe(Fields& fields)
{
    fields("OnscreenPosition", OnscreenPosition);
    fields("OffscreenPosition", OffscreenPosition);
    fields("FlySeconds", FlySeconds);
    fields("BumpSeconds", BumpSeconds);
    fields("BumpScale", BumpScale);
    fields("StartsOffscreen", StartsOffscreen);
}

void DateAnimator::Awake()
{
    onscreen = !StartsOffscreen;
    GetNode().SetAnchoredPosition(onscreen ? OnscreenPosition : OffscreenPosition);
}

void DateAnimator::Play(std::string_view state)
{
    if (state == "Fly")
    {
        flying.Stop();
        // Flips as the flight starts, so IsOnscreen tells where the node is heading. Starting from
        // the current position lets an interrupted flight turn back without a jump.
        onscreen = !onscreen;
        flying = StartTask(Fly(GetNode().AnchoredPosition(), onscreen ? OnscreenPosition : OffscreenPosition));
    }
    else if (state == "HeartBump")
    {
        bumping.Stop();
        bumping = StartTask(Bump());
    }
    else
        Log::Error("The date's animator has no state {}", state);
}

AsyncTask DateAnimator::Fly(Vec2 from, Vec2 to)
{
    for (float t = 0; t < FlySeconds; t += Clock::DeltaTime())
    {
        GetNode().SetAnchoredPosition(from + (to - from) * ApplyEase(Ease::InOut, t / FlySeconds));
        co_await NextFrame{};
    }
    // The loop ends short of the full time, so the exact end is set here.
    GetNode().SetAnchoredPosition(to);
}

AsyncTask DateAnimator::Bump()
{
    for (float t = 0; t < BumpSeconds; t += Clock::DeltaTime())
    {
        // Half a sine wave: with a BumpScale of 1.4 the scale goes from 1 up to 1.4 at half time
        // and back.
        GetNode().SetScale(1 + (BumpScale - 1) * std::sin(3.14159265f * t / BumpSeconds));
        co_await NextFrame{};
    }
    GetNode().SetScale(1);
}

} // namespace heartwick
