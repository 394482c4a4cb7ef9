/*
 * Swings the node along one axis on a sine, at most 7 units either side of where Start found it.
 */
#include "tutorial/TutorialArrow.h"

#include <cmath>

namespace heartwick
{

void TutorialArrow::Update()
{
    constexpr float reach = 7;
    constexpr float radiansPerSecond = 4;
    currentTime += Clock::DeltaTime();
    const float offset = reach * std::sin(radiansPerSecond * currentTime);
    GetNode().SetLocalPosition(position + (Horizontal ? Vec2{offset, 0} : Vec2{0, offset}));
}

} // namespace heartwick
