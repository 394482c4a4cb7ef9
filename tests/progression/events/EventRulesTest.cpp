/*
 * Checks the arithmetic and texts of the event panel as plain functions, without a running game.
 * Times go in as ticks, time spans or durations, and each table pairs its inputs with the result,
 * including the edges where a price, a day or a text changes.
 */
#include "progression/events/EventRules.h"

#include "progression/Fixtures.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace EventRules;
using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

// Ticks in a second, each of them 100 nanoseconds.
constexpr std::int64_t Second = 10'000'000;

TEST(EventRules, ACashTaskPaysByItsIndex)
{
    // Indexes 3, 4, 5 and 7 have amounts of their own. The others here, zero and negative ones
    // included, fall back to 500.
    const std::pair<int, double> cases[] = {{3, 7'500}, {4, 1'500'000}, {5, 750'000'000}, {6, 500},
                                            {7, 15e9},  {2, 500},       {0, 500},         {-1, 500}};
    for (const auto& [index, cash] : cases)
        EXPECT_EQ(TaskCash(index), cash) << index;
}

TEST(EventRules, AnEarlyFinishCostsADiamondForEachStartedFiveMinutes)
{
    constexpr seconds halfHour = minutes(30);
    struct Case
    {
        TaskRewardType Kind;
        int Amount;
        std::int64_t ElapsedTicks;
        std::int64_t Remaining;
        int Price;
    };
    // Each started 300 seconds cost a diamond: 570 left cost 2 and exactly 300 cost 1. One tick
    // short of 25 minutes counts as 1499 whole seconds, which leaves 301 and costs 2. A Diamond
    // task costs its own amount however much time is left.
    const Case cases[] = {
        {TaskRewardType::Cash, 3, (20 * 60 + 30) * Second, 570, 2},
        {TaskRewardType::Cash, 3, 25 * 60 * Second, 300, 1},
        {TaskRewardType::Cash, 3, 25 * 60 * Second - 1, 301, 2},
        {TaskRewardType::Time, 30, 0, 1800, 6},
        // Time that has run out costs nothing; a step completes it at once.
        {TaskRewardType::Job, 60, 31 * 60 * Second, -60, 0},
        {TaskRewardType::Diamond, 5, 0, 1800, 5},
        {TaskRewardType::Diamond, 5, 29 * 60 * Second, 60, 5},
    };
    for (const Case& c : cases)
    {
        const std::int64_t start = 1'000 * Second;
        const std::int64_t remaining = RemainingSeconds(halfHour, ElapsedSeconds(start + c.ElapsedTicks, start));
        EXPECT_EQ(remaining, c.Remaining) << c.ElapsedTicks;
        EXPECT_EQ(InstaFinishPrice(c.Kind, c.Amount, remaining), c.Price) << c.ElapsedTicks;
    }
    EXPECT_EQ(ElapsedSeconds(Second * 19 / 10, 0), 1) << "seconds are whole, cut short";
}

TEST(EventRules, TheDayCountsFromTheStartAndATaskEndsWithItsDay)
{
    // The arguments are the length of the event and the time left. With six of seven days left
    // exactly one day has passed, which is already day 1, as days count from 0. In the short
    // window 59 hours have passed, which gives day 2.
    const TimeSpan week = TimeSpan::FromDays(7);
    EXPECT_EQ(DayOfEvent(week, week - TimeSpan::FromSeconds(1)), 0);
    EXPECT_EQ(DayOfEvent(week, TimeSpan::FromDays(6)), 1);
    EXPECT_EQ(DayOfEvent(week, TimeSpan::FromSeconds(1)), 6);
    EXPECT_EQ(DayOfEvent(TimeSpan::FromDays(2.5), TimeSpan::FromHours(1)), 2) << "the last part of a short window";

    const DateTime dayEnd = DateTime::FromDate(2027, 1, 5);
    const std::int64_t sixHoursBefore = dayEnd.AddHours(-6).Ticks;
    // Ending on the very moment the day ends still counts; one second later does not. A start of 0
    // means not started, although 0 plus a second lies before the day's end.
    EXPECT_TRUE(FinishedWithinItsDay(sixHoursBefore, hours(6), dayEnd));
    EXPECT_FALSE(FinishedWithinItsDay(sixHoursBefore + Second, hours(6), dayEnd));
    EXPECT_FALSE(FinishedWithinItsDay(0, seconds(1), dayEnd)) << "a task that never started";
}

TEST(EventRules, TokensHeldTakeTheirShareOffTheFinish)
{
    // The last argument is what one token takes off: 700 - 5 * 100 = 200. 25 tokens at 5 would
    // take off more than the cost of 25, so the price stops at 0.
    EXPECT_EQ(FinishPrice(700, 5, 100), 200);
    EXPECT_EQ(FinishPrice(25, 0, 5), 25);
    EXPECT_EQ(FinishPrice(25, 25, 5), 0) << "as many tokens as the cost";
    // -1 is read as no tokens; used as a number it would raise the price to 60.
    EXPECT_EQ(MissedEventPrice(50, -1, 10), 50) << "no tokens were saved";
    EXPECT_EQ(MissedEventPrice(50, 3, 10), 20);
    EXPECT_EQ(MissedEventPrice(50, 0, 10), 50);
}

TEST(EventRules, TextsOfThePanel)
{
    // A text with nothing after the opening words gives an empty name, while one without them
    // gives no name at all.
    EXPECT_EQ(MissedRewardName("You've unlocked a date with Rizev!"), "a date with Rizev!");
    EXPECT_EQ(MissedRewardName("You've unlocked"), "");
    EXPECT_EQ(MissedRewardName("Rizev will see you now!"), std::nullopt);
    // A backslash and n written in the title become a real line break, and the second text is then
    // left out. Without them it is added as a second line.
    EXPECT_EQ(EventTitle("Harbour\\nRegatta", "Collect All 5 Tokens!"), "Harbour\nRegatta");
    EXPECT_EQ(EventTitle("Harbour Regatta", "Collect All 5 Tokens!"), "Harbour Regatta\nCollect All 5 Tokens!");
    EXPECT_EQ(TaskDescription(2, hours(1) + minutes(5)), "x2 / 1:05:00");
    EXPECT_EQ(TaskDescription(1, minutes(20)), "x1 / 0:20:00");
    EXPECT_EQ(TaskDescription(3, hours(10) + seconds(59)), "x3 / 10:00:00") << "seconds are not shown";
}

TEST(EventRules, OutfitRewardsNameTheirKind)
{
    const std::pair<EventRewardType, std::string> kinds[] = {
        {EventRewardType::ButlerOutfit, "butler"},
        {EventRewardType::RPGOutfit, "rpg"},
        {EventRewardType::HalloweenOutfit, "halloween"},
        {EventRewardType::SummerOutfit, "summer"},
        {EventRewardType::AllOutfits, ""},
        {EventRewardType::NewGirl, ""},
    };
    // AllOutfits has no text of its own, though it counts as an outfit reward further down, so an
    // empty text does not mean that the reward is no outfit.
    for (const auto& [kind, text] : kinds)
        EXPECT_EQ(OutfitKindText(kind), text) << RewardTypeName(kind);
    EXPECT_EQ(BoxersOutfitId(7), 13);
    EXPECT_TRUE(IsOutfitReward(EventRewardType::BoxersOutfit));
    EXPECT_TRUE(IsOutfitReward(EventRewardType::AllOutfits));
    EXPECT_FALSE(IsOutfitReward(EventRewardType::NewGirl));
    EXPECT_FALSE(IsOutfitReward(EventRewardType::ExclusivePinup));
    // A number outside the named types gives an empty name.
    EXPECT_EQ(RewardTypeName(static_cast<EventRewardType>(12)), "");
}

} // namespace
} // namespace heartwick
