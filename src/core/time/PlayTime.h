#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Takes the minutes out of `seconds` that more than fill it, and returns how many: exactly 60 seconds are none yet.
// It does not count them one by one, because a clock that jumps can bring centuries in one frame.
inline int TakeWholeMinutes(float& seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    if (seconds <= 60)
        return 0;
    const double remainder = std::fmod(double{seconds}, 60);
    const double left = remainder > 0 ? remainder : 60;
    const int minutes = SaturateCast<int>((seconds - left) / 60);
    seconds = static_cast<float>(left);
    return minutes;
}

} // namespace heartwick
