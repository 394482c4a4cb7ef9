/*
 * Checks how speed boosts multiply while they run, how they count by the share of an absence that
 * they cover, and how whole minutes are taken out of an amount of play time.
 */
#include "core/time/SpeedBoosts.h"

#include "core/time/PlayTime.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(SpeedBoosts, MultiplyWhileTheyRun)
{
    EXPECT_EQ(SpeedFactor({.PermanentBits = 3}), 8);
    EXPECT_EQ(SpeedFactor({.PermanentBits = 4, .PermanentFactors = {2, 3, 5}}), 5);
    EXPECT_EQ(SpeedFactor({.TimedSecondsLeft = {0.5f, 0, 60}}), 16);
    EXPECT_EQ(SpeedFactor({.AdSecondsLeft = 1, .AdFactor = 3}), 3);
    EXPECT_EQ(SpeedFactor({.AdSecondsLeft = -1, .AdFactor = 3}), 1);
}

TEST(SpeedBoosts, CountByTheirShareOfAnAbsence)
{
    // Averages multiply. Second case: doubled for half the hour, 1800 * 2 + 1800 = 5400. Third: 4
    // * (0.25 * 8 + 0.75) = 11 hours, the expired boost adding nothing.
    const std::pair<SpeedBoosts, float> anHourIsWorth[] = {
        {{}, 3600},
        {{.TimedSecondsLeft = {1800, 0, 0}}, 5400},
        {{.TimedSecondsLeft = {-50, 9000, 900}}, 11 * 3600},
        {{.TimedSecondsLeft = {1, 1, 1}}, 3600},
        {{.PermanentBits = 5, .AdSecondsLeft = 1800, .AdFactor = 3}, 32 * 3600},
    };
    for (const auto& [boosts, seconds] : anHourIsWorth)
        EXPECT_FLOAT_EQ(BoostedSeconds(boosts, 3600), seconds);
    EXPECT_EQ(BoostedSeconds({.TimedSecondsLeft = {1800, 0, 0}}, 0), 0);
}

TEST(PlayTime, TakesOnlyMinutesThatAreOver)
{
    // Exactly 60 seconds is not yet over, so 180 gives 2 minutes and leaves 60. NaN leaves 0.
    const std::tuple<float, int, float> cases[] = {
        {60, 0, 60}, {60.5f, 1, 0.5f}, {180, 2, 60}, {0x1p36f, 1'145'324'612, 16}, {NAN, 0, 0}};
    for (auto [seconds, minutes, left] : cases)
    {
        EXPECT_EQ(TakeWholeMinutes(seconds), minutes);
        EXPECT_EQ(seconds, left);
    }
}

} // namespace
} // namespace heartwick
