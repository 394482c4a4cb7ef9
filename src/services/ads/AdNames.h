#pragma once

#include "services/ads/AdManager.h"
#include "services/attribution/MarketingEvent.h"

namespace heartwick
{
// The fixed names that go with one kind of rewarded ad.
struct AdNames
{
    // What the provider knows the ad by, in the main game and in a parallel event.
    std::string_view Placement;
    std::string_view EventPlacement;
    // What telemetry calls the place of the offer, and its reward.
    std::string_view ContextOfOffer;
    std::string_view Reward;
    // Its panel in the ad popup, if it has one.
    std::string_view Panel;
};

AdNames NamesOf(AdManager::AdType type);
// The kind's own name, as telemetry and attribution write it.
std::string_view NameOf(AdManager::AdType type);
// The parameters of the attribution service's ad events.
EventParams AdEvent(std::string_view adType, std::string_view context, std::optional<std::string_view> reward = {});
} // namespace heartwick
