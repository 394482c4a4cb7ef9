#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"

#include <set>

namespace heartwick
{

// What a date earned, handed to the main scene with its load: the affection for its character, once the conversation
// is over, and the achievements that it collected until the player left.
struct DateResult
{
    GirlName Boy = GirlName::Unknown;
    std::int64_t Affection = 0;
    std::set<std::int16_t> Achievements;
};

} // namespace heartwick
