#pragma once

#include "content/backend/RequirementData.h"

#include <functional>
#include <optional>
#include <string>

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

// What a test device says of a popup that a flag kept back: the flag, and the popup's name without its folder and its
// last "_" part, so that "events/winter_sale_v2" reads "winter_sale".
std::string UnmetRequirementText(HideEventRequirement flag, std::string_view popupName);

} // namespace heartwick
