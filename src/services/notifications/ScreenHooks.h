#pragma once

namespace heartwick
{

// Lets the notifications follow the screens below them: the title screen starts the push messages, and settings that
// switch notifications off withdraw those scheduled. Once is enough, and again changes nothing.
void FollowScreens();

} // namespace heartwick
