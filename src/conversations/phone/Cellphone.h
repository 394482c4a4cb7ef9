#pragma once

#include "core/Prelude.h"

namespace heartwick
{
struct NotificationData;

// The phone screen.
// TODO(phone): list the contacts and run their chats. Until then none is listed, so the phone's tab stays hidden.
class Cellphone final : public Component
{
public:
    // The seconds of waiting that the last phone ad skipped.
    static inline float TimeSkipped = 0;

    static bool IsUnlocked(short /*id*/) { return false; }
    static bool IsVisible(short /*id*/) { return false; }
    // Refreshes the badges of the contacts and of the phone's tab.
    void UpdateNotifications() {}
    // Moves every chat on by this much waiting.
    void TimeSkip(float /*seconds*/) {}
    // What to remind the player of while the game is closed: a contact's next message that is still on its way.
    static std::vector<NotificationData> GetPhoneFlingNotifications();
};

} // namespace heartwick
