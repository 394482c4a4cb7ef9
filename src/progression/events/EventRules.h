#pragma once

#include "core/data/EventData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace heartwick
{

// The rules of limited-time events, on plain values; TaskManager shows their results.
namespace EventRules
{

inline constexpr int TasksPerDay = 3;
inline constexpr std::size_t TaskIconCount = 8;
inline constexpr std::size_t EventIconCount = 12;
// A task this short completes as soon as it starts, and offers no early finish.
inline constexpr int InstantTaskSeconds = 10;
inline constexpr int SecondsPerDiamond = 300;
// Cells of the day icons: large for a week or less, smaller for longer events.
inline constexpr float LargeDayCell = 130;
inline constexpr float SmallDayCell = 105;
inline constexpr int LargeDayCellMaxDays = 7;

// The cash that a task of kind Cash pays: its amount is an index into this table.
double TaskCash(int rewardAmount);

// Whole seconds since a task started, from tick counts.
std::int64_t ElapsedSeconds(std::int64_t nowTicks, std::int64_t startTicks);
std::int64_t RemainingSeconds(std::chrono::seconds duration, std::int64_t elapsedSeconds);
// Diamonds to finish a task now: a diamond task costs its own reward, any other one diamond for each started five
// minutes that remain.
int InstaFinishPrice(TaskRewardType rewardType, int rewardAmount, std::int64_t remainingSeconds);

// The whole days of an event's window, and the days that carry tasks (rounded to the nearest, ties to even).
int WholeDays(const EventData& event);
int TaskDays(const EventData& event);
// Which day of the event it is, from what remains of it.
int DayOfEvent(TimeSpan length, TimeSpan remaining);
// Whether a task of an earlier day ran its time before that day ended, as it would have been seen to do by a player who
// was there: one that was still running at the day's end never completes.
bool FinishedWithinItsDay(std::int64_t startTicks, std::chrono::seconds duration, DateTime dayEnd);

// Diamonds to finish the running event with `tokens` held.
int FinishPrice(int finishCost, int tokens, int costPerToken);
// Diamonds to buy a missed event, with the tokens saved for it (-1 when none were).
int MissedEventPrice(int finishCost, int savedTokens, int costPerToken);

// The reward's own line after "You've unlocked ", or nothing when the text does not start that way.
std::optional<std::string> MissedRewardName(std::string_view rewardText);
// The title with its line breaks; `tokenLine` is added below a title of one line.
std::string EventTitle(std::string_view name, std::string_view tokenLine);
// "x2 / 1:05:00"
std::string TaskDescription(int timeBlocks, std::chrono::seconds duration);

// The sprite-key text of an outfit kind ("butler" for ButlerOutfit); empty for the other kinds.
std::string OutfitKindText(EventRewardType rewardType);
// The boxers outfit of a character, by his table id.
int BoxersOutfitId(int boyId);
// Whether the kind's name holds "outfit", as the boxers, all-outfits and named-kind rewards do.
bool IsOutfitReward(EventRewardType rewardType);

} // namespace EventRules
} // namespace heartwick
