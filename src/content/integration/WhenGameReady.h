#pragma once

#include <functional>

namespace heartwick
{
// Runs a change to the saved game now, or once the main scene has loaded. A reply can arrive between two scenes, and
// what it changed then would be overwritten by the load.
void WhenGameReady(std::function<void()> change);
} // namespace heartwick
