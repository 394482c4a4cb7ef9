/*
 * Sorts the catalogue into the store's lists by the words found in each product's id.
 * StoreLists::From makes one pass over the products, and one product may land in several lists.
 * Only then are the packs ordered by price, the sale bundles matched to regular ones by the ends
 * of their ids, and the diamond packs compared place by place.
 */
#include "content/integration/StoreLists.h"

#include "core/Prelude.h"

namespace heartwick
{
namespace
{
std::string_view LastTwoIdParts(std::string_view id)
{
    // Cuts before the second dot from the end: "shop.boost.small" gives "boost.small". With fewer
    // dots rfind returns npos, and npos + 1 wraps to 0, so the whole id comes back.
    const std::size_t lastDot = id.rfind('.');
    return id.substr(id.substr(0, lastDot).rfind('.') + 1);
}

// Boosts, time blocks and time skips share last parts such as "small", so they need the part before it too.
bool IsVariantOf(const VantrelItem& sale, const VantrelItem& regular)
{
    if (Contains(sale.Id, "boost") || Contains(sale.Id, "timeblock") || Contains(sale.Id, "timeskip"))
        return LastTwoIdParts(sale.Id) == LastTwoIdParts(regular.Id);
    return LastIdPart(sale.Id) == LastIdPart(regular.Id);
}

std::vector<VantrelItem> WithSaleVariants(const std::vector<VantrelItem>& bundles, std::vector<VantrelItem> variants)
{
    // Comes before the loop below, which copies the variants out together with this price.
    for (VantrelItem& variant : variants)
        if (const auto regular = std::ranges::find_if(bundles, std::bind_front(IsVariantOf, variant));
            regular != bundles.end())
            variant.OriginalPrice = regular->Price;

    std::vector<VantrelItem> onSale;
    for (const VantrelItem& bundle : bundles)
    {
        const auto variant =
            std::ranges::find_if(variants, [&](const VantrelItem& sale) { return IsVariantOf(sale, bundle); });
        onSale.push_back(variant == variants.end() ? bundle : *variant);
    }
    return onSale;
}

bool AllDiffer(const std::vector<VantrelItem>& regular, const std::vector<VantrelItem>& sale)
{
    const auto differ = [](const VantrelItem& one, const VantrelItem& other) {
        return one.Diamonds() != other.Diamonds() || one.Price != other.Price;
    };
    // One pair alike in both diamonds and price makes this false. Sale packs beyond the regular
    // count are not compared.
    return sale.size() >= regular.size() && std::equal(regular.begin(), regular.end(), sale.begin(), differ);
}
} // namespace

StoreLists StoreLists::From(std::span<const CatalogItem> catalog, const std::string& platform)
{
    StoreLists lists;
    std::vector<VantrelItem> saleVariants;
    for (const CatalogItem& product : catalog)
    {
        const VantrelItem item(product.ItemID, product.Price, product.Quantity, product.Metadata);
        if (Contains(item.Id, ".pescurrency"))
            lists.EventCurrency.push_back(item);
        if (Contains(item.Id, "_storebundle"))
            lists.EventStoreBundle = item;

        const bool isDiamondPack = Contains(item.Id, ".diamond");
        // For a platform "web", "web.small" is regular and "websale.small" a variant; the dot
        // keeps the two tests apart.
        if (Contains(item.Id, platform + "."))
            (isDiamondPack ? lists.Diamonds : lists.Bundles).push_back(item);
        else if (Contains(item.Id, platform + "sale."))
            (isDiamondPack ? lists.SaleDiamonds : saleVariants).push_back(item);
    }

    // AllDiffer pairs packs by position, so both diamond lists must be in order before it runs.
    for (auto* packs : {&lists.Diamonds, &lists.SaleDiamonds, &lists.EventCurrency})
        std::ranges::stable_sort(*packs, {}, &VantrelItem::Price);
    lists.SaleBundles = WithSaleVariants(lists.Bundles, std::move(saleVariants));
    lists.DiamondsOnSale = AllDiffer(lists.Diamonds, lists.SaleDiamonds);
    return lists;
}
} // namespace heartwick
