#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// A line that a test device's developer sees for a while: why an event stayed away, what a download fetches.
struct DeveloperNote
{
    std::string_view Title;
    std::string_view Text;
    float Seconds = 0;
    float Delay = 0;
};

// What the game has to tell the developer menu. The menu lies above every feature and subscribes when it is
// registered, so production code fires these without knowing whether anybody listens, and an ordinary player's game
// behaves the same without the menu.
struct DeveloperFeed
{
    static inline Event<const DeveloperNote&> Noted;
    // The server clock took a new time, the developer's offset included.
    static inline Event<> ServerTimeSet;
    // The back-end signed in a test device.
    static inline Event<> TestDeviceSignedIn;
};

} // namespace heartwick
