/*
 * A job in the running game is driven through promotions, damaged saves and unlock rules, and its
 * effects are read from the shared cash, time blocks and saved keys. Each test starts the game
 * first, then swaps in its own levels or model before it acts.
 */
#include "progression/jobs/Job2.h"

#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "progression/jobs/JobPanel.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

struct Job2Test : testing::Test
{
    // The save's lines are played before the included script, so the jobs find them in place.
    Job2& StartWith(const std::string& save = "")
    {
        game.Play(save + "\ninclude after-tutorial.inc");
        return *JobPanel::FindJob(1);
    }

    Driver game;
};

TEST_F(Job2Test, AFailedPromotionStopsTheJobButKeepsAndSavesWhatItEarned)
{
    Job2& job = StartWith();
    // In 7.5 seconds two cycles pay 20, two pay 200 and three pay 3000, with half a second left.
    // The second level needs 99 blocks, which stops the job even though the level it ends on needs
    // one.
    job.States = {{"A", 1, 2, 10, 2}, {"Too big", 1, 99, 100, 2}, {"Small again", 1, 1, 1000, 5}, {"Last", 1, 1, 1, 1}};
    const int free = FreeTime::Free();
    const double cash = PlayerResources::Cash();
    job.EnableJob();

    EXPECT_EQ(job.PerformUpdate(7.5f), UpdateType::Money);

    EXPECT_FALSE(job.IsActive);
    EXPECT_EQ(FreeTime::Free(), free);
    EXPECT_EQ(PlayerResources::Cash(), cash + 20 + 200 + 3000);
    EXPECT_EQ(GameState::TotalIncome.Value(), 3220);
    EXPECT_EQ(PlayerPrefs::GetInt("Job1Level"), 2);
    EXPECT_EQ(PlayerPrefs::GetLong("Job1Experience"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Job1Time"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Job1Active"), 0);
    EXPECT_EQ(job.PerformUpdate(100), UpdateType::None);
}

TEST_F(Job2Test, APromotionTradesTheBlocksAndGildingRunsEightTimesAsFast)
{
    Job2& job = StartWith();
    job.States = {{"A", 8, 3, 10, 2}, {"B", 8, 1, 100, 9}, {"Last", 1, 1, 1, 1}};
    job.EnableJob();
    job.AddMultiplierSilent();

    // Three seconds at eight times the speed are 24, or three cycles of 8: two earn the promotion
    // and one counts at level 1. The 3 blocks are given back and 1 is taken.
    job.PerformUpdate(3);

    EXPECT_EQ(job.Level, 1);
    EXPECT_EQ(job.Experience(), 1);
    EXPECT_EQ(FreeTime::JobTime(), 1);
}

TEST_F(Job2Test, ADamagedSaveIsBroughtIntoRange)
{
    // A level too high becomes the last one, which has no next payout, hence -1. Negative values
    // become 0.
    const Job2& job = StartWith("set Job1Level int 999\nset Job1Experience long -5\nset Job1Time float 1e30\n"
                                "set Job2Level int -3\nset Job2Active int 1");
    EXPECT_TRUE(job.AtLastLevel());
    EXPECT_EQ(job.Experience(), 0);
    EXPECT_EQ(job.ExperiencePayout(), -1);
    EXPECT_EQ(JobPanel::FindJob(2)->Level, 0);
    EXPECT_FALSE(JobPanel::FindJob(2)->IsActive) << "its skills are missing";
}

TEST_F(Job2Test, ACharacterOverridesEveryOtherUnlockRule)
{
    Job2& job = StartWith();
    JobModel model = *job.Data;
    // The job points at a local copy from here on, so the shipped model must be put back before
    // the copy goes out of scope.
    const JobModel* shipped = std::exchange(job.Data, &model);

    model.Available = false;
    EXPECT_FALSE(job.IsUnlocked());
    model.UnlockDLC = 13;
    EXPECT_TRUE(job.IsUnlocked()) << "Zoru is there from the start";
    model.Available = true;
    model.UnlockDLC = 5;
    EXPECT_FALSE(job.IsUnlocked());
    job.Data = shipped;
}

} // namespace
} // namespace heartwick
