#include "services/ads/AdManager.h"

#include "core/economy/PlayerResources.h"

namespace heartwick
{
bool AdManager::CanIncreaseMoney()
{
    constexpr double MaxCashToIncrease = 1e24;
    return PlayerResources::Cash() <= MaxCashToIncrease;
}

void AdManager::ShowAd(AdType)
{
    Log::Warning("[AdManager] ShowAd called before initialization");
}

AsyncTask AdManager::UpdateCachedAdConfig(std::string)
{
    co_return;
}
} // namespace heartwick
