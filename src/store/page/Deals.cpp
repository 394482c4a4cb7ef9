#include "store/page/Deals.h"

#include "core/format/Numbers.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace heartwick
{
namespace
{

// A catalogue may hold a zero price or count; such a pack compares as even with any other.
float Ratio(double part, double whole)
{
    return whole == 0 ? 1 : static_cast<float>(part) / static_cast<float>(whole);
}

std::string WholePercent(double percent)
{
    return std::to_string(engine::SaturateCast<int>(percent));
}

std::string BulkBonus(const VantrelItem& pack, const VantrelItem& smallest)
{
    const float percent = Ratio(Ratio(pack.Diamonds(), pack.Price) * 100, Ratio(smallest.Diamonds(), smallest.Price));
    return WholePercent(engine::RoundHalfToEven(percent - 100));
}

// Never promises more than is given, except where single precision falls a hair short of a whole number.
std::string SaleBonus(const VantrelItem& offered, const VantrelItem& regular)
{
    constexpr float almostWhole = 0.95f;
    const float percent = (Ratio(offered.Diamonds(), regular.Diamonds()) - 1) * 100;
    const float whole = std::floor(percent);
    return WholePercent(percent - whole < almostWhole ? whole : engine::RoundHalfToEven(percent));
}

} // namespace

Deal DiamondPackDeal(const VantrelItem& offered, const VantrelItem& regular, const VantrelItem& smallest)
{
    if (offered.Diamonds() != regular.Diamonds())
        return {Deal::Kind::Bonus, SaleBonus(offered, regular)};
    if (offered.Price != regular.Price)
        return {Deal::Kind::PriceCut, FormatGeneral((1 - Ratio(offered.Price, regular.Price)) * 100)};
    return {Deal::Kind::Bonus, BulkBonus(regular, smallest)};
}

std::optional<std::string> PercentOff(const VantrelItem& item)
{
    if (item.OriginalPrice == 0 || item.OriginalPrice == item.Price)
        return std::nullopt;
    return FormatGrouped((1 - Ratio(item.Price, item.OriginalPrice)) * 100);
}

float SnapOffset(float entryDepth, float viewHeight, float contentHeight, float deviation)
{
    constexpr float edgeGap = 10;
    const float centred = deviation + entryDepth - viewHeight / 2;
    return std::max(std::min(centred, contentHeight - viewHeight - edgeGap), edgeGap);
}

} // namespace heartwick
