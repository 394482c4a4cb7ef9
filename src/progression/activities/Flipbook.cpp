/*
 * Swaps two pictures at half-second steps, carrying the time left over into the next step so that
 * the rhythm holds.
 */
#include "progression/activities/Flipbook.h"

namespace heartwick
{

void Flipbook::Update(Image& image, const SpritePtr& first, const SpritePtr& second)
{
    animationTime += Clock::DeltaTime();
    if (animationTime <= FrameSeconds)
        return;
    animationTime -= FrameSeconds;
    onSecondFrame = !onSecondFrame;
    if (first)
        image.SetSprite(onSecondFrame && second ? second : first);
}

} // namespace heartwick
