/*
 * Sorts small made-up catalogues into store lists for Android and checks what lands where. Sort
 * builds the lists from a catalogue, and Describe turns a list into short texts so that a mismatch
 * prints readably. The order of the catalogue rows matters, because several expectations depend on
 * it.
 */
#include "content/integration/StoreLists.h"

namespace heartwick
{
namespace
{
using Texts = std::vector<std::string>;

// Gives "id price/original price"; an item with no sale shows 0 as its original price.
Texts Describe(const std::vector<VantrelItem>& items)
{
    Texts texts;
    for (const VantrelItem& item : items)
        texts.push_back(fmt::format("{} {}/{}", item.Id, item.Price, item.OriginalPrice));
    return texts;
}

StoreLists Sort(const std::vector<CatalogItem>& catalog)
{
    return StoreLists::From(catalog, "android");
}

TEST(StoreLists, SortsPacksByPriceAndSwapsBundlesForTheirSaleVariants)
{
    const StoreLists lists = Sort({{"android.diamond90", 900},
                                   {"android.boost.small", 20},
                                   {"android.timeskip.small", 10},
                                   {"android.diamond11", 100},
                                   {"android.diamond10", 100},
                                   {"android.voices", 500},
                                   {"ios.voices", 1},
                                   {"androidsale.timeskip.small", 5},
                                   {"androidsale.spring.voices", 300},
                                   {"androidsale.unmatched", 1}});
    // The two packs at 100 stay in catalogue order, 11 before 10, so the sort by price has to be
    // stable.
    EXPECT_EQ(Describe(lists.Diamonds),
              (Texts{"android.diamond11 100/0", "android.diamond10 100/0", "android.diamond90 900/0"}));
    // Bundles keep catalogue order (20, 10, 500) and are not sorted by price. The ios row is left
    // out.
    EXPECT_EQ(Describe(lists.Bundles),
              (Texts{"android.boost.small 20/0", "android.timeskip.small 10/0", "android.voices 500/0"}));
    // A sale variant may carry an extra part in its name, as spring.voices does for voices. The
    // sale row that matches no bundle is dropped.
    EXPECT_EQ(Describe(lists.SaleBundles), (Texts{"android.boost.small 20/0", "androidsale.timeskip.small 5/10",
                                                  "androidsale.spring.voices 300/500"}));
}

TEST(StoreLists, EventItemsAlsoStayAmongTheBundles)
{
    const StoreLists lists = Sort({{"android.pescurrency2", 9},
                                   {"android.pescurrency1", 3},
                                   {"android.pes1_storebundle"},
                                   {"android.pes2_storebundle"}});
    EXPECT_EQ(Describe(lists.EventCurrency), (Texts{"android.pescurrency1 3/0", "android.pescurrency2 9/0"}));
    // With two event store bundles on offer, the later one is taken.
    EXPECT_EQ(lists.EventStoreBundle->Id, "android.pes2_storebundle");
    EXPECT_EQ(lists.Bundles.size(), 4U);
}

TEST(StoreLists, DiamondsAreOnSaleOnlyWhenEveryPackHasADifferentVariant)
{
    // Puts the regular packs of 10 for 100 and 50 for 500 after the given sale rows.
    const auto onSale = [](std::vector<CatalogItem> sale) {
        sale.insert(sale.end(), {{"android.diamond10", 100}, {"android.diamond50", 500}});
        return Sort(sale).DiamondsOnSale;
    };
    EXPECT_TRUE(onSale({{"androidsale.diamond50", 400}, {"androidsale.diamond20", 100}}));
    // The sale pack of 10 costs 100, just like the regular one, so it is no different.
    EXPECT_FALSE(onSale({{"androidsale.diamond50", 400}, {"androidsale.diamond10", 100}}));
    // One sale pack cannot cover two regular ones.
    EXPECT_FALSE(onSale({{"androidsale.diamond20", 100}}));
}
} // namespace
} // namespace heartwick
