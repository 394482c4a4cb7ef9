/*
 * Moves a progress image towards a stored share with a spring, one step per `Update`, keeping the
 * velocity between steps so that the motion carries on when the target changes.
 */
#include "romance/requirements/RequirementFill.h"

#include "presentation/motion/Spring.h"

namespace heartwick
{

void RequirementFill::SetTarget(float share)
{
    // The image is looked up on first use and again while it has not been found; the target is
    // stored either way.
    if (!fill)
        fill = Find<Image>("Fill");
    target = share;
}

void RequirementFill::ResetFill(float share)
{
    SetTarget(share);
    if (fill)
        fill->SetFillAmount(share);
}

void RequirementFill::Update()
{
    constexpr float Tension = 125, Mass = 0.3f, Friction = 10;
    if (fill && fill->FillAmount() != target)
        fill->SetFillAmount(JuicyTansyEasings::Spring(fill->FillAmount(), target, velocity, Tension, Mass, Friction));
}

} // namespace heartwick
