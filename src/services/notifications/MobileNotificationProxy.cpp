/*
 * Lets the developer menu post, withdraw and list notifications. Start looks up the scene's
 * manager one frame later, and until then, or in a scene without one, the methods post and
 * withdraw nothing. Tests go through the same AddNotification as real notifications, so its
 * permission and time rules hold for them too.
 */
#include "services/notifications/MobileNotificationProxy.h"

#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{
namespace
{
// Month first, with a 24-hour clock and leading zeros.
std::string LocalTimeText(DateTime time)
{
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                       time.Minute(), time.Second());
}
} // namespace

void MobileNotificationProxy::Start()
{
    StartTask(FindManager());
}

// The manager may start after the menu, so it is looked for a frame later.
AsyncTask MobileNotificationProxy::FindManager()
{
    co_await NextFrame{};
    NotificationsManager = MobileNotificationsManager::Current();
}

void MobileNotificationProxy::SendTestNotification(int seconds)
{
    // The text is built with the requested time, before the manager adjusts it.
    SendTestNotification(seconds, fmt::format("Test notification: {}", seconds),
                         "Test message arriving: " + LocalTimeText(Clock::LocalNow().AddSeconds(seconds)));
}

void MobileNotificationProxy::SendTestNotification(int seconds, const std::string& title, const std::string& message)
{
    if (!NotificationsManager)
        return Log::Warning("There is no notifications manager to send a test notification through.");
    // The Debug kind keeps tests apart from the game's own notifications, so
    // CancelTestNotification can withdraw them alone.
    NotificationData data{
        MobileNotificationType::Debug, title,          message, Clock::LocalNow().AddSeconds(seconds), "",
        "icon_small_default",          "icon_offline", 0};
    // This logs the requested time. The manager may still move it or drop the notification, so the
    // line doesn't prove that one was posted.
    Log::Warning("Test notification should arrive: {0} From: {1}", LocalTimeText(data.FireTime),
                 NotificationsManager->GetNode().Name());
    NotificationsManager->AddNotification(data);
}

void MobileNotificationProxy::CancelTestNotification()
{
    Log::Warning("Cancelling test notification.");
    if (NotificationsManager)
        NotificationsManager->CancelNotification(MobileNotificationType::Debug);
}

void MobileNotificationProxy::ScheduleNotifications()
{
    if (!NotificationsManager)
        return;
    // This takes the step that a pause takes for the phone, but doesn't withdraw the earlier
    // reminders first.
    NotificationsManager->AddPhoneFlingNotifications();
    NotificationsManager->Test_PrintIDs();
}

void MobileNotificationProxy::PrintIDs()
{
    if (NotificationsManager)
        NotificationsManager->Test_PrintIDs();
}

} // namespace heartwick
