/*
 * Works out level lengths, progress and countdown texts from its arguments alone, with no state
 * kept between calls.
 */
#include "progression/hobbies/HobbyRules.h"

#include "core/Prelude.h"
#include "core/data/HobbyModel.h"

namespace heartwick
{

std::vector<double> HobbyLevelTimes(const HobbyModel& hobby)
{
    std::vector<double> times;
    // The top level is included, so there are MaxLevel + 1 entries: 60 seconds and a factor of 1.5
    // give 60, 90, 135.
    for (int level = 0; level <= hobby.MaxLevel; ++level)
        times.push_back(hobby.InitialTime * std::pow(hobby.IncreasePerLevel, level));
    return times;
}

HobbyProgress PractiseHobby(std::span<const double> levelTimes, HobbyProgress progress, double seconds)
{
    const int maxLevel = static_cast<int>(levelTimes.size()) - 1;
    // A NaN would fail the loop's test and then stay in CurrentTime for good.
    if (std::isnan(seconds))
        return progress;

    // With lengths 10, 20, 40, level 0 at 4 seconds and 20 more, 6 finish level 0 and 14 count
    // towards level 1.
    while (progress.Level < maxLevel && progress.CurrentTime + seconds >= levelTimes[progress.Level])
    {
        seconds -= levelTimes[progress.Level] - progress.CurrentTime;
        progress = {progress.Level + 1, 0};
    }
    progress.CurrentTime = progress.Level < maxLevel ? progress.CurrentTime + seconds : 0;
    return progress;
}

std::string HobbyCountdownText(std::int64_t seconds)
{
    // The 25th hour still counts in hours.
    constexpr int FirstHourInDays = 25;
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;

    // Must come before the test of minutes, since -59 / 60 truncates to 0.
    if (seconds < 0)
        return {};
    if (minutes == 0)
        return fmt::format("{}s", seconds);
    if (hours == 0)
        return fmt::format("{}m {}s", minutes, seconds % 60);
    if (hours < FirstHourInDays)
        return fmt::format("{}h {}m {}s", hours, minutes % 60, seconds % 60);
    return fmt::format("{}d {}h {}m", hours / 24, hours % 24, minutes % 60);
}

} // namespace heartwick
