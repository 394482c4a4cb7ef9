/*
 * Checks a bit array that reads any index without growing and adds whole bytes when a flag beyond
 * its end is set. Flag n sits in bit n % 8 of byte n / 8, lowest bit first.
 */
#include "core/economy/AutoResizeBitArray.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

TEST(AutoResizeBitArray, GrowsOnlyWhenAFlagIsSet)
{
    AutoResizeBitArray flags;
    EXPECT_FALSE(flags[100]);
    EXPECT_FALSE(flags[-1]);
    EXPECT_THROW(flags.Set(-1), std::out_of_range);
    EXPECT_EQ(flags.Length(), 0);

    // Index 100 lies in the thirteenth byte, so the length becomes 13 * 8 = 104 and not 101.
    flags.Set(100);
    EXPECT_TRUE(flags[100]);
    EXPECT_EQ(flags.Length(), 104);
    flags.Set(100, false);
    EXPECT_FALSE(flags[100]);
}

TEST(AutoResizeBitArray, KeepsItsLayoutThroughBase64)
{
    AutoResizeBitArray flags(16);
    flags.Set(0);
    flags.Set(9);
    EXPECT_EQ(flags.ToBase64(), "AQI=");
    EXPECT_EQ(AutoResizeBitArray::FromBase64("AQI=")->Inner(), (Bytes{1, 2}));
    EXPECT_EQ(AutoResizeBitArray::FromBase64("")->Length(), 0);
    // Malformed text gives a result that tests false, so a caller has to check it before
    // dereferencing.
    EXPECT_FALSE(AutoResizeBitArray::FromBase64("not Base64!"));
}

TEST(AutoResizeBitArray, ShrinksAndUnites)
{
    AutoResizeBitArray flags(24);
    flags.SetAll(true);
    // Ten bits need two bytes, and the bits past the tenth are cleared: the second byte goes from
    // 255 to 3.
    flags.Resize(10);
    EXPECT_EQ(flags.Inner(), (Bytes{255, 3}));
    EXPECT_EQ((AutoResizeBitArray(Bytes{8}) | AutoResizeBitArray(Bytes{0, 16})).Inner(), (Bytes{8, 16}));
}

} // namespace
} // namespace heartwick
