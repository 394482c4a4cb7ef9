#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{
using EventParams = std::map<std::string, std::string>;

// One event for an outside service, or a purchase, which always goes by the name "purchase" and names the item.
struct MarketingEvent
{
    static constexpr std::string_view PurchaseName = "purchase";

    std::string EventName;
    std::optional<float> EventValue;
    ::heartwick::EventParams EventParams;
    // Set for a purchase only.
    std::optional<std::string> Currency;

    static MarketingEvent Purchase(float revenue, std::string_view currency, std::string_view itemId)
    {
        return {std::string(PurchaseName), revenue, {{"vt_itemid", std::string(itemId)}}, std::string(currency)};
    }
    bool IsPurchase() const { return Currency.has_value(); }
};
} // namespace heartwick
