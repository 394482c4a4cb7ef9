#pragma once

namespace heartwick
{

// Lets the guide follow what the features below it report: a purchase of diamonds, the first pay, a character won as
// a goal's reward. Once is enough, and again changes nothing.
void FollowGuideCues();

} // namespace heartwick
