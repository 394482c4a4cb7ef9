#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Moves a loading label on by one frame: it fades in, then grows more apologetic the longer the wait lasts.
// Returns true on the frame in which it starts to offer a skip.
bool AdvanceLoadingMessage(Label& label, float waited, float frameTime, bool canSkip);

} // namespace heartwick
