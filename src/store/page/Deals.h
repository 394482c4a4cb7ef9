#pragma once

#include "content/backend/VantrelItem.h"

#include <optional>
#include <string>

namespace heartwick
{

// The claim on a diamond pack's ribbon.
struct Deal
{
    enum class Kind
    {
        Bonus,
        PriceCut
    };

    Kind Type = Kind::Bonus;
    std::string Percent;

    bool operator==(const Deal&) const = default;
};

// `offered` is the pack on sale now, `regular` the same pack outside a sale, and `smallest` the first regular pack.
Deal DiamondPackDeal(const VantrelItem& offered, const VantrelItem& regular, const VantrelItem& smallest);

// How far below its regular price a sale item is, in whole percent. Nothing for an item at its regular price.
std::optional<std::string> PercentOff(const VantrelItem& item);

// How far to scroll a list so that an entry, whose middle is `entryDepth` below the list's top, is in the middle.
float SnapOffset(float entryDepth, float viewHeight, float contentHeight, float deviation);

} // namespace heartwick
