/*
 * Checks the written forms of a time span: separated by colons, marked with unit letters, or with
 * the days folded into the hours. Negative spans are written as zero.
 */
#include "core/format/Countdown.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace Utilities;

engine::TimeSpan Span(int days, int hours, int minutes, int seconds)
{
    // The parts are added up into plain seconds, so a negative part gives a negative span.
    return engine::TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

TEST(Countdown, WritesEachForm)
{
    EXPECT_EQ(CreateCountdown(Span(9, 23, 59, 59)), "9:23:59:59");
    EXPECT_EQ(CreateCountdown(Span(10, 0, 0, 0)), "10:00:00:00");
    EXPECT_EQ(CreateCountdownPostFix(Span(1, 2, 3, 4)), "1d 02h 03m 04s");
    EXPECT_EQ(CreateCountdownPostFixShort(Span(0, 0, 45, 7)), "45m 07s");
    // Once the largest unit is written, smaller ones stay even at zero. From one day up, the short
    // form leaves out the seconds.
    EXPECT_EQ(CreateCountdownPostFixShort(Span(0, 1, 0, 0)), "1h 00m 00s");
    EXPECT_EQ(CreateCountdownPostFixShort(Span(1, 2, 3, 0)), "1d 02h 03m");
    // One day and 3 hours make 24 + 3 = 27 hours; the hours may also pass two digits, as 7 * 24 =
    // 168 does below.
    EXPECT_EQ(CreateCountdownDay(Span(1, 3, 3, 9)), "27:03:09");
    EXPECT_EQ(CreateCountdownDay(59), "00:00:59");
}

TEST(Countdown, StopsAtZeroAndWidensForLongSpans)
{
    EXPECT_EQ(CreateCountdown(Span(0, 0, 0, -5)), "0:00:00:00");
    EXPECT_EQ(CreateCountdownDay(-1), "00:00:00");
    EXPECT_EQ(CreateCountdownWithMarkers(Span(365, 0, 0, 1)), "365d 00h 00m 01s");
    EXPECT_EQ(CreateCountdownDay(Span(7, 0, 0, 0)), "168:00:00");
}

} // namespace
} // namespace heartwick
