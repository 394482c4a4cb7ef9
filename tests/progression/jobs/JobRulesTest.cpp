/*
 * Job work is a plain calculation from levels, progress and seconds to new progress and pay,
 * tested here without a running game, next to the reading of job tables. WorkJob changes nothing
 * outside its result, so callers pass the returned progress into the next step. The table tests
 * read text into a model against a universe filled with resources, and the levels are built from
 * that model.
 */
#include "progression/jobs/JobRules.h"

#include "core/data/JobModel.h"
#include "core/format/Numbers.h"
#include "progression/Fixtures.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Title, seconds, blocks, pay, cycles to the next level.
const std::vector<JobLevel> Ladder{{"First", 4, 2, 10, 5}, {"Second", 8, 2, 100, 3}, {"Last", 2, 1, 1000, 1}};

TEST(JobRules, PaysEachCycleAtTheLevelWhereItWasWorked)
{
    // From {0, 3, 1}, 18 seconds finish the begun cycle with 3 and another with 4, which pays 20
    // and promotes. Of the 11 left, 8 pay 100 and 3 remain. The last level doesn't count
    // experience. A surplus of it promotes before any time is worked, so those 4 seconds already
    // belong to the second level.
    const struct
    {
        const char* What;
        JobProgress From;
        float Seconds;
        JobProgress To;
        double Pay;
    } cases[] = {
        {"short of a cycle", {0, 0, 1}, 2.5f, {0, 0, 3.5f}, 0},
        {"exactly a cycle", {0, 0, 1}, 3, {0, 1, 0}, 10},
        {"three and a half cycles", {0, 0, 0}, 14, {0, 3, 2}, 30},
        {"across a promotion", {0, 3, 1}, 18, {1, 1, 3}, 20 + 100},
        {"across two", {0, 0, 0}, 49, {2, 0, 1}, 50 + 300 + 2000},
        {"the last level keeps its experience", {2, 7, 0}, 21, {2, 7, 1}, 10'000},
        {"a saved surplus of experience pays nothing extra", {0, 99, 0}, 4, {1, 0, 4}, 0},
        {"time never runs below zero", {0, 1, 1}, -5, {0, 1, 0}, 0},
        {"a broken clock", {0, 1, 1}, NAN, {0, 1, 1}, 0},
        {"an endless step", {0, 1, 1}, INFINITY, {0, 1, 1}, 0},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.What);
        const JobOutcome outcome = WorkJob(Ladder, each.From, each.Seconds);
        EXPECT_EQ(outcome.Progress.Level, each.To.Level);
        EXPECT_EQ(outcome.Progress.Experience, each.To.Experience);
        EXPECT_EQ(outcome.Progress.CurrentTime, each.To.CurrentTime);
        EXPECT_EQ(outcome.Pay, each.Pay);
    }
}

TEST(JobRules, OneLongStepEqualsManyShortOnes)
{
    // 4002 * 0.25 = 1000.5 seconds. The first two levels use 20 + 24, and the remaining 956.5 make
    // 478 cycles of 2 with half a second over. Quarters are exact in a float, so no rounding
    // builds up.
    JobProgress progress;
    double pay = 0;
    for (int step = 0; step < 4002; ++step)
    {
        const JobOutcome outcome = WorkJob(Ladder, progress, 0.25f);
        progress = outcome.Progress;
        pay += outcome.Pay;
    }
    const JobOutcome atOnce = WorkJob(Ladder, {}, 1000.5f);
    EXPECT_EQ(pay, 50 + 300 + 478 * 1000);
    EXPECT_EQ(atOnce.Pay, pay);
    EXPECT_EQ(atOnce.Progress.CurrentTime, progress.CurrentTime);
}

TEST(JobRules, HugeStepsEndAndPayInProportion)
{
    // Seven per 0.7 seconds is 10 a second. The larger steps hold more cycles than a 64-bit
    // integer can count, and far too many to work one by one.
    const std::vector<JobLevel> odd{{"Only", 0.7f, 1, 7, 1}};
    for (const float seconds : {1e12f, 3.3e19f, 1e30f})
        EXPECT_NEAR(WorkJob(odd, {}, seconds).Pay / seconds, 10, 1e-4) << seconds;
}

TEST(JobRules, Texts)
{
    // Seconds round to the nearest, halves to the even one, so 59.5 and 60.5 both read as 60. From
    // a total of a billion the experience is shown as a percentage, cut and not rounded: 12.5999
    // gives 12.5.
    EXPECT_EQ(JobCountdownText(59.4f), "59s");
    EXPECT_EQ(JobCountdownText(59.5f), "1m 0s");
    EXPECT_EQ(JobCountdownText(60.5f), "1m 0s");
    EXPECT_EQ(JobCountdownText(125), "2m 5s");
    EXPECT_EQ(JobExperienceText(1200, 999'999'999, {}), "1,200/999,999,999");
    EXPECT_EQ(JobExperienceText(125'999'999, 1'000'000'000, {}), "12.5% (125,999,999)");
}

struct JobTable : testing::Test
{
    JobTable() { AddResources(universe); }
    JobModel Read(const std::string& text) const { return JobModel(universe, ReadTable(text)); }

    UniverseData universe{"main"};
    // Begins with a line break so that it can be appended straight to a header row.
    const std::string level = "\nRinser``8.5`2`120.9`4``````";
};

TEST_F(JobTable, ReadsEachKindOfUnlockRule)
{
    // The two skills become resource ids 3 and 4, with their levels in the same order. Available
    // accepts "true" in any case, and "yes" counts as false. The income of 120.9 loses its
    // fraction.
    const JobModel skilled = Read("Tea`2`````tea`Warmth`3`Stamina`2`TRUE" + level);
    EXPECT_EQ(skilled.UnlockHobby, (std::vector<short>{3, 4}));
    EXPECT_EQ(skilled.UnlockLevel, (std::vector{3, 2}));
    EXPECT_TRUE(skilled.Available);
    EXPECT_EQ(BuildJobLevels(skilled).at(0).Income, 120);

    EXPECT_TRUE(Read("Tea`2`````tea`````yes" + level).UnlockHobby.empty());
    EXPECT_FALSE(Read("Tea`2`````tea`````yes" + level).Available);
    EXPECT_EQ(Read("Tea`2`````tea`Zoru`Unlocked```true" + level).UnlockDLC, 13);
    // An unknown character leaves 0, whereas an unknown skill rejects the job.
    EXPECT_EQ(Read("Tea`2`````tea`Nobody`Unlocked```true" + level).UnlockDLC, 0);
}

TEST_F(JobTable, RejectsAJobWithAnyBadRow)
{
    // A header alone is no job, and a cycle must take time: 1e-60 is above zero but smaller than
    // the smallest float.
    const std::string header = "Tea`2`````tea`````true";
    for (const std::string& text :
         {header, header + "\nRinser``0`2`120`4``````", header + "\nRinser``soon`2`120`4``````",
          header + "\nRinser``1e-60`2`120`4``````", "Tea`2`````tea`Juggling`3`Stamina`2`true" + level})
        EXPECT_THROW(Read(text), TableError) << text;

    ErrorLog log;
    // A row cut short is logged instead of thrown, and it leaves the whole job without an Id
    // although its first level was good.
    EXPECT_EQ(Read(header + level + "\nShort``8`2").Id, 0);
    EXPECT_TRUE(log.Has("Short did not load correctly."));
}

} // namespace
} // namespace heartwick
