#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The two-frame animation of the player at work, at a hobby or asleep.
class Flipbook
{
public:
    // Has the next update change the picture.
    void Restart() { animationTime = FrameSeconds; }
    // Without a first frame the picture stays; without a second it stands still.
    void Update(Image& image, const SpritePtr& first, const SpritePtr& second);

private:
    static constexpr float FrameSeconds = 0.5f;

    float animationTime = FrameSeconds;
    bool onSecondFrame = false;
};

} // namespace heartwick
