/*
 * Checks the two directions between prices and tiers: a tier name made from a price, and a price
 * read from the tier in an item's id.
 */
#include "content/backend/CatalogItem.h"

namespace heartwick
{
namespace
{
TEST(CatalogItem, TierNamesRoundHalvesToEven)
{
    // Up to 50 the tier is the scaled price: 499 gives 4.99, so "05". Above 50 each tier spans
    // five: 62 is 12 over, 12 / 5 = 2.4 rounds to 2, so "52". The halves 2.5 and 3.5 become 2 and
    // 4.
    const std::tuple<std::uint32_t, float, const char*> cases[] = {
        {499, 0.01f, "05"}, {5500, 0.01f, "51"}, {6200, 0.01f, "52"}, {5, 0.5f, "02"}, {7, 0.5f, "04"}};
    for (const auto& [price, scaling, tier] : cases)
        EXPECT_EQ((CatalogItem{"", price}.GetTierName(scaling)), tier);
}

TEST(CatalogItem, AnIdsTierIsCheckedAndPriced)
{
    const std::tuple<const char*, bool, std::uint32_t> cases[] = {{"a.t05_small", true, 500}, {"a.t50_x", false, 5000},
                                                                  {"a.t51_x", false, 5500},   {"a.t60_x", false, 10000},
                                                                  {"a.bundle", true, 0},      {"a.x51_a", true, 0},
                                                                  {"a.timelord", true, 0},    {"a.t05", true, 0},
                                                                  {"a.t5", false, 0},         {"", false, 0}};
    for (const auto& [id, valid, price] : cases)
    {
        const CatalogItem item{id, 499};
        EXPECT_EQ(item.ValidTier(0.01f), valid) << id;
        EXPECT_EQ(item.PriceFromTierName(), price) << id;
    }
}
} // namespace
} // namespace heartwick
