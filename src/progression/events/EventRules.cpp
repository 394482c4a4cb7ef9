/*
 * Works out the prices, times, days and texts of limited-time events from the arguments alone,
 * with no state kept between calls. Times come in as ticks or seconds, and prices go out as whole
 * diamonds, with SaturateCast bringing the wider results back to int.
 */
#include "progression/events/EventRules.h"

#include <cmath>

namespace heartwick::EventRules
{

namespace
{

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr double DefaultTaskCash = 500;
// Pairs of reward amount and cash: an amount of 3 pays 7,500, and one that is not listed, such as
// 1, falls back to 500.
constexpr std::pair<int, double> TaskCashTable[] = {
    {3, 7'500}, {4, 1'500'000}, {5, 750'000'000}, {6, 500}, {7, 15'000'000'000},
};
constexpr std::string_view UnlockedPrefix = "You've unlocked";
// "You've unlocked " with its space: what the offer drops before the reward's name.
constexpr std::size_t UnlockedPrefixWithSpace = 16;
constexpr std::string_view OutfitSuffix = "Outfit";

} // namespace

double TaskCash(int rewardAmount)
{
    for (const auto& [index, cash] : TaskCashTable)
        if (index == rewardAmount)
            return cash;
    return DefaultTaskCash;
}

std::int64_t ElapsedSeconds(std::int64_t nowTicks, std::int64_t startTicks)
{
    // The division drops part seconds: 19,999,999 ticks are 1 second.
    return (nowTicks - startTicks) / TicksPerSecond;
}

std::int64_t RemainingSeconds(std::chrono::seconds duration, std::int64_t elapsedSeconds)
{
    // Negative once the task has run past its duration.
    return duration.count() - elapsedSeconds;
}

int InstaFinishPrice(TaskRewardType rewardType, int rewardAmount, std::int64_t remainingSeconds)
{
    if (rewardType == TaskRewardType::Diamond)
        return rewardAmount;
    // Rounds up, so 300 seconds cost 1 diamond and 301 cost 2.
    return SaturateCast<int>(std::ceil(static_cast<float>(remainingSeconds) / static_cast<float>(SecondsPerDiamond)));
}

int WholeDays(const EventData& event)
{
    return event.EventDuration().Days();
}

int TaskDays(const EventData& event)
{
    return static_cast<int>(event.TaskIDs.size() / 2);
}

int DayOfEvent(TimeSpan length, TimeSpan remaining)
{
    // With 4.5 days left of 7, 2.5 have passed and the result is 2, counted from 0.
    return SaturateCast<int>(std::trunc(length.TotalDays() - remaining.TotalDays()));
}

bool FinishedWithinItsDay(std::int64_t startTicks, std::chrono::seconds duration, DateTime dayEnd)
{
    // A start of 0 means never started, and a task that ends exactly with the day still counts.
    return startTicks != 0 && ElapsedSeconds(dayEnd.Ticks, startTicks) >= duration.count();
}

int FinishPrice(int finishCost, int tokens, int costPerToken)
{
    return tokens < finishCost ? SaturateCast<int>(finishCost - static_cast<double>(tokens) * costPerToken) : 0;
}

int MissedEventPrice(int finishCost, int savedTokens, int costPerToken)
{
    // The inner max turns the -1 of an event without saved tokens into 0, which leaves the full
    // cost.
    return SaturateCast<int>(finishCost - std::max(0.0, std::max(0, savedTokens) * static_cast<double>(costPerToken)));
}

std::optional<std::string> MissedRewardName(std::string_view rewardText)
{
    if (!rewardText.starts_with(UnlockedPrefix))
        return std::nullopt;
    // A text that ends right after "unlocked" has only 15 characters; the min keeps substr in
    // range and gives an empty name.
    return std::string(rewardText.substr(std::min(rewardText.size(), UnlockedPrefixWithSpace)));
}

std::string EventTitle(std::string_view name, std::string_view tokenLine)
{
    // The name carries a line break as a backslash and an n, two characters that become one here.
    std::string title = ReplaceAll(name, "\\n", "\n");
    if (title.find('\n') == std::string::npos)
        title += "\n" + std::string(tokenLine);
    return title;
}

std::string TaskDescription(int timeBlocks, std::chrono::seconds duration)
{
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
    // Seconds are not shown: a task of 90 seconds reads 0:01:00.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(duration).count() % 60;
    return fmt::format("x{} / {}:{:02}:00", timeBlocks, hours, minutes);
}

std::string OutfitKindText(EventRewardType rewardType)
{
    // Relies on the order of the enum, and the cut below on names that end in "Outfit" from
    // ButlerOutfit on.
    if (rewardType < EventRewardType::ButlerOutfit)
        return {};
    const std::string_view name = RewardTypeName(rewardType);
    return ToLower(name.substr(0, name.size() - OutfitSuffix.size()));
}

int BoxersOutfitId(int boyId)
{
    // Gives odd ids: character 1 has outfit 1, character 3 has outfit 5.
    return 2 * boyId - 1;
}

bool IsOutfitReward(EventRewardType rewardType)
{
    return ToLower(RewardTypeName(rewardType)).find("outfit") != std::string::npos;
}

} // namespace heartwick::EventRules
