/*
 * Checks the rules of the romance screen that need no running game: payouts, the wording of
 * numbers, expressions, portrait names and gift quantities. The tests call plain functions with
 * fixed inputs, mostly from tables of cases around the points where a result changes. They share
 * no state, so their order does not matter.
 */
#include "core/data/OutfitModel.h"
#include "romance/character/CharacterPackages.h"
#include "romance/gifts/GiftCatalogue.h"
#include "romance/models/BoyModel.h"
#include "romance/screen/Payouts.h"
#include "romance/screen/Readouts.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using Texts = std::vector<std::string>;

// In the finite rows a tap pays a sixteenth of a talk, rounded to the nearest: 61 / 16 = 3.8 gives
// 4, and 790 / 16 = 49.4 gives 49. At skill 200 the talk payout stays at the largest 64-bit value
// and does not wrap round.
TEST(Payouts, GrowWithTheFavouriteSkillAndSaturate)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        int Skill;
        std::int64_t Talk;
        std::int64_t Tap;
    };
    for (const Case test : {Case{0, 50, 3}, {1, 51, 3}, {3, 61, 4}, {5, 100, 6}, {10, 790, 49}, {200, most, most / 16}})
    {
        EXPECT_EQ(Payouts::Talk(test.Skill), test.Talk) << test.Skill;
        EXPECT_EQ(Payouts::Tap(test.Skill), test.Tap) << test.Skill;
    }
    EXPECT_EQ(Payouts::TalkInEvent(0, 0), 40);
    EXPECT_EQ(Payouts::TalkInEvent(3, 2), 163);

    EXPECT_EQ(Payouts::Gifts(1'000, 3, 5'000), 3'000);
    EXPECT_EQ(Payouts::Gifts(1'000, 10, 5'000), 5'000);
    // This product does not fit in 64 bits; the cap must still win over a wrapped result.
    EXPECT_EQ(Payouts::Gifts(most / 2, 1'000'000, 5'000), 5'000);
}

// Sixty seconds still reads as seconds with one decimal, while 135.4 becomes 2 minutes and 15
// seconds. Hearts are written out in full up to a goal of 100,000,000 and turn into a percentage
// above it.
TEST(Readouts, WordCountdownsAndHearts)
{
    EXPECT_EQ(Readouts::Countdown(10), "10.0s");
    EXPECT_EQ(Readouts::Countdown(60), "60.0s");
    EXPECT_EQ(Readouts::Countdown(135.4f), "2:15s");

    EXPECT_EQ(Readouts::Hearts(1'234, 100'000'000), "1,234/100,000,000");
    EXPECT_EQ(Readouts::HeartAmount(999'999'999'999), "999,999,999,999");
    EXPECT_EQ(Readouts::HeartAmount(2'500'000'000'000), "2.50 Trillion");
    // The percentage is cut and not rounded, so a goal that is just short of done never reads as
    // 100%.
    EXPECT_EQ(Readouts::Hearts(99'999'999, 100'000'001), "99.9% (99,999,999)");
    EXPECT_EQ(Readouts::Hearts(100'000'000, 200'000'000), "50% (100,000,000)");

    EXPECT_FLOAT_EQ(Readouts::GaugePosition(4, 50, 100), 0.5f);
    EXPECT_EQ(Readouts::GaugePosition(30, 0, 100), 1);
}

// Talk does not rise steadily: level 7 gives LikesYou, 8 drops back to Neutral and 9 gives
// LikesYou again. A poke gives Tickle at each level listed.
TEST(Expression, WarmsWithLove)
{
    using enum SpriteType;
    struct Case
    {
        int Love;
        SpriteType Talk, Gift, Date;
    };
    for (const Case test : {Case{0, Mad, Mad, Mad},
                            {1, Neutral, Shy, Shy},
                            {6, Neutral, Shy, Happy},
                            {7, LikesYou, Shy, Happy},
                            {8, Neutral, Shy, Happy},
                            {9, LikesYou, Shy, Happy}})
    {
        EXPECT_EQ(ExpressionFor(Situation::Talk, test.Love), test.Talk) << test.Love;
        EXPECT_EQ(ExpressionFor(Situation::Gift, test.Love), test.Gift) << test.Love;
        EXPECT_EQ(ExpressionFor(Situation::Date, test.Love), test.Date) << test.Love;
        EXPECT_EQ(ExpressionFor(Situation::Poke, test.Love), Tickle) << test.Love;
    }
}

// The adult names come before the ordinary one, which stays last as the fallback. An outfit takes
// the place of the stage in the package name.
TEST(CharacterPackages, NameTheMostSpecificPortraitFirst)
{
    using namespace CharacterPackages;
    BoyModel boy;
    boy.GirlType = GirlType::Core;
    const OutfitModel boxers(boy.Id, "boxers");
    const OutfitModel animal(boy.Id, "animal");

    EXPECT_EQ(PortraitCandidates("dado", GrowthStage::Hybrid, nullptr, false), Texts{"dado/dado_hybrid_mobile"});
    EXPECT_EQ(PortraitCandidates("dado", GrowthStage::Hybrid, nullptr, true),
              (Texts{"dado/dado_hybrid_mobile_nsfw", "dado/dado_mobile_nsfw", "dado/dado_hybrid_mobile"}));
    EXPECT_EQ(PortraitCandidates("dado", GrowthStage::Human, &boxers, true),
              (Texts{"dado/dado_boxers_mobile_nsfw", "dado/dado_boxers_mobile"}));

    EXPECT_EQ(PortraitName(boy, GrowthStage::Human, &boxers, SpriteType::LikesYou), "boxers_human_likesyou");
    // Date pictures leave out the outfit. For a Core character the animal outfit also drops the
    // stage and shows LikesYou as happy, whereas a DLC character keeps outfit, stage and
    // expression.
    EXPECT_EQ(PortraitName(boy, GrowthStage::Human, &boxers, SpriteType::Date3), "human_date3");
    EXPECT_EQ(PortraitName(boy, GrowthStage::Human, &animal, SpriteType::LikesYou), "animal_happy");
    boy.GirlType = GirlType::DLC;
    EXPECT_EQ(PortraitName(boy, GrowthStage::Human, &animal, SpriteType::Shy), "animal_human_shy");
}

// Gift 41 reaches 1,000,000, gifts 42 and 43 stop at 100,000 and gift 44 at 10,000. Stepping past
// either end returns the same quantity.
TEST(GiftCatalogue, TheQuantityLadderIsShorterForTheDearestGifts)
{
    const std::vector ladder{1, 5, 10, 25, 50, 100, 1'000, 10'000, 100'000, 1'000'000};
    for (const auto& [giftId, top] : {std::pair{41, 1'000'000}, {42, 100'000}, {43, 100'000}, {44, 10'000}})
    {
        std::size_t rung = 0;
        // Each top is itself on the ladder, so the loop ends there and `rung + 1` stays in range.
        for (; ladder[rung] < top; ++rung)
        {
            EXPECT_EQ(GiftCatalogue::QuantityAbove(ladder[rung], giftId), ladder[rung + 1]);
            EXPECT_EQ(GiftCatalogue::QuantityBelow(ladder[rung + 1]), ladder[rung]);
        }
        EXPECT_EQ(GiftCatalogue::QuantityAbove(top, giftId), top) << giftId;
    }
    EXPECT_EQ(GiftCatalogue::QuantityBelow(1), 1);
}

} // namespace
} // namespace heartwick
