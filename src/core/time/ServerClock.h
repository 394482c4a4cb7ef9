#pragma once

#include "core/Prelude.h"

// The back-end's clock, on which events, sales and cooldowns run. An answer is reused for 15 minutes.
namespace heartwick::Utilities
{

// Calls back with whether the server's time is known: at once from the cache, or when the answer comes.
// Without a login nothing is asked and the callback is dropped.
void CheckCachedServerTime(Callback<bool> callback = {});
void ForceCheckCachedServerTime();
bool TimeRequested();
DateTime LastTimeCache();

// The last answer: the zero date after a failed one, and the device's time before any.
DateTime ServerTime();
// How far the device's clock was ahead of the server's at the last valid answer; zero before one.
TimeSpan TimeOffset();
// The server's time at this moment, as well as it is known.
inline DateTime ServerNow()
{
    return Clock::UtcNow() - TimeOffset();
}

// Days by which a test device shifts its server time.
int DateOffset();
void SetDateOffset(int days);

// Probes the back-end, whatever the cache and the login say.
void CheckConnection(Callback<> connectedCallback, Callback<> offlineCallback);

} // namespace heartwick::Utilities
