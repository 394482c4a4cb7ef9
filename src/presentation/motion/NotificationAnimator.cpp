/*
 * Chooses the icon from a time that wraps each second, and switches the canvas along with the
 * component where the sorting-layer flag is set.
 */
#include "presentation/motion/NotificationAnimator.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace heartwick
{

void NotificationAnimator::Describe(Fields& fields)
{
    fields("UseGirlPopupsSortingLayer", useGirlPopupsSortingLayer);
    fields("Icons", icons);
}

void NotificationAnimator::Update()
{
    if (icons.empty())
        return;
    currentTime = std::fmod(currentTime + Clock::DeltaTime(), 1.0f);
    // With 4 icons, 0.6 seconds gives 2.4 and so frame 2. The remainder below keeps the index
    // valid if rounding reaches the count.
    const auto frame = static_cast<std::size_t>(currentTime * static_cast<float>(icons.size()));
    Get<Image>()->SetSprite(icons[frame % icons.size()]);
}

void NotificationAnimator::SetCanvasEnabled(bool value)
{
    if (const auto canvas = Get<Canvas>(); canvas && useGirlPopupsSortingLayer)
        canvas->SetEnabled(value);
}

} // namespace heartwick
