#pragma once

#include <cstdint>

namespace heartwick
{

// Kills a game that plays, saves, buys, resets and imports, again and again on one data folder, half of the time in the
// middle of a save. Each time the disk must hold the last save or the one before it, and the game must start from it.
// Throws when it does not.
void KillRepeatedly(int times, std::uint64_t seed);

} // namespace heartwick
