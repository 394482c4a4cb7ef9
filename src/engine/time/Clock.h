#pragma once

#include "engine/time/DateTime.h"

// The one source of time. Frame times are in seconds and stand still while the game is paused.
namespace engine::Clock
{

inline constexpr float FixedDeltaTime = 0.02f;

// Safe to call from any thread.
DateTime UtcNow();
// The local time zone's lead over UTC; zero on the virtual clock.
TimeSpan LocalOffset();
inline DateTime LocalNow()
{
    return UtcNow() + LocalOffset();
}

// The length of the last frame: scaled by the time scale and at most a third of a second, or as measured.
float DeltaTime();
float UnscaledDeltaTime();
// The sums of those two since the process started.
double Time();
double UnscaledTime();
double TimeSinceSceneLoad();
std::int64_t FrameCount();
void SetTimeScale(float scale);

// Replaces the wall clock by one that moves only with frames and `Advance`.
void UseVirtual(DateTime utcNow);
void Advance(TimeSpan span);

// For the main loop.
void BeginFrame(double seconds);
void MarkSceneLoaded();

} // namespace engine::Clock
