#pragma once

namespace heartwick
{
// Reminders that the device shows while the game is closed.
// TODO(notifications): nothing is scheduled yet, so nothing needs cancelling.
class MobileNotificationsManager
{
public:
    static void Init() {}
    static void DoOnApplicationPause(bool /*pauseState*/) {}
    static void CancelAllNotifications() {}
};
} // namespace heartwick
