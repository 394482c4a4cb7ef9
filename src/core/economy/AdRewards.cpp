#include "core/economy/AdRewards.h"

namespace heartwick::AdRewards
{
namespace
{

std::vector<std::pair<AdType, Payout>>& Payouts()
{
    // Filled while statics are made, in whatever order the folders come.
    static std::vector<std::pair<AdType, Payout>> payouts;
    return payouts;
}

} // namespace

bool Register(AdType type, Payout payout)
{
    Payouts().emplace_back(type, payout);
    return true;
}

void Pay(AdReward& reward)
{
    for (const auto& [type, payout] : Payouts())
        if (type == reward.Type)
            payout(reward);
}

} // namespace heartwick::AdRewards
