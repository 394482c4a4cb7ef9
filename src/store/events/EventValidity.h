#pragma once

#include "store/events/RequirementData.h"

#include <functional>
#include <optional>

namespace heartwick
{

// What the tests of a popup's conditions ask about the player and the device.
struct EventFacts
{
    std::function<bool(int lteId)> CompletedLte;
    std::function<bool(std::int64_t itemId)> OwnsItem;
    int ClientVersion = -1;
    int ApiLevel = 34;
    bool OfferwallAvailable = false;
    bool TapjoyOfferwallAvailable = false;
    bool AdsDisabled = false;
};

// The first set flag whose test fails, from bit 0 up; none when every test passes. Bits that name no flag pass.
std::optional<HideEventRequirement> FailedRequirement(const RequirementData& entry, const EventFacts& facts);

// The flag's name, as the developers' feedback shows it.
std::string_view RequirementName(HideEventRequirement flag);

} // namespace heartwick
