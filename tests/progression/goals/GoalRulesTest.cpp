/*
 * Goals are tracked as bits in one integer, and these tests pin down how the next goal, the
 * progress bar and the reward texts follow from it. The functions keep no state: the result of
 * NextGoal has the form that ProgressOf takes, where one more than the total means that all are
 * claimed.
 */
#include "progression/goals/GoalRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(GoalRules, FindTheNextGoalByItsBit)
{
    const std::vector<short> ids{1, 2, 3, 4, 5};
    EXPECT_EQ(GoalRules::NextGoal(ids, 0), 1);
    EXPECT_EQ(GoalRules::NextGoal(ids, 0b1110), 4);
    EXPECT_EQ(GoalRules::NextGoal(ids, 0b111110), 6);
    // Goal 33 shares goal 1's bit.
    EXPECT_TRUE(GoalRules::IsClaimed(GoalRules::Bit(1), 33));
    // With both goals claimed through one bit, the answer is the count plus one, 3, not the last
    // id plus one.
    EXPECT_EQ(GoalRules::NextGoal({1, 33}, GoalRules::Bit(1)), 3);
}

TEST(GoalRules, CompleteExactlyWhenEveryGoalIsClaimed)
{
    // Claimed is Next - 1, and never below 0. The first claim fills 0.051 and each later one adds
    // 0.734 / 15.
    const struct
    {
        int Next;
        bool Complete;
        int Claimed;
        float Fill;
    } cases[] = {
        {1, false, 0, 0},
        {-1, false, 0, 0},
        {2, false, 1, 0.051f},
        {4, false, 3, 2 * 0.734f / 15 + 0.051f},
        // One goal left is not complete yet.
        {5, false, 4, 3 * 0.734f / 15 + 0.051f},
        {6, true, 5, 4 * 0.734f / 15 + 0.051f},
    };
    for (const auto& each : cases)
    {
        const GoalRules::Progress progress = GoalRules::ProgressOf(each.Next, 5);
        EXPECT_EQ(progress.Complete, each.Complete) << each.Next;
        EXPECT_EQ(progress.Claimed, each.Claimed) << each.Next;
        EXPECT_EQ(progress.Total, 5);
        EXPECT_FLOAT_EQ(progress.Fill, each.Fill) << each.Next;
    }
}

TEST(GoalRules, KnowWhichRewardsTheBackEndGrants)
{
    for (const char* kind : {"girl", "Girl", "Kimono", "masquerade", "summer", "animated"})
        EXPECT_TRUE(GoalRules::RewardRequiresServerGrant(kind)) << kind;
    for (const char* kind : {"money", "diamond", "speedboost", "timeskip", "timeblocks", "achievement", "birthday"})
        EXPECT_FALSE(GoalRules::RewardRequiresServerGrant(kind)) << kind;
}

TEST(GoalRules, WriteRewardTextsOnTheirLines)
{
    // The table holds a backslash and an n, which become a real line break. The owned text keeps
    // just the first line.
    EXPECT_EQ(GoalRules::RewardLines("Event Boy: Vezuz!\\nHe comes home"), "Event Boy: Vezuz!\nHe comes home");
    EXPECT_EQ(GoalRules::OwnedRewardText("Event Boy: Vezuz!\\nHe comes home", "You already have this reward"),
              "Event Boy: Vezuz!\n(You already have this reward)");
    EXPECT_EQ(GoalRules::OwnedRewardText("Kimono", "owned"), "Kimono\n(owned)");
}

} // namespace
} // namespace heartwick
