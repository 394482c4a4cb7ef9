/*
 * Works out when an ad may be watched, what it pays and what its badge says. Nothing here reads a
 * clock or changes the game state: callers pass in the time and store the result themselves. The
 * boost functions measure their cap, BoostMaxInHours, from the given now, so it moves forward with
 * time.
 */
#include "services/ads/AdRules.h"

#include "content/backend/AdsConfig.h"

namespace heartwick::AdRules
{
namespace
{
// The boost badge's full count is fixed, whatever the configuration says.
constexpr double FullBoostBadge = 4;

TimeSpan Hours(int hours)
{
    return TimeSpan::FromHours(hours);
}
} // namespace

// An end equal to now counts as over, as it does in CooldownBadge, so the badge and the watch
// button agree.
bool CooldownOver(DateTime now, DateTime end)
{
    return end - now <= TimeSpan{};
}

bool CanWatchBoost(DateTime now, DateTime boostEnd, const AdsConfig& config)
{
    // With a cap of 24 hours and a delay of 30 minutes, an ad is allowed while less than 23.5
    // hours are left.
    return boostEnd < now + Hours(config.BoostMaxInHours) - TimeSpan::FromMinutes(config.BoostPartialDelayInMin);
}

DateTime CutBoost(DateTime now, DateTime boostEnd, const AdsConfig& config)
{
    const DateTime cap = now + Hours(config.BoostMaxInHours);
    return boostEnd > cap ? cap : boostEnd;
}

BoostReward AddBoost(DateTime now, DateTime boostEnd, const AdsConfig& config)
{
    const DateTime cap = now + Hours(config.BoostMaxInHours);
    const DateTime floor = now + Hours(config.BoostGameSpeedInHours);
    const DateTime candidate = boostEnd + Hours(config.BoostGameSpeedInHours);
    // With a cap of 24 hours and 4 hours an ad, 3 hours left become 7, and 22 left would be 26 and
    // are cut to 24. A boost that ended 10 hours ago gives a candidate in the past, so the floor
    // lifts it to 4 hours from now.
    const DateTime end = candidate > cap ? cap : candidate < floor ? floor : candidate;
    return {end, candidate >= cap};
}

double MoneyMultiplier(double cashWhenAsked, const AdsConfig& config)
{
    return cashWhenAsked <= MoneyIncreaseCap ? config.IncreaseMoneyMultiplier : 1;
}

int FillDiamondBar(int value)
{
    return std::min(AdsRequiredForDiamond, value + 1);
}

Badge CooldownBadge(DateTime now, DateTime end)
{
    return end <= now ? Badge{true, "1"} : Badge{};
}

Badge BoostBadge(DateTime now, DateTime boostEnd, const AdsConfig& config)
{
    const TimeSpan remaining = boostEnd - now;
    // At 4 hours an ad, 6 hours left give 4 - 1.5 = 2.5, shown as "2" because the cast drops the
    // fraction. With 14 hours left the count is 0.5, and the headroom test decides.
    const double count = remaining <= TimeSpan{}
                             ? FullBoostBadge
                             : FullBoostBadge - remaining.TotalHours() / config.BoostGameSpeedInHours;
    if (count >= 1)
        return {true, std::to_string(static_cast<int>(count))};
    const bool headroom =
        boostEnd <= now + Hours(config.BoostMaxInHours) - TimeSpan::FromMinutes(config.BoostPartialDelayInMin);
    return {headroom, ""};
}

bool MayWatch(AdManager::AdType type, DateTime now, const AdCooldowns& cooldowns, const AdsConfig& config,
              int phoneAdsLeft)
{
    using enum AdManager::AdType;
    switch (type)
    {
    case Skip30Minutes:
        return CooldownOver(now, cooldowns.TimeSkipEnd);
    case Add2xBoost:
        return CanWatchBoost(now, cooldowns.BoostEnd, config);
    case PhoneFlingsSkip:
        return phoneAdsLeft > 0;
    case TotalMoneyIncrease:
        return CooldownOver(now, cooldowns.MoneyEnd);
    // Event skips have no cooldown here, so only the availability of an ad limits them in the
    // popup.
    case SkipLTE1:
    case SkipLTE2:
        return true;
    default:
        return false;
    }
}
} // namespace heartwick::AdRules
