/*
 * Works out which goal comes next, how full the bar is and how a reward reads, from its arguments
 * alone. NextGoal's result is the input of ProgressOf.
 */
#include "progression/goals/GoalRules.h"

#include "core/Prelude.h"

namespace heartwick::GoalRules
{
namespace
{

constexpr const char* OutfitKinds[] = {"masquerade", "butler",    "rpg",    "animated", "boxers", "pirate",
                                       "drag",       "halloween", "kimono", "kigurumi", "summer"};
// The bar's ends sit in its art at these fractions, and it is drawn for about twenty goals.
constexpr float FirstFill = 0.051f;
constexpr float FillSpan = 0.734f;
constexpr float FillSteps = 15;

} // namespace

int NextGoal(const std::vector<short>& ascendingIds, int mask)
{
    // With ids 1, 2, 3, a mask of 6 has bits 1 and 2 set and gives 3; a mask of 14 gives 4.
    for (const short id : ascendingIds)
        if (!IsClaimed(mask, id))
            return id;
    return static_cast<int>(ascendingIds.size()) + 1;
}

Progress ProgressOf(int nextGoal, int goalCount)
{
    // One less than the next goal is the claimed count, so ids must run from 1 without gaps. Next
    // goal 6 of 20 means 5 claimed and a fill of 4 * 0.734 / 15 + 0.051, about 0.247.
    const int c = std::max(nextGoal, 1);
    // Complete once every goal is claimed, not while the last one waits.
    const bool complete = c == goalCount + 1;
    float fill = 0;
    if (c - 1 > goalCount)
        fill = 1;
    else if (c - 1 != 0)
        fill = static_cast<float>(c - 2) * FillSpan / FillSteps + FirstFill;
    return {complete, c - 1, goalCount, fill};
}

bool IsOutfitReward(std::string_view rewardType)
{
    const std::string kind = ToLower(rewardType);
    return std::ranges::find(OutfitKinds, kind) != std::end(OutfitKinds);
}

bool RewardRequiresServerGrant(std::string_view rewardType)
{
    return ToLower(rewardType) == "girl" || IsOutfitReward(rewardType);
}

std::string RewardLines(std::string_view rewardText)
{
    return ReplaceAll(rewardText, "\\n", "\n");
}

std::string OwnedRewardText(std::string_view rewardText, std::string_view note)
{
    std::string lines = RewardLines(rewardText);
    // Keeps the first line only: "Hat\nfor him" with the note "owned" becomes "Hat\n(owned)".
    if (const std::size_t firstBreak = lines.find('\n'); firstBreak != std::string::npos)
        lines.erase(firstBreak);
    return fmt::format("{}\n({})", lines, note);
}

} // namespace heartwick::GoalRules
