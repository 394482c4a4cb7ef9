/*
 * Runs the timer scheduler with the commands true and false and with a program that doesn't exist,
 * and checks what it logs and whether it still claims to set timers.
 */
#include "platform/LocalNotifications.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// What the log says when the programs that set and stop timers can't do so, and whether timers are still set.
TEST(TimerScheduler, SaysWhichProgramFailedAndHow)
{
    // Must not be the name of a program on the machine that runs the tests.
    constexpr const char* Missing = "heartwick-no-such-program";
    const struct
    {
        std::string Scheduler, Stopper, Says;
        bool SetsTimers;
    } cases[] = {
        {"true", Missing,
         fmt::format("{} could not be started (No such file or directory), so the timers of withdrawn notifications "
                     "still run.",
                     Missing),
         true},
        {Missing, "true",
         fmt::format("{} could not be started (No such file or directory), so notifications come only while the game "
                     "runs.",
                     Missing),
         false},
        {"false", "true",
         "false could not set a timer (it ended with status 1), so notifications come only while the game runs.",
         false},
    };
    for (const auto& [scheduler, stopper, says, setsTimers] : cases)
    {
        const ErrorLog log(true);
        const auto timers = platform::MakeTimerScheduler(scheduler, "true", stopper, "test");
        const platform::LocalNotification notification{.Id = 3, .Title = "Hello"};
        // This first round brings out the failure. Its result isn't looked at; the Schedule after
        // the Flush shows what the scheduler has learnt from it. A stopper that is missing leaves
        // setting timers possible, hence true in the first case.
        timers->Schedule(notification);
        timers->Cancel(3);
        timers->Flush();
        EXPECT_EQ(timers->Schedule(notification), setsTimers) << scheduler;
        timers->Flush();
        EXPECT_EQ(std::ranges::count(log.Lines, says), 1) << Join(log.Lines, "\n");
        // Together with the count above, this means one message and no other, although a
        // notification is scheduled twice.
        EXPECT_EQ(log.Lines.size(), 1) << Join(log.Lines, "\n");
    }
}

} // namespace
} // namespace heartwick
