/*
 * Checks the rules of the parallel events by calling them directly with small hand-made values,
 * without starting a game. The schedule tests feed entries and start times to PesSchedule, and
 * others cover reading times and metadata, save names, the listing's state, pack bonuses and the
 * portal's sparkles. Where a rule depends on the present moment, the test passes in a fixed one,
 * so the results don't change with the day of the run.
 */
#include "content/backend/RecordJson.h"
#include "core/time/SavedDate.h"
#include "presentation/events/PesManager.h"
#include "presentation/events/PesSchedule.h"
#include "store/page/EventPacks.h"
#include "store/parallel/PesPrefKeys.h"
#include "store/parallel/PesStoreBundleUi.h"
#include "store/parallel/Portal.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The manager gets its schedule entry and nothing else; no package is loaded for it.
std::shared_ptr<PesManager> Loaded(const PESData& entry)
{
    auto pes = std::make_shared<PesManager>();
    pes->Entry = entry;
    return pes;
}

// The comparison goes by position, count and content: swapped entries, a shorter list or one
// changed time each make the schedule count as changed.
TEST(PesSchedule, KeepsTheLoadedEventsOnlyForTheSameEntries)
{
    const PESData a{.EndOfPES = 10, .AssetBundle = "universe/pes/a"};
    const PESData b{.AssetBundle = "universe/pes/b"};
    const std::vector loaded{Loaded(a), Loaded(b)};
    EXPECT_TRUE(PesSchedule::IsUnchanged(loaded, {a, b}));
    EXPECT_FALSE(PesSchedule::IsUnchanged(loaded, {b, a}));
    EXPECT_FALSE(PesSchedule::IsUnchanged(loaded, {a}));
    // The built-in event started again has the same package and new times.
    PESData restarted = a;
    restarted.StartOfPES = 99;
    EXPECT_FALSE(PesSchedule::IsUnchanged(loaded, {restarted, b}));
}

TEST(PesSchedule, AddsTheBuiltInEventForItsFourteenDays)
{
    // With now at 20 January 10:00, a start 13 days ago is 7 January 10:00. Fourteen days on from
    // that is 21 January 10:00, one day ahead, and the starter offer ends 24 hours before it,
    // which is exactly now.
    const DateTime now = DateTime::FromDate(2027, 1, 20, 10);
    const TimeSpan fortnight = TimeSpan::FromDays(14);
    const auto started = [&](double daysAgo) { return SavedDate::ToBinary(now.AddDays(-daysAgo)); };

    std::vector<PESData> none;
    // A start of 0 stands for an event that was never started, so nothing is added. The start 15
    // days ago in the next call ran out a day ago and adds nothing either.
    PesSchedule::MaybeAddMurderMystery(none, 0, now, fortnight);
    EXPECT_TRUE(none.empty());
    PesSchedule::MaybeAddMurderMystery(none, started(15), now, fortnight);
    EXPECT_TRUE(none.empty());

    std::vector<PESData> added;
    PesSchedule::MaybeAddMurderMystery(added, started(13), now, fortnight);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].AssetBundle, PesSchedule::MurderMysteryBundle);
    EXPECT_EQ(SavedDate::FromBinary(added[0].EndOfPES), now.AddDays(1));
    EXPECT_EQ(SavedDate::FromBinary(added[0].EndOfStarter), now.AddDays(1).AddHours(-24));

    // A scheduled entry that has not ended is the server's, and stays; one that has ended is renewed.
    const PESData running{.EndOfPES = SavedDate::ToBinary(now.AddDays(2)), .AssetBundle = "universe/pes/murder_x"};
    std::vector<PESData> scheduled{running};
    PesSchedule::MaybeAddMurderMystery(scheduled, started(1), now, fortnight);
    EXPECT_EQ(scheduled, std::vector{running});
    std::vector<PESData> ended{{.EndOfPES = SavedDate::ToBinary(now.AddDays(-1)), .AssetBundle = "murder"}};
    // The list still has one entry afterwards: the ended one is replaced, not joined by a second.
    // Its new end counts from the given start, 14 - 1 = 13 days ahead.
    PesSchedule::MaybeAddMurderMystery(ended, started(1), now, fortnight);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0].StartOfPES, started(1));
    EXPECT_EQ(SavedDate::FromBinary(ended[0].EndOfPES), now.AddDays(13));
    EXPECT_EQ(ended[0].AssetBundle, PesSchedule::MurderMysteryBundle);
}

TEST(PesManager, ReadsItsTimesAsUtc)
{
    EXPECT_EQ(PesManager::ParseTime("2024-10-01 12:00:00"), DateTime::FromDate(2024, 10, 1, 12));
    EXPECT_EQ(PesManager::ParseTime("2027-01-18 23:59:59"), DateTime::FromDate(2027, 1, 18, 23, 59, 59));
    // The whole text has to match: a missing time or missing seconds, other separators, month 13,
    // hour 24 and a trailing letter are all refused with an empty result.
    for (const char* bad : {"", "2024-10-01", "2024-10-01 12:00", "2024/10/01 12:00:00", "2024-13-01 12:00:00",
                            "2024-10-01 24:00:00", "2024-10-01 12:00:00Z"})
        EXPECT_FALSE(PesManager::ParseTime(bad)) << bad;
}

TEST(PesData, IsReadByItsFieldNames)
{
    const auto data = Wire::FromJson<PesData>(R"({"id": "hw_pes1", "version": 0, "starterpackDurationHours": 72,
        "rewardIcons": {"money": "reward_money"}, "assets": ["a"], "achievementId": 3})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->id, "hw_pes1");
    EXPECT_EQ(data->starterpackDurationHours, 72);
    EXPECT_EQ(data->rewardIcons.at("money"), "reward_money");
    EXPECT_EQ(data->assets, std::vector<std::string>{"a"});
    EXPECT_EQ(data->achievementId, 3);
    // A field of the wrong kind fails the whole read; it isn't skipped or given a default.
    EXPECT_FALSE(Wire::FromJson<PesData>(R"({"version": "zero"})"));

    PesData own{.endTime = "2024-10-15 12:00:00", .startTime = "2024-10-01 12:00:00", .starterpackDurationHours = 72};
    // A blank text, here a single space, and a field that the override leaves unset keep the old
    // value. So the end and the 72 hours stay, and the start alone moves.
    own.OverrideData({.endTime = " ", .startTime = "2024-10-02 12:00:00"});
    EXPECT_EQ(own.endTime, "2024-10-15 12:00:00");
    EXPECT_EQ(own.startTime, "2024-10-02 12:00:00");
    EXPECT_EQ(own.starterpackDurationHours, 72);
    // An empty icon map is printed as <NULL>, and the space before the line break belongs to the
    // expected text.
    EXPECT_TRUE(own.ToString().find("Reward Icons: <NULL> \nStarter Pack Duration: 72 hours") != std::string::npos);
}

TEST(PesPrefKeys, NameTheWholeGameOfOneEventAndItsCharacters)
{
    EXPECT_EQ(PesPrefKeys::GameKeys().size(), 206);
    EXPECT_EQ(PesPrefKeys::GirlSuffixes().size(), 15);
    // The event's 206 names come once and the 15 suffixes once per character: 206 + 2 * 15 = 236.
    // A character's name goes between "hw_pes1Girl" and the suffix, as in "hw_pes1GirlDadoLove".
    const std::vector<std::string> keys = PesPrefKeys::ForEvent(1, {"Dado", "Rirezed"});
    EXPECT_EQ(keys.size(), 206 + 2 * 15);
    const auto has = [&](std::string_view key) { return std::ranges::find(keys, key) != keys.end(); };
    for (const char* key : {"hw_pes1GameStateMoney", "hw_pes1Skill11", "hw_pes1.timeskip.large.pri",
                            "hw_pes1permanentboost.small.qty", "hw_pes1Hobby12MultiplierCount", "hw_pes1Job10Gilded",
                            "hw_pes1GirlDadoLove", "hw_pes1GirlRirezedLifeOutfits", "hw_pes1Goals"})
        EXPECT_TRUE(has(key)) << key;
    // Another event's number must not slip in, and the hobbies end at 12.
    EXPECT_FALSE(has("hw_pes2GameStateMoney"));
    EXPECT_FALSE(has("hw_pes1Hobby13Active"));
}

TEST(PesStoreBundle, OffersTheStartOnlyToTheOwner)
{
    using enum PesStoreBundleUi::PurchasablePesState;
    // Ownership is decided first: without it, even an end an hour ahead gives RequiresPurchase. An
    // owner sees Running when the time is valid and the end is still to come, as 13:00 is at
    // 12:00; an invalid time, no end or a past end gives Idle.
    const DateTime now = DateTime::FromDate(2027, 1, 4, 12);
    const struct
    {
        bool ValidTime;
        bool Owned;
        std::optional<DateTime> End;
        PesStoreBundleUi::PurchasablePesState State;
    } cases[] = {
        {false, false, std::nullopt, RequiresPurchase}, {true, false, now.AddHours(1), RequiresPurchase},
        {false, true, now.AddHours(1), Idle},           {true, true, std::nullopt, Idle},
        {true, true, now.AddHours(1), Running},         {true, true, now.AddHours(-1), Idle},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PesStoreBundleUi::StateFor(each.ValidTime, each.Owned, each.End, now), each.State);
}

TEST(EventStore, GivesEachPackItsBonusOverTheFirst)
{
    // The first pack gives 100 / 10 = 10 per unit. 1100 / 100 = 11 is 10 percent more. 10.25 and
    // 10.35 are 2.5 and 3.5 percent more and become 2 and 4, as halves go to the even number. A
    // divisor of 0 gives no bonus.
    const double first = 100.0 / 10;
    EXPECT_EQ(EventPackBonus(100, 10, first), 0);
    EXPECT_EQ(EventPackBonus(1100, 100, first), 10);
    EXPECT_EQ(EventPackBonus(1025, 100, first), 2);
    EXPECT_EQ(EventPackBonus(1035, 100, first), 4);
    EXPECT_EQ(EventPackBonus(1000, 0, first), 0);
}

TEST(PortalSparkles, FlyOutAndFadeOverTheirLastSecond)
{
    // The sparkle moves away from the origin: {3, 4} has length 5 and so direction (0.6, 0.8), and
    // speed 10 over 0.5 seconds carries it 5 units, to (6, 8). Its life falls from 2.5 to 2, and
    // alpha is held at 1 while more than a second is left.
    const SparkleStep young = StepSparkle({3, 4}, 10, 2.5f, 0.5f);
    EXPECT_FALSE(young.Expired);
    EXPECT_FLOAT_EQ(young.Life, 2);
    EXPECT_FLOAT_EQ(young.Alpha, 1);
    EXPECT_FLOAT_EQ(young.Position.x, 3 + 0.6f * 5);
    EXPECT_FLOAT_EQ(young.Position.y, 4 + 0.8f * 5);

    // In the last second alpha equals the life left, 0.5 - 0.02 = 0.48. A sparkle right at the
    // origin has no direction to fly in and must stay there.
    const SparkleStep fading = StepSparkle({0, 0}, 10, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(fading.Alpha, 0.48f);
    EXPECT_EQ(fading.Position, Vec2(0, 0));
    // A life that reaches exactly zero already counts as expired.
    EXPECT_TRUE(StepSparkle({1, 0}, 10, 0.02f, 0.02f).Expired);
}

} // namespace
} // namespace heartwick
