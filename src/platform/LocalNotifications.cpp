/*
 * Shows a notification at once when its time has come; otherwise keeps it in a pending list and
 * hands it to the scheduler too. Tick must be called regularly with the current UTC time: it takes
 * what is due out of that list, cancels the matching timer and shows the notification itself.
 * Delivery and scheduler may each be null, and a failure of either is logged once until Use
 * replaces them. The functions at the end build the commands that set and stop timers.
 */
#include "platform/LocalNotifications.h"

#include "engine/base/Log.h"
#include "platform/BuildInfo.h"
#include "platform/Config.h"

#include <fmt/format.h>

namespace platform
{

LocalNotifications& LocalNotifications::Instance()
{
    static LocalNotifications instance;
    return instance;
}

// The settings name the services; a setting left empty means the desktop has none.
LocalNotifications::LocalNotifications()
{
    const Config& config = GetConfig();
    if (config.NotificationBus == "session")
        delivery = MakeSessionBusDelivery();
    // Eight hex digits of the data folder's hash become the tag; the mask cuts a 64-bit
    // 0x1234567890abcdef down to "90abcdef".
    if (!config.NotificationScheduler.empty())
        scheduler =
            MakeTimerScheduler(config.NotificationScheduler, config.NotificationSender, config.NotificationTimerStopper,
                               fmt::format("{:08x}", std::hash<std::string>{}(config.DataDir) & 0xffffffff));
}

void LocalNotifications::Use(std::unique_ptr<NotificationDelivery> newDelivery,
                             std::unique_ptr<NotificationScheduler> newScheduler)
{
    delivery = std::move(newDelivery);
    scheduler = std::move(newScheduler);
    pending.clear();
    deliveryFailedOnce = schedulerFailedOnce = false;
}

void LocalNotifications::Send(const LocalNotification& notification, engine::DateTime nowUtc)
{
    if (notification.FireTimeUtc <= nowUtc)
    {
        Deliver(notification);
        return;
    }
    // A later notification with the same Id replaces the pending one, so Tick shows just the
    // newer.
    std::erase_if(pending, [&](const LocalNotification& other) { return other.Id == notification.Id; });
    pending.push_back(notification);
    // The notification stays pending whatever Schedule answers, so Tick can still show it. The
    // exchange runs only after a failure and keeps the message to one.
    if ((!scheduler || !scheduler->Schedule(notification)) && !std::exchange(schedulerFailedOnce, true))
        engine::Log::Info("The desktop has no scheduler for notifications, so they come only while the game runs.");
}

void LocalNotifications::Cancel(int id)
{
    std::erase_if(pending, [id](const LocalNotification& notification) { return notification.Id == id; });
    if (scheduler)
        scheduler->Cancel(id);
}

void LocalNotifications::CancelAll()
{
    pending.clear();
    if (scheduler)
        scheduler->CancelAll();
}

// The timer is stopped first, so that the desktop does not show it a second time.
void LocalNotifications::Tick(engine::DateTime nowUtc)
{
    // Due entries are copied out while the list is swept and shown afterwards, in the order they
    // stood in it.
    std::vector<LocalNotification> due;
    std::erase_if(pending, [&](const LocalNotification& notification) {
        const bool isDue = notification.FireTimeUtc <= nowUtc;
        if (isDue)
            due.push_back(notification);
        return isDue;
    });
    for (const LocalNotification& notification : due)
    {
        if (scheduler)
            scheduler->Cancel(notification.Id);
        Deliver(notification);
    }
}

void LocalNotifications::Flush()
{
    if (scheduler)
        scheduler->Flush();
}

void LocalNotifications::Deliver(const LocalNotification& notification)
{
    // A notification that fails here is not put back, yet the next one tries the service again.
    if ((!delivery || !delivery->Deliver(notification)) && !std::exchange(deliveryFailedOnce, true))
        engine::Log::Info("The desktop has no notification service, so \"{}\" and those after it are not shown.",
                          notification.Title);
}

namespace
{
// The id is text so that "*" fits as well as a number: tag "90abcdef" and id 7 give
// "heartwick-90abcdef-7".
std::string UnitName(const std::string& tag, const std::string& id)
{
    return fmt::format("heartwick-{}-{}", tag, id);
}
} // namespace

std::vector<std::string> TimerCommand(const LocalNotification& notification, const std::string& scheduler,
                                      const std::string& sender, const std::string& tag)
{
    const engine::DateTime& at = notification.FireTimeUtc;
    // The first "--" ends the timer program's options; the sender and its own arguments follow.
    // The time carries "UTC" because systemd would otherwise read it as local time.
    std::vector<std::string> command = {
        scheduler,
        "--user",
        "--collect",
        "--quiet",
        "--unit=" + UnitName(tag, std::to_string(notification.Id)),
        fmt::format("--on-calendar={:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", at.Year(), at.Month(), at.Day(), at.Hour(),
                    at.Minute(), at.Second()),
        "--timer-property=AccuracySec=1s",
        "--",
        sender,
        "--app-name=Heartwick",
        "--category=" + notification.Category,
        fmt::format("--hint=string:desktop-entry:{}", DesktopId()),
    };
    if (!notification.Icon.empty())
        command.push_back("--icon=" + notification.Icon);
    // Whatever the texts hold, they stay texts: no shell reads them, and "--" ends the options.
    command.insert(command.end(), {"--", notification.Title, notification.Text});
    return command;
}

std::vector<std::string> StopTimersCommand(const std::string& stopper, const std::string& tag, std::optional<int> id)
{
    // Without an id, the "*" matches every timer of this tag. "stop" must stay fourth, since
    // TimerScheduler::Run knows a stop command by it.
    return {stopper, "--user", "--quiet", "stop",
            UnitName(tag, id ? std::to_string(*id) : std::string("*")) + ".timer"};
}

} // namespace platform
