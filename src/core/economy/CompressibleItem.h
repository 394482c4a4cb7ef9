#pragma once

#include "engine/time/Clock.h"

#include <string_view>

namespace heartwick
{

// Thins out one category of frequent telemetry reports to one per interval.
template <class T>
class CompressibleItem
{
public:
    constexpr CompressibleItem(std::string_view category, float minInterval)
        : Category(category), minUpdateInterval(minInterval)
    {
    }

    bool GetShouldUpdate() const { return engine::Clock::UnscaledTime() - lastUpdate > minUpdateInterval; }
    T LastValue() const { return lastValue; }

    void Update(T value)
    {
        lastValue = value;
        lastUpdate = engine::Clock::UnscaledTime();
    }

    const std::string_view Category;

private:
    float minUpdateInterval;
    double lastUpdate = 0;
    T lastValue{};
};

} // namespace heartwick
