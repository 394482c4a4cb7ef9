#pragma once

#include "content/backend/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{
// What a product costs and gives during one promotion.
struct CatalogAlternatePrice
{
    std::string Promotion{};
    std::uint32_t Price = 0;
    std::uint32_t Quantity = 0;
    std::vector<std::string> AdditionalItems{};
    WIRE_FIELDS(WireRecord, Promotion, Price, Quantity, AdditionalItems)
};

// What the catalogue knows about a product besides its price. "Descripton" is how the service spells it.
struct CatalogMetadata
{
    std::vector<std::string> AdditionalItems{};
    std::optional<std::vector<CatalogAlternatePrice>> AlternatePrice{};
    std::string OfferID{};
    std::string AudienceItemID{};
    std::string Descripton{};
    WIRE_FIELDS(WireRecord, AdditionalItems, AlternatePrice, OfferID, AudienceItemID, Descripton)
};

// How a catalogue item is paid for.
enum class CatalogPurchaseType : std::int32_t
{
    Diamond,
    RealMoney,
};

// One product of the back-end's catalogue.
struct CatalogItem
{
    std::string ItemID{};
    std::uint32_t Price = 0;
    std::uint32_t Quantity = 0;
    bool Consumable = false;
    std::optional<CatalogMetadata> Metadata{};
    CatalogPurchaseType CurrencyType{};

    // An id may end in its price tier, as in ".t05_small": whole dollars up to 50, then steps of five.
    std::string GetTierName(float scaling) const;
    bool ValidTier(float scaling) const;
    std::uint32_t PriceFromTierName() const;

    WIRE_FIELDS(WireRecord, ItemID, Price, Quantity, Consumable, Metadata, CurrencyType)
};
} // namespace heartwick
