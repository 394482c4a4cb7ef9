/*
 * Checks the pure rules behind the ad popup and its badges: how far a boost may run, when a
 * cooldown is over and which ads may be watched. Each rule gets the current time as an argument,
 * so the tests use one fixed moment and express other times as hours from it. Most cases sit on or
 * just beside a limit.
 */
#include "services/ads/AdRules.h"

#include "content/backend/AdsConfig.h"

namespace heartwick
{
namespace
{
using AdRules::Badge;

const DateTime Now = DateTime::FromDate(2027, 1, 4, 12);

// Hours from the fixed moment; a negative number gives a time already past.
DateTime In(double hours)
{
    return Now + TimeSpan::FromHours(hours);
}

// The expected counts are the whole three-hour boosts that fit under the twelve-hour cap. With 3
// hours left, (12 - 3) / 3 gives 3; with 3.01 only 2 fit. At 9.5 none fits whole, so the badge
// shows without a number. A boost that has run out gives the full 4.
TEST(AdRules, TheBoostBadgeCountsTheAdsThatStillFit)
{
    const AdsConfig defaults;
    struct Case
    {
        double hoursLeft;
        Badge expected;
    } cases[] = {
        {-5, {true, "4"}},
        {0, {true, "4"}},
        {0.01, {true, "3"}},
        {3, {true, "3"}},
        {3.01, {true, "2"}},
        {6, {true, "2"}},
        {9, {true, "1"}},
        {9.5, {true, ""}},
        // The badge's headroom test counts equality, while the popup's does not.
        {11 + 55 / 60.0, {true, ""}},
        {11 + 56 / 60.0, {false, ""}},
        {12, {false, ""}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(AdRules::BoostBadge(Now, In(test.hoursLeft), defaults), test.expected) << test.hoursLeft;

    // The full count is a fixed 4, whatever the boost an ad gives.
    EXPECT_EQ(AdRules::BoostBadge(Now, In(0), {.BoostGameSpeedInHours = 1}).Text, "4");
    // Eleven one-hour boosts would fit under the cap here, yet the badge says 3, so the count
    // doesn't follow the configured boost length.
    EXPECT_EQ(AdRules::BoostBadge(Now, In(1), {.BoostGameSpeedInHours = 1}).Text, "3");
}

TEST(AdRules, ThePopupRefusesABoostAtTheHeadroomButTheBadgeStillShows)
{
    const AdsConfig defaults;
    // 11 hours 55 minutes is exactly five minutes below the cap. The popup needs more room than
    // that, while the badge accepts equality.
    const DateTime atHeadroom = In(11 + 55 / 60.0);
    EXPECT_FALSE(AdRules::CanWatchBoost(Now, atHeadroom, defaults));
    EXPECT_TRUE(AdRules::BoostBadge(Now, atHeadroom, defaults).Shown);
    EXPECT_TRUE(AdRules::CanWatchBoost(Now, In(11.9), defaults));
    EXPECT_FALSE(AdRules::CanWatchBoost(Now, In(11 + 56 / 60.0), defaults));
}

TEST(AdRules, ABoostAdRestartsExtendsOrStopsAtTheCap)
{
    const AdsConfig defaults;
    struct Case
    {
        double hoursLeft;
        double expectedHours;
        bool maxedOut;
    } cases[] = {
        {-30, 3, false}, {0, 3, false}, {2, 5, false}, {8.5, 11.5, false}, {9, 12, true}, {11, 12, true},
    };
    for (const Case& test : cases)
    {
        // An expired boost restarts from now, so -30 gives 3 and not -27. A running one is
        // extended, 2 + 3 = 5. Reaching the cap exactly already counts as maxed out: 9 + 3 = 12,
        // and 11 + 3 = 14 is cut to 12.
        const AdRules::BoostReward reward = AdRules::AddBoost(Now, In(test.hoursLeft), defaults);
        EXPECT_EQ(reward.End, In(test.expectedHours)) << test.hoursLeft;
        EXPECT_EQ(reward.MaxedOut, test.maxedOut) << test.hoursLeft;
    }
    // Inside an event a boost is an hour, up to four.
    AdsConfig event;
    event.AsPes();
    // 3.5 + 1 would be 4.5 hours, which the event's cap cuts to 4.
    EXPECT_EQ(AdRules::AddBoost(Now, In(3.5), event).End, In(4));

    // A boost stored further ahead, as after a clock change, is cut to the cap.
    EXPECT_EQ(AdRules::CutBoost(Now, In(20), defaults), In(12));
    EXPECT_EQ(AdRules::CutBoost(Now, In(2), defaults), In(2));
}

TEST(AdRules, CooldownsAndCashAndTheDiamondBar)
{
    EXPECT_EQ(AdRules::CooldownBadge(Now, Now), (Badge{true, "1"}));
    EXPECT_EQ(AdRules::CooldownBadge(Now, In(-1)), (Badge{true, "1"}));
    // 0.001 hours is 3.6 seconds: any time left hides the badge, while a cooldown ending exactly
    // now is over.
    EXPECT_EQ(AdRules::CooldownBadge(Now, In(0.001)), Badge{});

    const AdsConfig defaults;
    EXPECT_EQ(AdRules::MoneyMultiplier(1e24, defaults), 2);
    EXPECT_EQ(AdRules::MoneyMultiplier(2e24, defaults), 1);

    EXPECT_EQ(AdRules::FillDiamondBar(0), 1);
    EXPECT_EQ(AdRules::FillDiamondBar(3), 4);
    EXPECT_EQ(AdRules::FillDiamondBar(4), 4);
}

TEST(AdRules, WhatThePopupLetsThePlayerWatch)
{
    using enum AdManager::AdType;
    const AdsConfig defaults;
    // The 11.99 hours matter: a boost with only one hour left could still be extended, so it would
    // not be refused.
    const AdRules::AdCooldowns running{In(1), In(11.99), In(1)};
    const AdRules::AdCooldowns over{In(-1), In(0), Now};
    struct Case
    {
        AdManager::AdType type;
        bool whileCooling;
        bool whenOver;
    } cases[] = {
        {Skip30Minutes, false, true},
        {Add2xBoost, false, true},
        {TotalMoneyIncrease, false, true},
        {SkipLTE1, true, true},
        {SkipLTE2, true, true},
        {DoubleOfflineProgress, false, false},
        {AdsDisabled, false, false},
        {static_cast<AdManager::AdType>(42), false, false},
    };
    // The last case is a number outside the enum, which must be refused like the types the popup
    // doesn't offer.
    for (const Case& test : cases)
    {
        EXPECT_EQ(AdRules::MayWatch(test.type, Now, running, defaults, 0), test.whileCooling)
            << static_cast<int>(test.type);
        EXPECT_EQ(AdRules::MayWatch(test.type, Now, over, defaults, 0), test.whenOver) << static_cast<int>(test.type);
    }
    // This type depends on the last argument and not on the cooldowns: 0 refuses it though all are
    // over, 1 allows it though all are running.
    EXPECT_FALSE(AdRules::MayWatch(PhoneFlingsSkip, Now, over, defaults, 0));
    EXPECT_TRUE(AdRules::MayWatch(PhoneFlingsSkip, Now, running, defaults, 1));
}
} // namespace
} // namespace heartwick
