#pragma once

#include "core/Prelude.h"

namespace heartwick
{
class MobileNotificationsManager;

// Sends test notifications for the developer menu, through the scene's notifications manager.
class MobileNotificationProxy final : public Component
{
public:
    void Start() override;

    void SendTestNotification(int seconds);
    void SendTestNotification(int seconds, const std::string& title, const std::string& message);
    void CancelTestNotification();
    void ScheduleNotifications();
    void PrintIDs();

private:
    AsyncTask FindManager();

    Ref<MobileNotificationsManager> NotificationsManager;
};
} // namespace heartwick
