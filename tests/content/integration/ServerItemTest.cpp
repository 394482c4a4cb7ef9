/*
 * Checks that item names and phone-fling names are matched in any case, and that an unknown item
 * name throws while an unknown fling name yields Unknown.
 */
#include "content/integration/ServerItem.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace heartwick
{
namespace
{

TEST(ServerItem, NamesAreMatchedInAnyCase)
{
    EXPECT_EQ(ServerItemNamed("hybridbundle"), ServerItem::HybridBundle);
    EXPECT_EQ(ServerItemNamed("NSFW"), ServerItem{0});
    EXPECT_THROW(ServerItemNamed("nothing"), std::invalid_argument);
    EXPECT_EQ(ParsePhoneFling("VIRIRO"), PhoneFlingPurchases::Viriro);
    EXPECT_EQ(ParsePhoneFling("nobody"), PhoneFlingPurchases::Unknown);
}

} // namespace
} // namespace heartwick
