#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// A small burst under the player's finger, from the child "FingerPulseParticle".
class TouchParticles : public Component
{
public:
    void Update() override;
};

} // namespace heartwick
