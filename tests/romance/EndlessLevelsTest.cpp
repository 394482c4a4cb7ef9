/*
 * Pins down the levels past Lover, which are calculated from a few settings and not written in the
 * tables. Two tests build a whole BoyModel from a block and a small universe and read the finished
 * requirements; the other two call the rounding of gift quantities and the smoothing of hearts
 * directly. The expected numbers are exact, so a change in the order of the arithmetic, the
 * rounding or the choice of gifts and dates shows up here.
 */
#include "romance/models/EndlessLevels.h"

#include "romance/SmallUniverse.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;
using Entry = BoyModel::BoyRequirement;

const std::vector<std::string> Tuning{"EndlessHeart`3", "GiftXOffset`110", "GiftXDiv`4.5", "DateMultiplier`2"};

// Players' saves depend on these. They were worked out from the rules by a separate calculation.
TEST(EndlessLevels, AreTheSameForever)
{
    // One row for each checked level. Its needs come in a fixed order: hearts, gift, date and then
    // one of several kinds.
    struct Expected
    {
        int Level;
        std::int64_t Hearts;
        short Gift;
        std::int64_t Gifts;
        short Date;
        std::int64_t Dates;
        Entry Third;
    };
    // The dates can be checked by hand: they are DateMultiplier times the level plus one, so 2
    // times 10 gives 20 at level 9, and 2 times 109 gives 218 at level 108.
    const Expected levels[]{
        {9, 75557472, 24, 3, 1, 20, {Type::Job, 1, 4}},
        {10, 100927296, 26, 1, 4, 22, {Type::Job, 1, 5}},
        {11, 201470592, 27, 1, 2, 24, {Type::Hobby, 1, 31}},
        {12, 377877360, 23, 30, 5, 26, {Type::Job, 1, 5}},
        {20, 3227262969, 27, 15, 4, 42, {Type::Job, 2, 3}},
        {21, 3259535567, 29, 4, 1, 44, {Type::Hobby, 1, 36}},
        {37, 136902994560, 29, 170, 4, 76, {Type::Hobby, 2, 44}},
        {64, 60397978770000, 27, 300000, 3, 130, {Type::Job, 1, 5}},
        {89, 14431090115640000, 38, 35000, 2, 180, {Type::Job, 2, 5}},
        {91, 23089744184400000, 41, 7000, 2, 184, {Type::Money, 1, 7696581394432000}},
        {106, 659706976666883968, 40, 400000, 2, 214, {Type::Job, 2, 5}},
        {108, 897201488267177984, 43, 68000, 3, 218, {Type::Money, 1, 299067162755072000}},
    };
    // Level 8, with 50,000,000 hearts, is the last one that the block describes; the levels from 9
    // on are derived.
    const Table block =
        BoyBlock("Dado", 1, Tuning, {{1, "100`Skill 2`3"}, {8, "50000000`Skill 1`30`Gift 23`3`Date 4`2"}});
    const BoyModel boy(Package(), SmallUniverse(), block);

    ASSERT_EQ(boy.Levels.size(), 109);
    for (const Expected& level : levels)
    {
        const std::vector<Entry> entries{{Type::Heart, 0, level.Hearts},
                                         {Type::Gift, level.Gift, level.Gifts},
                                         {Type::Date, level.Date, level.Dates},
                                         level.Third};
        EXPECT_EQ(boy.Level(level.Level).Requirements, entries) << "level " << level.Level;
    }
    // The comparison starts against level 8, so the first derived level must already ask for more
    // than the last written one.
    for (int level = 9; level < 108; ++level)
        EXPECT_GT(boy.Level(level).Requirements[0].Quantity, boy.Level(level - 1).Requirements[0].Quantity) << level;
}

TEST(EndlessLevels, SurviveMeaninglessTuningAndEmptyTables)
{
    for (const UniverseData& universe : {SmallUniverse(), UniverseData("main")})
    {
        // The block has no settings, and the second universe has no tables to choose from. The
        // level must still get its gift and its date, each with a quantity of 1.
        const BoyModel boy(Package(), universe, BoyBlock("Dado", 1, {}));
        EXPECT_EQ(boy.Level(50).Requirements.at(1), (Entry{Type::Gift, 44, 1}));
        EXPECT_EQ(boy.Level(50).Requirements.at(2).Quantity, 1);
    }
}

TEST(EndlessLevels, RoundGiftQuantitiesHalfToEven)
{
    // The rounding step grows with the number: 10 at 125, 100 at 275, 1,000 at 1,250 and 1,000,000
    // at 2,500,000. A tie goes to the even multiple, so 125 becomes 120, or 12 tens, and 135
    // becomes 140, or 14 tens. Anything below 1 becomes 1, and 10,000,001 is left as it is.
    const std::pair<std::int64_t, std::int64_t> cases[]{{-5, 1},
                                                        {1, 1},
                                                        {19, 19},
                                                        {125, 120},
                                                        {135, 140},
                                                        {250, 250},
                                                        {275, 300},
                                                        {949, 900},
                                                        {1'250, 1'000},
                                                        {99'499, 99'000},
                                                        {150'000, 200'000},
                                                        {2'500'000, 2'000'000},
                                                        {10'000'001, 10'000'001}};
    for (const auto& [quantity, rounded] : cases)
        EXPECT_EQ(EndlessLevels::RoundQuantity(quantity), rounded) << quantity;
}

TEST(EndlessLevels, SmoothPlateausOfHeartsAndSaturate)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    using Needs = std::vector<std::int64_t>;
    // From level 8 on.
    const std::pair<Needs, Needs> cases[]{
        {{1'000, 2'000, 2'000, 12'000}, {1'000, 3'000, 3'029, 12'000}},
        {{50, 50, 50, 50}, {50, 50, 50, 50}},
        {{most, most, most}, {most, most, most}},
    };
    // In the first case the equal needs between 1,000 and 12,000 are spread into rising ones,
    // while both ends stay. In the others no higher need follows, so nothing moves, and the
    // largest value must not overflow.
    for (const auto& [before, after] : cases)
    {
        // Eight empty levels fill places 0 to 7. They have no heart entry, so the smoothing must
        // not look for one there.
        std::vector<BoyModel::BoyLevel> levels(8);
        for (const std::int64_t need : before)
            levels.emplace_back(0, std::vector<Entry>{{Type::Heart, 0, need}});
        EndlessLevels::CheckAndUpdateEndlessHearts(levels);
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(levels[8 + i].Requirements[0].Quantity, after[i]) << before[0] << " at " << i;
    }
}

} // namespace
} // namespace heartwick
