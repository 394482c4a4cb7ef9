/*
 * Checks how store items are priced, sized, described and compared. Item ids carry meaning here:
 * pack sizes and event offers are read from them. The catalogue lists in Store2 and the
 * preferences are shared state, which the tests fill before they ask.
 */
#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "store/Store2.h"
#include "store/StoreUI.h"
#include "store/page/Deals.h"
#include "support/Headless.h"
#include "support/ShippedRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The size goes into the id because Diamonds reads it back from there.
VantrelItem Pack(int diamonds, std::uint32_t cents)
{
    return {fmt::format("shop.diamond{}", diamonds), cents};
}

TEST(Catalogue, PricesAreDollarsUntilThePlatformKnowsBetter)
{
    // Whole dollars drop their cents, single cents are padded to two digits, and thousands are
    // grouped.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {1999, "$19.99"}, {1905, "$19.05"}, {500, "$5"}, {5, "$0.05"}, {100000, "$1,000"}};
    for (const auto& [cents, text] : cases)
        EXPECT_EQ(Store2::PriceToString(Pack(1, cents)), text);

    Store2::DefaultDiamondItems = {Pack(20, 199), Pack(55, 499)};
    Store2::UpdateLocalizedPrice("shop.diamond55", "4,49 €");
    // An empty price from the platform must not wipe out the one it gave before.
    Store2::UpdateLocalizedPrice("shop.diamond55", "");
    EXPECT_EQ(Store2::PriceToString(Store2::DefaultDiamondItems->front()), "$1.99");
    EXPECT_EQ(Store2::PriceToString(Store2::DefaultDiamondItems->back()), "4,49 €");
}

TEST(Catalogue, APacksSizeIsInItsId)
{
    // The digits must follow the word directly, so the plural gives 0, as does a number too large
    // for an int.
    const std::pair<const char*, int> cases[] = {
        {"a.diamond1200", 1200}, {"a.diamonds50", 0}, {"a.diamond", 0}, {"", 0}, {"a.diamond99999999999", 0}};
    for (const auto& [id, diamonds] : cases)
        EXPECT_EQ(VantrelItem(id, 1).Diamonds(), diamonds) << id;
}

TEST(Catalogue, AlternatePricesAloneDecideWhetherThereAreExtras)
{
    CatalogMetadata metadata{.AdditionalItems = {"a.dadobutler"}};
    EXPECT_TRUE(VantrelItem("a", 1, 1, metadata).GrantsAdditionalItems());
    metadata.AlternatePrice = {{.Promotion = "pes"}};
    EXPECT_FALSE(VantrelItem("a", 1, 1, metadata).GrantsAdditionalItems());
}

TEST(Catalogue, EventPricesAreRememberedForWhenTheCatalogueIsGone)
{
    Headless engine;
    ErrorLog log;
    ReadShippedRules();
    Universe::PES = true;
    const std::string suffix = ".timeskip.small";
    EXPECT_FALSE(Store2::GetCurrentItemPriceAndQuantity(suffix));
    EXPECT_TRUE(log.Has("Failed to get price and quantity for .timeskip.small"));

    const CatalogMetadata metadata{.AlternatePrice = {{{.Promotion = "PES", .Price = 7, .Quantity = 3}}}};
    // The mixed case in the id and in the promotion shows that both are matched without regard to
    // case.
    Store2::DefaultBundleItems = {VantrelItem("shop.TimeSkip.Small", 10, 4, metadata)};
    const Store2::PriceAndQuantity eventOffer{7, 3};
    EXPECT_EQ(Store2::GetCurrentItemPriceAndQuantity(suffix), eventOffer);
    // A price is stored as its bitwise complement, 7 as -8, so that 0 can mean that none was
    // stored.
    EXPECT_EQ(PlayerPrefs::GetInt(".timeskip.small.pri"), -8);

    Store2::DefaultBundleItems.reset();
    EXPECT_EQ(Store2::GetCurrentItemPriceAndQuantity(suffix), eventOffer);

    // A quantity alone is no price: the offer would be free.
    PlayerPrefs::SetInt(".timeskip.small.pri", 0);
    EXPECT_FALSE(Store2::GetCurrentItemPriceAndQuantity(suffix));
}

TEST(Catalogue, DescribesProductsByTheFirstRuleThatFits)
{
    Store2::DefaultDiamondItems = {Pack(55, 499)};
    EXPECT_EQ(StoreUI::GetDescription("shop.diamond55"), "Purchase 55 in-game diamond currency.");
    EXPECT_EQ(StoreUI::GetDescription("shop.starterpack.diamond55"), "shop.starterpack.diamond55");
    EXPECT_EQ(StoreUI::GetDescription("shop.pes2_starterpack"), "Purchase Starter Pack");
}

TEST(Deals, CompareAPackWithItsRegularSelfOrElseWithTheSmallest)
{
    // An offer equal to its regular pack is measured against the smallest: at 100 diamonds for 99
    // cents, 999 cents buy about 1009, so 1200 is 18.9% more and rounds to 19. Against a differing
    // regular pack the bonus is cut off instead: 1379 over 1200 is 14.9% and gives 14.
    const VantrelItem smallest = Pack(100, 99);
    const struct
    {
        VantrelItem Offered, Regular;
        Deal Expected;
    } cases[] = {
        {smallest, smallest, {Deal::Kind::Bonus, "0"}},
        {Pack(550, 499), Pack(550, 499), {Deal::Kind::Bonus, "9"}},
        {Pack(1200, 999), Pack(1200, 999), {Deal::Kind::Bonus, "19"}},
        {Pack(1200, 499), Pack(1200, 999), {Deal::Kind::PriceCut, "50.05005"}},
        {Pack(1380, 999), Pack(1200, 999), {Deal::Kind::Bonus, "15"}},
        {Pack(1379, 999), Pack(1200, 999), {Deal::Kind::Bonus, "14"}},
    };
    for (const auto& [offered, regular, expected] : cases)
        EXPECT_EQ(DiamondPackDeal(offered, regular, smallest), expected) << offered.Id << " at " << offered.Price;
}

TEST(Deals, OnlyAReducedItemHasADiscount)
{
    VantrelItem item("shop.timelord", 999);
    EXPECT_FALSE(item.OnSale());
    EXPECT_FALSE(PercentOff(item));
    item.OriginalPrice = 1999;
    EXPECT_TRUE(item.OnSale());
    // 999 out of 1999 is a cut of 50.03%, told as a whole number.
    EXPECT_EQ(PercentOff(item), "50");
}

} // namespace
} // namespace heartwick
