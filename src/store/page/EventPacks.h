#pragma once

#include <cstdint>

namespace heartwick
{

// The bonus, in percent, of a pack of an event's currency over the first pack, whose units per diamond are
// `firstRatio`; halves go to the even neighbour.
int EventPackBonus(std::uint32_t quantity, std::uint32_t price, double firstRatio);

} // namespace heartwick
