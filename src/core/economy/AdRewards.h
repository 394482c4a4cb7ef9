#pragma once

#include "core/Prelude.h"

namespace heartwick
{

struct AdsConfig;

// The kinds of rewarded ad.
enum class AdType
{
    Skip30Minutes,
    Add2xBoost,
    DoubleOfflineProgress,
    PhoneFlingsSkip,
    TotalMoneyIncrease,
    AdsDisabled,
    SkipLTE1,
    SkipLTE2,
};

// What a finished rewarded ad is worth, as its owners pay it out.
struct AdReward
{
    AdType Type = AdType::Skip30Minutes;
    DateTime Now;
    const AdsConfig* Config = nullptr;
    // What a time skip passes.
    float SkipSeconds = 0;
    // How far an event's task moves on.
    int TaskSkipMinutes = 0;
    // The wallet when the ad began, which a money ad multiplies.
    double CachedMoney = 0;
    // Set by the owner of the boost when the boost can grow no further.
    bool BoostMaxedOut = false;
};

// Each kind of ad is paid by the owners of what it gives (the hub, the phone, the event's tasks, the offline report),
// so that the ad manager only shows ads, counts them and reports them.
namespace AdRewards
{

using Payout = void (*)(AdReward&);

// Adds an owner's payout to those of its kind. It returns true, so that a static can hold the registration.
bool Register(AdType type, Payout payout);
// Pays through every owner of the reward's kind, in the order in which they registered.
void Pay(AdReward& reward);

} // namespace AdRewards
} // namespace heartwick
