/*
 * Measures two services on a game past its tutorial: the ad manager's update, which has to be tiny
 * because it is a per-frame cost, and the scheduling of notifications when the game pauses. The
 * second swaps the shared notification scheduler for the time of its measurement.
 */
#include "Budget.h"
#include "driver/Driver.h"
#include "platform/LocalNotifications.h"
#include "services/ads/AdManager.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{
namespace
{

const Budget adFrame{"the ad manager's frame", 0.02, "ms", [] {
                         Driver game;
                         game.Play("include after-tutorial.inc\nwait 2");
                         AdManager& ads = AdManager::Instance();
                         return MillisecondsPerCall([&ads] { ads.Update(); });
                     }};

// With a scheduler that hands its commands to a real program, on a thread of its own as the desktop's does.
const Budget pauseSchedule{"scheduling the notifications on pause", 20, "ms", [] {
                               Driver game;
                               game.Play("include after-tutorial.inc\nwait 2");
                               // The commands are all "true", a program that does nothing and
                               // succeeds, so the cost of starting programs is real but no
                               // notification gets scheduled.
                               platform::LocalNotifications::Instance().Use(
                                   nullptr, platform::MakeTimerScheduler("true", "true", "true", "bench"));
                               MobileNotificationsManager& manager = *MobileNotificationsManager::Current();
                               const double milliseconds = MillisecondsPerCall([&manager] { manager.OnPause(true); });
                               // The instance is shared, so the bench's scheduler is taken out
                               // again once the figure is known.
                               platform::LocalNotifications::Instance().Use(nullptr, nullptr);
                               return milliseconds;
                           }};

} // namespace
} // namespace heartwick
