#pragma once

#include "engine/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform
{

// One notification for the desktop to show, now or later.
struct LocalNotification
{
    // The game's own number for it: cancelling and replacing go by it.
    int Id = 0;
    // What kind of news it is, as the desktop groups them.
    std::string Category;
    std::string Title;
    std::string Text;
    // A picture file; empty for the game's own icon.
    std::string Icon;
    engine::DateTime FireTimeUtc;
};

// Shows a notification at once, through the desktop's notification service. False when there is none.
class NotificationDelivery
{
public:
    virtual ~NotificationDelivery() = default;
    virtual bool Deliver(const LocalNotification& notification) = 0;
};

// Has the user's own scheduler show a notification later, even when the game is closed. False when it can't.
class NotificationScheduler
{
public:
    virtual ~NotificationScheduler() = default;
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Waits, for a short while at most, until what was asked has been done.
    virtual void Flush() {}
};

// The notifications of a phone, on the desktop: what is due now is shown at once; what lies ahead goes to the
// user's scheduler and, while the game runs, is shown by the game itself when its time comes. Where the desktop has
// neither, that is said once and the game goes on.
class LocalNotifications
{
public:
    static LocalNotifications& Instance();
    // For tests, and for a desktop with other services.
    void Use(std::unique_ptr<NotificationDelivery> delivery, std::unique_ptr<NotificationScheduler> scheduler);

    void Send(const LocalNotification& notification, engine::DateTime nowUtc);
    void Cancel(int id);
    void CancelAll();
    // Shows what has come due while the game runs.
    void Tick(engine::DateTime nowUtc);
    void Flush();

    // What the game still has to show itself.
    const std::vector<LocalNotification>& Pending() const { return pending; }

private:
    LocalNotifications();
    void Deliver(const LocalNotification& notification);

    std::unique_ptr<NotificationDelivery> delivery;
    std::unique_ptr<NotificationScheduler> scheduler;
    std::vector<LocalNotification> pending;
    bool deliveryFailedOnce = false;
    bool schedulerFailedOnce = false;
};

// The freedesktop notification service on the session bus.
std::unique_ptr<NotificationDelivery> MakeSessionBusDelivery();
// Transient timers of the user's service manager, one for each notification. `scheduler`, `sender` and `stopper` are
// programs: the one that makes a timer, the one that the timer runs to show the notification, and the one that stops
// timers. `tag` tells this game's timers apart from those of another copy.
std::unique_ptr<NotificationScheduler> MakeTimerScheduler(std::string scheduler, std::string sender,
                                                          std::string stopper, std::string tag);

// The command that makes the timer of one notification, and the one that stops timers, as argument lists.
std::vector<std::string> TimerCommand(const LocalNotification& notification, const std::string& scheduler,
                                      const std::string& sender, const std::string& tag);
std::vector<std::string> StopTimersCommand(const std::string& stopper, const std::string& tag, std::optional<int> id);

} // namespace platform
