#pragma once

#include "content/backend/CatalogItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{

// A product that the back-end's catalogue prices. The end of its id tells what kind of thing it is.
struct VantrelItem
{
    static constexpr std::string_view CurrencySymbol = "$";

    VantrelItem(std::string id, std::uint32_t price, std::uint32_t quantity = 0,
                std::optional<CatalogMetadata> metadata = {});

    // The size of a diamond pack; 0 for anything else.
    int Diamonds() const;
    bool OnSale() const { return Price < OriginalPrice; }
    bool GrantsAdditionalItems() const;
    const CatalogAlternatePrice* GetAlternatePrice(std::string_view promotion) const;

    bool operator<(const VantrelItem& other) const { return Price < other.Price; }

    std::string Id;
    // US cents when it is sold for real money, else diamonds.
    std::uint32_t Price;
    std::uint32_t Quantity;
    // The platform's price text in the player's currency, once known.
    std::string LocalizedPrice;
    // Set on sale items only.
    std::uint32_t OriginalPrice = 0;
    std::optional<CatalogMetadata> Metadata;
};

// "$19.99", or "$5" for whole dollars.
std::string CentsToString(std::uint32_t cents);

// What follows the last dot of a catalogue id.
std::string_view LastIdPart(std::string_view id);

} // namespace heartwick
