// What the hub gives for the rewarded ads that it owns: a time skip, the ad boost and the money increase. The skip and
// the money run the offline progress, which spans the features, so they are paid here.

#include "content/backend/AdsConfig.h"
#include "core/economy/AdRewards.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "services/ads/AdRules.h"

namespace heartwick
{
namespace
{

void PayTimeSkip(AdReward& reward)
{
    if (!GameState::currentState)
        return;
    GameState& hub = *GameState::currentState;
    hub.UpdateOfflineProgress(reward.SkipSeconds, reward.SkipSeconds, ProgressReason::KongregateAd);
    hub.TimeSkip2EndTime = reward.Now + TimeSpan::FromHours(reward.Config->SkipCooldownInHours);
}

void PayBoost(AdReward& reward)
{
    if (!GameState::currentState)
        return;
    GameState& hub = *GameState::currentState;
    const AdRules::BoostReward boost = AdRules::AddBoost(reward.Now, hub.AdBoost2EndTime, *reward.Config);
    reward.BoostMaxedOut = boost.MaxedOut;
    hub.FromAdd2xBoostAd = true;
    hub.AdBoost2EndTime = boost.End;
    GameState::QueueSave();
}

void PayMoneyIncrease(AdReward& reward)
{
    if (!GameState::currentState)
        return;
    GameState& hub = *GameState::currentState;
    hub.UpdateOfflineProgressMoney(AdRules::MoneyMultiplier(reward.CachedMoney, *reward.Config) *
                                   PlayerResources::Cash());
    hub.IncreaseIncome2EndTime = reward.Now + TimeSpan::FromHours(reward.Config->IncreaseMoneyCooldownInHours);
}

[[maybe_unused]] const bool paysTimeSkips = AdRewards::Register(AdType::Skip30Minutes, &PayTimeSkip);
[[maybe_unused]] const bool paysBoosts = AdRewards::Register(AdType::Add2xBoost, &PayBoost);
[[maybe_unused]] const bool paysMoney = AdRewards::Register(AdType::TotalMoneyIncrease, &PayMoneyIncrease);

} // namespace
} // namespace heartwick
