/*
 * Keeps the last answer to a time request and serves callers from it while it is fresh. Otherwise
 * UpdateServerTime queues the callback and starts a request unless one is already under way, and
 * Receive stores the answer and then calls the whole queue. A test device skips the back-end and
 * takes its own clock, shifted by DateOffset.
 */
#include "core/time/ServerClock.h"

#include "core/save/PlayerPrefs.h"
#include "core/time/ClockRequests.h"
#include "core/values/DeveloperFeed.h"

namespace heartwick::Utilities
{
namespace
{

constexpr double FreshMinutes = 15;

// When the last request was started, by the device's clock.
DateTime lastTimeCache;
std::optional<DateTime> serverTime;
TimeSpan lastValidOffset;
bool timeRequested = false;
// Empty until it is first needed.
std::optional<int> dateOffset;
std::vector<Callback<bool>> onTimeReturned;

// A failed request leaves the zero date.
bool IsValid()
{
    return serverTime && serverTime->Year() > 2000;
}

void Receive(DateTime time)
{
    serverTime = time;
    timeRequested = false;
    if (IsValid())
        lastValidOffset = lastTimeCache - time;
    // The list is emptied before the calls, so a callback that asks for the time again joins a new
    // list instead of changing the one being walked.
    for (const Callback<bool>& callback : std::exchange(onTimeReturned, {}))
        Log::Guard("An UpdateServerTime callback threw an exception", [&] { callback(IsValid()); });
}

void UpdateServerTime(Callback<bool> callback)
{
    if (!timeRequested && !ClockRequests::SignedIn())
        return;
    if (callback)
        onTimeReturned.push_back(std::move(callback));
    if (timeRequested)
        return;

    lastTimeCache = Clock::UtcNow();
    if (ClockRequests::TestDevice())
    {
        Receive(lastTimeCache.AddDays(DateOffset()));
        DeveloperFeed::ServerTimeSet.Invoke();
        return;
    }
    timeRequested = true;
    ClockRequests::AskTime({Static, [](std::optional<DateTime> time) { Receive(time.value_or(DateTime{})); }});
}

bool MayUseDateOffset()
{
    const bool testing = ClockRequests::TestDevice();
    if (!testing)
        Log::Error("Tried calling DateOffset without being in test mode!");
    return testing;
}

} // namespace

void CheckCachedServerTime(Callback<bool> callback)
{
    // During a request lastTimeCache already belongs to the new one while serverTime is still the
    // old answer, so the pair can't be used. The absolute value makes a device clock set back by
    // over 15 minutes count as stale too.
    if (!timeRequested && serverTime && std::abs((Clock::UtcNow() - lastTimeCache).TotalMinutes()) <= FreshMinutes)
        callback(IsValid());
    else
        UpdateServerTime(std::move(callback));
}

void ForceCheckCachedServerTime()
{
    UpdateServerTime({});
}

bool TimeRequested()
{
    return timeRequested;
}

DateTime LastTimeCache()
{
    return lastTimeCache;
}

DateTime ServerTime()
{
    return serverTime.value_or(Clock::UtcNow());
}

TimeSpan TimeOffset()
{
    return lastValidOffset;
}

int DateOffset()
{
    if (!MayUseDateOffset())
        return 0;
    if (!dateOffset)
        dateOffset = PlayerPrefs::GetInt("GameStateDateOffset");
    return *dateOffset;
}

void SetDateOffset(int days)
{
    if (MayUseDateOffset())
        dateOffset = days;
}

void CheckConnection(Callback<> connectedCallback, Callback<> offlineCallback)
{
    ClockRequests::AskTime(
        {Static, [=](std::optional<DateTime> time) { (time ? connectedCallback : offlineCallback)(); }});
}

} // namespace heartwick::Utilities
