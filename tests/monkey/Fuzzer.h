#pragma once

#include <cstdint>

namespace heartwick
{

// Each feeds damaged copies of real input to the game for so many seconds, and returns whether it survived them all.
// They find most under the sanitizers.
bool FuzzSaves(double seconds, std::uint64_t seed);
bool FuzzTables(double seconds, std::uint64_t seed);

} // namespace heartwick
