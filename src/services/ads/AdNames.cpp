/*
 * Maps a kind of rewarded ad to its fixed strings and builds the parameters of attribution events
 * from them. NamesOf chooses by a switch and NameOf by position in a table, so a new kind needs an
 * entry in both. The views they return point to string literals and stay valid.
 */
#include "services/ads/AdNames.h"

namespace heartwick
{
AdNames NamesOf(AdManager::AdType type)
{
    using enum AdManager::AdType;
    switch (type)
    {
    case Skip30Minutes:
        return {"TimeSkip", "timeskip_pes", "Girls Page", "Skip 30 Minutes", "Time Skip Panel"};
    case Add2xBoost:
        return {"StackableBoost", "stackableboost_pes", "Girls Page", "Add 2x Boost", "Speed Boost Panel"};
    // An empty panel name means that the popup has no panel for the kind; Adwatch::Init then looks
    // up no bar.
    case DoubleOfflineProgress:
        return {"DoubleOffline", "DoubleOffline", "Offline Progress Dialog", "Double Offline Progress", ""};
    case PhoneFlingsSkip:
        return {"FlingSkip", "FlingSkip", "Phone Flings Page", "Phone Flings Skip", "Phone Flings Skip Panel"};
    case TotalMoneyIncrease:
        return {"DoubleCash", "DoubleCash", "Girls Page", "Money Increase", "Money Increase Panel"};
    case SkipLTE1:
    case SkipLTE2:
        return {"lteskip", "lteskip", "Tasks Page", "LTE Skip", "Skip LTE Panel"};
    default:
        return {"UnknownPlacement", "UnknownPlacement", "Unknown", "Skip 30 Minutes", ""};
    }
}
std::string_view NameOf(AdManager::AdType type)
{
    // The order must match the enum's, since its value is the index: 3 gives "PhoneFlingsSkip". A
    // value outside the table, negative ones included, gives "Unknown".
    static constexpr std::string_view Names[] = {
        "Skip30Minutes", "Add2xBoost", "DoubleOfflineProgress", "PhoneFlingsSkip", "TotalMoneyIncrease", "AdsDisabled",
        "SkipLTE1",      "SkipLTE2"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

EventParams AdEvent(std::string_view adType, std::string_view context, std::optional<std::string_view> reward)
{
    EventParams parameters;
    parameters["ad_type"] = adType;
    parameters["context_of_offer"] = context;
    if (reward)
        parameters["reward"] = *reward;
    return parameters;
}
} // namespace heartwick
