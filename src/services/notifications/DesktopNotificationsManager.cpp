/*
 * Posts the game's notifications through the desktop's local notification service. The base class
 * decides what is posted and when; this class turns the data into the service's form, records the
 * id for later withdrawal and drives the service with a tick from Update. On quitting it runs the
 * pause path first and then flushes the service.
 */
#include "services/notifications/DesktopNotificationsManager.h"

#include "core/hub/GameState.h"
#include "engine/app/Application.h"
#include "platform/LocalNotifications.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "services/notifications/NotificationRules.h"

namespace heartwick
{
namespace
{
constexpr double TickSeconds = 1;
}

void DesktopNotificationsManager::InitManager()
{
    // Below this level the node goes away, so the base class's permission popup isn't shown
    // either.
    if (MobileFeaturesUtil::GetSDKInt() < OldestApiLevel)
    {
        GetNode().Destroy();
        return;
    }
    MobileNotificationsManager::InitManager();
}

std::string DesktopNotificationsManager::IconFile(std::string_view icon)
{
    const std::filesystem::path file =
        Application::ContentFolder() / "resources" / "sprites" / (std::string(icon) + ".png");
    // A missing picture gives an empty path in place of a file that can't be opened.
    return std::filesystem::exists(file) ? file.string() : std::string();
}

void DesktopNotificationsManager::AddNativeNotification(const NotificationData& data)
{
    const MobileNotificationType type = data.NotificationType;
    const int32_t id = NotificationRules::PlatformId(type, data.ID);
    // Such a kind has room for one saved id, so the earlier notification is withdrawn before
    // SaveID overwrites its id.
    if (!NotificationRules::KeepsList(type))
        CancelNotification(type);
    platform::LocalNotification notification{
        .Id = id,
        .Category = std::string(NotificationRules::ChannelOf(type)),
        .Title = data.Title,
        .Text = data.Text,
        .Icon = IconFile(data.LargeIcon.empty() ? NotificationRules::DefaultIconOf(type) : data.LargeIcon),
        .FireTimeUtc = data.FireTime - Clock::LocalOffset(),
    };
    platform::LocalNotifications::Instance().Send(notification, Clock::UtcNow());
    SaveID(type, id);
}

void DesktopNotificationsManager::CancelNativeNotification(int32_t id)
{
    platform::LocalNotifications::Instance().Cancel(id);
}

void DesktopNotificationsManager::CancelAllScheduledNotifications()
{
    platform::LocalNotifications::Instance().CancelAll();
}

void DesktopNotificationsManager::Update()
{
    // Unscaled time keeps the tick at about one a second when the game's own time runs faster or
    // stops.
    if (Clock::UnscaledTime() < nextTick)
        return;
    nextTick = Clock::UnscaledTime() + TickSeconds;
    platform::LocalNotifications::Instance().Tick(Clock::UtcNow());
}

void DesktopNotificationsManager::OnApplicationQuit()
{
    // The reminders have to be posted before the flush, which is the last call to the service.
    if (GameState::UniverseReady.Value())
        OnPause(true);
    platform::LocalNotifications::Instance().Flush();
}

} // namespace heartwick
