#pragma once

#include "core/Prelude.h"
#include "services/ads/AdManager.h"

namespace heartwick
{
struct AdsConfig;

// The rules of the rewarded ads, on plain values: when an ad may be watched, what the badges say and what an ad pays.
// All times are the server's.
namespace AdRules
{
// Completed ads that fill the diamond bar.
inline constexpr int AdsRequiredForDiamond = 4;
// Cash above this is multiplied by 1.
inline constexpr double MoneyIncreaseCap = 1e24;

// The game state's end times of the ads' cooldowns and of the ad boost.
struct AdCooldowns
{
    DateTime TimeSkipEnd;
    DateTime BoostEnd;
    DateTime MoneyEnd;
};

// Whether a cooldown that ends then has run out.
bool CooldownOver(DateTime now, DateTime end);

// A boost ad may be watched while the boost ends more than the headroom before the cap (strictly).
bool CanWatchBoost(DateTime now, DateTime boostEnd, const AdsConfig& config);
// A boost that was stored further ahead than the cap allows is cut to it.
DateTime CutBoost(DateTime now, DateTime boostEnd, const AdsConfig& config);

struct BoostReward
{
    DateTime End;
    // The new end reached the cap: the popup shows that no more can be added.
    bool MaxedOut = false;
};
// An ended boost restarts from now, a running one is extended, and it never runs longer than the cap.
BoostReward AddBoost(DateTime now, DateTime boostEnd, const AdsConfig& config);

// The cash multiplier of a cash ad, by the cash of the moment it was asked for.
double MoneyMultiplier(double cashWhenAsked, const AdsConfig& config);
// One more completed ad on the diamond bar, which stops when full.
int FillDiamondBar(int value);

// What a HUD ad button's badge shows.
struct Badge
{
    bool Shown = false;
    std::string Text;
    bool operator==(const Badge&) const = default;
};
// The badge of a cooldown: "1" once it has run out.
Badge CooldownBadge(DateTime now, DateTime end);
// The boost badge counts how many boost ads still fit; below one, it shows without a number while the headroom test
// (which counts equality, unlike the popup's) passes.
Badge BoostBadge(DateTime now, DateTime boostEnd, const AdsConfig& config);

// Whether the popup's watch button may be used for this kind, given what the phone has left.
bool MayWatch(AdManager::AdType type, DateTime now, const AdCooldowns& cooldowns, const AdsConfig& config,
              int phoneAdsLeft);
} // namespace AdRules
} // namespace heartwick
