#pragma once

#include "services/notifications/ScheduledNotification.h"

#include <cstdint>
#include <vector>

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
    // TODO(notifications): withdraw the kinds to cancel, then post the back-end's schedule.
    static void HandleScheduledNotifications(const std::vector<ScheduledNotification>& /*notifications*/,
                                             const std::vector<std::int32_t>& /*toCancel*/)
    {
    }
};
} // namespace heartwick
