#pragma once

namespace heartwick
{

// Tells the attribution service of the first time that each character is unlocked or becomes a Lover, and that each
// phone contact is unlocked. The firsts are kept in the save, so that a reset doesn't tell them again.
void FollowFirstUnlocks();

} // namespace heartwick
