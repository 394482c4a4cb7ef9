#pragma once

#include <string>
#include <string_view>
#include <vector>

// The arithmetic of a parallel event's goal track, on plain values.
namespace heartwick::GoalRules
{

// A goal's bit in the mask of claimed goals; ids 32 apart share one.
inline int Bit(int id)
{
    return 1 << (id & 31);
}
inline bool IsClaimed(int mask, int id)
{
    return (mask & Bit(id)) != 0;
}

// The first id whose bit is clear; with all claimed, one past the number of goals.
int NextGoal(const std::vector<short>& ascendingIds, int mask);

// What the progress line and bar show, for the next goal and the number of goals.
struct Progress
{
    bool Complete;
    // "{0}/{1}" when not complete.
    int Claimed;
    int Total;
    float Fill;
};
Progress ProgressOf(int nextGoal, int goalCount);

// The rewards that the back-end hands out, so that a claim waits for it.
bool RewardRequiresServerGrant(std::string_view rewardType);
bool IsOutfitReward(std::string_view rewardType);

// A reward text as shown: each backslash-n a line break.
std::string RewardLines(std::string_view rewardText);
// With the reward owned already: its first line, and the note in brackets below.
std::string OwnedRewardText(std::string_view rewardText, std::string_view note);

} // namespace heartwick::GoalRules
