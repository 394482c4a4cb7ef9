#pragma once

namespace heartwick
{

// Lets the guide and the introductions follow what the features below them report: a tap on a bottom tab, a purchase
// of diamonds, the first pay, a character chosen, met, introduced or won. Once is enough, and again changes nothing.
void FollowGuideCues();

} // namespace heartwick
