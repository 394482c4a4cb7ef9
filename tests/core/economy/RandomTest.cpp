/*
 * Checks that a seed fixes the sequence of numbers, that a range without a choice uses up no draw,
 * and that a shuffle leaves no element in its old place.
 */
#include "core/economy/Random.h"

#include <gtest/gtest.h>

#include <numeric>

namespace heartwick
{
namespace
{

std::vector<int> FirstTenBelow100(int seed)
{
    Utilities::Random random(seed);
    std::vector<int> values(10);
    for (int& value : values)
        value = random.Next(100);
    return values;
}

TEST(SeededRandom, GivesTheSameSequenceOnEveryDevice)
{
    EXPECT_EQ(FirstTenBelow100(0), (std::vector{92, 25, 99, 15, 12, 62, 78, 69, 81, 76}));
    EXPECT_EQ(FirstTenBelow100(12345), (std::vector{61, 84, 72, 45, 16, 65, 22, 47, 3, 81}));
}

TEST(SeededRandom, DrawsNothingForNarrowOrBadRanges)
{
    Utilities::Random random(0);
    // The upper bound is exclusive, so both ranges can give only 5. Neither they nor the refused
    // ranges may advance the generator: the draws below are still the first three of seed 0, and
    // 1976681210 / 2^31 = 0.92 matches the 92 that opens its list above.
    EXPECT_EQ(random.Next(5, 6), 5);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(-1), std::out_of_range);
    EXPECT_THROW(random.Next(2, 1), std::out_of_range);
    for (const int expected : {1976681210, 551155468, 2145952487})
        EXPECT_EQ(random.Next(), expected);
}

TEST(Shuffle, MovesEveryElement)
{
    // Size 1 cannot be in this list, since a lone element has nowhere to go.
    for (const int size : {0, 2, 3, 40})
    {
        std::vector<int> values(size);
        std::iota(values.begin(), values.end(), 0);
        Utilities::Shuffle(values);
        for (int i = 0; i < size; ++i)
            EXPECT_NE(values[i], i);
    }
}

} // namespace
} // namespace heartwick
