/*
 * Prices gifts in diamonds by the size of the quantity chosen.
 */
#include "core/data/Balance.h"

#include "core/data/GiftModel.h"

#include <algorithm>
#include <array>

namespace heartwick::Balance
{

int GetGiftDiamondCost(const GiftModel& gift, int quantity)
{
    // The price grows with the position in this list: 25 is fourth, so category 2 costs 8. An
    // unlisted quantity such as 7 counts as step 1.
    constexpr std::array QuantityOfStep{1, 5, 10, 25, 50, 100, 1'000, 10'000, 100'000, 1'000'000};
    const auto found = std::ranges::find(QuantityOfStep, quantity);
    const int step = found == QuantityOfStep.end() ? 1 : static_cast<int>(found - QuantityOfStep.begin()) + 1;
    return SaturatingMultiply(gift.DiamondCategory, step);
}

} // namespace heartwick::Balance
