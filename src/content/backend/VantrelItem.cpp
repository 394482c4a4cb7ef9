/*
 * Answers questions about a catalogue item from its id and its optional metadata, and formats
 * prices for display. LastIdPart isolates the part of the id that Diamonds reads its count from.
 */
#include "content/backend/VantrelItem.h"

#include "core/format/Numbers.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace heartwick
{

VantrelItem::VantrelItem(std::string id, std::uint32_t price, std::uint32_t quantity,
                         std::optional<CatalogMetadata> metadata)
    : Id(std::move(id)), Price(price), Quantity(quantity), Metadata(std::move(metadata))
{
}

int VantrelItem::Diamonds() const
{
    constexpr std::size_t countStart = std::string_view("diamond").size();
    const std::string_view kind = LastIdPart(Id);
    // "diamond50" gives 50, while a bare "diamond" has no digits after it and gives 0.
    return kind.size() > countStart ? engine::ParseNumber<std::int32_t>(kind.substr(countStart)).value_or(0) : 0;
}

bool VantrelItem::GrantsAdditionalItems() const
{
    if (!Metadata)
        return false;
    // Alternate prices, once set, replace the item's own list: even an empty set of them means
    // nothing additional.
    if (!Metadata->AlternatePrice)
        return !Metadata->AdditionalItems.empty();
    return std::ranges::any_of(*Metadata->AlternatePrice,
                               [](const CatalogAlternatePrice& price) { return !price.AdditionalItems.empty(); });
}

// The pointer leads into this item's Metadata, so it must not outlive the item; null means no such
// promotion.
const CatalogAlternatePrice* VantrelItem::GetAlternatePrice(std::string_view promotion) const
{
    if (Metadata && Metadata->AlternatePrice)
        for (const CatalogAlternatePrice& price : *Metadata->AlternatePrice)
            if (engine::EqualsIgnoreCase(price.Promotion, promotion))
                return &price;
    return nullptr;
}

std::string CentsToString(std::uint32_t cents)
{
    const std::string dollars = std::string(VantrelItem::CurrencySymbol) + FormatGrouped(cents / 100);
    // Two digits keep the zero: 1905 cents becomes "$19.05".
    return cents % 100 == 0 ? dollars : fmt::format("{}.{:02}", dollars, cents % 100);
}

std::string_view LastIdPart(std::string_view id)
{
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole id.
    return id.substr(id.rfind('.') + 1);
}

} // namespace heartwick
