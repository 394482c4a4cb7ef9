/*
 * Adds up frames and unscaled time, and once the time passes the update interval shows their rate
 * on the label and starts again from zero.
 */
#include "devmenu/FramerateCounter.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include "devmenu/DebugRules.h"

namespace heartwick
{

void FramerateCounter::Update()
{
    frameCount += 1;
    deltaTime += Clock::UnscaledDeltaTime();
    if (deltaTime <= updateRateSeconds)
        return;
    const int fps = DebugRules::FramesPerSecond(frameCount, deltaTime);
    frameCount = 0;
    deltaTime = 0;
    if (fpsLabel)
        fpsLabel->SetText(Format("{0} fps", fps));
}

} // namespace heartwick
