/*
 * Holds the catalogue's lists and answers what is on offer and at what price. DiamondItems and
 * BundleItems choose between sale and regular lists on every call, and the lookups go through
 * them, so the same question can yield another item once the sale countdown switches. The item
 * pointers lead into the shared static lists and hold only until such a list is replaced.
 */
#include "store/Store2.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Payments.h"

namespace heartwick
{

Store2::ItemList Store2::DefaultDiamondItems;
Store2::ItemList Store2::DefaultBundleItems;
Store2::ItemList Store2::SaleDiamondItems;
Store2::ItemList Store2::SaleBundleItems;
Store2::ItemList Store2::PesCurrencyItems;
std::optional<VantrelItem> Store2::PesStoreBundleItem;
bool Store2::DiamondBundlesOnSale = false;

bool Store2::HasCatalogue()
{
    return DefaultDiamondItems && !DefaultDiamondItems->empty() && BundleItems();
}

bool Store2::IsSaleAnnounced()
{
    // Every string contains the empty one, so without the first test an empty SaleString would
    // announce a sale.
    return !GameState::SaleString.empty() && Contains(VantrelIntegration::Promotion, GameState::SaleString);
}

bool Store2::IsSaleActive()
{
    const Ref<Node> countdown = IsSaleAnnounced() ? SaleCountdownTransform() : nullptr;
    return countdown && countdown->ActiveSelf();
}

Ref<Node> Store2::SaleCountdownTransform()
{
    // Looked up from the game state, not from the store, so it needs no store page.
    return GameState::currentState ? GameState::currentState->FindChild("Bottom UI/StoreBTN/Sale Countdown") : nullptr;
}

const Store2::ItemList& Store2::DiamondItems()
{
    // The choice is made for each list alone: if a sale brings no diamond list, the regular one
    // stays in force.
    return SaleDiamondItems && IsSaleActive() ? SaleDiamondItems : DefaultDiamondItems;
}

const Store2::ItemList& Store2::BundleItems()
{
    return SaleBundleItems && IsSaleActive() ? SaleBundleItems : DefaultBundleItems;
}

const VantrelItem* Store2::GetVantrelItemByIdSuffix(std::string_view suffix)
{
    // Compares without regard to case, bundles before diamonds, and takes the first match;
    // BundleEndingWith respects case and takes the last.
    const std::string lowerSuffix = ToLower(suffix);
    for (const ItemList* list : {&BundleItems(), &DiamondItems()})
        if (*list)
            for (const VantrelItem& item : **list)
                if (ToLower(item.Id).ends_with(lowerSuffix))
                    return &item;
    return nullptr;
}

const VantrelItem* Store2::LastBundleItem(const std::function<bool(std::string_view id)>& matches)
{
    if (const ItemList& items = BundleItems())
        for (auto item = items->rbegin(); item != items->rend(); ++item)
            if (matches(item->Id))
                return &*item;
    return nullptr;
}

const VantrelItem* Store2::BundleEndingWith(std::string_view suffix)
{
    return LastBundleItem([suffix](std::string_view id) { return id.ends_with(suffix); });
}

const VantrelItem* Store2::BundleContaining(std::string_view fragment)
{
    return LastBundleItem([fragment](std::string_view id) { return Contains(id, fragment); });
}

std::string Store2::PriceToString(const VantrelItem& item)
{
    return item.LocalizedPrice.empty() ? CentsToString(item.Price) : item.LocalizedPrice;
}

void Store2::UpdateLocalizedPrices()
{
    const Ref<Store2> store = Store2::Current();
    if (store && store->payments)
        for (const platform::ProductListing& product : store->payments->Products())
            UpdateLocalizedPrice(product.Id, product.LocalizedPrice);
}

void Store2::UpdateLocalizedPrice(std::string_view productId, const std::string& localizedPrice)
{
    // All four lists are written, not only those in force, so the price texts still hold when a
    // sale starts or ends. An empty text leaves the old one.
    for (ItemList* list : {&DefaultDiamondItems, &DefaultBundleItems, &SaleDiamondItems, &SaleBundleItems})
        if (*list && !localizedPrice.empty())
            for (VantrelItem& item : **list)
                if (item.Id == productId)
                    item.LocalizedPrice = localizedPrice;
}

std::optional<Store2::PriceAndQuantity> Store2::GetCurrentItemPriceAndQuantity(const std::string& suffix)
{
    // Both are saved complemented, so that an absent key, which reads 0, is never taken for a free offer.
    const std::string priceKey = suffix + ".pri";
    const std::string quantityKey = suffix + ".qty";
    if (const VantrelItem* item = GetVantrelItemByIdSuffix(suffix))
    {
        const std::string& promotion = Universe::Rules().AlternatePrices;
        // An event price applies only if the rules name a promotion and the item has a price for
        // it; otherwise the regular offer counts.
        const CatalogAlternatePrice* eventPrice = promotion.empty() ? nullptr : item->GetAlternatePrice(promotion);
        const PriceAndQuantity offer = eventPrice ? PriceAndQuantity{eventPrice->Price, eventPrice->Quantity}
                                                  : PriceAndQuantity{item->Price, item->Quantity};
        // For a price of 499 this stores -500, and complementing that again gives 499. A price of
        // 0 is stored as -1, distinct from an absent key.
        PlayerPrefs::SetInt(priceKey, static_cast<int>(~offer.Price));
        PlayerPrefs::SetInt(quantityKey, static_cast<int>(~offer.Quantity));
        GameState::QueueSave();
        return offer;
    }

    const int price = PlayerPrefs::GetInt(priceKey);
    const int quantity = PlayerPrefs::GetInt(quantityKey);
    // One missing half makes the offer unusable, so neither is returned.
    if (price == 0 || quantity == 0)
    {
        Log::Error("[Store2] Failed to get price and quantity for {}", suffix);
        return std::nullopt;
    }
    Log::Info("[Store2] Using cached price and quantity for {}: {}, {}", suffix, ~price, ~quantity);
    return PriceAndQuantity{static_cast<std::uint32_t>(~price), static_cast<std::uint32_t>(~quantity)};
}

} // namespace heartwick
