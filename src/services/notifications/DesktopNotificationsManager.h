#pragma once

#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{

// The notifications manager of the desktop. A notification goes to the desktop's notification service with the
// game's icon and name, its channel as its category; one that lies ahead goes to the user's scheduler as well, so
// that it comes while the game is closed, and the game shows it itself if it is still running then.
class DesktopNotificationsManager final : public MobileNotificationsManager
{
public:
    // A phone's system older than this has no notifications.
    static constexpr int OldestApiLevel = 21;

    void InitManager() override;
    void CancelAllScheduledNotifications() override;

    void Update() override;
    // Closing the window puts the game away as minimising does, and the scheduler is given a moment to finish.
    void OnApplicationQuit() override;

    // The picture file of an icon name.
    static std::string IconFile(std::string_view icon);

protected:
    void AddNativeNotification(const NotificationData& data) override;
    void CancelNativeNotification(int32_t id) override;

private:
    double nextTick = 0;
};

} // namespace heartwick
