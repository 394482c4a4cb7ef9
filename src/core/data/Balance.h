#pragma once

namespace heartwick
{

struct GiftModel;

namespace Balance
{

// The diamond price of `quantity` of a gift. Only the quantities that the gift popup offers cost extra.
int GetGiftDiamondCost(const GiftModel& gift, int quantity);

} // namespace Balance
} // namespace heartwick
