/*
 * Practising a hobby spends seconds on the level times that its table row produces, and these
 * tests fix the arithmetic, the countdown text and the refusal of bad rows. A row is read against
 * a universe that already holds the resources, then turned into level times, which PractiseHobby
 * uses to move a progress forward.
 */
#include "progression/hobbies/HobbyRules.h"

#include "core/data/HobbyModel.h"
#include "progression/Fixtures.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

struct HobbyRules : testing::Test
{
    // The universe is declared last but is complete before this body runs. Without the resources,
    // the rows would fail to find Warmth.
    HobbyRules() { AddResources(universe); }
    HobbyModel Read(std::string_view line) const { return HobbyModel(universe, RowOf(line)); }
    // 60, 120, 240 and 480 seconds lead to the top level, 4.
    std::vector<double> Doubling() const { return HobbyLevelTimes(Read("1`Warmth`60`2`baking`Baking`1`4")); }

    UniverseData universe{"main"};
};

TEST_F(HobbyRules, EachLevelTakesItsTimeAndTheRestCarriesOver)
{
    // From {0, 10}, 200 seconds spend 50 on level 0 and 120 on level 1, leaving 30 in level 2. At
    // the top level surplus time is dropped, even an endless amount, and NAN changes nothing.
    const struct
    {
        HobbyProgress From;
        double Seconds;
        HobbyProgress To;
    } cases[] = {
        {{0, 10}, 49, {0, 59}}, {{0, 10}, 50, {1, 0}},      {{0, 10}, 200, {2, 30}}, {{3, 479}, 100, {4, 0}},
        {{0, 0}, 1e12, {4, 0}}, {{0, 0}, INFINITY, {4, 0}}, {{4, 0}, 1e6, {4, 0}},   {{1, 5}, NAN, {1, 5}},
    };
    for (const auto& [from, seconds, to] : cases)
    {
        const HobbyProgress result = PractiseHobby(Doubling(), from, seconds);
        EXPECT_EQ(result.Level, to.Level) << seconds;
        EXPECT_EQ(result.CurrentTime, to.CurrentTime) << seconds;
    }
}

TEST_F(HobbyRules, OneLongStepEqualsManyShortOnes)
{
    // 400 * 1.75 = 700 seconds, less 60 + 120 + 240 = 420, leaves 280 in level 3. A step of 1.75
    // is exact in binary, so the sums can be compared exactly.
    const std::vector<double> times = Doubling();
    HobbyProgress progress;
    for (int step = 0; step < 400; ++step)
        progress = PractiseHobby(times, progress, 1.75);
    for (const HobbyProgress& result : {progress, PractiseHobby(times, {}, 700)})
    {
        EXPECT_EQ(result.Level, 3);
        EXPECT_EQ(result.CurrentTime, 280);
    }
}

TEST_F(HobbyRules, CountdownTexts)
{
    // Hours run on to 24h 59m 59s; from 25 hours the text changes to days and drops the seconds.
    const std::pair<int, const char*> cases[] = {{-1, ""},
                                                 {0, "0s"},
                                                 {59, "59s"},
                                                 {61, "1m 1s"},
                                                 {3661, "1h 1m 1s"},
                                                 {89'999, "24h 59m 59s"},
                                                 {90'000, "1d 1h 0m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(HobbyCountdownText(seconds), text);
}

TEST_F(HobbyRules, BadRowsAreRejected)
{
    // A short row or an unknown resource is logged and leaves Id at 0, while numbers out of range
    // or unreadable throw.
    ErrorLog log;
    EXPECT_EQ(Read("1`Warmth`60").Id, 0);
    EXPECT_TRUE(log.Has("Warmth did not load correctly."));
    EXPECT_EQ(Read("1`Juggling`60`2`a`B`1`4").Id, 0);
    EXPECT_TRUE(log.Has("Resource Juggling does not exist in the resource table."));

    for (const char* line : {"1`Warmth`0`2`a`B`1`4", "1`Warmth`60`-1`a`B`1`4", "1`Warmth`60`2`a`B`one`4",
                             "1`Warmth`60`2`a`B`1`-2", "1`Warmth`60`2`a`B`1`2000000000"})
        EXPECT_THROW(Read(line), TableError) << line;
}

} // namespace
} // namespace heartwick
