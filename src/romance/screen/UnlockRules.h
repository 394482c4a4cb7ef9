#pragma once

namespace heartwick
{

class BoyModel;

// Whether the player has done what it takes to meet a character. The first of the roster needs no rule.
bool MeetsUnlockRule(const BoyModel& boy);

} // namespace heartwick
