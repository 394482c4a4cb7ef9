/*
 * Holds the settings of the rewarded ads as a plain record, whose initializers are the defaults.
 * Deserialize makes one from the back-end's text, AsPes may then lower some of its values, and the
 * formatted message is built from whatever the record holds at that moment.
 */
#pragma once

#include "content/backend/WireRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartwick
{
// The rewards, cooldowns and texts of the rewarded ads, which the back-end may tune.
struct AdsConfig
{
    float OfflineMultiplier = 2;
    int BoostGameSpeedInHours = 3;
    int BoostMaxInHours = 12;
    // A whole number, unlike the two float multipliers, so a boost of 1.5 can't be expressed here.
    int BoostMultiplier = 2;
    std::string BoostDescriptionMessage = "Watch an ad and double game speed";
    std::string BoostRewardMessage = "Double game speed for {0} hrs";
    // Minutes, while the cooldowns are in hours: 5 here is five minutes, but 2 in
    // SkipCooldownInHours is two hours.
    int BoostPartialDelayInMin = 5;
    int SkipCooldownInHours = 2;
    int SkipAmountInMin = 30;
    // GetFormattedSkipMessage puts SkipAmountInMin in place of {0}, so a replacement text needs
    // the same mark to show the amount.
    std::string SkipMessage = "Thanks For Watching That Ad!\nBonus {0} Minutes";
    int IncreaseMoneyCooldownInHours = 12;
    float IncreaseMoneyMultiplier = 2;
    std::string IncreaseDescriptionMessage = "Watch an ad to double your cash!";
    std::string IncreaseDefaultThanksMessage = "Thanks For Watching That Ad!\nYou Doubled Your Money:";
    std::string IncreaseMaxedOutThanksMessage = "Thanks For Watching That Ad!\nYou Hit the Max.";
    int PhoneMessageDelayToShowAd = 6;
    int PhoneMaxNumberOfAdsPerSkip = 2;
    int PhoneMaxSkipTimeInHours = 6;
    int PhoneMaxAdsPerHour = 4;
    std::string PhoneThanksMessage = "Thanks For Watching That Ad!";
    bool AllowOfferwall = true;
    bool AllowTapjoyOfferwall = true;
    int TaskSkipInMinutes = 60;
    // No value means that no list was given, which stays distinct from a list with nothing in it.
    std::optional<std::vector<std::string>> AdUnits{};
    bool AdsDisabled = false;
    bool EnableABTest = false;

    // Members that the text lacks keep their defaults. Throws std::invalid_argument for a text that is no such record.
    static AdsConfig Deserialize(std::string_view json);
    std::string Serialize() const;

    std::string GetFormattedSkipMessage() const;
    // Shortens the rewards to the pace of a parallel event.
    AdsConfig& AsPes();

    // Compares every member, texts included, so a change of wording alone makes two configurations
    // differ.
    bool operator==(const AdsConfig&) const = default;

    // A new setting needs an entry here as well as its member above; the comparison picks it up
    // without one.
    WIRE_FIELDS(WireRecord, OfflineMultiplier, BoostGameSpeedInHours, BoostMaxInHours, BoostMultiplier,
                BoostDescriptionMessage, BoostRewardMessage, BoostPartialDelayInMin, SkipCooldownInHours,
                SkipAmountInMin, SkipMessage, IncreaseMoneyCooldownInHours, IncreaseMoneyMultiplier,
                IncreaseDescriptionMessage, IncreaseDefaultThanksMessage, IncreaseMaxedOutThanksMessage,
                PhoneMessageDelayToShowAd, PhoneMaxNumberOfAdsPerSkip, PhoneMaxSkipTimeInHours, PhoneMaxAdsPerHour,
                PhoneThanksMessage, AllowOfferwall, AllowTapjoyOfferwall, TaskSkipInMinutes, AdUnits, AdsDisabled,
                EnableABTest)
};
} // namespace heartwick
