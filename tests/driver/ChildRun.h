#pragma once

#include "driver/Driver.h"

namespace heartwick
{

// How a run of the game ends: as when the window is closed, or with nothing saved.
enum class Ending
{
    Close,
    Crash
};

// Plays one run of the game in a process of its own, as a restart needs, on the data folder of the settings.
// Returns the time on its clock when it ended, or nothing when it failed; why has been printed by then.
// The calling process must not have run the game itself.
std::optional<DateTime> RunInChild(DateTime now, std::uint64_t seed, const std::function<Ending(Driver&)>& play);

} // namespace heartwick
