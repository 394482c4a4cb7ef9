/*
 * Converts between a product's price and the tier written in the last part of its id, and checks
 * that the two agree.
 */
#include "content/backend/CatalogItem.h"

#include "content/backend/VantrelItem.h"
#include "core/Prelude.h"

namespace heartwick
{
namespace
{
constexpr int LastDollarTier = 50;
constexpr int DollarsPerHighTier = 5;
constexpr int CentsPerDollar = 100;

// What follows the "t" of an id's last part, if it starts with one.
std::optional<std::string_view> TierText(std::string_view lastPart)
{
    return lastPart.starts_with('t') ? std::optional(lastPart.substr(1)) : std::nullopt;
}

bool IsDigit(char letter)
{
    return letter >= '0' && letter <= '9';
}
} // namespace

std::string CatalogItem::GetTierName(float scaling) const
{
    // With a scaling of 0.01, a price of 7500 is 75 dollars: 50 + 25 / 5 gives tier "55". A price
    // of 499 rounds to 5 and gives "05".
    double tier = RoundHalfToEven(static_cast<float>(Price) * scaling);
    if (tier > LastDollarTier)
        tier = LastDollarTier + RoundHalfToEven((tier - LastDollarTier) / DollarsPerHighTier);
    return fmt::format("{:02}", SaturateCast<int>(tier));
}

bool CatalogItem::ValidTier(float scaling) const
{
    const auto text = TierText(LastIdPart(ItemID));
    // An id without a leading "t" in its last part carries no tier to check; that part only has to
    // be there.
    if (!text)
        return !LastIdPart(ItemID).empty();
    const std::string_view digits = text->substr(0, 2);
    // A word such as "tickets" is no tier and passes, while "t5" fails for having a single digit.
    if (!std::ranges::all_of(digits, IsDigit))
        return true;
    return digits.size() == 2 && digits == GetTierName(scaling);
}

std::uint32_t CatalogItem::PriceFromTierName() const
{
    const auto text = TierText(LastIdPart(ItemID));
    // The underscore is required: "t05_small" gives 500 cents, "t05" gives 0. Tier 55 gives 50 + 5
    // * 5 = 75 dollars, so 7500.
    if (!text || !Contains(*text, "_"))
        return 0;
    const std::uint32_t tier = ParseNumber<std::uint32_t>(text->substr(0, text->find('_'))).value_or(0);
    return CentsPerDollar *
           (tier > LastDollarTier ? LastDollarTier + (tier - LastDollarTier) * DollarsPerHighTier : tier);
}
} // namespace heartwick
