/*
 * Keeps the date and the frame times of the process. The date comes from the system or, once a
 * virtual time is set, from a tick count that moves when told to. The start of a frame updates
 * everything the other getters return, so they hold still until the next one.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace engine::Clock
{

namespace
{

// A longer frame would make animations jump and fixed steps pile up.
constexpr double LongestFrame = 1.0 / 3;
constexpr std::int64_t NotVirtual = -1;

// Atomic because the date may be read from any thread; the frame values below are plain.
std::atomic<std::int64_t> virtualTicks = NotVirtual;
float timeScale = 1;
float deltaTime = 0;
float unscaledDeltaTime = 0;
double scaledTime = 0;
double unscaledTime = 0;
double sceneLoadTime = 0;
std::int64_t frameCount = 0;

} // namespace

DateTime UtcNow()
{
    // One read serves both the test and the result, so a change in between cannot mix the two.
    if (const std::int64_t ticks = virtualTicks; ticks != NotVirtual)
        return {ticks};
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0) + TimeSpan{std::chrono::duration_cast<TickDuration>(sinceEpoch).count()};
}

TimeSpan LocalOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (virtualTicks != NotVirtual || !localtime_r(&now, &local))
        return {};
    return {local.tm_gmtoff * TicksPerSecond};
}

float DeltaTime()
{
    return deltaTime;
}

float UnscaledDeltaTime()
{
    return unscaledDeltaTime;
}

double Time()
{
    return scaledTime;
}

double UnscaledTime()
{
    return unscaledTime;
}

double TimeSinceSceneLoad()
{
    return scaledTime - sceneLoadTime;
}

std::int64_t FrameCount()
{
    return frameCount;
}

void SetTimeScale(float scale)
{
    timeScale = scale;
}

void UseVirtual(DateTime utcNow)
{
    virtualTicks = utcNow.Ticks;
}

void Advance(TimeSpan span)
{
    if (virtualTicks != NotVirtual)
        UseVirtual(UtcNow() + span);
}

void BeginFrame(double seconds)
{
    // The virtual clock moves by the full length. After a frame of one second at scale 1 it is a
    // second further, while the scaled time gains a third.
    Advance(TimeSpan::FromSeconds(seconds));
    const double scaled = std::min(seconds, LongestFrame) * timeScale;
    deltaTime = static_cast<float>(scaled);
    unscaledDeltaTime = static_cast<float>(seconds);
    scaledTime += scaled;
    unscaledTime += seconds;
    ++frameCount;
}

void MarkSceneLoaded()
{
    sceneLoadTime = scaledTime;
}

} // namespace engine::Clock
