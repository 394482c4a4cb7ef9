/*
 * Restarts a child's particle burst at the pointer on each press, and lets a burst that is still
 * playing follow the pointer while it is held and moved.
 */
#include "presentation/widgets/TouchParticles.h"

#include "core/save/Settings.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"

namespace heartwick
{

void TouchParticles::Update()
{
    const bool began = Input::PointerPressed();
    if (!(began || Input::PointerHeld()) || Settings::ParticlesDisabled())
        return;
    ParticleSystem& burst = At<ParticleSystem>("FingerPulseParticle");
    if (began || (Input::PointerMoved() && burst.IsPlaying()))
        burst.GetNode().SetWorldPosition(Input::PointerPosition());
    if (began)
    {
        // Clearing first drops the particles left from the previous press.
        burst.Clear();
        burst.Play();
    }
}

} // namespace heartwick
