#pragma once

namespace heartwick
{

// Lets what the game shows follow the back-end: the music starts when the game plays offline, the characters' names
// are read again once the title data has come, a save that can't be read is reported, a login names the game's
// languages, and granted voices and characters' names are taken in. Once is enough, and again changes nothing.
void FollowBackEndShows();

} // namespace heartwick
