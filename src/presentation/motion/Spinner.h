#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Moves a "please wait" icon on by one frame.
inline void TurnSpinner(Node& spinner, float frameTime)
{
    constexpr float DegreesPerSecond = -180;
    spinner.SetRotation(std::fmod(spinner.Rotation() + DegreesPerSecond * frameTime, 360.0f));
}

} // namespace heartwick
